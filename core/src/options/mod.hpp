// The option-parsing framework: which attributes count, how their arguments become
// meta items, and the order in which an item, its fields and its variants are read.
// Failures are gathered; only a malformed `quorbet` attribute abandons the expansion.
// Records fill the model of the derive's request (model/) and never build code.
#pragma once

#include "base/vec.hpp"

#include "error/mod.hpp"
#include "error/result.hpp"
#include "from_meta.hpp"
#include "model/field.hpp"
#include "syntax/attr.hpp"
#include "syntax/data.hpp"
#include "syntax/meta.hpp"
#include "syntax/path.hpp"

namespace quorbet::options {

using error::Error;
using error::Unit;
template <class T>
using Result = error::Result<T>;

// The failures of a walk over several items, gathered so that all of them are
// reported. A plain list: nothing else gathers into it, so there is no accumulator
// that could be dropped unfinished.
class Failures {
public:
    // Keeps the error of a failed result.
    void add(Result<Unit> result);
    void push(Error error);
    // Nothing when nothing was gathered, else the gathered errors as one error.
    [[nodiscard]] Result<Unit> finish() &&;

private:
    Vec<Error> errors_;
};

// A record that reads `#[quorbet(...)]` keywords. It is filled in place; on failure
// the caller drops it. Records live on the stack and are never destroyed through a
// base, so the bases' destructors are protected and not virtual: the records, which
// only refer to what they fill, have no destructor bodies to compile.
class ParseAttribute {
public:
    // Applies one keyword. A failure leaves the record as it was for that keyword.
    [[nodiscard]] virtual Result<Unit> parse_nested(const syntax::MetaNode& meta) = 0;

    // Applies every `quorbet` attribute of a node, in source order, gathering all
    // failures; other attributes are never looked at.
    [[nodiscard]] Result<Unit> parse_attributes(const Vec<syntax::AttributeNode>& attrs);

protected:
    ParseAttribute() = default;
    ParseAttribute(const ParseAttribute&) = default;
    ParseAttribute(ParseAttribute&&) = default;
    ParseAttribute& operator=(const ParseAttribute&) = default;
    ParseAttribute& operator=(ParseAttribute&&) = default;
    ~ParseAttribute() = default;
};

// A record for a whole derive input: its keywords, and the fields or variants of its
// body. One base rather than a second one beside `ParseAttribute`, so an override
// needs no adjusting thunk.
class ParseInput : public ParseAttribute {
public:
    [[nodiscard]] virtual Result<Unit> parse_field(const syntax::FieldNode& field) = 0;
    // Rejects the variant with an "enum variant" unsupported-format error at its span.
    [[nodiscard]] virtual Result<Unit> parse_variant(const syntax::VariantNode& variant);

    // Visits every field of a struct or every variant of an enum, in declaration
    // order, gathering all failures.
    [[nodiscard]] Result<Unit> parse_body(const syntax::InputNode& input);

protected:
    ParseInput() = default;
    ParseInput(const ParseInput&) = default;
    ParseInput(ParseInput&&) = default;
    ParseInput& operator=(const ParseInput&) = default;
    ParseInput& operator=(ParseInput&&) = default;
    ~ParseInput() = default;
};

// Whether an attribute's path is exactly `quorbet`: no leading `::`, one segment, no
// arguments.
[[nodiscard]] bool is_quorbet_attribute(const syntax::AttributeNode& attr);

// Applies one `quorbet` attribute: its list items go to `parse_nested` in order.
// Abandons the expansion when the arguments do not parse, are not a list, or hold a
// literal item.
[[nodiscard]] Result<Unit> parse_attr(const syntax::AttributeNode& attr, ParseAttribute& record);

// The keyword test of every record: a single-identifier path with that text.
[[nodiscard]] inline bool is_keyword(const syntax::MetaNode& meta, Str keyword) {
    return meta.path().is_ident(keyword);
}

}  // namespace quorbet::options
