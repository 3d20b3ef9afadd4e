// Printers of the item nodes and of attribute lists, and the spans of fields, field
// lists, generic parameters and where clauses: the engine never emits a field, a
// variant or a whole item (generated code copies their types and names) nor reports
// an error at a whole field, a field list, a parameter or a predicate, so these
// serve the differential dump and the tests alone and stay out of users' builds.
#include "syntax/data.hpp"

#include <cstddef>

namespace quorbet::syntax {
// Helpers sit in `debug_items_impl`: the build puts several sources in one translation
// unit, where anonymous namespaces of different files would merge.
namespace debug_items_impl {
namespace {

template <class T, class Print>
void punctuated_to_tokens(const Punctuated<T>& list, TokenStream& out, Print print) {
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        print(list.items[i], out);
        if (i < list.separators.size()) out.push(list.separators[i]);
    }
}

// The where clause printer leaves out a `where` without predicates, as syn does in
// an impl header; the item itself is printed as written.
void where_to_tokens(const GenericsNode& generics, TokenStream& out) {
    const WhereClauseNode& clause = generics.where_clause;
    if (!clause.written()) return;
    if (clause.predicates.empty()) {
        out.push(*clause.where_token);
    } else {
        to_tokens(clause, out);
    }
}

// After the name and generics: a tuple struct's where clause follows its fields.
void struct_to_tokens(const DataStruct& data, const GenericsNode& generics, TokenStream& out) {
    if (!data.fields.is_unnamed()) where_to_tokens(generics, out);
    to_tokens(data.fields, out);
    if (data.fields.is_unnamed()) where_to_tokens(generics, out);
    if (data.semi) out.push(*data.semi);
}

}  // namespace
}  // namespace debug_items_impl

// Without the group of a `$v:vis` fragment, as syn prints it.
void to_tokens(const Vec<AttributeNode>& attrs, TokenStream& out) {
    for (const AttributeNode& attr : attrs) to_tokens(attr, out);
}

void to_tokens(const VisibilityNode& vis, TokenStream& out) { out.append(vis.tokens); }

void to_tokens(const FieldNode& field, TokenStream& out) {
    to_tokens(field.attrs, out);
    to_tokens(field.vis, out);
    if (field.ident) to_tokens(*field.ident, out);
    if (field.colon) out.push(*field.colon);
    to_tokens(field.ty, out);
    if (field.eq) out.push(*field.eq);
    if (field.eq) out.append(field.default_value.tokens);
}

void to_tokens(const FieldsNode& fields, TokenStream& out) {
    if (fields.is_unit()) return;
    out.push(fields.delimiter);
    debug_items_impl::punctuated_to_tokens(fields.list, out, [](const FieldNode& f, TokenStream& o) { to_tokens(f, o); });
    out.close();
}

void to_tokens(const VariantNode& variant, TokenStream& out) {
    to_tokens(variant.attrs, out);
    to_tokens(variant.vis, out);
    to_tokens(variant.ident, out);
    to_tokens(variant.fields, out);
    if (variant.eq) out.push(*variant.eq);
    if (variant.eq) out.append(variant.discriminant.tokens);
}

void to_tokens(const Punctuated<VariantNode>& variants, TokenStream& out) {
    debug_items_impl::punctuated_to_tokens(variants, out, [](const VariantNode& v, TokenStream& o) { to_tokens(v, o); });
}

void to_tokens(const InputNode& input, TokenStream& out) {
    to_tokens(input.attrs, out);
    to_tokens(input.vis, out);
    out.push(input.data.keyword());
    to_tokens(input.ident, out);
    to_tokens(input.generics, out);
    if (const DataStruct* s = input.data.as_struct()) {
        debug_items_impl::struct_to_tokens(*s, input.generics, out);
        return;
    }
    debug_items_impl::where_to_tokens(input.generics, out);
    if (const DataEnum* e = input.data.as_enum()) {
        out.push(e->brace);
        to_tokens(e->variants, out);
        out.close();
    } else {
        to_tokens(input.data.fields, out);
    }
}

// ---- spans ----

SpanRange FieldsNode::span_range() const {
    return is_unit() ? SpanRange::call_site() : SpanRange::of(delimiter.span);
}

SpanRange FieldNode::span_range() const {
    const Span last = eq ? default_value.span_range().last : ty.span_range().last;
    const Span start = ident ? ident->token.span : ty.span_range().first;
    return {detail::first_span(attrs, vis, start), last};
}

SpanRange GenericParam::span_range() const {
    const Span first = attrs.empty() ? ident.token.span : attrs[0].span;
    if (eq) return SpanRange{first, default_value[default_value.size() - 1].span};
    return SpanRange{first, bounds.empty() ? ident.token.span : bounds[bounds.size() - 1].span};
}

SpanRange WherePredicateNode::span_range() const {
    if (tokens.empty()) return SpanRange::call_site();
    return SpanRange{tokens[0].span, tokens[tokens.size() - 1].span};
}

SpanRange WhereClauseNode::span_range() const {
    if (!where_token) return SpanRange::call_site();
    const Span first = where_token->span;
    if (predicates.trailing()) return SpanRange{first, predicates.separators.back().span};
    if (predicates.empty()) return SpanRange::of(first);
    return SpanRange{first, predicates.items.back().span_range().last};
}

}  // namespace quorbet::syntax
