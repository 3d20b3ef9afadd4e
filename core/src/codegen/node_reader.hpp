// What the generators of the node-reading derives share: one function that walks the
// node's attributes, checks, and builds the receiving struct from its ordinary fields
// and its magic fields; or, for a newtype, hands the node to the wrapped type.
#pragma once

#include "codegen/attr_extractor.hpp"
#include "codegen/outer_from_impl.hpp"
#include "codegen/trait_impl.hpp"
#include "base/maybe.hpp"
#include "base/str.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::codegen {

// The fixed parts of one derive's function.
struct NodeReaderKind {
    Str trait_path;         // `::quorbet::FromField`
    Str function;           // `from_field`
    Str param;              // `__field`
    Str param_type;         // `& ::quorbet::syntax::FieldNode`
    bool self_constructor;  // the struct expression names `Self`, else the struct
    Str node_ident;         // `__field . ident`; empty where the node has none
};

// The outer options of a node-reading derive as its generator reads them: the item's
// view, `attributes(...)`, `forward_attrs`, `from_ident`, and the magic fields `ident`
// and `attrs` (nullptr where the receiving struct has none). Borrows from the record.
struct OuterFromView {
    TraitImpl container;
    const util::PathList* attr_names;
    Maybe<ForwardAttrs> forward_attrs;
    bool from_ident = false;
    const syntax::IdentNode* ident = nullptr;
    const syntax::IdentNode* attrs = nullptr;

    OuterFromView(TraitImpl item, const util::PathList& names) : container(std::move(item)), attr_names(&names) {}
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

class NodeReaderImpl : public OuterFromImpl, public ExtractAttribute {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    NodeReaderImpl(const NodeReaderImpl& other) = delete;
    NodeReaderImpl(NodeReaderImpl&& other) noexcept;
    NodeReaderImpl& operator=(const NodeReaderImpl& other) = delete;
    NodeReaderImpl& operator=(NodeReaderImpl&& other) = delete;
    ~NodeReaderImpl();

    NodeReaderImpl(const NodeReaderKind& kind, TraitImpl base, const util::PathList& attr_names,
                   Maybe<ForwardAttrs> forward_attrs, bool from_ident);
    // The item, `attributes(...)`, forwarding and `from_ident` of the outer options; the
    // generator adds their magic fields in its own order.
    NodeReaderImpl(const NodeReaderKind& kind, OuterFromView&& outer);

    [[nodiscard]] syntax::PathNode trait_path() const override;
    [[nodiscard]] syntax::PathNode trait_bound() const override;
    [[nodiscard]] const TraitImpl& base() const override { return base_; }

    [[nodiscard]] const util::PathList& attr_names() const override { return attr_names_; }
    [[nodiscard]] const ForwardAttrs* forwarded_attrs() const override {
        return forward_attrs_ ? &*forward_attrs_ : nullptr;
    }
    [[nodiscard]] syntax::TokenStream param_name() const override;
    [[nodiscard]] syntax::TokenStream local_declarations() const override { return base_.local_declarations(); }
    [[nodiscard]] syntax::TokenStream immutable_declarations() const override {
        return base_.immutable_declarations();
    }
    [[nodiscard]] syntax::TokenStream core_loop() const override { return base_.core_loop(); }
    [[nodiscard]] bool has_attrs_field() const override { return has_attrs_field_; }
    [[nodiscard]] syntax::TokenStream whole_attribute_arms() const override;
    [[nodiscard]] bool keeps_first() const override;
    [[nodiscard]] bool keeps_broken() const override;

    // Magic fields, in their fixed order; absent ones (nullptr) are skipped.
    void add_magic(const syntax::IdentNode* name, Str expression);
    // A magic field built from a `Result`, whose error is gathered with the others.
    void add_fallible_magic(const syntax::IdentNode* name, Str expression);
    // The same for one read from the body, which the shape check guards.
    void add_body_magic(const syntax::IdentNode* name, Str expression);
    // The `attrs` magic field, built from `__fwd_attrs`, which the walk then declares
    // even when it walks nothing.
    void add_attrs_magic(const syntax::IdentNode* name);
    // Placed after the walk and the missing checks: the function of `supports(...)`,
    // and its call on the node, `__validate_body ( & __di . data )`, whose error is
    // gathered.
    void set_validation(syntax::TokenStream check, Str call) {
        check_ = std::move(check);
        check_call_ = call;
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
    [[nodiscard]] syntax::TokenStream signature() const;
    [[nodiscard]] syntax::TokenStream missing_checks() const;
    [[nodiscard]] syntax::TokenStream validation() const;
    [[nodiscard]] syntax::TokenStream post() const;

    NodeReaderKind kind_;
    TraitImpl base_;
    const util::PathList& attr_names_;
    Maybe<ForwardAttrs> forward_attrs_;
    bool from_ident_;
    bool has_attrs_field_ = false;
    Vec<MagicInit> magic_;
    syntax::TokenStream check_;
    Str check_call_;
};

}  // namespace quorbet::codegen
