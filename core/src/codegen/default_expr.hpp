// The generator's default expressions: where a field without a value gets one.
#pragma once

#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// Borrows from the option records.
struct DefaultExpression {
    enum class Kind {
        Inherit,   // `__default . field`, from the item-level default value
        Explicit,  // `path ( )`
        Trait,     // `::quorbet::export::Default::default ( )`
    };
    Kind kind = Kind::Trait;
    const syntax::IdentNode* field = nullptr;  // for `Inherit`
    const syntax::PathNode* path = nullptr;    // for `Explicit`
    // For `Trait`: where rustc reports a type without `Default` (placed at a field's type).
    syntax::Span span;

    [[nodiscard]] static DefaultExpression inherit(const syntax::IdentNode& f) {
        return {Kind::Inherit, &f, nullptr, {}};
    }
    [[nodiscard]] static DefaultExpression explicit_path(const syntax::PathNode& p) {
        return {Kind::Explicit, nullptr, &p, {}};
    }
    [[nodiscard]] static DefaultExpression trait(syntax::Span at = syntax::Span::call_site()) {
        return {Kind::Trait, nullptr, nullptr, at};
    }
};

// `let __default : Self = «default» ;`
struct DefaultDeclaration {
    const DefaultExpression& expression;
};

void to_tokens(const DefaultExpression& expression, syntax::TokenStream& out);
void to_tokens(const DefaultDeclaration& declaration, syntax::TokenStream& out);

}  // namespace quorbet::codegen
