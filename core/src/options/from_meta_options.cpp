// Building the `FromMeta` derive's option record.
#include "options/from_meta_options.hpp"

namespace quorbet::options {

// Builds the `FromMeta` record directly on `Core`, without the `OuterFrom` layer the other derives
// use, then lets `read_input` fill it; a failure in either stage is returned in place of the
// record.
Result<FromMetaOptions> FromMetaOptions::new_from(const syntax::InputNode& input) {
    Result<Core> core = Core::start(input);
    if (!core.ok()) return std::move(core).take_error();
    FromMetaOptions record(std::move(core).take_value());
    Result<Unit> read = read_input(record, input);
    if (!read.ok()) return std::move(read).take_error();
    return record;
}

FromMetaOptions::FromMetaOptions(FromMetaOptions&& other) noexcept = default;
FromMetaOptions::~FromMetaOptions() = default;

}  // namespace quorbet::options
