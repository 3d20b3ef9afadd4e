//! Receivers declared by `macro_rules!`: rustc hands each derive the fragments of the
//! expansion (`$lt:lifetime`, `$t:ty`, `$p:path`, `$v:vis`, `$e:expr`, `$l:literal`,
//! `$i:ident`, `$m:meta`, `$b:block`, `$x:pat`, `$x:pat_param`) in invisible groups. Every derive must read such
//! a declaration as it reads the same one written out, and its parser must work.
#![deny(warnings)]

use std::marker::PhantomData;

use quorbet::ast::Data;
use quorbet::syntax::MetaNode;
use quorbet::{FromAttributes, FromDeriveInput, FromField, FromMeta, FromTypeParam, FromVariant};
use syn::parse::Parser;

fn attrs(source: &str) -> Vec<syn::Attribute> {
    syn::Attribute::parse_outer
        .parse_str(source)
        .expect("test attributes parse")
}

fn default_limit() -> u32 {
    7
}

/// A `FromMeta` struct and enum with a fragment of every kind: the lifetime parameter
/// and `&$lt`, a field type, a path type, a visibility, an array length, a literal in
/// the struct's own options and in a doc attribute, names, an outer attribute and a
/// block.
macro_rules! meta_options {
    (
        #[$m:meta] $v:vis struct $name:ident<$lt:lifetime> {
            $fv:vis $field:ident: $t:ty, $limit:ident: $p:path = $default:literal,
            len $e:expr, block $b:block, doc $doc:literal, $mode_ty:ty
        }
        enum $mode:ident { $fast:ident = $one:expr, $slow:ident }
    ) => {
        #[$m]
        #[derive(FromMeta)]
        $v struct $name<$lt> {
            #[doc = $doc]
            $fv $field: $t,
            #[quorbet(default = $default)]
            $limit: $p,
            #[quorbet(default)]
            mode: $mode_ty,
            #[quorbet(skip)]
            marker: PhantomData<&$lt [u8; $e]>,
            #[quorbet(skip)]
            buffer: [u8; $b],
        }

        #[derive(Debug, PartialEq, Default, FromMeta)]
        #[quorbet(rename_all = "lowercase")]
        enum $mode {
            $fast = $one,
            #[default]
            $slow,
        }
    };
}

meta_options! {
    #[derive(Debug, PartialEq)] pub struct Opts<'a> {
        pub name: String, limit: std::primitive::u32 = "default_limit",
        len 2 + 1, block { const N: usize = 4; N }, doc "The name.", Mode
    }
    enum Mode { Fast = 1, Slow }
}

#[test]
fn from_meta_reads_a_declaration_made_of_fragments() {
    let read = |source: &str| {
        let list = attrs(source);
        Opts::from_meta(&MetaNode::from_attribute(&list[0]).expect("arguments parse"))
    };
    let opts = read(r#"#[opts(name = "x", mode = "fast")]"#).expect("options read");
    assert_eq!(opts.name, "x");
    assert_eq!(opts.limit, 7);
    assert_eq!(opts.mode, Mode::Fast);
    assert_eq!(opts.buffer, [0; 4]);
    assert_eq!(Mode::Fast as u8, 1);
    let opts = read(r#"#[opts(name = "y", limit = 3)]"#).expect("options read");
    assert_eq!((opts.limit, opts.mode), (3, Mode::Slow));
    let error = read("#[opts(limit = 3)]").unwrap_err();
    assert_eq!(error.to_string(), "Missing field `name`");
}

/// Fn pointer argument names from `$x:pat` and `$x:pat_param` fragments, a variadic's
/// among them, in the options struct and inside a variant of an options enum.
macro_rules! callback_options {
    ($name:ident, $kind:ident, $event:pat, $text:pat_param, $rest:pat) => {
        #[derive(FromMeta)]
        struct $name {
            name: String,
            #[quorbet(skip)]
            on_event: Option<fn($event: u8, $text: &str) -> bool>,
            #[quorbet(skip)]
            log: Option<unsafe extern "C" fn(level: i32, $rest: ...)>,
        }

        #[derive(FromMeta)]
        enum $kind {
            Plain,
            Hooked { id: u8, #[quorbet(skip)] hook: Option<fn($event: u8)> },
        }
    };
}

callback_options!(Callbacks, CallbackKind, event, _, args);

#[test]
fn pattern_fragments_name_fn_pointer_arguments() {
    let list = attrs(r#"#[opts(name = "x")]"#);
    let opts = Callbacks::from_meta(&MetaNode::from_attribute(&list[0]).expect("arguments parse"))
        .expect("options read");
    assert_eq!(opts.name, "x");
    assert!(opts.on_event.is_none() && opts.log.is_none());
    let list = attrs("#[kind(hooked(id = 2))]");
    let kind = CallbackKind::from_meta(&MetaNode::from_attribute(&list[0]).expect("arguments parse"))
        .expect("variant read");
    assert!(matches!(kind, CallbackKind::Hooked { id: 2, hook: None }));
}

/// The receivers of a derive input: the field and variant receivers reached through
/// `data`, each declared by the same macro, with the lifetime from a fragment.
macro_rules! node_receivers {
    (
        $lt:lifetime, $v:vis, $opts:meta, $ty:ty, $ident:path, $rename:ident: $rename_ty:ty,
        $input:ident, $field:ident, $variant:ident
    ) => {
        #[derive(FromField)]
        #[quorbet($opts)]
        $v struct $field<$lt> {
            $v ident: Option<$ident>,
            $v ty: $ty,
            #[quorbet(default)]
            $v $rename: $rename_ty,
            #[quorbet(skip)]
            marker: PhantomData<&$lt ()>,
        }

        #[derive(FromVariant)]
        #[quorbet($opts)]
        $v struct $variant<$lt> {
            $v ident: $ident,
            $v discriminant: Option<syn::Expr>,
            #[quorbet(default)]
            $v $rename: $rename_ty,
            #[quorbet(skip)]
            marker: PhantomData<&$lt ()>,
        }

        #[derive(FromDeriveInput)]
        #[quorbet($opts, supports(struct_named, enum_any))]
        $v struct $input<$lt> {
            $v ident: $ident,
            $v data: Data<$variant<$lt>, $field<$lt>>,
            #[quorbet(default)]
            $v $rename: $rename_ty,
        }
    };
}

node_receivers!('a, pub(crate), attributes(my), syn::Type, syn::Ident, rename: Option<String>,
    InputOpts, FieldOpts, VariantOpts);

#[test]
fn node_derives_read_declarations_made_of_fragments() {
    let input: syn::DeriveInput = syn::parse_quote! {
        #[my(rename = "Outer")]
        struct S { #[my(rename = "first")] a: u8, b: Vec<u16> }
    };
    let opts = InputOpts::from_derive_input(&input).expect("input read");
    assert_eq!(opts.ident, "S");
    assert_eq!(opts.rename.as_deref(), Some("Outer"));
    let fields = opts.data.take_struct().expect("a struct").fields;
    let names: Vec<_> = fields
        .iter()
        .map(|f| (f.ident.as_ref().map(ToString::to_string), f.rename.clone()))
        .collect();
    assert_eq!(
        names,
        [
            (Some("a".into()), Some("first".into())),
            (Some("b".into()), None)
        ]
    );
    let ty = &fields[1].ty;
    assert_eq!(quote::quote!(#ty).to_string(), "Vec < u16 >");

    let input: syn::DeriveInput = syn::parse_quote! {
        enum E { #[my(rename = "x")] A = 1, B }
    };
    let opts = InputOpts::from_derive_input(&input).expect("input read");
    let variants = opts.data.take_enum().expect("an enum");
    assert_eq!(variants[0].rename.as_deref(), Some("x"));
    assert_eq!((variants[0].ident.to_string(), variants[1].ident.to_string()), ("A".into(), "B".into()));
    assert!(variants[0].discriminant.is_some() && variants[1].discriminant.is_none());

    let union: syn::DeriveInput = syn::parse_quote!(union U { a: u8 });
    let error = InputOpts::from_derive_input(&union).err().expect("a union is refused");
    assert!(error.to_string().contains("Unsupported shape"), "{error}");
}

/// A type parameter receiver and an attribute receiver, their names and the types of
/// their fields from fragments.
macro_rules! param_and_attr_receivers {
    ($param:ident<$lt:lifetime>, $attrs:ident, $opts:meta, $count:ident: $count_ty:ty = $fallback:block) => {
        #[derive(FromTypeParam)]
        #[quorbet($opts)]
        struct $param<$lt> {
            ident: syn::Ident,
            bounds: Vec<syn::TypeParamBound>,
            #[quorbet(default)]
            $count: $count_ty,
            #[quorbet(skip)]
            marker: PhantomData<&$lt ()>,
        }

        #[derive(FromAttributes, Debug, PartialEq)]
        #[quorbet($opts)]
        struct $attrs {
            #[quorbet(default = "fallback")]
            $count: $count_ty,
        }

        fn fallback() -> $count_ty $fallback
    };
}

param_and_attr_receivers!(ParamOpts<'p>, AttrOpts, attributes(my), count: u8 = { 5 });

#[test]
fn type_param_and_attribute_receivers_from_fragments() {
    let param: syn::TypeParam = syn::parse_quote!(#[my(count = 2)] T: Clone + Send);
    let opts = ParamOpts::from_type_param(&param).expect("parameter read");
    assert_eq!((opts.ident.to_string(), opts.bounds.len(), opts.count), ("T".into(), 2, 2));

    let read = AttrOpts::from_attributes(&attrs("#[other] #[my(count = 3)]")).expect("read");
    assert_eq!(read, AttrOpts { count: 3 });
    let read = AttrOpts::from_attributes(&attrs("#[other]")).expect("read");
    assert_eq!(read, AttrOpts { count: 5 });
}
