// Meta items of attribute arguments: a word `a::b`, a list `a(b, "c", d = 1)` or a
// name-value `a = "x"` whose value is one literal (a negative number counts as one).
#pragma once

#include <cstdint>

#include "base/maybe.hpp"
#include "base/string.hpp"
#include "syntax/attr.hpp"
#include "syntax/cursor.hpp"
#include "syntax/lit.hpp"
#include "syntax/node.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

struct NestedNode;

// One record for the three forms; the members of the other forms stay empty.
struct MetaNode {
    enum class Form : std::uint8_t { Path, List, NameValue };
    Form form = Form::Path;
    PathNode name;  // the path, `a::b` of `a::b(...)`
    // A list's Open token of `(...)`, a name-value's `=`.
    Token punct;
    Punctuated<NestedNode> nested;  // a list's elements, separated by `,`
    LitNode lit;                    // a name-value's literal
    // The tokens the literal was read from: one, or `-` and a number, possibly
    // inside the invisible group of a `$l:literal` fragment.
    TokenStream lit_tokens;
    // The Open token of an invisible group around the path alone, as `$p = 1` with
    // a `$p:path` fragment gives it.
    Maybe<Token> path_group;

    [[nodiscard]] const PathNode& path() const { return name; }
    [[nodiscard]] const PathNode* as_path() const { return form == Form::Path ? &name : nullptr; }
    [[nodiscard]] const MetaNode* as_list() const { return form == Form::List ? this : nullptr; }
    [[nodiscard]] const MetaNode* as_name_value() const { return form == Form::NameValue ? this : nullptr; }
    // From the path's first token to the list's closing parenthesis or the literal.
    [[nodiscard]] SpanRange span_range() const;
    // Compact source text, `rename = "x"`, for messages.
    [[nodiscard]] String debug_string() const;
};

// The node seen as a list or a name-value, as `as_list()` and `as_name_value()` give it.
using MetaList = MetaNode;
using MetaNameValue = MetaNode;

// One element of a meta list: a meta item, or a literal, which is held in the
// item's `lit` and `lit_tokens`, its other members left empty.
struct NestedNode {
    MetaNode item;
    bool is_lit = false;
    // The Open token of an invisible group around the whole element, as a
    // `$m:meta` or `$l:literal` fragment gives it.
    Maybe<Token> group;

    [[nodiscard]] const MetaNode* meta() const { return is_lit ? nullptr : &item; }
    [[nodiscard]] const LitNode* lit() const { return is_lit ? &item.lit : nullptr; }
    [[nodiscard]] SpanRange span_range() const;
    [[nodiscard]] String debug_string() const;
};

// The attribute's arguments as one meta item: `#[a]` is a word, `#[a(...)]` a list
// and `#[a = lit]` a name-value. Brackets, braces or a value that is not one
// literal do not parse.
struct MetaResult {
    Maybe<MetaNode> meta;  // set exactly when `error` is not
    Maybe<ParseError> error;
};
[[nodiscard]] MetaResult parse_meta_from_attribute(const AttributeNode& attr);

// One meta item at the cursor, read into an empty `meta`: a path, then a list,
// `= lit` or nothing.
void parse_meta(Cursor& c, MetaNode& meta);

void to_tokens(const MetaNode& meta, TokenStream& out);
void to_tokens(const NestedNode& nested, TokenStream& out);

}  // namespace quorbet::syntax
