// Unicode character classes the lexer needs beyond ASCII: identifier characters
// (XID_Start, XID_Continue), whitespace, and the characters a doc string escapes.
#pragma once

namespace quorbet::syntax {

// Each takes a code point of U+0080 or above; ASCII is the caller's fast path.
[[nodiscard]] bool is_xid_start_nonascii(char32_t cp);
[[nodiscard]] bool is_xid_continue_nonascii(char32_t cp);
// White_Space, as `char::is_whitespace` sees it.
[[nodiscard]] bool is_whitespace_nonascii(char32_t cp);
// Non-printable and grapheme-extending characters, which a string literal made by
// `proc_macro2::Literal::string` writes as `\u{...}`.
[[nodiscard]] bool is_unicode_escaped_nonascii(char32_t cp);

}  // namespace quorbet::syntax
