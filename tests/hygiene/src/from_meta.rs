//! `FromMeta` on structs and enums whose fields carry the generated locals' names.
#[allow(non_camel_case_types)]
struct bool;
#[allow(unused_imports)]
use crate::Tri::*;

use quorbet::FromMeta;

/// A value with its own conversion, read through a `with` path named like its field.
#[derive(Debug, PartialEq, Eq)]
pub struct Visibility(pub String);

fn visibility(item: &quorbet::syntax::MetaNode) -> quorbet::Result<Visibility> {
    String::from_meta(item).map(Visibility)
}

fn fallback() -> u8 {
    9
}

#[allow(clippy::unnecessary_wraps)]
fn checked(value: u8) -> quorbet::Result<u8> {
    ::core::result::Result::Ok(value)
}

fn doubled(value: u8) -> u8 {
    value * 2
}

#[derive(FromMeta, Debug, PartialEq, Eq)]
pub struct Opts {
    pub errors: u8,
    pub inner: u8,
    pub val: u8,
    pub err: u8,
    pub len: u8,
    pub name: String,
    #[quorbet(with = "visibility")]
    pub visibility: Visibility,
    #[quorbet(default = "fallback")]
    pub fallback: u8,
    #[quorbet(default, map = "doubled")]
    pub doubled: u8,
    #[quorbet(default, and_then = "checked")]
    pub checked: u8,
    #[quorbet(multiple)]
    pub items: Vec<u8>,
    #[quorbet(default)]
    pub other: Option<u8>,
    #[quorbet(default)]
    pub flag: ::core::primitive::bool,
}

#[derive(FromMeta, Debug, PartialEq, Eq)]
#[quorbet(rename_all = "snake_case")]
pub enum Kind {
    Unit,
    Named {
        errors: u8,
        #[quorbet(default = "fallback")]
        fallback: u8,
    },
    Newtype(u8),
}

#[derive(FromMeta, Debug, PartialEq, Eq)]
pub struct Generic<T> {
    pub default: T,
    pub other: T,
}

/// Flattened into `Flattened`, with fields named like the locals of the code that
/// routes and lists its keys.
#[derive(FromMeta, Debug, PartialEq, Eq)]
pub struct Shared<T> {
    #[quorbet(alias = "k")]
    pub keys: T,
    #[quorbet(default)]
    pub item: u8,
}

#[derive(FromMeta, Debug, PartialEq, Eq)]
pub struct Flattened<T> {
    #[quorbet(alias = "n", alias = "nm")]
    pub name: String,
    #[quorbet(flatten)]
    pub shared: Shared<T>,
}

#[cfg(test)]
mod tests {
    use super::{Flattened, Generic, Kind, Opts, Shared, Visibility};
    use quorbet::syntax::MetaNode;
    use quorbet::FromMeta;

    fn read<T: FromMeta>(source: &str) -> quorbet::Result<T> {
        let attr: syn::Attribute = syn::parse::Parser::parse_str(syn::Attribute::parse_outer, source)
            .expect("test attribute parses")
            .remove(0);
        T::from_meta(&MetaNode::from_attribute(&attr).expect("attribute arguments parse"))
    }

    #[test]
    fn fields_named_like_generated_locals_are_read() {
        let opts: Opts = read(
            "#[opts(errors = 1, inner = 2, val = 3, err = 4, len = 5, name = \"n\", \
             visibility = \"pub\", doubled = 6, checked = 7, items = 8, items = 9, flag)]",
        )
        .unwrap();
        let want = Opts {
            errors: 1,
            inner: 2,
            val: 3,
            err: 4,
            len: 5,
            name: "n".into(),
            visibility: Visibility("pub".into()),
            fallback: 9,
            doubled: 12,
            checked: 7,
            items: std::vec![8, 9],
            other: None,
            flag: true,
        };
        assert_eq!(opts, want);
    }

    #[test]
    fn errors_still_name_the_fields() {
        let error = read::<Opts>("#[opts(errors = 1, items = \"x\")]").unwrap_err();
        let messages: Vec<String> = error.into_iter().map(|e| e.to_string()).collect();
        assert!(messages.iter().any(|m| m.contains("Missing field `name`")), "{messages:?}");
        assert!(messages.iter().any(|m| m.contains("items[0]")), "{messages:?}");
    }

    #[test]
    fn enums_and_generics() {
        assert_eq!(read::<Kind>("#[k(named(errors = 1))]").unwrap(), Kind::Named { errors: 1, fallback: 9 });
        assert_eq!(read::<Kind>("#[k(newtype = 2)]").unwrap(), Kind::Newtype(2));
        assert_eq!(read::<Kind>("#[k = \"unit\"]").unwrap(), Kind::Unit);
        let generic: Generic<u8> = read("#[g(default = 0, other = 3)]").unwrap();
        assert_eq!(generic, Generic { default: 0, other: 3 });
        assert_eq!(read::<Kind>("#[k = unit]").unwrap(), Kind::Unit);
    }

    #[test]
    fn flattened_and_aliased_fields() {
        let read_back: Flattened<u8> = read("#[f(nm = \"x\", k = 2, item = 1)]").unwrap();
        let want = Flattened { name: "x".into(), shared: Shared { keys: 2, item: 1 } };
        assert_eq!(read_back, want);
        let error = read::<Flattened<u8>>("#[f(n = \"x\", kyes = 2)]").unwrap_err();
        assert!(error.to_string().contains("Did you mean `keys`?"), "{error}");
    }
}
