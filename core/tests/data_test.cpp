// Derive inputs: every struct, enum and union form, exact printing, visibilities,
// field defaults and discriminants, invisible groups, spans and syntax errors.
#include <gtest/gtest.h>

#include <string>

#include "item_test_support.hpp"
#include "syntax/debug.hpp"
#include "syntax/derive_input.hpp"

namespace quorbet::syntax {
namespace {

using item_testing::exactly_equal;
using item_testing::lex_marked;
using item_testing::text_of;

// Flattens one field to text in source order, each piece read from its own member of the node:
// `#[q(skip)] pub a: u8` gives `#1 pub a: u8`. A token that landed in the wrong member therefore
// changes the outline even when printing would hide it.
std::string field_outline(const FieldNode& f) {
    // Only the number of attributes is shown. A doc comment counts as one, so `/// f` followed by
    // `#[q(skip)]` gives `#2 `.
    std::string out = f.attrs.empty() ? "" : "#" + std::to_string(f.attrs.size()) + " ";
    // An inherited visibility adds nothing, so a field behind an empty `$v:vis` group outlines
    // like one with no visibility written.
    if (!f.vis.is_inherited()) out += text_of(f.vis) + " ";
    // Tuple fields have no identifier and start directly with their type.
    if (f.ident) out += text_of(*f.ident) + ": ";
    out += text_of(f.ty);
    if (f.eq) out += std_view(" = " + compact_text(f.default_value.tokens));
    return out;
}

// Keeps the three field forms apart: a unit form gives an empty string, `struct S();` gives `()`
// and `struct S {}` gives `{}`. The unit check has to come first, because whatever is not named is
// bracketed with parentheses below.
std::string fields_outline(const FieldsNode& fields) {
    if (fields.is_unit()) return "";
    std::string out = fields.is_named() ? "{" : "(";
    // Joins with `; ` instead of a comma, so a comma in the result belongs to a type or default,
    // as in `b: Vec<u8> = f(1, 2)`. A trailing comma in the source leaves no mark here.
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i > 0 ? "; " : "") + field_outline(fields.fields()[i]);
    return out + (fields.is_named() ? "}" : ")");
}

// `#2 pub struct S<T> where T: Copy {a: T; pub b: u8 = 3}`, `enum E [A; B(u8) = 3]`:
// the attribute count, visibility, name, generics, where clause, and each field's
// or variant's pieces, as the parser split them.
std::string outline(const InputNode& input) {
    std::string out = input.attrs.empty() ? "" : "#" + std::to_string(input.attrs.size()) + " ";
    if (!input.vis.is_inherited()) out += text_of(input.vis) + " ";
    out += to_std(input.data.keyword().text) + " " + text_of(input.ident) + text_of(input.generics);
    const WhereClauseNode& where = input.generics.where_clause;
    // A clause can be written and still hold no predicates, as in `struct S<T>(T) where;`. That
    // case prints a bare `where`, which keeps it distinct from an input with no clause.
    if (where.written()) out += " " + (where.predicates.empty() ? "where" : text_of(where));
    // Enums return from inside this branch. Structs and unions fall through to the shared field
    // list at the end.
    if (const DataEnum* e = input.data.as_enum()) {
        out += " [";
        for (std::size_t i = 0; i < e->variants.size(); ++i) {
            const VariantNode& v = e->variants.items[i];
            if (i > 0) out += "; ";
            if (!v.attrs.empty()) out += "#" + std::to_string(v.attrs.size()) + " ";
            // A variant's own visibility is left out: `pub A` outlines as `A`. The exact-printing
            // comparison and the variant span test are what cover it.
            out += text_of(v.ident) + fields_outline(v.fields);
            if (v.eq) out += std_view(" = " + compact_text(v.discriminant.tokens));
        }
        return out + "]";
    }
    // The space is added even for a unit struct, whose field outline is empty, so expected strings
    // such as `struct S ` end in a space.
    return out + " " + fields_outline(input.data.fields);
}

ParseInputResult parse(const std::string& src) { return parse_derive_input(lex_marked(src)); }

TEST(Data, EveryItemFormParsesIntoItsPiecesAndPrintsBackExactly) {
    // A row that prints back as its own input leaves out the third column, and the null default
    // then selects the stricter comparison in the loop.
    const struct {
        const char* src;
        const char* outline;
        // How syn prints it, when that is not the input: without the groups of the
        // `$v:vis` and `$m:meta` fragments it read through.
        const char* printed = nullptr;
    } cases[] = {
        {"struct S;", "struct S "},
        {"struct S();", "struct S ()"},
        {"struct S {}", "struct S {}"},
        {"pub struct S(pub u8, #[a] String,);", "pub struct S (pub u8; #1 String)"},
        {"pub(crate) struct S<T>(pub(crate) T, pub(in crate::a) u8) where T: Clone;",
         "pub(crate) struct S<T> where T: Clone (pub(crate) T; pub(in crate::a) u8)"},
        {"struct S where Self: Sized;", "struct S where Self: Sized "},
        {"struct S<T>(T) where;", "struct S<T> where (T)"},
        {"enum E where {}", "enum E where []"},
        {"struct S<T> where T: Copy, { a: T }", "struct S<T> where T: Copy, {a: T}"},
        {"pub(self) struct S { pub(super) a: u8, r#type: u8, }", "pub(self) struct S {pub(super) a: u8; r#type: u8}"},
        // `pub` before a parenthesised type restricts nothing.
        {"struct S(pub (u8, u8), pub (crate::A), pub(crate) (u8));",
         "struct S (pub (u8, u8); pub (crate::A); pub(crate) (u8))"},
        {"struct S { a: u8 = 3, b: Vec<u8> = Vec::new(), c: [u8; 2] = [1, 2] }",
         "struct S {a: u8 = 3; b: Vec<u8> = Vec::new(); c: [u8; 2] = [1, 2]}"},
        {"struct S { a: u8 = f::<A, B>(1, 2), b: u8 = |x, y| x + y }",
         "struct S {a: u8 = f::<A, B>(1, 2); b: u8 = | x, y | x + y}"},
        {"enum E { A, B(u8), C { x: Vec<Vec<u8>> } = 3, D = 1 << 2, }",
         "enum E [A; B(u8); C{x: Vec<Vec<u8>>} = 3; D = 1 << 2]"},
        {"enum E {}", "enum E []"},
        {"enum E { A = f::<u8, u16>(), B = { 1, 2 }.0 }", "enum E [A = f::<u8, u16>(); B = {1, 2}.0]"},
        {"pub enum E<T> where T: Iterator<Item = u8> { A(T) }", "pub enum E<T> where T: Iterator<Item = u8> [A(T)]"},
        {"enum E { pub A, #[a] #[b = 1] B { #[c] x: u8 } }", "enum E [A; #2 B{#1 x: u8}]"},
        {"union U { a: u8, b: f32 }", "union U {a: u8; b: f32}"},
        {"union U<T: Copy> where T: Clone { a: T }", "union U<T: Copy> where T: Clone {a: T}"},
        {"/// doc\n#[derive(X)] #[repr(C)] pub struct S { /// f\n#[q(skip)] pub a: u8 }",
         "#3 pub struct S {#2 pub a: u8}"},
        {"struct r#S { r#type: u8, union: u8, macro_rules: u8 }", "struct r#S {r#type: u8; union: u8; macro_rules: u8}"},
        {"struct S<'a, T: 'a + ?Sized, const N: usize = 3> where T: Fn() -> u8 { a: &'a T }",
         "struct S<'a, T: 'a + ?Sized, const N: usize = 3> where T: Fn() -> u8 {a: &'a T}"},
        // What macro_rules! hands over: `$v:vis` (possibly empty), `$t:ty`, `$e:expr`
        // and `$m:meta` in invisible groups.
        {"#[⟦q(x)⟧] ⟦pub(crate)⟧ struct S { ⟦⟧ a: ⟦Vec<u8>⟧, ⟦pub⟧ b: [u8; ⟦1 + 2⟧] }",
         "#1 pub(crate) struct S {a: Vec<u8>; pub b: [u8; 1 + 2]}",
         "#[q(x)] pub(crate) struct S { a: ⟦Vec<u8>⟧, pub b: [u8; ⟦1 + 2⟧] }"},
        {"⟦⟧ enum E { A = ⟦1 + 2⟧, B(⟦u8⟧) }", "enum E [A = 1 + 2; B(u8)]", "enum E { A = ⟦1 + 2⟧, B(⟦u8⟧) }"},
        {"struct S(⟦⟧ ⟦u8⟧, ⟦pub⟧ ⟦(u8, u8)⟧);", "struct S (u8; pub (u8, u8))", "struct S(⟦u8⟧, pub ⟦(u8, u8)⟧);"},
        // A `$lt:lifetime` fragment, read through its group wherever syn reads one.
        {"struct S<⟦'a⟧, ⟦'b⟧: ⟦'a⟧, T: ⟦'a⟧> where ⟦'a⟧: ⟦'b⟧, for<⟦'c⟧> &⟦'c⟧ T: Tr<⟦'c⟧> { a: &⟦'a⟧ T }",
         "struct S<'a, 'b: 'a, T: 'a> where 'a: 'b, for<'c> & 'c T: Tr<'c> {a: &'a T}",
         "struct S<'a, 'b: 'a, T: 'a> where 'a: 'b, for<'c> &'c T: Tr<'c> { a: &'a T }"},
    };
    for (const auto& c : cases) {
        // The tokens are kept in a variable, unlike in parse(), because the printed output and the
        // node's span are both compared with them below.
        const TokenStream tokens = lex_marked(c.src);
        const ParseInputResult r = parse_derive_input(tokens);
        // The streamed text is evaluated only on failure, so errors[0] is not touched when the
        // list is empty. A failing row ends the whole test, since the checks after it need a
        // parsed node.
        ASSERT_TRUE(r.errors.empty()) << c.src << ": " << r.errors[0].message;
        EXPECT_EQ(outline(r.node), c.outline) << c.src;
        TokenStream printed;
        to_tokens(r.node, printed);
        // Without a third column the output must equal the input tokens themselves. With one, the
        // expected text is lexed separately and gets its own token numbering, so both sides are
        // compared as rendered text. The unbraced `else` pairs with this `if` because the gtest
        // macros guard against a dangling else.
        if (c.printed == nullptr) EXPECT_TRUE(exactly_equal(printed, tokens)) << c.src;
        else EXPECT_EQ(render_tokens(printed), render_tokens(lex_marked(c.printed))) << c.src;
        // The node runs from the first to the last top-level token. A row that opens with an
        // invisible group still expects the span to start at that group, although printing drops
        // it.
        EXPECT_EQ(r.node.span_range(), (SpanRange{tokens[0].span, tokens[tokens.size() - 1].span})) << c.src;
    }
}

TEST(Data, VisibilityKinds) {
    // In each row exactly one of the three flags is true, so a visibility answering to two kinds,
    // or to none, fails.
    const struct {
        const char* vis;
        bool inherited, public_, restricted;
        const char* printed;
    } cases[] = {
        {"", true, false, false, ""},
        {"⟦⟧", true, false, false, ""},
        {"pub", false, true, false, "pub"},
        {"⟦pub⟧", false, true, false, "pub"},
        {"pub(crate)", false, false, true, "pub(crate)"},
        {"pub(⟦self⟧)", false, false, true, "pub(self)"},
        {"pub(super)", false, false, true, "pub(super)"},
        {"pub(in a::b)", false, false, true, "pub(in a::b)"},
        {"pub(in ::a)", false, false, true, "pub(in::a)"},
        {"⟦pub(in super::super)⟧", false, false, true, "pub(in super::super)"},
    };
    for (const auto& c : cases) {
        // The visibility is put in front of a minimal unit struct. For the empty row the source is
        // just ` struct S;`.
        const ParseInputResult r = parse(std::string(c.vis) + " struct S;");
        ASSERT_TRUE(r.errors.empty()) << c.vis << ": " << r.errors[0].message;
        const VisibilityNode& vis = r.node.vis;
        EXPECT_EQ(vis.is_inherited(), c.inherited) << c.vis;
        EXPECT_EQ(vis.is_public(), c.public_) << c.vis;
        EXPECT_EQ(vis.is_restricted(), c.restricted) << c.vis;
        // Invisible groups vanish both around the visibility and inside its parentheses:
        // `pub(⟦self⟧)` prints as `pub(self)`.
        EXPECT_EQ(text_of(vis), c.printed) << c.vis;
    }
}

TEST(Data, NodeSpansRunFromFirstToLastToken) {
    // #1 [2 a3 pub4 struct5 S6 {7 #8 [9 b10 pub11 x12 :13 u8 14 =15 316 ,17 y18 :19 Vec20 <21 u8 22 >23 }
    const ParseInputResult r = parse("#[a] pub struct S { #[b] pub x: u8 = 3, y: Vec<u8> }");
    ASSERT_TRUE(r.errors.empty());
    // A delimited group takes one id at its opening bracket, before its contents are numbered. The
    // struct therefore ends at 7, the brace group, although tokens inside it go up to 23.
    EXPECT_EQ(r.node.span_range(), (SpanRange{Span{1}, Span{7}}));
    EXPECT_EQ(r.node.vis.span_range(), SpanRange::of(Span{4}));
    const auto& fields = r.node.data.as_struct()->fields;
    EXPECT_EQ(fields.span_range(), SpanRange::of(Span{7}));
    // The field starts at the `#` of its attribute, 8, and ends at its default value, 16. The
    // separating comma, 17, belongs to neither neighbour.
    EXPECT_EQ(fields.fields()[0].span_range(), (SpanRange{Span{8}, Span{16}}));
    // With no default the last token is the closing `>` of the type, 23.
    EXPECT_EQ(fields.fields()[1].span_range(), (SpanRange{Span{18}, Span{23}}));

    // enum1 E2 {3 A4 (5 u8 6 )  ,7 B8 =9 1 10 +11 2 12 ,13 pub14 (15 crate16 C17
    const ParseInputResult e = parse("enum E { A(u8), B = 1 + 2, pub(crate) C }");
    ASSERT_TRUE(e.errors.empty()) << e.errors[0].message;
    const auto& variants = e.node.data.as_enum()->variants.items;
    // A tuple variant ends at its parenthesised group, 5, not at the `u8` numbered 6 inside it.
    EXPECT_EQ(variants[0].span_range(), (SpanRange{Span{4}, Span{5}}));
    // The discriminant is part of the variant, so `B = 1 + 2` runs from 8 to the final `2` at 12.
    EXPECT_EQ(variants[1].span_range(), (SpanRange{Span{8}, Span{12}}));
    // The visibility is part of the variant too: it starts at `pub`, 14, and not at its name, 17.
    EXPECT_EQ(variants[2].span_range(), (SpanRange{Span{14}, Span{17}}));
    EXPECT_EQ(variants[2].vis.span_range(), (SpanRange{Span{14}, Span{15}}));
}

TEST(Data, SyntaxErrorsNameWhatWasExpectedAtTheOffendingToken) {
    // Ids count tokens from 1 in source order, an opening bracket before its contents. In `struct
    // S { a u8 }` the brace is 3 and `a` is 4, so the missing colon is reported at `u8`, 5.
    // Running out of input inside a group reports the group instead of the call site: `pub(in)`
    // gives 5, its parentheses.
    const struct {
        const char* src;
        const char* message;
        std::uint32_t first;  // token ids; 0 is the call site (end of input)
        std::uint32_t last;
    } cases[] = {
        {"fn f() {}", "expected `struct`, `enum`, or `union`", 1, 1},
        {"pub(crate) trait T {}", "expected `struct`, `enum`, or `union`", 4, 4},
        {"", "unexpected end of input, expected `struct`, `enum`, or `union`", 0, 0},
        {"struct", "unexpected end of input, expected identifier", 0, 0},
        {"struct fn {}", "expected identifier, found keyword `fn`", 2, 2},
        {"struct S(u8)", "unexpected end of input, expected `where` or `;`", 0, 0},
        {"struct S {} extra", "unexpected token", 4, 4},
        {"struct S; struct T;", "unexpected token", 4, 4},
        {"struct S { a u8 }", "expected `:`", 5, 5},
        {"struct S { fn: u8 }", "expected identifier, found keyword `fn`", 4, 4},
        {"struct S { pub(crate::a) x: u8 }", "expected identifier", 5, 5},
        {"struct S { pub(in) a: u8 }", "unexpected end of input, expected identifier", 5, 5},
        {"struct S { pub(in a b) x: u8 }", "expected `::`", 8, 8},
        // struct1 S2 (3 u8 4 =5 f6 (7 1 8
        {"struct S(u8 = f(1));", "field default value is only supported in structs with named fields", 6, 7},
        {"enum E { A B }", "expected curly braces, parentheses, `=`, or `,`", 5, 5},
        {"enum E { A, , B }", "expected identifier", 6, 6},
        {"union U(u8);", "expected `where` or curly braces", 3, 3},
        {"union U;", "expected `where` or curly braces", 3, 3},
        {"# struct S;", "expected square brackets", 2, 2},
        {"#[a b] struct S;", "expected `::`, parentheses, square brackets, curly braces, or `=`", 4, 4},
        {"struct S { #[] a: u8 }", "unexpected end of input, expected identifier", 5, 5},
    };
    for (const auto& c : cases) {
        const ParseInputResult r = parse(c.src);
        // Parsing must stop at one error instead of reporting follow-on errors. The outline in the
        // failure text shows what was accepted when no error came back.
        ASSERT_EQ(r.errors.size(), 1u) << c.src << " parsed as " << outline(r.node);
        EXPECT_EQ(r.errors[0].message, c.message) << c.src;
        // The two ends differ where the offending part has several tokens: the refused default
        // `f(1)` covers `f`, 6, to its argument group, 7.
        EXPECT_EQ(r.errors[0].span, (SpanRange{Span{c.first}, Span{c.last}})) << c.src;
    }
}

TEST(Data, DeepNestingIsAnErrorNotACrash) {
    // Groups are refused before anything recursive runs.
    std::string parens = "struct S { a: ";
    // 300 levels of parentheses exceed the limit of 256. The message checked below speaks of
    // groups, which tells this refusal from the parser's own limit.
    for (int i = 0; i < 300; ++i) parens += '(';
    parens += "u8";
    for (int i = 0; i < 300; ++i) parens += ')';
    const ParseInputResult r = parse(parens + " }");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].message, "quorbet: groups nested more than 256 levels deep are not supported");

    // Nesting without groups (angle brackets, references) is bounded by the parser.
    for (const char* open : {"Vec<", "&"}) {
        std::string src = "struct S { a: ";
        // These 5000 levels all sit inside a single brace group, so the group limit cannot catch
        // them and the parser has to count its own depth.
        for (int i = 0; i < 5000; ++i) src += open;
        src += "u8";
        // Only `Vec<` needs closing; a run of `&` is complete once its type follows.
        if (open[0] == 'V')
            for (int i = 0; i < 5000; ++i) src += '>';
        const ParseInputResult deep = parse(src + " }");
        ASSERT_EQ(deep.errors.size(), 1u) << open;
        EXPECT_EQ(deep.errors[0].message, "quorbet: syntax nested more than 256 levels deep is not supported");
    }
    std::string ok = "struct S { a: ";
    // 100 levels are well inside the limit, so ordinary nested generics must still parse.
    for (int i = 0; i < 100; ++i) ok += "Vec<";
    ok += "u8";
    for (int i = 0; i < 100; ++i) ok += '>';
    EXPECT_TRUE(parse(ok + " }").errors.empty());
}

TEST(Data, FieldsAndDataAccessors) {
    const ParseInputResult u = parse("union U { a: u8, b: u16 }");
    ASSERT_TRUE(u.errors.empty());
    EXPECT_TRUE(u.node.data.is_union());
    EXPECT_EQ(u.node.data.keyword().text, "union");
    // The union is reached through its own accessor, which exposes the same kind of field list as
    // a struct.
    EXPECT_EQ(u.node.data.as_union()->fields.size(), 2u);

    const ParseInputResult t = parse("struct T(u8, u16, u32);");
    ASSERT_TRUE(t.errors.empty());
    const FieldsNode& fields = t.node.data.as_struct()->fields;
    EXPECT_TRUE(fields.is_unnamed());
    EXPECT_EQ(fields.size(), 3u);
    // The fields of a tuple struct are told apart by position alone.
    EXPECT_FALSE(fields.fields()[2].ident.has_value());
    // The closing `;` is kept in the node, which lets the printer reproduce it.
    EXPECT_TRUE(t.node.data.as_struct()->semi.has_value());

    const ParseInputResult unit = parse("struct U;");
    EXPECT_TRUE(unit.node.data.as_struct()->fields.is_unit());
    // A unit struct still has a field list that can be queried; it is simply empty.
    EXPECT_EQ(unit.node.data.as_struct()->fields.size(), 0u);
    EXPECT_FALSE(unit.node.data.is_union());
}

}  // namespace
}  // namespace quorbet::syntax
