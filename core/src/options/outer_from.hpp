// `OuterFrom`: the reader of the node-reading derives' options around their `Core`:
// which attributes are parsed or forwarded, `from_ident`, and the magic fields
// `ident` and `attrs`.
#pragma once

#include "base/maybe.hpp"
#include "model/container.hpp"
#include "options/core.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

class OuterFrom final : public ParseInput {
public:
    // Fills `target`, which outlives the reader.
    explicit OuterFrom(model::NodeReader& target) : outer(target), container(target.container, true) {}

    model::NodeReader& outer;
    Core container;

    // `Core::start`; a union fails there.
    [[nodiscard]] static Result<model::NodeReader> start(const syntax::InputNode& input);

    // `attributes`, `forward_attrs`, `from_ident`, then the item keywords of `Core`.
    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    // The magic fields `ident` and `attrs` by name; every other field to `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;

private:
    // A field that reads a whole attribute names one that nothing else reads.
    [[nodiscard]] Result<Unit> check_whole_attribute(const model::Field& field) const;
};

// The text of a named field's identifier, empty for a tuple field or a raw identifier.
[[nodiscard]] Str magic_name(const syntax::FieldNode& field);

// Takes a magic field into its slot. Its options are not read, but `flatten` there is
// an error at the keyword: the field is filled from the node, not from keys.
[[nodiscard]] Result<Unit> take_magic(Maybe<syntax::IdentNode>& slot, const syntax::FieldNode& field);

// The request of a node-reading derive, read by its record: the outer options
// started, the record built over the request and filled from the whole input.
template <class Record, class Request>
[[nodiscard]] Result<Request> read_node_request(const syntax::InputNode& input) {
    Result<model::NodeReader> outer = OuterFrom::start(input);
    if (!outer.ok()) return std::move(outer).take_error();
    Request request(std::move(outer).take_value());
    Record record(request);
    Result<Unit> read = read_item(record, record.base.container, input);
    if (!read.ok()) return std::move(read).take_error();
    return request;
}

}  // namespace quorbet::options
