//! Expression values and items as attributes and `macro_rules!` fragments bring them:
//! syn's reading of an attribute's value, invisible groups through both list readers,
//! and where the errors of items a struct does not take land.

use proc_macro2::{Delimiter, Group, LineColumn, TokenStream, TokenTree};
use quorbet::syntax::{MetaNode, NestedNode};
use quorbet::util::{from_word_expr, unexpected_item};
use quorbet::{Error, FromMeta};
use quote::{quote, ToTokens};
use syn::parse::Parser;

fn invisible(tokens: TokenStream) -> TokenTree {
    TokenTree::Group(Group::new(Delimiter::None, tokens))
}

fn attribute(tokens: TokenStream) -> syn::Attribute {
    let attrs = syn::Attribute::parse_outer.parse2(quote!(#[#tokens])).expect("attribute parses");
    attrs.into_iter().next().expect("one attribute")
}

fn form(meta: &MetaNode) -> &'static str {
    match meta {
        MetaNode::Path(_) => "word",
        MetaNode::List(_) => "list",
        MetaNode::NameValue { .. } => "name-value",
        MetaNode::NameExpr { .. } => "name-expr",
    }
}

fn range(tokens: TokenStream) -> (LineColumn, LineColumn) {
    let trees: Vec<TokenTree> = tokens.into_iter().collect();
    (trees[0].span().start(), trees[trees.len() - 1].span().end())
}

/// The start of the error's path and the end of its braces, as emitted.
fn error_range(error: Error) -> (LineColumn, LineColumn) {
    range(error.write_errors())
}

// The value of `#[name = value]`, which syn has read as an expression: a literal, a
// negative number and a literal in an invisible group stay name-values, everything
// else is a name-expression, and both read as the same item written in a list does.
#[test]
fn attribute_values_keep_their_form_and_conversions() {
    let cases = [
        (quote!(a = "x"), "name-value"),
        (quote!(a = -1), "name-value"),
        (quote!(a = true), "name-value"),
        (quote!(a = b), "name-expr"),
        (quote!(a = 1 + 2), "name-expr"),
        (quote!(a = (1)), "name-expr"),
        (quote!(a = [1, 2]), "name-expr"),
        (quote!(a = crate::f), "name-expr"),
    ];
    for (tokens, want) in cases {
        let from_attr = MetaNode::from_attribute(&attribute(tokens.clone())).unwrap();
        let parsed: MetaNode = syn::parse2(tokens.clone()).unwrap();
        assert_eq!((form(&from_attr), form(&parsed)), (want, want), "{tokens}");
    }
    let lit = invisible(quote!("x"));
    let meta = MetaNode::from_attribute(&attribute(quote!(a = #lit))).unwrap();
    assert_eq!(String::from_meta(&meta).unwrap(), "x");

    let source: TokenStream = "\nlabel = hello".parse().unwrap();
    let hello = source.clone().into_iter().last().unwrap();
    for meta in [
        MetaNode::from_attribute(&attribute(source.clone())).unwrap(),
        syn::parse2(source.clone()).unwrap(),
    ] {
        let error = String::from_meta(&meta).unwrap_err();
        assert_eq!(
            error.to_string(),
            "Unexpected expression type `path`, expected a string literal"
        );
        assert_eq!(error_range(error), range(hello.to_token_stream()));
    }
    let meta = MetaNode::from_attribute(&attribute(quote!(items = [1, 2]))).unwrap();
    assert_eq!(Vec::<u8>::from_meta(&meta).unwrap(), [1, 2]);
}

// `macro_rules!` fragments: `$v:literal`, `$e:expr` and `$i:ident` arrive in
// invisible groups, in a macro's arguments (the token reader first) and in a parsed
// meta item (the parser alone).
#[test]
fn invisible_groups_through_both_readers() {
    let (five, minus, sum, word) = (
        invisible(quote!(5)),
        invisible(quote!(-1)),
        invisible(quote!(a + b)),
        invisible(quote!(fast)),
    );
    let items = quote!(k = #five, #minus, #sum, m = #word, n = #sum);
    let from_args = NestedNode::parse_meta_list(items.clone()).unwrap();
    let MetaNode::List(list) = syn::parse2::<MetaNode>(quote!(x(#items))).unwrap() else {
        panic!("a list")
    };
    for read in [&from_args, &list.nested] {
        let kinds: Vec<String> = read
            .iter()
            .map(|item| match item {
                NestedNode::Meta(meta) => form(meta).to_owned(),
                NestedNode::Lit(lit) => format!("lit {}", lit.to_token_stream()),
                NestedNode::Expr(expr) => format!("expr {}", expr.to_token_stream()),
            })
            .collect();
        assert_eq!(kinds, ["name-value", "lit - 1", "expr a + b", "name-expr", "name-expr"]);
        let NestedNode::Meta(k) = &read[0] else { panic!("a meta item") };
        assert_eq!(u8::from_meta(k).unwrap(), 5);
        let NestedNode::Meta(m) = &read[3] else { panic!("a meta item") };
        let name: String = match m {
            MetaNode::NameExpr { expr, .. } => from_word_expr(expr).unwrap(),
            _ => panic!("a name-expression"),
        };
        assert_eq!(name, "fast");
        let NestedNode::Meta(n) = &read[4] else { panic!("a meta item") };
        let error = u8::from_meta(n).unwrap_err();
        assert_eq!(error.to_string(), "Unexpected expression type `binary`");
    }
    // A literal inside the group of an `$e:expr` goes the literal path, spanned at it.
    let lit: TokenStream = "\n300".parse().unwrap();
    let expr: syn::Expr = syn::parse2(invisible(lit.clone()).into()).unwrap();
    let error = u8::from_expr(&expr).unwrap_err();
    assert_eq!(error.to_string(), "Value `300` is out of range for `u8`");
    assert_eq!(error_range(error), range(lit));
}

// Items a struct does not take are reported at the whole item, each by its form.
#[test]
fn unexpected_items_are_reported_at_the_item() {
    let source = "\n\"s\", a + 1, -x, b(c), d = e, f = 1, g";
    let items = NestedNode::parse_meta_list(source.parse().unwrap()).unwrap();
    let want = [
        ("literal", "\"s\""),
        ("expression", "a + 1"),
        ("expression", "-x"),
        ("list", "b(c)"),
        ("name-value", "d = e"),
        ("name-value", "f = 1"),
        ("word", "g"),
    ];
    assert_eq!(items.len(), want.len());
    for (item, (format, text)) in items.iter().zip(want) {
        let error = unexpected_item(item);
        assert_eq!(error.to_string(), format!("Unexpected meta-item format `{format}`"));
        let start = source.find(text).unwrap() - 1;
        let at = |column| LineColumn { line: 2, column };
        assert_eq!(error_range(error), (at(start), at(start + text.len())), "{text}");
    }
}
