// Path equality: the engine compares no paths (option names are matched as single
// identifiers), so it serves the tests alone and stays out of users' builds.
#include "syntax/path.hpp"

#include <cstddef>

namespace quorbet::syntax {

namespace debug_path_impl {
namespace {

bool same_text(const TokenStream& a, const TokenStream& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Token& x = a[i];
        const Token& y = b[i];
        if (x.kind != y.kind || x.raw != y.raw || x.text != y.text) return false;
        if ((x.kind == TokenKind::Open || x.kind == TokenKind::Close) && x.delimiter != y.delimiter)
            return false;
    }
    return true;
}

}  // namespace
}  // namespace debug_path_impl

bool operator==(const PathNode& a, const PathNode& b) {
    if (a.leading_colon != b.leading_colon) return false;
    if (a.segments.size() != b.segments.size()) return false;
    for (std::size_t i = 0; i < a.segments.size(); ++i) {
        const PathSegment& x = a.segments.items[i];
        const PathSegment& y = b.segments.items[i];
        if (x.ident != y.ident || x.kind != y.kind ||
            !debug_path_impl::same_text(x.arguments, y.arguments))
            return false;
    }
    return true;
}

}  // namespace quorbet::syntax
