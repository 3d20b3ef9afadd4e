//! Option parsing for procedural macros.
//!
//! Describe the options of your macro as a struct, derive one of quorbet's parsers,
//! and get back either the filled-in struct or an [`Error`] that holds every problem
//! found, each with its span, ready to be emitted as compile errors.
//!
//! # A derive macro in full
//!
//! A `#[derive(Builder)]` whose users write `#[builder(name = "...", limits(...))]`
//! on their struct. The options are plain types: `Limits` derives
//! [`FromMeta`](derive@FromMeta) to read one argument, `BuilderOpts` derives
//! [`FromDeriveInput`](derive@FromDeriveInput) to read the whole input, its
//! `#[builder(...)]` attribute included. The entry function turns every problem into
//! compile errors with [`Error::write_errors`]:
//!
//! ```
//! use proc_macro2::TokenStream;
//! use quorbet::{FromDeriveInput, FromMeta};
//! use quote::{format_ident, quote};
//!
//! #[derive(FromMeta)]
//! struct Limits {
//!     max: u32,
//!     #[quorbet(default)]
//!     min: u32,
//! }
//!
//! #[derive(FromDeriveInput)]
//! #[quorbet(attributes(builder), supports(struct_named))]
//! struct BuilderOpts {
//!     ident: syn::Ident,
//!     #[quorbet(default)]
//!     name: Option<String>,
//!     #[quorbet(default)]
//!     limits: Option<Limits>,
//! }
//!
//! /// The body of `#[proc_macro_derive(Builder, attributes(builder))]`.
//! pub fn derive_builder(input: TokenStream) -> TokenStream {
//!     let input = match syn::parse2::<syn::DeriveInput>(input) {
//!         Ok(input) => input,
//!         Err(error) => return error.to_compile_error(),
//!     };
//!     let opts = match BuilderOpts::from_derive_input(&input) {
//!         Ok(opts) => opts,
//!         // One `::core::compile_error!` per problem, each at its tokens.
//!         Err(error) => return error.write_errors(),
//!     };
//!     let ident = &opts.ident;
//!     let builder = match &opts.name {
//!         Some(name) => format_ident!("{}", name),
//!         None => format_ident!("{}Builder", ident),
//!     };
//!     let max = opts.limits.map_or(u32::MAX, |limits| limits.max);
//!     quote! {
//!         pub struct #builder;
//!         impl #ident {
//!             pub const MAX: u32 = #max;
//!             pub fn builder() -> #builder { #builder }
//!         }
//!     }
//! }
//!
//! let output = derive_builder(quote! {
//!     #[builder(name = "Make", limits(max = 8))]
//!     struct Point { x: u8 }
//! });
//! assert!(output.to_string().contains("pub const MAX : u32 = 8u32"));
//!
//! // Two mistakes, two compile errors.
//! let output = derive_builder(quote! {
//!     #[builder(nmae = "Make", limits(min = 1))]
//!     struct Point { x: u8 }
//! });
//! let output = output.to_string();
//! assert!(output.contains(r#"compile_error ! { "Unknown field: `nmae`. Did you mean `name`?" }"#));
//! assert!(output.contains(r#"compile_error ! { "Missing field `max`" }"#));
//! ```
//!
//! In the proc-macro crate, the entry point only converts the token streams:
//!
//! ```ignore
//! #[proc_macro_derive(Builder, attributes(builder))]
//! pub fn derive(input: proc_macro::TokenStream) -> proc_macro::TokenStream {
//!     derive_builder(input.into()).into()
//! }
//! ```
//!
//! An attribute macro reads its arguments the same way: parse them into
//! [`syntax::NestedNode`] items with
//! [`NestedNode::parse_meta_list`](syntax::NestedNode::parse_meta_list) and call
//! [`FromMeta::from_list`] of the options struct.
//!
//! # What your users write
//!
//! An attribute's arguments are items separated by commas. Each item is a word, a
//! list, a name with a value after `=`, a literal or an expression, and each field of
//! an options struct reads the items under its keyword through
//! [`FromMeta`](trait@FromMeta):
//!
//! | item | example | read by |
//! |---|---|---|
//! | word | `skip` | [`from_word`](FromMeta::from_word) |
//! | list | `limits(max = 8, min = 1)` | [`from_list`](FromMeta::from_list) |
//! | name = literal | `name = "x"`, `max = 8`, `offset = -1` | [`from_value`](FromMeta::from_value) |
//! | name = expression | `timeout = 5 * 60`, `handler = crate::on_event`, `mode = fast`, `sizes = [1, 2, 3]` | [`from_expr`](FromMeta::from_expr) |
//! | literal or expression in a list | `names("a", "b")`, `default(1 + 2)` | each by [`from_nested`](FromMeta::from_nested) |
//!
//! A value after `=` is any Rust expression, up to the comma that ends the item. A
//! literal, a negative number included, reads as it always has; a path reads as a
//! `syn::Path`, `syn::Ident` or `syn::Type`; a bare word as a unit variant of a
//! derived enum; an array as a `Vec` or a set; `syn::Expr` takes any expression. A
//! type that wants a literal refuses the rest at the expression, and an unknown word
//! gets a suggestion:
//!
//! ```
//! use quorbet::syntax::NestedNode;
//! use quorbet::FromMeta;
//!
//! #[derive(Debug, PartialEq, FromMeta)]
//! #[quorbet(rename_all = "snake_case")]
//! enum Mode {
//!     Fast,
//!     Thorough,
//! }
//!
//! #[derive(FromMeta)]
//! struct Opts {
//!     timeout: syn::Expr,
//!     handler: syn::Path,
//!     mode: Mode,
//!     sizes: Vec<u32>,
//!     label: String,
//! }
//!
//! let items = NestedNode::parse_meta_list(quote::quote!(
//!     timeout = 5 * 60,
//!     handler = crate::on_event,
//!     mode = fast,
//!     sizes = [1, 2, 3],
//!     label = "retry",
//! ))?;
//! let opts = Opts::from_list(&items)?;
//! assert_eq!(opts.mode, Mode::Fast);
//! assert_eq!(opts.sizes, [1, 2, 3]);
//! assert_eq!(opts.handler.segments.len(), 2);
//!
//! let items = NestedNode::parse_meta_list(quote::quote!(
//!     timeout = 1, handler = f, mode = fsat, sizes = [], label = retry
//! ))?;
//! let errors: Vec<String> = Opts::from_list(&items)
//!     .err()
//!     .unwrap()
//!     .flatten()
//!     .into_iter()
//!     .map(|error| error.to_string())
//!     .collect();
//! assert_eq!(
//!     errors,
//!     [
//!         "Unknown literal value `fsat`. Did you mean `fast`? at mode",
//!         "Unexpected expression type `path`, expected a string literal at label",
//!     ]
//! );
//! # Ok::<(), quorbet::Error>(())
//! ```
//!
//! rustc itself takes only a literal after `=` in an attribute, so `#[default = 5]`
//! is a name-value while an expression goes in parentheses, `#[default(5 * 60)]`.
//!
//! # Sharing options, and reading whole attributes
//!
//! `#[quorbet(flatten)]` reads a field's struct from keys written at the level of its
//! parent, so that several macros share one struct of common options, misspelt keys
//! still get their suggestion, and each key is known once. `#[quorbet(alias = "...")]`
//! gives a key a second spelling. On the node readers, `#[quorbet(attribute = "...")]`
//! reads one whole attribute into a field, in any of its three forms, which is how a
//! default-value derive reads `#[default = 5]`, `#[default(Vec::new())]` and a bare
//! `#[default]`:
//!
//! ```
//! use quorbet::util::Flag;
//! use quorbet::{FromField, FromMeta, FromVariant};
//!
//! #[derive(FromMeta)]
//! struct Common {
//!     #[quorbet(default)]
//!     crate_path: Option<syn::Path>,
//! }
//!
//! #[derive(FromField)]
//! #[quorbet(attributes(getters))]
//! struct GetterField {
//!     ident: Option<syn::Ident>,
//!     #[quorbet(default, alias = "name")]
//!     rename: Option<String>,
//!     #[quorbet(flatten)]
//!     common: Common,
//!     #[quorbet(attribute = "default", default)]
//!     default: Option<syn::Expr>,
//! }
//!
//! #[derive(FromVariant)]
//! struct DefaultVariant {
//!     ident: syn::Ident,
//!     #[quorbet(attribute = "default", default)]
//!     default: Flag,
//! }
//!
//! let field: syn::Field = syn::parse_quote! {
//!     #[getters(name = "width", crate_path = my_crate)]
//!     #[default(Vec::new())]
//!     w: Vec<u8>
//! };
//! let field = GetterField::from_field(&field)?;
//! assert_eq!(field.rename.as_deref(), Some("width"));
//! assert!(field.common.crate_path.is_some());
//! assert!(matches!(field.default, Some(syn::Expr::Call(_))));
//!
//! let variant: syn::Variant = syn::parse_quote!(#[default] Empty);
//! assert!(DefaultVariant::from_variant(&variant)?.default.is_present());
//! # Ok::<(), quorbet::Error>(())
//! ```
//!
//! The repository's `examples/retry-macro` holds `#[derive(Defaults)]`, a whole
//! default-value derive built this way.
//!
//! Every problem is reported at once: a node reader returns its own options' errors
//! together with those of the fields and variants it reads, in source order; a
//! missing key is reported at the attribute that lacks it; and a derive whose own
//! declaration is wrong still emits an empty impl, so that only its errors show, not
//! the follow-on errors of code that uses the type.
//!
//! # The derives
//!
//! Each derive's page lists its options, with examples:
//!
//! | derive | reads | from |
//! |---|---|---|
//! | [`FromMeta`](derive@FromMeta) | the options of one attribute argument: a list, a word or a value | [`syntax::MetaNode`] |
//! | [`FromDeriveInput`](derive@FromDeriveInput) | the whole input of a derive macro, its attributes, name, generics and body | [`syn::DeriveInput`](syntax::InputNode) |
//! | [`FromField`](derive@FromField) | one field | [`syn::Field`](syntax::FieldNode) |
//! | [`FromVariant`](derive@FromVariant) | one enum variant | [`syn::Variant`](syntax::VariantNode) |
//! | [`FromTypeParam`](derive@FromTypeParam) | one type parameter | [`syn::TypeParam`](syntax::TypeParamNode) |
//! | [`FromAttributes`](derive@FromAttributes) | a list of attributes | `&[syn::Attribute]` |
//! | [`FromMetaItem`](derive@FromMetaItem) | nothing: retired, use `FromMeta` | |
//!
//! Each derive implements the trait of the same name; the derive and the trait are
//! both `quorbet::FromMeta` and so on, in the two namespaces of the language.
//!
//! # The crate
//!
//! | module | holds |
//! |---|---|
//! | [`error`] | [`Error`], its kinds and messages, [`Result`], and the [`error::Accumulator`] that gathers many errors before they are returned together |
//! | crate root | [`FromMeta`](trait@FromMeta) and its conversions for standard and `syn` types; the node traits [`FromDeriveInput`](trait@FromDeriveInput), [`FromField`](trait@FromField), [`FromVariant`](trait@FromVariant), [`FromTypeParam`](trait@FromTypeParam), [`FromAttributes`](trait@FromAttributes), [`FromGenerics`]; the derives |
//! | [`util`] | small option values: [`util::Flag`], [`util::PathList`], [`util::path_to_string`], and the attribute helpers generated code calls |
//! | [`ast`] | the body model that the `data` and `fields` magic fields receive: [`ast::Data`], [`ast::Fields`], [`ast::Style`] |
//! | [`syntax`] | the syntax nodes under the names quorbet uses (`syn` types) and its own meta items [`syntax::MetaNode`] and [`syntax::NestedNode`] |
//!
//! Gathering errors yourself, for the checks your macro adds to the derived ones:
//!
//! ```
//! use quorbet::Error;
//!
//! let mut errors = Error::accumulator();
//! errors.push(Error::unknown_field_with_alts("nmae", &["name", "value"]));
//! errors.push(Error::missing_field("value").at("opts"));
//! let error = errors.finish().unwrap_err();
//! assert_eq!(
//!     error.to_string(),
//!     "Multiple errors: (Unknown field: `nmae`. Did you mean `name`?, Missing field `value` at opts)"
//! );
//! let tokens = error.write_errors(); // two `::core::compile_error! { ... }`
//! # assert_eq!(tokens.into_iter().count(), 16);
//! ```
//!
//! # Requirements
//!
//! - Rust 1.75 or later.
//! - syn 3 or syn 2, the syntax model of the runtime: take the package built on your
//!   macro crate's syn, since nodes of one major are not nodes of the other.
//!
//!   | your macro crate is on | depend on |
//!   |---|---|
//!   | syn 3 | `quorbet = "0.1"` |
//!   | syn 2 | `quorbet = { package = "quorbet-syn2", version = "0.1" }` |
//!
//!   `quorbet-syn2` is this crate with its runtime built on syn 2: the same derives,
//!   items and docs, under the name `quorbet` that generated code uses, and nothing of
//!   syn 3 in your build. A macro on syn 2 and one on syn 3 can share a build, each
//!   with its own package.
//! - A C++17 compiler (g++ or clang++, `c++` by default, `CXX` to choose; MSVC on
//!   Windows): the derives' engine is C++ and compiles on the user's machine.
//!
//! # Examples
//!
//! The repository's `examples/retry-macro` is a real attribute macro and derive on
//! quorbet (`#[retry(...)]` and `#[derive(Retryable)]`), and `examples/retry` a
//! program that uses them; `examples/retry/README.md` lists their options and the
//! compiler's output for bad uses.

#![warn(missing_docs)]

// This crate only gathers the two halves under one name. The runtime, which
// generated code calls as `::quorbet::...`, lives in `quorbet_runtime` so that it
// compiles beside the engine of the derives instead of after it.

#[doc(hidden)]
pub use quorbet_runtime::export;
#[doc(inline)]
pub use quorbet_runtime::{ast, error, syntax, util};

#[doc(no_inline)]
pub use error::{Error, Result};
// Named by generated code only.
#[doc(hidden)]
pub use quorbet_runtime::EmitTokens;
#[doc(inline)]
pub use quorbet_runtime::FromMeta;
#[doc(inline)]
pub use quorbet_runtime::{
    FromAttributes, FromDeriveInput, FromField, FromGenerics, FromTypeParam, FromVariant,
};
// Each derive shares its name with the trait it implements: a trait and a derive
// macro live in different namespaces, so `quorbet::FromField` names both.
#[doc = include_str!("../docs/from_field.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromField;

#[doc = include_str!("../docs/from_type_param.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromTypeParam;

#[doc = include_str!("../docs/from_variant.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromVariant;

#[doc = include_str!("../docs/from_attributes.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromAttributes;

#[doc = include_str!("../docs/from_meta_item.md")]
pub use quorbet_macro::FromMetaItem;

#[doc = include_str!("../docs/from_derive_input.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromDeriveInput;

#[doc = include_str!("../docs/from_meta.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
#[doc = include_str!("../docs/from_meta-examples.md")]
pub use quorbet_macro::FromMeta;
