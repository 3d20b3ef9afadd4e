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

/// The protocol of `Flatten`, written out as the derive implements it: an outer
/// struct offers each item to its own keys, then to the flattened struct's (aliases
/// included), and names every key in "Did you mean".
mod flatten {
    use quorbet::syntax::{MetaNode, NestedNode};
    use quorbet::util::{path_to_string, unexpected_item, Flatten};
    use quorbet::{Error, FromMeta, Result};

    #[derive(Debug, Default, PartialEq)]
    struct Common {
        name: Option<String>,
        level: Option<u8>,
    }

    impl FromMeta for Common {
        fn from_list(items: &[NestedNode]) -> Result<Self> {
            let mut common = Common::default();
            let mut errors = Error::accumulator();
            for item in items {
                let NestedNode::Meta(meta) = item else {
                    errors.push(unexpected_item(item));
                    continue;
                };
                match path_to_string(meta.path()).as_str() {
                    "name" | "title" => common.name = errors.handle(String::from_meta(meta)),
                    "level" => common.level = errors.handle(u8::from_meta(meta)),
                    other => errors.push(Error::unknown_field(other).with_span(meta)),
                }
            }
            errors.finish_with(common)
        }
    }

    impl Flatten for Common {
        fn has_key(name: &str) -> bool {
            matches!(name, "name" | "title" | "level")
        }

        fn keys(into: &mut Vec<&'static str>) {
            into.extend(["name", "level"]);
        }
    }

    #[derive(Debug, PartialEq)]
    struct Outer {
        verbose: bool,
        common: Common,
    }

    impl FromMeta for Outer {
        fn from_list(items: &[NestedNode]) -> Result<Self> {
            let mut errors = Error::accumulator();
            let mut verbose = false;
            let mut flattened = Vec::new();
            for item in items {
                let NestedNode::Meta(meta) = item else {
                    errors.push(unexpected_item(item));
                    continue;
                };
                let name = path_to_string(meta.path());
                if name == "verbose" {
                    verbose = errors.handle(bool::from_meta(meta)).unwrap_or(false);
                } else if Common::has_key(&name) {
                    flattened.push(item.clone());
                } else {
                    let mut keys = vec!["verbose"];
                    Common::keys(&mut keys);
                    errors.push(Error::unknown_field_with_alts(&name, &keys).with_span(meta));
                }
            }
            let common = errors.handle(Common::from_list(&flattened));
            errors.finish_with(Outer {
                verbose,
                common: common.unwrap_or_default(),
            })
        }
    }

    fn read(source: &str) -> Result<Outer> {
        Outer::from_meta(&syn::parse_str::<MetaNode>(source).expect("test item parses"))
    }

    #[test]
    fn a_struct_reads_the_keys_of_the_struct_it_flattens() {
        let outer = read(r#"opts(title = "x", verbose, level = 2)"#).unwrap();
        let common = Common {
            name: Some("x".into()),
            level: Some(2),
        };
        assert_eq!(outer, Outer { verbose: true, common });
        let messages: Vec<String> = read(r#"opts(levle = 1, nmae = "y", "lit")"#)
            .unwrap_err()
            .into_iter()
            .map(|e| e.to_string())
            .collect();
        assert_eq!(
            messages,
            [
                "Unknown field: `levle`. Did you mean `level`?",
                "Unknown field: `nmae`. Did you mean `name`?",
                "Unexpected meta-item format `literal`",
            ]
        );
    }
}
