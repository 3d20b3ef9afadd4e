//! `Data::try_from` and `Fields::try_from`: a body filled from a syntax node, one
//! payload read per variant or field, with the errors of all of them gathered.

use proc_macro2::Span;
use syn::ext::IdentExt;
use syn::punctuated::Punctuated;
use syn::Token;

use super::data::UNIONS_UNSUPPORTED;
use super::{Data, Fields, Style};
use crate::syntax::{DataNode, FieldNode, FieldsNode, VariantNode};
use crate::{Error, FromField, FromVariant, Result};

impl<F: FromField> Fields<F> {
    /// Reads every field of the list with [`FromField`], in order, keeping the style
    /// and the span of the list's parentheses or braces (none for a unit list).
    ///
    /// The errors of all fields are returned together, in field order, each at the
    /// location of its field: the name of a named field (without `r#`), the index
    /// from 0 of a tuple field.
    ///
    /// ```
    /// use quorbet::ast::{Fields, Style};
    ///
    /// let node: syn::Fields = syn::Fields::Unnamed(syn::parse_quote!((u8, String)));
    /// let fields = Fields::<syn::Field>::try_from(&node).unwrap();
    /// assert_eq!((fields.style, fields.len()), (Style::Tuple, 2));
    /// ```
    pub fn try_from(fields: &FieldsNode) -> Result<Self> {
        let mut read = Vec::with_capacity(fields.len());
        let (style, span) = read_fields(fields, &mut |field| {
            read.push(F::from_field(field)?);
            Ok(())
        })?;
        Ok(Fields {
            style,
            fields: read,
            span,
        })
    }
}

// The loops live in functions that are not generic, so each user crate compiles only
// the call of its own `from_field` or `from_variant`, not the walk and the gathering.

/// Reads each field with `read`, gathering every error at the field's location, and
/// gives the list's style and the span of its parentheses or braces.
fn read_fields(
    fields: &FieldsNode,
    read: &mut dyn FnMut(&FieldNode) -> Result<()>,
) -> Result<(Style, Option<Span>)> {
    let mut errors = Error::accumulator();
    // A counter, not `enumerate`, whose adapter would be compiled here for one loop.
    let mut index = 0_usize;
    #[allow(clippy::explicit_counter_loop)]
    for field in fields {
        if let Err(error) = read(field) {
            errors.push(match &field.ident {
                Some(ident) => error.at_text(&ident.unraw()),
                None => error.at_text(&index),
            });
        }
        index += 1;
    }
    let span = match fields {
        FieldsNode::Named(named) => Some(named.brace_token.span.join()),
        FieldsNode::Unnamed(unnamed) => Some(unnamed.paren_token.span.join()),
        FieldsNode::Unit => None,
    };
    errors.finish_with((Style::from(fields), span))
}

/// Reads each variant with `read`, gathering every error at the variant's name.
fn read_variants(
    variants: &Punctuated<VariantNode, Token![,]>,
    read: &mut dyn FnMut(&VariantNode) -> Result<()>,
) -> Result<()> {
    let mut errors = Error::accumulator();
    // By index: the iterator of a punctuated list is a boxed trait object, whose
    // every method would be compiled here for the variant type.
    #[allow(clippy::needless_range_loop)]
    for index in 0..variants.len() {
        let variant = &variants[index];
        if let Err(error) = read(variant) {
            errors.push(error.at_text(&variant.ident.unraw()));
        }
    }
    errors.finish()
}

impl<V: FromVariant, F: FromField> Data<V, F> {
    /// Reads the body of an item: every variant of an enum with [`FromVariant`], or
    /// the fields of a struct with [`Fields::try_from`].
    ///
    /// The errors of all variants are returned together, in variant order, each at
    /// the location of its variant's name (without `r#`), outside the locations the
    /// variant's own reading gave. A union is the error "Unions are not supported",
    /// with no span, as in [`Data::try_empty_from`].
    ///
    /// ```
    /// use quorbet::ast::Data;
    ///
    /// let input: syn::DeriveInput = syn::parse_quote!(enum E { A, B(u8) });
    /// let data = Data::<syn::Variant, ()>::try_from(&input.data).unwrap();
    /// assert_eq!(data.take_enum().map(|variants| variants.len()), Some(2));
    /// ```
    pub fn try_from(data: &DataNode) -> Result<Self> {
        match data {
            DataNode::Struct(body) => Ok(Data::Struct(Fields::try_from(&body.fields)?)),
            DataNode::Enum(body) => {
                let mut read = Vec::with_capacity(body.variants.len());
                read_variants(&body.variants, &mut |variant| {
                    read.push(V::from_variant(variant)?);
                    Ok(())
                })?;
                Ok(Data::Enum(read))
            }
            DataNode::Union(_) => Err(Error::custom(UNIONS_UNSUPPORTED)),
        }
    }
}
