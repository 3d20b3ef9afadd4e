// Reading the `FromAttributes` derive's request.
#include "options/from_attributes.hpp"

#include "options/outer_from.hpp"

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

Result<Unit> FromAttributesOptions::read(Request& request, const syntax::InputNode& input) {
    OuterFrom record(request, nullptr);
    Result<Unit> read = read_item(record, record.container, input);
    if (read.ok() && request.attr_names.paths().empty() && !collects_without_attributes(request.container)) {
        return Error::custom("FromAttributes without attributes collects nothing");
    }
    return read;
}

}  // namespace quorbet::options
