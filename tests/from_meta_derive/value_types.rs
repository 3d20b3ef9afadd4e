//! Fields of the value types a macro's options reach for, read through the derive:
//! nodes and tokens from strings, identifiers from words of a list, sets and maps,
//! non-zero integers, file paths, shared pointers and a value with its span.

use std::collections::{BTreeMap, BTreeSet};
use std::num::NonZeroU8;
use std::path::PathBuf;
use std::sync::Arc;

use quorbet::util::SpannedValue;
use quorbet::{Error, FromMeta};
use quote::ToTokens;

use super::{read_str, Leaf};
use crate::leaves::{assert_leaves, position};

#[derive(FromMeta)]
struct Emit {
    vis: syn::Visibility,
    generics: syn::Generics,
    params: Vec<syn::Ident>,
    #[quorbet(default)]
    derives: BTreeSet<syn::Ident>,
    env: BTreeMap<syn::Ident, String>,
    workers: NonZeroU8,
    out: PathBuf,
    body: proc_macro2::TokenStream,
    timeout: SpannedValue<u32>,
    #[quorbet(default)]
    label: Option<Arc<String>>,
}

const ALL: &str = r#"#[emit(vis = "pub(crate)", generics = "<T> where T: Clone", params(id, "name"), derives(Debug, Clone), env(HOME = "/root"), workers = 4, out = "target/gen", body = "fn f() {}", timeout = 90)]"#;

fn tokens(node: &impl ToTokens) -> String {
    node.to_token_stream().to_string()
}

#[test]
fn every_field_read() {
    let Ok(emit) = read_str::<Emit>(ALL) else {
        panic!("{ALL} does not read");
    };
    assert_eq!(tokens(&emit.vis), "pub (crate)");
    assert_eq!(tokens(&emit.generics), "< T >");
    assert_eq!(tokens(&emit.generics.where_clause), "where T : Clone");
    assert_eq!(emit.params, ["id", "name"]);
    let derives: Vec<String> = emit.derives.iter().map(ToString::to_string).collect();
    assert_eq!(derives, ["Clone", "Debug"]);
    let env: Vec<(String, &str)> = emit
        .env
        .iter()
        .map(|(k, v)| (k.to_string(), v.as_str()))
        .collect();
    assert_eq!(env, [("HOME".to_string(), "/root")]);
    assert_eq!(emit.workers.get(), 4);
    assert_eq!(emit.out, PathBuf::from("target/gen"));
    assert_eq!(emit.body.to_string(), "fn f () { }");
    assert_eq!(*emit.timeout, 90);
    assert!(emit.label.is_none());

    // The spanned field covers its whole item, so a later check reports there.
    let (line, start) = position(ALL, "timeout", 0);
    let span = emit.timeout.span();
    assert_eq!((span.start().line, span.start().column), (line, start));
    assert_eq!(span.end().column, position(ALL, "90", 0).1 + 2);
    let late = emit.timeout.span_error(Error::custom("at most 60 seconds"));
    assert_leaves(ALL, late, &[("at most 60 seconds", Some(("timeout", 0)))]);
}

#[test]
fn errors_of_the_new_types_carry_their_field() {
    let source = r#"#[emit(vis = "pub(foo)", generics = "<T", params(a::b, c), derives(Debug, Debug), env(A::B = "x"), workers = 0, out = "o", body = "a + (b", timeout = 1, label = 2)]"#;
    let Err(error) = read_str::<Emit>(source) else {
        panic!("{source} reads");
    };
    let expected: &[Leaf] = &[
        (
            "Unknown literal value `pub(foo)` at vis",
            Some(("\"pub(foo)\"", 0)),
        ),
        (
            "Unknown literal value `<T` at generics",
            Some(("\"<T\"", 0)),
        ),
        (
            "Unknown literal value `a::b` at params/[0]",
            Some(("a::b", 0)),
        ),
        ("Duplicate field `Debug` at derives/[1]", Some(("Debug", 1))),
        ("Unknown literal value `A::B` at env", Some(("A::B", 0))),
        (
            "Value `0` is out of range for `NonZeroU8` at workers",
            Some(("0", 0)),
        ),
        (
            "Unknown literal value `a + (b` at body",
            Some(("\"a + (b\"", 0)),
        ),
        ("Unexpected literal type `int` at label", Some(("2", 0))),
    ];
    assert_leaves(source, error, expected);
}

/// A bare word names a value only inside a list: as the whole argument it is still
/// the word form, which an identifier field refuses instead of reading its own name.
#[test]
fn a_word_argument_is_not_an_identifier_value() {
    #[derive(FromMeta)]
    struct Named {
        name: syn::Ident,
        #[quorbet(default)]
        also: Vec<syn::Path>,
    }
    let source = "#[named(name, also(a::b, c))]";
    let Err(error) = read_str::<Named>(source) else {
        panic!("{source} reads");
    };
    assert_leaves(
        source,
        error,
        &[(
            "Unexpected meta-item format `word` at name",
            Some(("name,", 0)),
        )],
    );
    let Ok(named) = read_str::<Named>(r#"#[named(name = "n", also(a::b, c))]"#) else {
        panic!("the string form does not read");
    };
    assert_eq!(named.name, "n");
    let also: Vec<String> = named.also.iter().map(tokens).collect();
    assert_eq!(also, ["a :: b", "c"]);
}

/// An item of a list records that item alone: a literal, `-2` from its sign on, or a
/// word; a string records the literal, quotes included.
#[test]
fn a_spanned_list_item_records_its_item() {
    #[derive(FromMeta)]
    struct Lists {
        sizes: Vec<SpannedValue<i8>>,
        names: Vec<SpannedValue<syn::Ident>>,
    }
    let source = r#"#[lists(sizes(1, -2), names(a, "b"))]"#;
    let Ok(lists) = read_str::<Lists>(source) else {
        panic!("{source} does not read");
    };
    let columns = |span: proc_macro2::Span| (span.start().column, span.end().column);
    let at = |needle: &str, width: usize| {
        let start = position(source, needle, 0).1;
        (start, start + width)
    };
    assert_eq!(*lists.sizes[1], -2);
    assert_eq!(columns(lists.sizes[0].span()), at("1,", 1));
    assert_eq!(columns(lists.sizes[1].span()), at("-2", 2));
    assert_eq!(lists.names[0].as_ref(), "a");
    assert_eq!(columns(lists.names[0].span()), at("a, \"b", 1));
    assert_eq!(columns(lists.names[1].span()), at("\"b\"", 3));
}
