// Printing of identifiers, lifetimes and paths, and the path services (spans, the
// single-identifier test).
#include "syntax/path.hpp"

#include "syntax/ty.hpp"

namespace quorbet::syntax {

void to_tokens(const IdentNode& node, TokenStream& out) { out.push(node.token); }

void to_tokens(const LifetimeNode& node, TokenStream& out) {
    out.push(node.apostrophe);
    out.push(node.ident.token);
}

void to_tokens(const PathSegment& node, TokenStream& out) {
    out.push(node.ident.token);
    out.append(node.arguments);
}

// The `::` tokens are leaves, appended from the path's run without copies of their own.
void to_tokens(const PathNode& node, TokenStream& out) {
    // The run holds two tokens per `::`, the leading pair first if there is one. For `::a::b` it
    // has four: 0 and 1 go out before `a`, 2 and 3 after it, and `next` ends at 4.
    const TokenStream& colons = node.colons;
    std::size_t next = 0;
    if (node.leading_colon) {
        out.append_tree(colons, 0);
        out.append_tree(colons, 1);
        next = 2;
    }
    for (const PathSegment& segment : node.segments.items) {
        to_tokens(segment, out);
        // After the last segment no pair is left (4 + 1 < 4 fails above), so no stray `::` follows
        // the path.
        if (next + 1 < colons.size()) {
            out.append_tree(colons, next);
            out.append_tree(colons, next + 1);
            next += 2;
        }
    }
}

SpanRange PathNode::span_range() const {
    // Without segments there is no token to take a span from, and `items[0]` and `back()` below
    // need one.
    if (segments.empty()) return SpanRange::call_site();
    const Span first = leading_colon ? colons[0].span : segments.items[0].ident.token.span;
    const PathSegment& seg = segments.items.back();
    // For `Fn(A)` the last token is a Close, which carries the span of its Open.
    const Span last = seg.arguments.empty() ? seg.ident.token.span : seg.arguments[seg.arguments.size() - 1].span;
    return SpanRange{first, last};
}

const IdentNode* PathNode::get_ident() const {
    if (leading_colon || segments.size() != 1 || segments.items[0].has_arguments()) return nullptr;
    return &segments.items[0].ident;
}

bool PathNode::is_ident(Str name) const {
    const IdentNode* id = get_ident();
    // A raw `r#name` does not match `name`.
    return id != nullptr && !id->raw() && id->text() == name;
}

}  // namespace quorbet::syntax
