// Reading the `FromAttributes` derive's options.
#include "options/from_attributes.hpp"

namespace quorbet::options {
namespace {

// A newtype, or a field that reads a whole attribute: something to collect.
bool collects_without_attributes(const model::Container& item) {
    const ast::Fields<model::Field>* fields = item.data.as_struct();
    if (fields == nullptr) return false;
    if (fields->is_newtype()) return true;
    for (const model::Field& field : fields->fields) {
        if (field.attribute) return true;
    }
    return false;
}

}  // namespace

Result<model::NodeReader> FromAttributesOptions::new_from(const syntax::InputNode& input) {
    Result<model::NodeReader> outer = OuterFrom::start(input);
    if (!outer.ok()) return std::move(outer).take_error();
    model::NodeReader request = std::move(outer).take_value();
    FromAttributesOptions record(request);
    Result<Unit> read = read_item(record, record.base.container, input);
    if (!read.ok()) return std::move(read).take_error();
    if (request.attr_names.paths().empty() && !collects_without_attributes(request.container)) {
        return Error::custom("FromAttributes without attributes collects nothing");
    }
    return request;
}

}  // namespace quorbet::options
