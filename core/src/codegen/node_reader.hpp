// What the generators of the node-reading derives share: one function that walks the
// node's attributes, checks, and builds the receiving struct from its ordinary fields
// and its magic fields; or, for a newtype, hands the node to the wrapped type.
#pragma once

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "base/vec.hpp"
#include "codegen/attr_extractor.hpp"
#include "model/container.hpp"
#include "syntax/generics.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// The fixed parts of one derive's function.
struct NodeReaderKind {
    Str trait_path;         // `::quorbet::FromField`
    Str function;           // `from_field`
    Str param;              // `__field`
    Str param_type;         // `& ::quorbet::syntax::FieldNode`
    Str attrs;              // the node's attributes: `& __field . attrs`
    bool self_constructor;  // the struct expression names `Self`, else the struct
    Str node_ident;         // `__field . ident`; empty where the node has none
};

// A magic field and the Rust expression it is built from. A fallible one gives a
// `Result`, read before the errors are returned so that its errors join theirs; one that
// reads the body is read only when the body passed the shape check, as its errors would
// restate the mismatch (a union's "Unions are not supported").
struct MagicInit {
    enum class Read { Plain, Fallible, Body };
    const syntax::IdentNode* name;
    Str expression;
    Read read;
};

class NodeReaderImpl {
public:
    // The item and `attributes(...)` only: nothing forwarded, no `from_ident`.
    // Borrows `item` and `attr_names`.
    NodeReaderImpl(const NodeReaderKind& kind, const model::Container& item, const util::PathList& attr_names);
    // The item, `attributes(...)`, forwarding and `from_ident` of the outer options; the
    // generator adds their magic fields in its own order. Borrows `outer`.
    NodeReaderImpl(const NodeReaderKind& kind, const model::NodeReader& outer);

    // Magic fields, in their fixed order; absent ones are skipped. A `Fallible` one is
    // built from a `Result`, whose error is gathered with the others; a `Body` one too,
    // read from the body, which the shape check guards.
    void add_magic(const Maybe<syntax::IdentNode>& name, Str expression, MagicInit::Read read = MagicInit::Read::Plain);
    // The `attrs` magic field, built from `__fwd_attrs`, which the walk then declares
    // even when it walks nothing.
    void add_attrs_magic(const Maybe<syntax::IdentNode>& name);
    // Placed after the walk and the missing checks: the function of `supports(...)`,
    // and its call on the node, `__validate_body ( & __di . data )`, whose error is
    // gathered. Returns the stream the function is written into, in place.
    [[nodiscard]] syntax::TokenStream& set_validation(Str call) {
        check_call_ = call;
        return check_;
    }

    // A tuple struct of one field, which hands the node to the wrapped type.
    [[nodiscard]] bool is_newtype() const;

    // The whole impl: errors, walk, missing checks, validation, fallible magic fields,
    // early return, default, then the struct with the magic fields first. A tuple
    // struct abandons.
    void to_tokens(syntax::TokenStream& out) const;
    // The newtype form: `Ok ( Outer ( «delegate» ? ) )`, where `delegate` calls the
    // wrapped type's own conversion of the parameter.
    void newtype_tokens(Str delegate, syntax::TokenStream& out) const;

    // `impl Trait for Ident { fn «function» ( _ : «param_type» ) -> Result < Self > {
    // unreachable } }`: emitted beside the errors of a declaration that failed, so that
    // code using the type meets an impl.
    static void unreachable_impl(const NodeReaderKind& kind, const syntax::IdentNode& ident,
                                 const syntax::GenericsNode& generics, syntax::TokenStream& out);

private:
    void open_function(syntax::TokenStream& out) const;
    void missing_checks(const AttrWalk& w, syntax::TokenStream& out) const;
    void validation(syntax::TokenStream& out) const;

    const NodeReaderKind& kind_;
    const model::Container& item_;
    const util::PathList& attr_names_;
    const model::ForwardAttrs* forward_attrs_ = nullptr;
    bool from_ident_ = false;
    bool has_attrs_field_ = false;
    // At most one of each kind of magic field a derive has: `FromDeriveInput`'s five.
    static constexpr std::size_t kMaxMagic = 5;
    MagicInit magic_[kMaxMagic] = {};
    std::size_t magic_count_ = 0;
    syntax::TokenStream check_;
    Str check_call_;
};

}  // namespace quorbet::codegen
