//! `Data`, `Fields` and `Style`: the shape of an item's body, with one payload per
//! variant or per field.

use proc_macro2::Span;

use crate::{Error, Result};

/// The error of every attempt to model a union's body.
pub(super) const UNIONS_UNSUPPORTED: &str = "Unions are not supported";

/// How a field list is written: the three forms of Rust's grammar, which a `match`
/// can cover exhaustively.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum Style {
    /// `Name(A, B)`: fields without names.
    Tuple,
    /// `Name { a: A }`: named fields.
    Struct,
    /// `Name`: no field list.
    Unit,
}

impl Style {
    /// Whether the list is absent, as in a unit struct.
    pub fn is_unit(self) -> bool {
        self == Style::Unit
    }

    /// Whether the fields have names.
    pub fn is_struct(self) -> bool {
        self == Style::Struct
    }
}

/// Named fields are [`Style::Struct`], unnamed ones [`Style::Tuple`], none
/// [`Style::Unit`].
impl From<&syn::Fields> for Style {
    fn from(fields: &syn::Fields) -> Self {
        match fields {
            syn::Fields::Named(_) => Style::Struct,
            syn::Fields::Unnamed(_) => Style::Tuple,
            syn::Fields::Unit => Style::Unit,
        }
    }
}

/// A field list with one payload `T` per field, in source order.
///
/// ```
/// use quorbet::ast::{Fields, Style};
///
/// let fields = Fields::new(Style::Tuple, vec!["u8"]);
/// assert!(fields.is_newtype());
/// let lengths = fields.map(str::len);
/// assert_eq!((lengths.style, lengths.fields), (Style::Tuple, vec![2]));
/// assert!(Fields::<u8>::new(Style::Unit, vec![]).is_unit());
/// ```
#[derive(Debug, Clone)]
pub struct Fields<T> {
    /// How the list is written.
    pub style: Style,
    /// One entry per field, in source order.
    pub fields: Vec<T>,
    /// Where the list sits in the source, when known; carried over by `map` and `as_ref`.
    pub span: Option<Span>,
}

impl<T> Fields<T> {
    /// A list of that style holding `fields`, with no span.
    pub fn new(style: Style, fields: Vec<T>) -> Self {
        Fields {
            style,
            fields,
            span: None,
        }
    }

    /// An empty list of the node's style; the node's own fields are not read.
    pub fn empty_from(fields: &syn::Fields) -> Self {
        Fields::new(Style::from(fields), Vec::new())
    }

    /// Whether it is a tuple list of exactly one entry.
    pub fn is_newtype(&self) -> bool {
        self.style == Style::Tuple && self.fields.len() == 1
    }

    /// Whether the style is [`Style::Unit`].
    pub fn is_unit(&self) -> bool {
        self.style.is_unit()
    }

    /// Whether the style is [`Style::Struct`].
    pub fn is_struct(&self) -> bool {
        self.style.is_struct()
    }

    /// Whether there are no entries, whatever the style.
    pub fn is_empty(&self) -> bool {
        self.fields.is_empty()
    }

    /// The number of entries.
    pub fn len(&self) -> usize {
        self.fields.len()
    }

    /// The entries by reference, in order.
    pub fn iter(&self) -> std::slice::Iter<'_, T> {
        self.fields.iter()
    }

    /// The same list of references to the entries, with the same style and span.
    pub fn as_ref(&self) -> Fields<&T> {
        Fields {
            style: self.style,
            fields: self.fields.iter().collect(),
            span: self.span,
        }
    }

    /// Each entry mapped once, in order, keeping style and span.
    pub fn map<U, F: FnMut(T) -> U>(self, f: F) -> Fields<U> {
        Fields {
            style: self.style,
            fields: self.fields.into_iter().map(f).collect(),
            span: self.span,
        }
    }
}

impl<T> IntoIterator for Fields<T> {
    type Item = T;
    type IntoIter = std::vec::IntoIter<T>;

    fn into_iter(self) -> Self::IntoIter {
        self.fields.into_iter()
    }
}

impl<'a, T> IntoIterator for &'a Fields<T> {
    type Item = &'a T;
    type IntoIter = std::slice::Iter<'a, T>;

    fn into_iter(self) -> Self::IntoIter {
        self.fields.iter()
    }
}

/// The body of an item: the variants of an enum, or the fields of a struct.
///
/// A union has no representation, by design: [`try_empty_from`](Self::try_empty_from)
/// and [`try_from`](Self::try_from) refuse it, and a `match` covers both
/// alternatives exhaustively.
#[derive(Debug, Clone)]
pub enum Data<V, F> {
    /// An enum, one entry per variant in source order.
    Enum(Vec<V>),
    /// A struct, tuple and unit structs included.
    Struct(Fields<F>),
}

impl<V, F> Data<V, F> {
    /// An empty body of the node's shape: a struct's style with no entries, or an
    /// enum with no variants, whatever the node declares. A union is the error
    /// "Unions are not supported", with no span.
    ///
    /// ```
    /// use quorbet::ast::{Data, Style};
    ///
    /// let input: syn::DeriveInput = syn::parse_quote!(struct S { a: u8 });
    /// let data = Data::<(), ()>::try_empty_from(&input.data).unwrap();
    /// let fields = data.take_struct().unwrap();
    /// assert_eq!((fields.style, fields.len()), (Style::Struct, 0));
    ///
    /// let input: syn::DeriveInput = syn::parse_quote!(union U { a: u8 });
    /// let error = Data::<(), ()>::try_empty_from(&input.data).unwrap_err();
    /// assert_eq!(error.to_string(), "Unions are not supported");
    /// ```
    pub fn try_empty_from(data: &syn::Data) -> Result<Self> {
        match data {
            syn::Data::Struct(body) => Ok(Data::Struct(Fields::empty_from(&body.fields))),
            syn::Data::Enum(_) => Ok(Data::Enum(Vec::new())),
            syn::Data::Union(_) => Err(Error::custom(UNIONS_UNSUPPORTED)),
        }
    }

    /// The same body of references to its entries.
    pub fn as_ref(&self) -> Data<&V, &F> {
        match self {
            Data::Enum(variants) => Data::Enum(variants.iter().collect()),
            Data::Struct(fields) => Data::Struct(fields.as_ref()),
        }
    }

    /// Each variant of an enum mapped once, in order; a struct's fields move over unchanged.
    pub fn map_enum_variants<U, M: FnMut(V) -> U>(self, map: M) -> Data<U, F> {
        match self {
            Data::Enum(variants) => Data::Enum(variants.into_iter().map(map).collect()),
            Data::Struct(fields) => Data::Struct(fields),
        }
    }

    /// Each field of a struct mapped by [`Fields::map`]; an enum's variants move over unchanged.
    pub fn map_struct_fields<U, M: FnMut(F) -> U>(self, map: M) -> Data<V, U> {
        match self {
            Data::Enum(variants) => Data::Enum(variants),
            Data::Struct(fields) => Data::Struct(fields.map(map)),
        }
    }

    /// Whether the body is an enum's.
    pub fn is_enum(&self) -> bool {
        matches!(self, Data::Enum(_))
    }

    /// Whether the body is a struct's.
    pub fn is_struct(&self) -> bool {
        matches!(self, Data::Struct(_))
    }

    /// The variants, if the body is an enum's.
    pub fn take_enum(self) -> Option<Vec<V>> {
        match self {
            Data::Enum(variants) => Some(variants),
            Data::Struct(_) => None,
        }
    }

    /// The fields, if the body is a struct's.
    pub fn take_struct(self) -> Option<Fields<F>> {
        match self {
            Data::Enum(_) => None,
            Data::Struct(fields) => Some(fields),
        }
    }
}
