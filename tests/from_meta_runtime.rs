//! Behaviour of `FromMeta` and the meta items of the syntax facade beyond the shared
//! conversion table: user types and the trait's defaults, wrappers and collections
//! reaching a content's own `from_meta`, and parsing of attributes and meta lists.

use std::collections::HashMap;

use proc_macro2::{Delimiter, Group, LineColumn, Span, TokenStream, TokenTree};
use quorbet::syntax::{MetaNode, NestedNode};
use quorbet::util::path_to_string;
use quorbet::error::ErrorKind;
use quorbet::{Error, FromMeta, Result};
use quote::{quote, ToTokens};
use syn::parse::Parser;
use syn::Lit;

fn position(span: Span) -> (LineColumn, LineColumn) {
    (span.start(), span.end())
}

/// Parses `source` after a newline, so no token shares the call site's position.
fn meta(source: &str) -> MetaNode {
    syn::parse_str(&format!("\n{source}")).expect("test source parses")
}

/// The start of the error's first span and the end of its last, as emitted.
fn error_range(error: &Error) -> (LineColumn, LineColumn) {
    let trees: Vec<TokenTree> = error.clone().write_errors().into_iter().collect();
    (
        trees.first().unwrap().span().start(),
        trees.last().unwrap().span().end(),
    )
}

fn node_range(node: impl ToTokens) -> (LineColumn, LineColumn) {
    let trees: Vec<TokenTree> = node.into_token_stream().into_iter().collect();
    (
        trees.first().unwrap().span().start(),
        trees.last().unwrap().span().end(),
    )
}

/// A user type that reads only a list, as a derived struct does.
#[derive(Debug, PartialEq)]
struct Opts {
    a: Option<bool>,
    b: Option<String>,
}

impl FromMeta for Opts {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        let mut opts = Opts { a: None, b: None };
        let mut errors = Error::accumulator();
        for item in items {
            let NestedNode::Meta(inner) = item else {
                continue;
            };
            match path_to_string(inner.path()).as_str() {
                "a" => opts.a = errors.handle(FromMeta::from_meta(inner).map_err(|e| e.at("a"))),
                "b" => opts.b = errors.handle(FromMeta::from_meta(inner).map_err(|e| e.at("b"))),
                other => {
                    errors.push(Error::unknown_field_with_alts(other, &["a", "b"]).with_span(inner))
                }
            }
        }
        errors.finish_with(opts)
    }
}

#[test]
fn optional_fields_stay_absent_unless_given() {
    let cases = [
        (
            "opts(a)",
            Opts {
                a: Some(true),
                b: None,
            },
        ),
        (
            "opts(b = \"x\")",
            Opts {
                a: None,
                b: Some("x".into()),
            },
        ),
        (
            "opts(a = false, b = \"\")",
            Opts {
                a: Some(false),
                b: Some(String::new()),
            },
        ),
        ("opts()", Opts { a: None, b: None }),
    ];
    for (source, want) in cases {
        assert_eq!(Opts::from_meta(&meta(source)).unwrap(), want, "{source}");
    }
}

#[test]
fn a_list_only_type_rejects_other_forms_where_they_stand() {
    let item = meta("opts = \"x\"");
    let MetaNode::NameValue { lit, .. } = &item else {
        unreachable!()
    };
    let error = Opts::from_meta(&item).unwrap_err();
    assert_eq!(error.to_string(), "Unexpected literal type `string`");
    assert_eq!(error_range(&error), node_range(lit));

    let item = meta("a::opts");
    let error = Opts::from_meta(&item).unwrap_err();
    assert_eq!(error.to_string(), "Unexpected meta-item format `word`");
    assert_eq!(error_range(&error), node_range(&item));

    // Errors of the items keep their own spans and locations under the list's.
    let item = meta("opts(a = \"on\", c = 1)");
    let leaves: Vec<Error> = Opts::from_meta(&item)
        .unwrap_err()
        .flatten()
        .into_iter()
        .collect();
    let texts: Vec<String> = leaves.iter().map(Error::to_string).collect();
    assert_eq!(
        texts,
        ["Unknown literal value `on` at a", "Unknown field: `c`"]
    );
    let MetaNode::List(list) = &item else {
        unreachable!()
    };
    let NestedNode::Meta(MetaNode::NameValue { lit: on, .. }) = &list.nested[0] else {
        unreachable!()
    };
    assert_eq!(error_range(&leaves[0]), node_range(on));
    assert_eq!(error_range(&leaves[1]), node_range(&list.nested[1]));
}

/// Reads a level from a string only; its errors carry no span of their own.
#[derive(Debug, PartialEq)]
enum Level {
    Low,
    High,
}

impl FromMeta for Level {
    fn from_string(value: &str) -> Result<Self> {
        match value {
            "low" => Ok(Level::Low),
            "high" => Ok(Level::High),
            other => Err(Error::unknown_value(other)),
        }
    }
}

#[test]
fn the_default_literal_dispatch_reaches_from_string_and_spans_at_the_literal() {
    assert_eq!(
        Level::from_meta(&meta("level = \"high\"")).unwrap(),
        Level::High
    );
    let lit: Lit = syn::parse_str("\n\"low\"").unwrap();
    assert_eq!(Level::from_value(&lit).unwrap(), Level::Low);

    let lit: Lit = syn::parse_str("\n\"mid\"").unwrap();
    let error = Level::from_value(&lit).unwrap_err();
    assert_eq!(error.to_string(), "Unknown literal value `mid`");
    assert_eq!(error_range(&error), node_range(&lit));

    // Called directly, the other operations give their unspanned defaults.
    let defaults = [
        (
            Level::from_word().unwrap_err(),
            "Unexpected meta-item format `word`",
        ),
        (
            Level::from_list(&[]).unwrap_err(),
            "Unexpected meta-item format `list`",
        ),
        (
            Level::from_char('x').unwrap_err(),
            "Unexpected literal type `char`",
        ),
        (
            Level::from_bool(true).unwrap_err(),
            "Unexpected literal type `bool`",
        ),
    ];
    for (error, want) in defaults {
        assert_eq!(error.to_string(), want);
        assert!(!error.has_span(), "{want}");
    }
}

/// Reads any form into its keyword: overriding `from_meta` replaces the dispatch.
#[derive(Debug, PartialEq)]
struct Keyword(String);

impl FromMeta for Keyword {
    fn from_meta(item: &MetaNode) -> Result<Self> {
        Ok(Keyword(path_to_string(item.path())))
    }
}

#[test]
fn wrappers_and_lists_reach_the_content_s_own_from_meta() {
    let keyword = |text: &str| Keyword(text.into());
    assert_eq!(
        Option::<Keyword>::from_meta(&meta("a::b(c)")).unwrap(),
        Some(keyword("a::b"))
    );
    assert_eq!(
        *Box::<Keyword>::from_meta(&meta("k = 1")).unwrap(),
        keyword("k")
    );
    assert_eq!(
        Vec::<Keyword>::from_meta(&meta("ks(a, b::c)")).unwrap(),
        [keyword("a"), keyword("b::c")]
    );
    let map = HashMap::<String, Keyword>::from_meta(&meta("m(x = 1, y(z))")).unwrap();
    assert_eq!(map.len(), 2);
    assert_eq!(map["x"], keyword("x"));
    assert_eq!(map["y"], keyword("y"));
}

#[test]
fn an_optional_value_passes_its_content_s_error_through() {
    let item = meta("level = \"mid\"");
    let direct = Level::from_meta(&item).unwrap_err();
    let optional = Option::<Level>::from_meta(&item).unwrap_err();
    assert_eq!(optional.to_string(), direct.to_string());
    assert_eq!(error_range(&optional), error_range(&direct));
}

#[test]
fn where_predicates_keep_their_order_and_the_literal_s_span() {
    let item = meta("bound = \"T: Clone, U: Copy\"");
    let predicates = Vec::<syn::WherePredicate>::from_meta(&item).unwrap();
    let texts: Vec<String> = predicates
        .iter()
        .map(|p| p.to_token_stream().to_string())
        .collect();
    assert_eq!(texts, ["T : Clone", "U : Copy"]);
    let MetaNode::NameValue { lit, .. } = &item else {
        unreachable!()
    };
    let ident = predicates[1].to_token_stream().into_iter().next().unwrap();
    assert_eq!(position(ident.span()), position(lit.span()));

    let clause = syn::WhereClause::from_meta(&meta("bound = \"where\"")).unwrap();
    assert!(clause.predicates.is_empty());
}

#[test]
fn an_attribute_reads_as_one_meta_item() {
    let attr: syn::Attribute = syn::parse_quote!(#[x(a, b = 1, c("s"), -1)]);
    let MetaNode::List(list) = MetaNode::from_attribute(&attr).unwrap() else {
        panic!("not a list")
    };
    assert_eq!(path_to_string(&list.path), "x");
    let [NestedNode::Meta(MetaNode::Path(a)), NestedNode::Meta(MetaNode::NameValue {
        path: b, lit: one, ..
    }), NestedNode::Meta(MetaNode::List(c)), NestedNode::Lit(minus_one)] = list.nested.as_slice()
    else {
        panic!("unexpected items {:?}", list.nested)
    };
    assert!(a.is_ident("a") && b.is_ident("b") && c.path.is_ident("c"));
    let int = |lit: &Lit| match lit {
        Lit::Int(n) => n.base10_parse::<i32>().unwrap(),
        _ => panic!("not an integer"),
    };
    assert_eq!(int(one), 1);
    assert_eq!(int(minus_one), -1);
    assert!(
        matches!(c.nested.as_slice(), [NestedNode::Lit(s)] if matches!(s.lit(), Lit::Str(s) if s.value() == "s"))
    );

    let forms: [(syn::Attribute, &str); 4] = [
        (syn::parse_quote!(#[x]), "MetaNode::Path(`x`)"),
        (
            syn::parse_quote!(#[a::x = "s"]),
            "MetaNode::NameValue(`a :: x = \"s\"`)",
        ),
        (
            syn::parse_quote!(#[x = -1]),
            "MetaNode::NameValue(`x = - 1`)",
        ),
        (syn::parse_quote!(#[x()]), "MetaNode::List(`x ()`)"),
    ];
    for (attr, want) in forms {
        assert_eq!(
            format!("{:?}", MetaNode::from_attribute(&attr).unwrap()),
            want
        );
    }
}

/// Where `first` starts and the last `last` ends in `source`, a line parsed after a
/// newline; the call site's position for `None`.
fn range_in(source: &str, ends: Option<(&str, &str)>) -> (LineColumn, LineColumn) {
    let Some((first, last)) = ends else {
        return position(Span::call_site());
    };
    let at = |column| LineColumn { line: 2, column };
    let start = source.find(first).expect("first token in source");
    let end = source.rfind(last).expect("last token in source") + last.len();
    (at(start), at(end))
}

/// A parser's failure on `source`: a custom error with `message`, running over `ends`.
fn assert_parser_error(error: &Error, source: &str, message: &str, ends: Option<(&str, &str)>) {
    assert!(matches!(error.kind(), ErrorKind::Custom(_)), "{source}");
    assert_eq!(error.to_string(), message, "{source}");
    assert_eq!(error_range(error), range_in(source, ends), "{source}");
}

/// An attribute's arguments and a macro's arguments that do not parse: the parser's
/// message, as a custom error that runs over the node or token at fault.
#[test]
fn attribute_and_argument_errors_keep_the_parser_s_message_and_span() {
    let attrs = [
        ("#[x(rename = ;)]", "expected literal", Some((";", ";"))),
        ("#[x[a]]", "expected parentheses", Some(("x", "[a]"))),
        ("#[x{a}]", "expected parentheses", Some(("x", "{a}"))),
        ("#[x(a b)]", "expected `,`", Some(("b", "b"))),
        ("#[x(;)]", "expected identifier or literal", Some((";", ";"))),
        // The list's tokens are parsed alone, so their end is the call site.
        ("#[x(a =)]", "unexpected end of input, expected literal", None),
    ];
    for (source, message, ends) in attrs {
        let attrs = syn::Attribute::parse_outer
            .parse_str(&format!("\n{source}"))
            .expect("test attribute parses");
        assert_parser_error(&MetaNode::from_attribute(&attrs[0]).unwrap_err(), source, message, ends);
    }
    let arguments = [
        ("a b", "expected `,`", Some(("b", "b"))),
        ("a, , b", "expected identifier or literal", Some((", b", ","))),
        ("a(b = ;)", "expected literal", Some((";", ";"))),
        ("a(b =)", "unexpected end of input, expected literal", Some((")", ")"))),
        ("a =", "unexpected end of input, expected literal", None),
    ];
    for (source, message, ends) in arguments {
        let tokens: TokenStream = format!("\n{source}").parse().unwrap();
        assert_parser_error(&NestedNode::parse_meta_list(tokens).unwrap_err(), source, message, ends);
    }
}

// Values and items that read neither as literals nor as expressions keep the
// literal's and the meta item's errors.
#[test]
fn values_that_are_no_expression_do_not_parse() {
    let sources = [
        ("rename = ,", "expected literal"),
        ("x(a = )", "unexpected end of input, expected literal"),
        ("x(,)", "expected identifier or literal"),
        ("x(a b)", "expected `,`"),
        ("x(a)(b)", "unexpected token"),
        // An assignment, which syn reads with "full", is no item either.
        ("x(max-depth = 2)", "expected `,`"),
        ("x(a = b = c)", "expected literal"),
    ];
    for (source, want) in sources {
        let error = syn::parse_str::<MetaNode>(source).unwrap_err();
        assert_eq!(error.to_string(), want, "{source}");
    }
    // The refusal points at the token where no value starts.
    let tokens: TokenStream = "\nrename = ,".parse().unwrap();
    let comma = tokens.clone().into_iter().last().unwrap();
    let error: Error = syn::parse2::<MetaNode>(tokens).unwrap_err().into();
    assert_eq!(position(error.span()), position(comma.span()));
}

#[test]
fn keywords_and_booleans_as_keywords() {
    let MetaNode::List(list) = meta("x(crate = \"a\", type(b), self, true = 1, true)") else {
        panic!("not a list")
    };
    let read: Vec<String> = list
        .nested
        .iter()
        .map(|item| match item {
            NestedNode::Meta(meta) => path_to_string(meta.path()),
            NestedNode::Lit(lit) => format!("lit {}", lit.to_token_stream()),
            NestedNode::Expr(expr) => format!("expr {}", expr.to_token_stream()),
        })
        .collect();
    assert_eq!(read, ["crate", "type", "self", "true", "lit true"]);
}

#[test]
fn attribute_macro_arguments_read_as_a_meta_list() {
    let items = NestedNode::parse_meta_list(quote!(a, b = "x", c(d),)).unwrap();
    assert_eq!(items.len(), 3);
    assert!(matches!(&items[2], NestedNode::Meta(MetaNode::List(c)) if c.nested.len() == 1));
    assert!(NestedNode::parse_meta_list(TokenStream::new())
        .unwrap()
        .is_empty());
    let error = NestedNode::parse_meta_list(quote!(a b)).unwrap_err();
    assert_eq!(error.to_string(), "expected `,`");
}

/// `macro_rules!` fragments arrive in invisible groups: `$v:literal`, `$m:meta`.
#[test]
fn invisible_groups_around_literals_and_items_are_seen_through() {
    let group = |tokens: TokenStream| TokenTree::Group(Group::new(Delimiter::None, tokens));
    let (lit, item, negative) = (group(quote!("s")), group(quote!(a = 1)), group(quote!(-1)));
    let parsed: MetaNode = syn::parse2(quote!(x(k = #lit, #item, #negative))).unwrap();
    let MetaNode::List(list) = &parsed else {
        panic!("not a list")
    };
    let map = HashMap::<String, Lit>::from_list(&list.nested[..2]).unwrap();
    assert!(matches!(&map["k"], Lit::Str(s) if s.value() == "s"));
    assert!(matches!(&map["a"], Lit::Int(n) if n.base10_digits() == "1"));
    let NestedNode::Lit(negative) = &list.nested[2] else {
        panic!("not a literal")
    };
    assert!(matches!(negative.lit(), Lit::Int(n) if n.base10_digits() == "-1"));
}

/// The first tree of `source`, lexed as a source of its own.
fn lone_tree(source: &str) -> TokenTree {
    let tokens: TokenStream = source.parse().expect("test source lexes");
    tokens.into_iter().next().expect("one tree")
}

/// The positions of the first and the last tree of each emitted compile error.
fn emitted_ends(error: Error) -> Vec<((LineColumn, LineColumn), (LineColumn, LineColumn))> {
    let trees: Vec<TokenTree> = error.write_errors().into_iter().collect();
    trees
        .chunks(8)
        .map(|chunk| (position(chunk[0].span()), position(chunk[7].span())))
        .collect()
}

/// Every error placed at a negative value, or at an item that ends with one, is
/// emitted from the `-` to the number. The `-` and the `1` come once from one source
/// and once from two: spans of two sources do not join, just as no spans join in
/// the compiler on stable Rust, and syn then spans the one literal it makes of `-1`
/// at the `-` alone.
#[test]
fn errors_at_a_negative_value_run_from_the_minus_to_the_number() {
    let one_source: Vec<TokenTree> = "\n-1".parse::<TokenStream>().unwrap().into_iter().collect();
    let values = [
        ("one source", one_source[0].clone(), one_source[1].clone()),
        ("two sources", lone_tree("\n  -"), lone_tree("\n\n\n     1")),
    ];
    // Keywords on lines of their own, so that no position is shared with the value.
    let (n, ns, c) = (
        lone_tree("\n\n\n\n\nn"),
        lone_tree("\n\n\n\n\n\nns"),
        lone_tree("\n\n\n\n\n\n\n  c"),
    );
    for (label, minus, one) in values {
        let item = |tokens: TokenStream| -> MetaNode { syn::parse2(tokens).expect("item parses") };
        let name_value = item(quote!(#n = #minus #one));
        let list = item(quote!(#ns(#minus #one)));
        let nested = item(quote!(opts(#c = #minus #one)));
        let (at_minus, at_one) = (position(minus.span()), position(one.span()));
        let cases = [
            (
                u8::from_meta(&name_value).unwrap_err(),
                "Value `-1` is out of range for `u8`",
                at_minus,
            ),
            (
                Option::<u8>::from_meta(&name_value).unwrap_err(),
                "Value `-1` is out of range for `u8`",
                at_minus,
            ),
            (
                String::from_meta(&name_value).unwrap_err(),
                "Unexpected literal type `int`",
                at_minus,
            ),
            (
                Vec::<u8>::from_meta(&list).unwrap_err(),
                "Value `-1` is out of range for `u8` at [0]",
                at_minus,
            ),
            (
                quorbet::util::PathList::from_meta(&list).unwrap_err(),
                "Unexpected literal type `non-word`",
                at_minus,
            ),
            // An error at the whole item `c = -1` also ends at the number.
            (
                Opts::from_meta(&nested).unwrap_err(),
                "Unknown field: `c`",
                position(c.span()),
            ),
        ];
        for (error, message, first) in cases {
            assert_eq!(error.to_string(), message, "{label}");
            assert_eq!(emitted_ends(error), [(first, at_one)], "{label}: {message}");
        }
    }
}
