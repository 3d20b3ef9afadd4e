//! Behaviour of the runtime's error model beyond the shared message table:
//! suggestions, locations, spans of syntax nodes, literal errors and the accumulator.

use std::panic::{catch_unwind, UnwindSafe};

use proc_macro2::{LineColumn, Span, TokenStream, TokenTree};
use quorbet::Error;
use quote::ToTokens;

fn panic_message<R>(f: impl FnOnce() -> R + UnwindSafe) -> String {
    let payload = catch_unwind(f).err().expect("should panic");
    match payload.downcast::<String>() {
        Ok(text) => *text,
        Err(payload) => payload
            .downcast::<&str>()
            .map(|s| s.to_string())
            .expect("text payload"),
    }
}

fn position(span: Span) -> (LineColumn, LineColumn) {
    (span.start(), span.end())
}

/// The message and the spans of path and braces of each emitted compile error.
fn emitted(error: Error) -> Vec<(String, Span, Span)> {
    let trees: Vec<TokenTree> = error.write_errors().into_iter().collect();
    trees
        .chunks(8)
        .map(|chunk| {
            let TokenTree::Group(group) = &chunk[7] else {
                panic!("no brace group in {chunk:?}")
            };
            let lit: syn::LitStr = syn::parse2(group.stream()).expect("message literal");
            (lit.value(), chunk[0].span(), group.span())
        })
        .collect()
}

/// Parses `source` (after a newline, so no token shares the call site's position).
fn parse<T: syn::parse::Parse>(source: &str) -> T {
    syn::parse_str(&format!("\n{source}")).expect("test source parses")
}

fn token_spans(tokens: impl ToTokens) -> Vec<Span> {
    tokens
        .into_token_stream()
        .into_iter()
        .map(|tree| tree.span())
        .collect()
}

#[test]
fn unknown_field_with_alts_suggests_only_a_close_alternate() {
    let cases: [(&str, &[&str], &str); 6] = [
        (
            "nmae",
            &["value", "name"],
            "Unknown field: `nmae`. Did you mean `name`?",
        ),
        (
            "colr",
            &["colour", "color"],
            "Unknown field: `colr`. Did you mean `color`?",
        ),
        ("x", &["name", "value"], "Unknown field: `x`"),
        ("nmae", &["value"], "Unknown field: `nmae`"),
        (
            "rename_al",
            &["rename", "rename_all"],
            "Unknown field: `rename_al`. Did you mean `rename_all`?",
        ),
        ("anything", &[], "Unknown field: `anything`"),
    ];
    for (field, alts, want) in cases {
        assert_eq!(
            Error::unknown_field_with_alts(field, alts).to_string(),
            want,
            "{field} among {alts:?}"
        );
    }
    let owned = vec!["alpha".to_string(), "beta".to_string()];
    assert_eq!(
        Error::unknown_field_with_alts("alhpa", &owned).to_string(),
        "Unknown field: `alhpa`. Did you mean `alpha`?"
    );
}

#[test]
fn at_adds_the_outermost_location() {
    let inner = String::from("inner");
    let error = Error::custom("m").at(&inner).at("outer");
    assert_eq!(error.to_string(), "m at outer/inner");
    assert_eq!(error.locations(), ["outer", "inner"]);

    let path: syn::Path = parse("::a::b");
    assert_eq!(
        Error::missing_field("x").at_path(&path).at(0).to_string(),
        "Missing field `x` at 0/a::b"
    );
}

#[test]
fn with_span_keeps_the_first_span_given() {
    let spans = token_spans(parse::<TokenStream>("a b"));
    let (a, b) = (
        TokenTree::Ident(proc_macro2::Ident::new("a", spans[0])),
        spans[1],
    );
    let b = TokenTree::Ident(proc_macro2::Ident::new("b", b));

    let error = Error::unexpected_type("string");
    assert!(!error.has_span());
    assert_eq!(position(error.span()), position(Span::call_site()));

    let error = error.with_span(&a).with_span(&b);
    assert!(error.has_span());
    assert_eq!(position(error.span()), position(spans[0]));

    let spanless = Error::custom("m").with_span(&TokenStream::new());
    assert!(!spanless.has_span(), "a node without tokens gives no span");
}

#[test]
fn span_of_a_node_runs_from_its_first_to_its_last_token() {
    let name_value: syn::MetaNameValue = parse(r#"a::b = "x""#);
    let negative: syn::Expr = parse("-1");
    let group: TokenStream = parse("f (g, h)");
    for (tokens, first, last) in [
        (name_value.to_token_stream(), "a", r#""x""#),
        (negative.to_token_stream(), "-", "1"),
        (group, "f", "(g , h)"),
    ] {
        let trees: Vec<TokenTree> = tokens.clone().into_iter().collect();
        let (want_first, want_last) = (&trees[0], trees.last().unwrap());
        assert_eq!(
            (want_first.to_string(), want_last.to_string()),
            (first.into(), last.into())
        );

        let [(message, path_span, brace_span)] =
            &emitted(Error::custom("bad").with_span(&tokens))[..]
        else {
            panic!("one compile error expected")
        };
        assert_eq!(message, "bad");
        assert_eq!(
            position(*path_span),
            position(want_first.span()),
            "first token of `{tokens}`"
        );
        assert_eq!(
            position(*brace_span),
            position(want_last.span()),
            "last token of `{tokens}`"
        );
    }
}

#[test]
fn unexpected_lit_type_names_the_kind_and_spans_the_literal() {
    for (source, kind) in [
        ("5", "int"),
        ("1.5", "float"),
        (r#"b"x""#, "byte string"),
        ("b'x'", "byte"),
        ("'c'", "char"),
        ("true", "bool"),
        (r#""s""#, "string"),
        (r#"c"x""#, "verbatim"),
    ] {
        let lit: syn::Lit = parse(source);
        let error = Error::unexpected_lit_type(&lit);
        assert_eq!(
            error.to_string(),
            format!("Unexpected literal type `{kind}`"),
            "{source}"
        );
        assert_eq!(position(error.span()), position(lit.span()), "{source}");
    }
}

#[test]
fn unknown_lit_str_value_reports_the_unescaped_contents() {
    let lit: syn::LitStr = parse(r#""say \"hi\"""#);
    let error = Error::unknown_lit_str_value(&lit);
    assert_eq!(error.to_string(), "Unknown literal value `say \"hi\"`");
    assert_eq!(position(error.span()), position(lit.span()));
}

#[test]
fn path_errors_render_segments_without_leading_colons_or_arguments() {
    let path: syn::Path = parse("::std::string::String");
    let unknown = Error::unknown_field_path(&path);
    assert_eq!(unknown.to_string(), "Unknown field: `std::string::String`");
    assert!(!unknown.has_span());

    let generic: syn::Path = parse("Option<T>");
    assert_eq!(
        Error::duplicate_field_path(&generic).to_string(),
        "Duplicate field `Option`"
    );
}

#[test]
fn multiple_collapses_one_error_and_refuses_none() {
    let spans = token_spans(parse::<TokenStream>("a"));
    let node = TokenTree::Ident(proc_macro2::Ident::new("a", spans[0]));
    let single = Error::multiple(vec![Error::custom("only").at("x").with_span(&node)]);
    assert_eq!(single.to_string(), "only at x");
    assert!(single.has_span());

    assert_eq!(
        panic_message(|| Error::multiple(Vec::new())),
        "Can't deal with 0 errors"
    );
}

#[test]
fn iteration_yields_members_as_stored() {
    let nested = Error::multiple(vec![Error::custom("a"), Error::custom("b")]).at("x");
    let error = Error::multiple(vec![nested, Error::custom("c")]).at("outer");
    let members: Vec<String> = error.into_iter().map(|e| e.to_string()).collect();
    assert_eq!(members, ["Multiple errors: (a, b) at x", "c"]);

    let single: Vec<String> = Error::custom("s")
        .at("l")
        .into_iter()
        .map(|e| e.to_string())
        .collect();
    assert_eq!(single, ["s at l"]);
}

#[test]
fn syn_errors_keep_every_message_and_its_span_range() {
    let tokens: TokenStream = parse("a :: b");
    let spans = token_spans(tokens.clone());
    let mut syn_error = syn::Error::new_spanned(&tokens, "first");
    syn_error.combine(syn::Error::new(spans[0], "second"));

    let out = emitted(Error::from(syn_error));
    let got: Vec<_> = out
        .iter()
        .map(|(m, p, b)| (m.as_str(), position(*p), position(*b)))
        .collect();
    let (a, b) = (position(spans[0]), position(*spans.last().unwrap()));
    assert_eq!(got, [("first", a, b), ("second", a, a)]);
}

#[test]
fn accumulator_finishes_with_what_it_gathered() {
    assert!(Error::accumulator().finish().is_ok());
    assert_eq!(Error::accumulator().finish_with(7).unwrap(), 7);

    let spans = token_spans(parse::<TokenStream>("a"));
    let node = TokenTree::Ident(proc_macro2::Ident::new("a", spans[0]));
    let mut acc = Error::accumulator();
    assert_eq!(acc.handle(Ok(1)), Some(1));
    assert_eq!(
        acc.handle::<u8>(Err(Error::custom("one").at("loc").with_span(&node))),
        None
    );
    let one = acc.finish_with("unused").unwrap_err();
    assert_eq!(
        one.to_string(),
        "one at loc",
        "a single error comes back unwrapped"
    );
    assert_eq!(position(one.span()), position(spans[0]));

    let mut acc = quorbet::error::Accumulator::default();
    for name in ["e1", "e2"] {
        acc.push(Error::custom(name));
    }
    assert_eq!(
        acc.handle_in(|| -> quorbet::Result<()> { Err(Error::custom("e3")) }),
        None
    );
    assert_eq!(acc.handle_in(|| Ok("fine")), Some("fine"));
    let error = acc.finish().unwrap_err();
    assert_eq!(error.to_string(), "Multiple errors: (e1, e2, e3)");
    let messages: Vec<String> = emitted(error).into_iter().map(|(m, _, _)| m).collect();
    assert_eq!(messages, ["e1", "e2", "e3"]);

    let mut acc = Error::accumulator();
    acc.push(Error::custom("kept"));
    let inner: Vec<String> = acc.into_inner().iter().map(|e| e.to_string()).collect();
    assert_eq!(inner, ["kept"]);
}

#[test]
fn accumulator_dropped_armed_panics() {
    assert_eq!(
        panic_message(|| drop(Error::accumulator())),
        "quorbet::error::Accumulator dropped without being finished"
    );
    let lost = panic_message(|| {
        let mut acc = Error::accumulator();
        acc.push(Error::custom("a"));
        acc.push(Error::custom("b"));
    });
    assert_eq!(
        lost,
        "quorbet::error::Accumulator dropped without being finished. 2 errors were lost."
    );

    // While another panic unwinds, the guard stays quiet and that panic is the one reported.
    let unwinding = panic_message(|| {
        let mut acc = Error::accumulator();
        acc.push(Error::custom("a"));
        panic!("the first panic");
    });
    assert_eq!(unwinding, "the first panic");
}
