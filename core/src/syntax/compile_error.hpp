// Rendering a message as a compile-error invocation.
#pragma once

#include "base/str.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// `::core::compile_error! { "message" }`, with the path and `!` at `span.first` and the
// braces and message at `span.last`, so the compiler underlines the whole range.
[[nodiscard]] TokenStream compile_error(Str message, SpanRange span);

}  // namespace quorbet::syntax
