// The model's special members, compiled once.
#include "model/container.hpp"

namespace quorbet::model {

Keys::Keys(syntax::IdentNode id) : ident(std::move(id)) {}
Keys::Keys(Keys&& other) noexcept = default;
Keys::~Keys() = default;

Vec<String> alias_names(const Keys& member) {
    Vec<String> names;
    names.reserve(member.aliases.size());
    for (const Alias& alias : member.aliases) names.push_back(alias.name);
    return names;
}

Field::Field(syntax::IdentNode id, syntax::TypeNode type) : Keys(std::move(id)), ty(std::move(type)) {}
Field::Field(Field&& other) noexcept = default;
Field::~Field() = default;

Variant::Variant(syntax::IdentNode id, ast::Fields<Field> fields) : Keys(std::move(id)), data(std::move(fields)) {}
Variant::Variant(Variant&& other) noexcept = default;
Variant::~Variant() = default;

Container::Container(syntax::IdentNode id, syntax::GenericsNode gen, ast::Data<Variant, Field> body)
    : ident(std::move(id)), generics(std::move(gen)), data(std::move(body)) {}
Container::Container(Container&& other) noexcept = default;
Container::~Container() = default;

NodeReader::NodeReader(Container item) : container(std::move(item)) {}
NodeReader::NodeReader(NodeReader&& other) noexcept = default;
NodeReader::~NodeReader() = default;

}  // namespace quorbet::model
