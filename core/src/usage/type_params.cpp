// The type-parameter search: one walk over the node that adds every declared
// parameter it meets to a single result set, without copying any node.
#include "usage/type_params.hpp"


#include "syntax/generics.hpp"
#include "syntax/ty.hpp"

namespace quorbet::usage {
namespace {

using namespace quorbet::syntax;

// Recursion depth is bounded by the parser's nesting limit.
class Walker {
public:
    // Keeps references only, so the options, the declared set and the result must all outlive the
    // walker.
    explicit Walker(const Options& options, const IdentSet& declared, IdentRefSet& out)
        : options_(options), declared_(declared), out_(out) {}

    // Stores the address of the declared member, not of `id`, so the result does not depend on the
    // searched node staying alive. Repeated uses of one parameter collapse into one entry. Rawness
    // counts in the lookup: `r#T` does not match a declared `T`.
    void ident(const IdentNode& id) {
        // Declared identifiers are unique, so the one equal member is all a lookup finds.
        if (const IdentNode* found = declared_.find(id)) out_.insert(found);
    }

    void path(const PathNode& p) {
        if (p.segments.empty()) return;
        // Only the first segment of a path without a leading `::` can name a parameter: `T::Item`
        // uses `T`, while `a::T` and `::T` do not. Arguments are searched in every segment, so
        // `a::B<T>::C` still finds `T`.
        if (!p.leading_colon) ident(p.segments.items.front().ident);
        for (const PathSegment& seg : p.segments.items) {
            if (const auto* angle = get_if<AngleBracketedArgs>(&seg.arguments)) angle_args(*angle);
            if (const auto* paren = get_if<ParenthesizedArgs>(&seg.arguments)) paren_args(*paren);
        }
    }

    void angle_args(const AngleBracketedArgs& args) {
        for (const GenericArgument& arg : args.args.items) generic_arg(arg);
    }

    void paren_args(const ParenthesizedArgs& args) {
        // For `Fn(A) -> B` both the inputs and the output are searched.
        for (const TypeNode& input : args.inputs.items) type(input);
        return_type(args.output);
    }

    // An argument of a kind not tested here adds nothing. Of an associated type only the assigned
    // type is searched, and of a constraint only its bounds.
    void generic_arg(const GenericArgument& arg) {
        if (const auto* ty = get_if<Box<TypeNode>>(&arg.value)) type(*ty);
        if (const auto* binding = get_if<AssocType>(&arg.value)) type(binding->ty);
        if (const auto* constraint = get_if<Constraint>(&arg.value)) bounds(constraint->bounds);
    }

    // An empty box, as for a function without a return type, ends in the Box overload of type()
    // and adds nothing.
    void return_type(const ReturnType& r) { type(r.ty); }

    void bound(const TypeParamBound& b) {
        // Lifetime bounds add nothing, nor do bounds kept as tokens: a `T` inside `use<T>` or
        // `const Trait<T>` is not found.
        if (const auto* trait = get_if<TraitBound>(&b.value)) path(trait->path);
    }

    void bounds(const Punctuated<TypeParamBound>& bs) {
        for (const TypeParamBound& b : bs.items) bound(b);
    }

    void type(const TypeNode& t) {
        // The lambda is instantiated for each form and picks a type_form overload at compile time,
        // so a new form without an overload fails to build instead of being skipped.
        visit([this](const auto& form) { type_form(form); }, t.value);
    }
    // A child type; an empty box (never made by the parser) uses nothing.
    void type(const Box<TypeNode>& t) {
        if (t) type(*t);
    }

private:
    void type_form(const TypePath& t) {
        path(t.path);
        // In `<Q as Trait<T>>::Name` the `T` is found through the path in either case; `Q` is
        // found only when the purpose asks for it.
        if (options_.include_type_path_qself() && t.qself) type(t.qself->ty);
    }
    void type_form(const TypeReference& t) { type(t.elem); }
    void type_form(const TypePtr& t) { type(t.elem); }
    void type_form(const TypeSlice& t) { type(t.elem); }
    void type_form(const TypeArray& t) { type(t.elem); }  // the length is not searched
    void type_form(const TypeTuple& t) {
        for (const TypeNode& elem : t.elems.items) type(elem);
    }
    void type_form(const TypeParen& t) { type(t.elem); }
    void type_form(const TypeGroup& t) { type(t.elem); }
    void type_form(const Box<TypeBareFn>& t) {
        // Only the argument types and the return type are searched; the binder, argument names and
        // variadic are not.
        for (const BareFnArg& arg : t->inputs.items) type(arg.ty);
        return_type(t->output);
    }
    void type_form(const TypeImplTrait& t) { bounds(t.bounds); }
    void type_form(const TypeTraitObject& t) { bounds(t.bounds); }
    void type_form(const TypeNever&) {}
    void type_form(const TypeInfer&) {}
    // Macro input and verbatim types are plain tokens, so a parameter named only there is not
    // reported.
    void type_form(const TypeMacro&) {}
    void type_form(const TypeVerbatim&) {}

    const Options& options_;
    const IdentSet& declared_;
    IdentRefSet& out_;
};

// Runs one walk step into a fresh result set.
template <class Step>
IdentRefSet search(const Options& options, const IdentSet& declared, Step step) {
    // The step chooses where the walk enters, which lets the overloads below share this setup and
    // differ only in the Walker method they call.
    IdentRefSet out;
    Walker walker(options, declared, out);
    step(walker);
    return out;
}

}  // namespace

IdentSet declared_type_params(const GenericsNode& generics) {
    IdentSet out;
    // Copies the identifiers, so the set does not depend on `generics` afterwards. A repeated name
    // is kept once, which gives the unique members that lookups by pointer rely on.
    for (const TypeParamNode* param : generics.type_params()) out.insert(param->ident);
    return out;
}

// The result points into `declared`, which must outlive it and must not change meanwhile: an
// insertion can move its members and leave the pointers dangling.
IdentRefSet uses_type_params(const TypeNode& node, const Options& options, const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.type(node); });
}
IdentRefSet uses_type_params(const PathNode& node, const Options& options, const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.path(node); });
}
IdentRefSet uses_type_params(const QSelf& node, const Options& options, const IdentSet& declared) {
    // The option is tested only where a type path is met, so the type of a QSelf passed in
    // directly is searched for either purpose. Paths nested inside it still follow the option.
    return search(options, declared, [&](Walker& w) { w.type(node.ty); });
}
IdentRefSet uses_type_params(const AngleBracketedArgs& node, const Options& options,
                             const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.angle_args(node); });
}
IdentRefSet uses_type_params(const ParenthesizedArgs& node, const Options& options,
                             const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.paren_args(node); });
}
IdentRefSet uses_type_params(const GenericArgument& node, const Options& options,
                             const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.generic_arg(node); });
}
IdentRefSet uses_type_params(const AssocType& node, const Options& options, const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.type(node.ty); });
}
IdentRefSet uses_type_params(const Constraint& node, const Options& options, const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.bounds(node.bounds); });
}
IdentRefSet uses_type_params(const TypeParamBound& node, const Options& options,
                             const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.bound(node); });
}
IdentRefSet uses_type_params(const TraitBound& node, const Options& options, const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.path(node.path); });
}
IdentRefSet uses_type_params(const BareFnArg& node, const Options& options, const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.type(node.ty); });
}
IdentRefSet uses_type_params(const ReturnType& node, const Options& options, const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.return_type(node); });
}
IdentRefSet uses_type_params(const IdentNode& node, const Options& options, const IdentSet& declared) {
    return search(options, declared, [&](Walker& w) { w.ident(node); });
}

// Both sets must come from the same declared set. Members are compared by address, so pointers
// into two different sets would keep the same parameter twice.
IdentRefSet& union_in_place(IdentRefSet& left, const IdentRefSet& right) {
    left.insert(right.begin(), right.end());
    return left;
}

IdentSet clone_ident_refs(const IdentRefSet& refs) {
    IdentSet out;
    out.reserve(refs.size());
    // Reads through the pointers, so the declared set must still be alive; the copies are
    // independent of it afterwards. That set is sorted by text, so address order matches and each
    // insert lands at the end.
    for (const IdentNode* id : refs) out.insert(*id);
    return out;
}

}  // namespace quorbet::usage
