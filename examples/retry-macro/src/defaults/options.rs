//! The input of `#[derive(Defaults)]` as plain types: each field's `#[default ...]` and
//! the enum's `#[default]` variant, read whole by quorbet's node-reading derives.

use quorbet::ast::{Data, Fields};
use quorbet::syntax::NestedNode;
use quorbet::util::Flag;
use quorbet::{FromDeriveInput, FromField, FromMeta, FromVariant, Result};

/// The struct or enum whose `Default` impl the derive writes.
#[derive(FromDeriveInput)]
#[quorbet(supports(struct_any, enum_any))]
pub struct DefaultsInput {
    pub ident: syn::Ident,
    pub generics: syn::Generics,
    pub data: Data<DefaultsVariant, DefaultsField>,
}

/// One variant; `#[default]` picks the one `default()` returns.
#[derive(FromVariant)]
pub struct DefaultsVariant {
    pub ident: syn::Ident,
    pub fields: Fields<DefaultsField>,
    #[quorbet(attribute = "default", default)]
    pub default: Flag,
}

/// One field with its default value, if it says one.
#[derive(FromField)]
pub struct DefaultsField {
    pub ident: Option<syn::Ident>,
    #[quorbet(attribute = "default", default)]
    pub default: Option<DefaultValue>,
}

/// What a field's `#[default ...]` says.
pub enum DefaultValue {
    /// `#[default = 5]`, `#[default = "text"]`: a literal, which a string turns into the
    /// field's type through `Into`.
    Literal(syn::Lit),
    /// `#[default(Vec::new())]`, `#[default(1 + 2)]`: an expression of the field's type,
    /// as written. (rustc takes only a literal after `=` in an attribute.)
    Expr(syn::Expr),
}

impl FromMeta for DefaultValue {
    fn from_value(value: &syn::Lit) -> Result<Self> {
        Ok(DefaultValue::Literal(value.clone()))
    }

    fn from_expr(expr: &syn::Expr) -> Result<Self> {
        Ok(DefaultValue::Expr(expr.clone()))
    }

    fn from_list(items: &[NestedNode]) -> Result<Self> {
        syn::Expr::from_list(items).map(DefaultValue::Expr)
    }
}
