// `OuterFrom`: the options of the node-reading derives around their `Core`: which
// attributes are parsed or forwarded, `from_ident`, and the magic fields `ident`
// and `attrs`.
#pragma once


#include "base/maybe.hpp"
#include "options/core.hpp"
#include "options/forward_attrs.hpp"
#include "options/mod.hpp"
#include "util/path_list.hpp"

namespace quorbet::options {

class OuterFrom final : public ParseAttribute, public ParseData {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    OuterFrom(const OuterFrom& other) = delete;
    OuterFrom(OuterFrom&& other) noexcept;
    OuterFrom& operator=(const OuterFrom& other) = delete;
    OuterFrom& operator=(OuterFrom&& other) = delete;
    ~OuterFrom();

    Maybe<syntax::IdentNode> ident;  // the receiving struct's field `ident`
    Maybe<syntax::IdentNode> attrs;  // the receiving struct's field `attrs`
    Core container;
    util::PathList attr_names;  // `attributes(...)`
    Maybe<ForwardAttrs> forward_attrs;
    bool from_ident = false;

    // `Core::start`; a union fails there.
    [[nodiscard]] static Result<OuterFrom> start(const syntax::InputNode& input);

    // `attributes`, `forward_attrs`, `from_ident`, then the item keywords of `Core`.
    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    // The magic fields `ident` and `attrs` by name; every other field to `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;

private:
    explicit OuterFrom(Core core) : container(std::move(core)) {}

    // A field that reads a whole attribute names one that nothing else reads.
    [[nodiscard]] Result<Unit> check_whole_attribute(const InputField& field) const;
};

// The text of a named field's identifier, empty for a tuple field or a raw identifier.
[[nodiscard]] Str magic_name(const syntax::FieldNode& field);

// Takes a magic field into its slot. Its options are not read, but `flatten` there is
// an error at the keyword: the field is filled from the node, not from keys.
[[nodiscard]] Result<Unit> take_magic(Maybe<syntax::IdentNode>& slot, const syntax::FieldNode& field);

}  // namespace quorbet::options
