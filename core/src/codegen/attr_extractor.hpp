// `ExtractAttribute`: the walk over a node's attributes that the node-reading derives
// generate: the named attributes are parsed into the fields, the forwarded ones
// collected into `__fwd_attrs`.
#pragma once

#include "syntax/token.hpp"
#include "util/path_list.hpp"

namespace quorbet::codegen {

// Which attributes the walk hands over unparsed: all of them, or only those in
// `paths`. Borrows from the option record.
struct ForwardAttrs {
    bool all;
    const util::PathList* paths;  // for `Only`

    ForwardAttrs(bool every, const util::PathList& only) : all(every), paths(&only) {}

    // `All` is never empty; `Only` is empty when its list is.
    [[nodiscard]] bool is_empty() const { return !all && paths->paths().empty(); }
};

class ExtractAttribute {
public:
    virtual ~ExtractAttribute() = default;

    [[nodiscard]] virtual const util::PathList& attr_names() const = 0;
    [[nodiscard]] virtual const ForwardAttrs* forwarded_attrs() const = 0;
    // The generated function's parameter.
    [[nodiscard]] virtual syntax::TokenStream param_name() const = 0;
    // What `for __attr in` walks: `& «param» . attrs` by default.
    [[nodiscard]] virtual syntax::TokenStream attrs_accessor() const;
    [[nodiscard]] virtual syntax::TokenStream local_declarations() const = 0;
    [[nodiscard]] virtual syntax::TokenStream immutable_declarations() const = 0;
    [[nodiscard]] virtual syntax::TokenStream core_loop() const = 0;
    // Whether the receiving struct has an `attrs` field: when nothing is walked it
    // still needs an (empty) `__fwd_attrs`.
    [[nodiscard]] virtual bool has_attrs_field() const { return false; }
    // The arms of the fields that read a whole attribute, after the parse arm.
    [[nodiscard]] virtual syntax::TokenStream whole_attribute_arms() const { return {}; }
    // Whether the walk keeps the first attribute it reads in `__first`, where a missing
    // field is spanned, and sets `__broken` when an attribute's items do not parse,
    // which hides the fields read from items that are missing.
    [[nodiscard]] virtual bool keeps_first() const { return false; }
    [[nodiscard]] virtual bool keeps_broken() const { return false; }

    // Mutable declarations only when attributes are parsed into them.
    [[nodiscard]] syntax::TokenStream declarations() const;
    // The declarations and the whole walk.
    [[nodiscard]] syntax::TokenStream extractor() const;

protected:
    ExtractAttribute() = default;
    ExtractAttribute(const ExtractAttribute&) = default;
    ExtractAttribute& operator=(const ExtractAttribute&) = default;
};

// The match arms that push the forwarded attributes onto `__fwd_attrs`.
[[nodiscard]] syntax::TokenStream forwards_to_local(const ForwardAttrs& forward_attrs);

}  // namespace quorbet::codegen
