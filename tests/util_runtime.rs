//! Behaviour of `Flag`, `PathList` and `path_to_string` beyond the shared conversion
//! table: defaults, conversions and access to the values.

use quorbet::util::{path_to_string, Flag, PathList};
use quorbet::FromMeta;

fn path(source: &str) -> syn::Path {
    syn::parse_str(source).expect("test path parses")
}

#[test]
fn a_flag_is_absent_until_given() {
    let given = Flag::from_meta(&syn::parse_quote!(skip)).unwrap();
    assert!(given.is_present() && given.is_some() && bool::from(given));
    assert_eq!(given, Flag::present());

    let never = Flag::default();
    assert!(!never.is_present() && never.is_none() && !bool::from(never));
    assert_eq!(Flag::from(true), Flag::present());
    assert_eq!(Flag::from(false), never);
    assert_eq!(Flag::from(Some(())), Flag::present());
}

#[test]
fn a_path_list_keeps_the_order_written() {
    let list = PathList::from_meta(&syn::parse_quote!(attrs(b, a::c, ::d))).unwrap();
    assert_eq!(list.to_strings(), ["b", "a::c", "d"]);
    assert_eq!(list.len(), 3);
    assert!(list[2].leading_colon.is_some(), "paths are kept as written");
    let borrowed: Vec<String> = (&list).into_iter().map(path_to_string).collect();
    let owned: Vec<String> = list
        .clone()
        .into_iter()
        .map(|p| path_to_string(&p))
        .collect();
    assert_eq!(borrowed, owned);
    assert_eq!(Vec::<syn::Path>::from(list).len(), 3);

    assert!(PathList::default().is_empty());
    let built = PathList::new(vec![path("x"), path("y::z")]);
    assert_eq!(
        built.to_strings(),
        PathList::from(vec![path("x"), path("y::z")]).to_strings()
    );
    assert_eq!(format!("{built:?}"), r#"PathList(["x", "y::z"])"#);
}

#[test]
fn path_to_string_renders_only_segment_identifiers() {
    let cases = [
        ("a::b", "a::b"),
        ("::a::b", "a::b"),
        ("Clone", "Clone"),
        ("Option<T>", "Option"),
        ("a::<T>::b<U, V>", "a::b"),
        ("r#type", "r#type"),
    ];
    for (source, want) in cases {
        assert_eq!(path_to_string(&path(source)), want, "{source}");
    }
}
