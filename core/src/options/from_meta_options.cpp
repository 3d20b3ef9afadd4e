// Reading the `FromMeta` derive's options.
#include "options/from_meta_options.hpp"

namespace quorbet::options {

Result<model::Container> FromMetaOptions::new_from(const syntax::InputNode& input) {
    Result<model::Container> started = Core::start(input);
    if (!started.ok()) return std::move(started).take_error();
    model::Container item = std::move(started).take_value();
    FromMetaOptions record(item);
    Result<Unit> read = read_item(record, record.base, input);
    if (!read.ok()) return std::move(read).take_error();
    return item;
}

}  // namespace quorbet::options
