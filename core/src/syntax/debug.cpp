// The dump of a parsed derive input (format in debug.hpp), printed through the
// nodes' own to_tokens and the generics split, so the dump checks both.
#include "syntax/debug.hpp"

#include <cstddef>
#include <utility>

#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/generics.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {
namespace detail {
namespace {

// Collects the dump as text in one string: the member functions append lines in call order, each
// told its nesting level, and take() hands the result over at the end.
class Dump {
public:
    void line(std::size_t level, Str key, Str value) {
        out_.append(2 * level, ' ');
        out_ += key;
        // An empty value leaves the key alone on its line, with no trailing space.
        if (!value.empty()) {
            out_ += ' ';
            out_ += value;
        }
        out_ += '\n';
    }

    template <class Node>
    void node(std::size_t level, Str key, const Node& n) {
        // Overload resolution on the node's type picks the printer, so one template serves paths,
        // types and expressions.
        TokenStream tokens;
        to_tokens(n, tokens);
        line(level, key, render_tokens(tokens));
    }

    void attrs(std::size_t level, const Vec<AttributeNode>& attrs);
    void visibility(std::size_t level, const VisibilityNode& vis);
    void fields(std::size_t level, const FieldsNode& fields);
    void variant(std::size_t level, const VariantNode& variant);

    // Moves the text out, so it must be the last call on a Dump.
    [[nodiscard]] String take() { return std::move(out_); }

private:
    String out_;
};

void Dump::attrs(std::size_t level, const Vec<AttributeNode>& attrs) {
    for (const AttributeNode& attr : attrs) {
        line(level, "attr", "");
        node(level + 1, "path", attr.path);
        // Stays empty for an attribute that is only a path, which then prints a bare `args` line.
        TokenStream args;
        if (attr.form == AttrForm::Delimited) {
            args.append(attr.args);
        } else if (attr.form == AttrForm::NameValue) {
            args.push(attr.eq);
            args.append(attr.view);
        }
        line(level + 1, "args", render_tokens(args));
    }
}

void Dump::visibility(std::size_t level, const VisibilityNode& vis) {
    TokenStream tokens;
    to_tokens(vis, tokens);
    line(level, "vis", render_tokens(tokens));
}

const char* style(const FieldsNode& fields) {
    if (fields.is_named()) return "named";
    if (fields.is_unnamed()) return "unnamed";
    return "unit";
}

void Dump::fields(std::size_t level, const FieldsNode& fields) {
    std::size_t index = 0;
    for (const FieldNode& field : fields.fields()) {
        // The index advances for each field but shows only where there is no name: `(u8, u16)`
        // gives `field 0` and `field 1`.
        line(level, "field", field.ident ? field.ident->token.display_text() : quorbet::to_string(index));
        ++index;
        attrs(level + 1, field.attrs);
        visibility(level + 1, field.vis);
        node(level + 1, "ty", field.ty);
        if (field.eq) node(level + 1, "default", field.default_value);
    }
}

void Dump::variant(std::size_t level, const VariantNode& variant) {
    line(level, "variant", variant.ident.token.display_text());
    attrs(level + 1, variant.attrs);
    line(level + 1, "fields", style(variant.fields));
    // Two levels down, because the fields belong under the `fields` line, itself one level below
    // the variant.
    fields(level + 2, variant.fields);
    if (variant.eq) node(level + 1, "discriminant", variant.discriminant);
}

}  // namespace
}  // namespace detail

String render_tokens(const TokenStream& tokens) {
    String out;
    for (const Token& token : tokens.tokens()) {
        if (!out.empty()) out += ' ';
        const String text = token.display_text();
        // Splits the sign off a negative literal, so `-1` comes out as `- 1`; the size test makes
        // sure something follows the sign.
        if (token.kind == TokenKind::Literal && text.size() > 1 && text[0] == '-') {
            out += "- ";
            out += Str(text).substr(1);
        } else {
            out += text;
        }
    }
    return out;
}

String dump_input(const InputNode& input) {
    detail::Dump d;
    d.attrs(0, input.attrs);
    d.visibility(0, input.vis);
    d.line(0, "ident", input.ident.token.display_text());
    // One split supplies the next three lines, which are written even when a part is empty, so the
    // dump keeps the same shape for an item without generics.
    const ImplGenerics split = split_for_impl(input.generics);
    d.line(0, "impl_generics", render_tokens(split.impl_generics));
    d.line(0, "type_generics", render_tokens(split.type_generics));
    d.line(0, "where_clause", render_tokens(split.where_clause));
    // as_struct() and as_enum() return null for the other kinds, so the last branch is reached
    // only by a union, whose fields sit in the same member as a struct's.
    if (const DataStruct* s = input.data.as_struct()) {
        d.line(0, "struct", detail::style(s->fields));
        d.fields(1, s->fields);
    } else if (const DataEnum* e = input.data.as_enum()) {
        d.line(0, "enum", "");
        for (const VariantNode& variant : e->variants.items) d.variant(1, variant);
    } else {
        // The style is a constant here because a union's body is always named.
        d.line(0, "union", "named");
        d.fields(1, input.data.fields);
    }
    return d.take();
}

}  // namespace quorbet::syntax
