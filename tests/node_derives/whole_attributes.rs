//! Fields that read one attribute of the node whole, in any of its three forms, on
//! every node reader.

use quorbet::util::Flag;
use quorbet::{FromAttributes, FromDeriveInput, FromField, FromTypeParam, FromVariant, Result};
use quote::ToTokens;

use super::{assert_errors, attrs, input, named_field, type_param, variant};

macro_rules! whole_readers {
    ($($name:ident: $derive:ident;)*) => {$(
        #[derive($derive)]
        #[quorbet(attributes(my))]
        struct $name {
            #[quorbet(default)]
            name: Option<String>,
            #[quorbet(attribute = "default")]
            value: syn::Expr,
            #[quorbet(attribute = "tag", multiple)]
            tags: Vec<String>,
            #[quorbet(attribute = "flag::on", default)]
            on: Flag,
        }

        impl $name {
            fn summary(self) -> (String, Vec<String>, bool) {
                let _ = self.name;
                (self.value.to_token_stream().to_string(), self.tags, self.on.is_present())
            }
        }
    )*};
}

whole_readers! {
    InputReader: FromDeriveInput;
    FieldReader: FromField;
    VariantReader: FromVariant;
    TypeParamReader: FromTypeParam;
    AttributesReader: FromAttributes;
}

type Summary = (String, Vec<String>, bool);

/// Reads the attributes `source` on a node of each derive's kind, with the text the node
/// was parsed from and its name, where a missing field without attributes is reported
/// (none for a bare attribute list).
fn read_everywhere(source: &str) -> Vec<(String, Option<&'static str>, Result<Summary>)> {
    let di = format!("{source} struct S;");
    let field = format!("{source} s: u8");
    let var = format!("{source} S");
    let param = format!("{source} S");
    vec![
        (
            di.clone(),
            Some("S"),
            InputReader::from_derive_input(&input(&di)).map(InputReader::summary),
        ),
        (
            field.clone(),
            Some("s"),
            FieldReader::from_field(&named_field(&field)).map(FieldReader::summary),
        ),
        (
            var.clone(),
            Some("S"),
            VariantReader::from_variant(&variant(&var)).map(VariantReader::summary),
        ),
        (
            param.clone(),
            Some("S"),
            TypeParamReader::from_type_param(&type_param(&param)).map(TypeParamReader::summary),
        ),
        (
            source.to_owned(),
            None,
            AttributesReader::from_attributes(&attrs(source)).map(AttributesReader::summary),
        ),
    ]
}

#[test]
fn each_form_of_the_attribute_is_read_by_every_node_reader() {
    let strings = |items: &[&str]| items.iter().map(|s| (*s).to_owned()).collect::<Vec<_>>();
    let cases: &[(&str, (&str, Vec<String>, bool))] = &[
        // `= literal`: a string holds the expression.
        (r#"#[default = "a + 1"]"#, ("a + 1", vec![], false)),
        ("#[default = 5 * 60]", ("5 * 60", vec![], false)),
        ("#[default(1 + 2)]", ("1 + 2", vec![], false)),
        ("#[default(Vec::new())]", ("Vec :: new ()", vec![], false)),
        // Every occurrence of a `multiple` one, in order; a flag by its bare word;
        // the attributes named in `attributes(...)` are read beside them.
        (
            r#"#[tag = "a"] #[my(name = "n")] #[flag::on] #[default = x] #[tag = "b"]"#,
            ("x", strings(&["a", "b"]), true),
        ),
    ];
    for (source, (value, tags, on)) in cases {
        for (node, _, read) in read_everywhere(source) {
            let read = read.unwrap_or_else(|error| panic!("{node}: {error}"));
            assert_eq!(read, ((*value).to_owned(), tags.clone(), *on), "{node}");
        }
    }
}

#[test]
fn an_absent_or_repeated_attribute_is_reported_at_the_node() {
    for (node, name, read) in read_everywhere("") {
        // No attribute was read: the node's name, or the call site for a bare list.
        let expected: super::Leaf = ("Missing field `default`", name.map(|name| (name, 0)));
        assert_errors(&node, read, &[expected]);
    }
    for (node, _, read) in read_everywhere(r#"#[my(name = "n")]"#) {
        assert_errors(&node, read, &[("Missing field `default`", Some(("#", 0)))]);
    }
    for (node, _, read) in read_everywhere("#[default = x] #[tag = 2] #[default(2)]") {
        assert_errors(
            &node,
            read,
            &[
                ("Unexpected literal type `int` at tag[0]", Some(("2", 0))),
                ("Duplicate field `default`", Some(("#", 2))),
            ],
        );
    }
    // The attribute's own form is the conversion's to judge, at what it refuses.
    for (node, _, read) in read_everywhere("#[default] #[flag::on(x)]") {
        assert_errors(
            &node,
            read,
            &[
                (
                    "Unexpected meta-item format `word` at default",
                    Some(("default", 0)),
                ),
                (
                    "Unexpected meta-item format `list` at flag::on",
                    Some(("flag", 0)),
                ),
            ],
        );
    }
}

#[derive(Debug, FromVariant)]
struct DefaultVariant {
    ident: syn::Ident,
    #[quorbet(attribute = "default", default)]
    default: Flag,
}

#[test]
fn a_bare_default_marks_a_variant() {
    let read = DefaultVariant::from_variant(&variant("#[default] A")).unwrap();
    assert_eq!(
        (read.ident.to_string(), read.default.is_present()),
        ("A".to_owned(), true)
    );
    assert!(!DefaultVariant::from_variant(&variant("#[other] B"))
        .unwrap()
        .default
        .is_present());
    let source = "#[default = true] C";
    assert_errors(
        source,
        DefaultVariant::from_variant(&variant(source)),
        &[(
            "Unexpected literal type `bool` at default",
            Some(("true", 0)),
        )],
    );
}
