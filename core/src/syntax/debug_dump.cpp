// The one-token-per-line dump of a token stream.
#include "syntax/debug_dump.hpp"

namespace quorbet::syntax {

namespace {

const char* delimiter_name(Delimiter d) {
    switch (d) {
        case Delimiter::Parenthesis: return "paren";
        case Delimiter::Brace: return "brace";
        case Delimiter::Bracket: return "bracket";
        // Invisible groups leave the switch here and share the final return, which also catches a
        // value outside the enumerators.
        case Delimiter::None: break;
    }
    return "none";
}

}  // namespace

// One flat pass without indentation: nesting shows only through the order of open and close lines.
// Spans are not written, so streams that differ only in spans dump alike.
String dump_tokens(const TokenStream& tokens) {
    String out;
    for (const Token& t : tokens.tokens()) {
        switch (t.kind) {
            case TokenKind::Ident:
                out += t.raw ? "ident r#" : "ident ";
                out += t.text;
                break;
            case TokenKind::Punct:
                out += "punct ";
                out += t.text;
                // Spacing keeps `->` (`punct - joint`, then `punct > alone`) distinct from a
                // spaced `- >`.
                out += t.spacing == Spacing::Joint ? " joint" : " alone";
                break;
            case TokenKind::Literal:
                out += "literal ";
                out += t.text;
                break;
            case TokenKind::Open:
                out += "open ";
                out += delimiter_name(t.delimiter);
                break;
            // No delimiter name here: it follows from the matching open line.
            case TokenKind::Close: out += "close"; break;
        }
        out += '\n';
    }
    return out;
}

}  // namespace quorbet::syntax
