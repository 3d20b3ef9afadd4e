// The model's special members, compiled once.
#include "model/container.hpp"

#include "syntax/derive_input.hpp"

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

Container::Container(const syntax::InputNode& input) : ident(input.ident), generics(input.generics) {
    data.enum_body = input.data.as_enum() != nullptr;
    if (const syntax::DataStruct* body = input.data.as_struct()) data.fields.style = ast::style_of(body->fields);
}
Container::~Container() = default;

NodeReader::NodeReader(const syntax::InputNode& input) : container(input) {}
NodeReader::~NodeReader() = default;

}  // namespace quorbet::model
