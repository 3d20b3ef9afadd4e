//! The traits that read whole syntax nodes: a derive input, a field, a type
//! parameter, a variant, a list of attributes or the generics of an item.

use crate::syntax::{
    AttributeNode, FieldNode, GenericsNode, InputNode, TypeParamNode, VariantNode,
};
use crate::Result;

/// Reads a value from a whole derive input: the struct, enum or union some other
/// derive macro was applied to.
///
/// `#[derive(FromDeriveInput)]` implements it for a struct of options. `()`
/// accepts any input, and [`InputNode`] itself is a clone of the input.
///
/// ```
/// use quorbet::FromDeriveInput;
///
/// #[derive(FromDeriveInput)]
/// #[quorbet(attributes(builder))]
/// struct Opts {
///     ident: syn::Ident,
///     #[quorbet(default)]
///     name: Option<String>,
/// }
///
/// let input: syn::DeriveInput = syn::parse_quote!(#[builder(name = "b")] struct S;);
/// let opts = Opts::from_derive_input(&input)?;
/// assert_eq!((opts.ident.to_string(), opts.name.as_deref()), ("S".to_owned(), Some("b")));
///
/// let input: syn::DeriveInput = syn::parse_quote!(#[builder(nmae = "b")] struct S;);
/// let error = Opts::from_derive_input(&input).err().unwrap();
/// assert_eq!(error.to_string(), "Unknown field: `nmae`. Did you mean `name`?");
/// # Ok::<(), quorbet::Error>(())
/// ```
pub trait FromDeriveInput: Sized {
    /// Reads the value from `input`, or returns every problem found in it.
    fn from_derive_input(input: &InputNode) -> Result<Self>;
}

/// Reads a value from one field of a struct or variant.
///
/// `#[derive(FromField)]` implements it. `()` accepts any field, and [`FieldNode`]
/// itself is a clone of the field.
pub trait FromField: Sized {
    /// Reads the value from `field`, or returns every problem found in it.
    fn from_field(field: &FieldNode) -> Result<Self>;
}

/// Reads a value from one type parameter, with its bounds and default.
///
/// `#[derive(FromTypeParam)]` implements it. `()` accepts any type parameter, and
/// [`TypeParamNode`] itself is a clone of the parameter.
pub trait FromTypeParam: Sized {
    /// Reads the value from `type_param`, or returns every problem found in it.
    fn from_type_param(type_param: &TypeParamNode) -> Result<Self>;
}

/// Reads a value from one variant of an enum.
///
/// `#[derive(FromVariant)]` implements it. `()` accepts any variant, and
/// [`VariantNode`] itself is a clone of the variant.
pub trait FromVariant: Sized {
    /// Reads the value from `variant`, or returns every problem found in it.
    fn from_variant(variant: &VariantNode) -> Result<Self>;
}

/// Reads a value from a list of attributes, such as the `attrs` of any node.
///
/// `#[derive(FromAttributes)]` implements it. `()` accepts any list, and
/// `Vec<AttributeNode>` is a copy of the list.
pub trait FromAttributes: Sized {
    /// Reads the value from `attrs`, or returns every problem found in them.
    fn from_attributes(attrs: &[AttributeNode]) -> Result<Self>;
}

/// Reads a value from the generics of an item, where clause included.
///
/// The magic field `generics` of a `FromDeriveInput` struct is filled through it.
/// `()` accepts any generics, and [`GenericsNode`] itself is a clone of them.
pub trait FromGenerics: Sized {
    /// Reads the value from `generics`, or returns every problem found in them.
    fn from_generics(generics: &GenericsNode) -> Result<Self>;
}

/// `()` ignores the node, and the node type itself is a clone of it.
macro_rules! node_impls {
    ($($trait:ident::$method:ident($node:ty) for $owned:ty;)*) => {$(
        impl $trait for () {
            fn $method(_: &$node) -> Result<Self> {
                Ok(())
            }
        }

        impl $trait for $owned {
            fn $method(node: &$node) -> Result<Self> {
                Ok(node.to_owned())
            }
        }
    )*};
}

node_impls! {
    FromDeriveInput::from_derive_input(InputNode) for InputNode;
    FromField::from_field(FieldNode) for FieldNode;
    FromTypeParam::from_type_param(TypeParamNode) for TypeParamNode;
    FromVariant::from_variant(VariantNode) for VariantNode;
    FromAttributes::from_attributes([AttributeNode]) for Vec<AttributeNode>;
    FromGenerics::from_generics(GenericsNode) for GenericsNode;
}
