// The body model of a struct or enum, independent of what is kept per field or per
// variant: `Style`, `Fields<T>` and `Data<V, F>`.
#pragma once

#include <cstddef>
#include <utility>

#include "error/result.hpp"
#include "base/maybe.hpp"
#include "syntax/data.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::ast {

// How a field list is written: `Name(A, B)`, `Name { a: A }`, or just `Name`.
enum class Style { Tuple, Struct, Unit };

// Named fields give `Struct`, unnamed fields `Tuple`, a unit body `Unit`.
[[nodiscard]] inline Style style_of(const syntax::FieldsNode& fields) {
    if (fields.is_named()) return Style::Struct;
    return fields.is_unnamed() ? Style::Tuple : Style::Unit;
}
[[nodiscard]] constexpr bool is_unit(Style style) { return style == Style::Unit; }
[[nodiscard]] constexpr bool is_struct(Style style) { return style == Style::Struct; }

// A field list with one payload per field, in source order.
template <class T>
struct Fields {
    Style style = Style::Unit;
    Vec<T> fields;
    // Where the list sits in the source; the engine never sets it.
    Maybe<syntax::SpanRange> span;

    Fields() = default;
    explicit Fields(Style s, Vec<T> entries) : style(s), fields(std::move(entries)) {}

    // The node's style and no entries; the node's own fields are not read.
    [[nodiscard]] static Fields empty_from(const syntax::FieldsNode& node) {
        Fields empty;
        empty.style = style_of(node);
        return empty;
    }

    [[nodiscard]] bool is_newtype() const { return style == Style::Tuple && fields.size() == 1; }
    [[nodiscard]] bool is_unit() const { return style == Style::Unit; }
    [[nodiscard]] bool is_struct() const { return style == Style::Struct; }
    [[nodiscard]] bool is_empty() const { return fields.empty(); }
    [[nodiscard]] std::size_t len() const { return fields.size(); }
    [[nodiscard]] const Vec<T>& iter() const { return fields; }

    // Pointers to the entries, which stay owned by this list.
    [[nodiscard]] Fields<const T*> as_ref() const {
        Vec<const T*> refs;
        refs.reserve(fields.size());
        for (const T& entry : fields) refs.push_back(&entry);
        return with_entries(std::move(refs));
    }

    // Applies `f` to each entry once, in order; style and span carry over.
    template <class Fn>
    [[nodiscard]] auto map(Fn f) && {
        using U = decltype(f(std::declval<T>()));
        Vec<U> out;
        out.reserve(fields.size());
        for (T& entry : fields) out.push_back(f(std::move(entry)));
        return with_entries(std::move(out));
    }

private:
    template <class U>
    [[nodiscard]] Fields<U> with_entries(Vec<U> entries) const {
        Fields<U> out(style, std::move(entries));
        out.span = span;
        return out;
    }
};

// The body of an item: its variants (`Enum`) or its field list (`Struct`, which also
// covers tuple and unit structs). There is no union alternative. Both members are
// there whatever the kind; the other kind's stays empty.
namespace detail {
// The error of a union where a struct or enum body is read, without a span.
inline constexpr char kUnionsUnsupported[] = "Unions are not supported";
}  // namespace detail

template <class V, class F>
struct Data {
    bool enum_body = false;
    Vec<V> variants;
    Fields<F> fields;

    [[nodiscard]] static Data make_enum(Vec<V> list) {
        Data data;
        data.enum_body = true;
        data.variants = std::move(list);
        return data;
    }
    [[nodiscard]] static Data make_struct(Fields<F> body) {
        Data data;
        data.fields = std::move(body);
        return data;
    }

    // An empty body of the node's shape, whatever it declares; a union fails with
    // "Unions are not supported", without a span.
    [[nodiscard]] static error::Result<Data> try_empty_from(const syntax::DataNode& body) {
        if (body.is_union()) return error::Error::custom(detail::kUnionsUnsupported);
        Data data;
        data.take_shape_of(body);
        return data;
    }
    // Gives an empty body the node's kind and, for a struct, its style; a union's is
    // left unset.
    void take_shape_of(const syntax::DataNode& body) {
        enum_body = body.as_enum() != nullptr;
        if (body.as_struct() != nullptr) fields.style = style_of(body.fields);
    }

    [[nodiscard]] bool is_enum() const { return enum_body; }
    [[nodiscard]] bool is_struct() const { return !enum_body; }
    [[nodiscard]] const Vec<V>* as_enum() const { return enum_body ? &variants : nullptr; }
    [[nodiscard]] Vec<V>* as_enum() { return enum_body ? &variants : nullptr; }
    [[nodiscard]] const Fields<F>* as_struct() const { return enum_body ? nullptr : &fields; }
    [[nodiscard]] Fields<F>* as_struct() { return enum_body ? nullptr : &fields; }

    [[nodiscard]] Data<const V*, const F*> as_ref() const {
        using Ref = Data<const V*, const F*>;
        if (const Fields<F>* fields = as_struct()) return Ref::make_struct(fields->as_ref());
        Vec<const V*> refs;
        refs.reserve(as_enum()->size());
        for (const V& variant : *as_enum()) refs.push_back(&variant);
        return Ref::make_enum(std::move(refs));
    }

    // `Enum`: each variant mapped once, in order. `Struct`: moved over unchanged.
    template <class Fn>
    [[nodiscard]] auto map_enum_variants(Fn f) && {
        using U = decltype(f(std::declval<V>()));
        using Out = Data<U, F>;
        if (Fields<F>* fields = as_struct()) return Out::make_struct(std::move(*fields));
        Vec<U> out;
        out.reserve(as_enum()->size());
        for (V& variant : *as_enum()) out.push_back(f(std::move(variant)));
        return Out::make_enum(std::move(out));
    }

    // `Struct`: the field list mapped by `Fields::map`. `Enum`: moved over unchanged.
    template <class Fn>
    [[nodiscard]] auto map_struct_fields(Fn f) && {
        using U = decltype(f(std::declval<F>()));
        using Out = Data<V, U>;
        if (Fields<F>* fields = as_struct()) return Out::make_struct(std::move(*fields).map(std::move(f)));
        return Out::make_enum(std::move(*as_enum()));
    }
};

}  // namespace quorbet::ast
