//! The syntax model, named by role: `syn` nodes under the names generated code uses,
//! and the runtime's own meta items [`MetaNode`] and [`NestedNode`].
//!
//! Generated code reaches the syntax model only through this module, as
//! `::quorbet::syntax::X`, so everything that depends on the major version of `syn`
//! stays here, in the conversions of [`FromMeta`](crate::FromMeta) and in the helpers
//! of generated code. The same sources build on syn 3 (`quorbet`) and on syn 2
//! (`quorbet-syn2`, whose build sets `cfg(quorbet_syn2)` where the two differ). Users pass
//! `syn` values directly: an [`InputNode`] is a `&syn::DeriveInput`.
//!
//! | role name | is |
//! |---|---|
//! | [`InputNode`] | [`syn::DeriveInput`] |
//! | [`FieldNode`] | [`syn::Field`] |
//! | [`VariantNode`] | [`syn::Variant`] |
//! | [`TypeParamNode`] | [`syn::TypeParam`] |
//! | [`GenericsNode`] | [`syn::Generics`] |
//! | [`AttributeNode`] | [`syn::Attribute`] |
//! | [`DataNode`] | [`syn::Data`] |
//! | [`FieldsNode`] | [`syn::Fields`] |
//! | [`LitNode`] | [`syn::Lit`] |
//! | [`PathNode`] | [`syn::Path`] |
//! | [`IdentNode`] | [`syn::Ident`] |
//! | [`TypeNode`] | [`syn::Type`] |
//! | [`ExprNode`] | [`syn::Expr`] |
//! | [`VisibilityNode`] | [`syn::Visibility`] |
//! | [`WhereClauseNode`] | [`syn::WhereClause`] |
//! | [`WherePredicateNode`] | [`syn::WherePredicate`] |
//! | [`MetaNode`], [`MetaList`], [`NestedNode`], [`MetaLit`] | this module's meta items |
//!
//! # What generated code touches
//!
//! A build on another `syn` major must keep these working; extend the list with
//! every node member a template starts to use.
//!
//! - `NestedNode::Meta(ref x)`: the meta variant, matched by reference; the other
//!   items, `NestedNode::Lit` and `NestedNode::Expr` (a `syn::Expr`), are passed whole
//!   to `::quorbet::util::unexpected_item`.
//! - `syn::Expr`, the value of `MetaNode::NameExpr` and of an expression item, passed
//!   to `FromMeta::from_expr` and `::quorbet::util::from_word_expr`.
//! - `MetaNode::List(ref x)` and its field `x.nested`, a `Vec<NestedNode>`.
//! - `MetaNode::path()`, passed to `::quorbet::util::PathName::of`.
//! - `quote::ToTokens` for `MetaNode`, through `Error::with_span(&meta)`.
//! - `AttributeNode::path()`, passed to `::quorbet::util::PathName::of`, the
//!   attribute itself, passed to `::quorbet::util::parse_attribute_items`, and the
//!   `attrs` of every node.
//! - `InputNode.{ident, generics, vis, data}`, `FieldNode.{ident, ty, vis}`,
//!   `TypeParamNode.{ident, bounds}` and `VariantNode.{ident, discriminant, fields}`
//!   (the discriminant as `Option<(Eq, Expr)>`), the same in syn 2 and syn 3.
//! - Where the shapes of the two majors differ, a hidden function of
//!   [`util`](crate::util) reads the node instead:
//!   `::quorbet::util::type_param_default(&TypeParamNode)` for a type parameter's
//!   default (syn 3 keeps it as `Option<(Eq, Type)>`, syn 2 as `Option<Type>` beside
//!   its `eq_token`).
//! - The variants of `DataNode` and `FieldsNode`, with `.variants`, `.fields` and
//!   `.unnamed.len()`.
//!
//! # Meta items
//!
//! ```
//! use quorbet::syntax::{MetaNode, NestedNode};
//!
//! let attr: syn::Attribute = syn::parse_quote!(#[x(a, b = 1, c("s"), -1)]);
//! let MetaNode::List(list) = MetaNode::from_attribute(&attr)? else { unreachable!() };
//! assert_eq!(list.nested.len(), 4);
//! let NestedNode::Lit(minus_one) = &list.nested[3] else { unreachable!() };
//! assert!(matches!(minus_one.lit(), syn::Lit::Int(n) if n.base10_digits() == "-1"));
//!
//! let word = syn::parse_str::<MetaNode>("rename = foo")?;
//! assert!(matches!(word, MetaNode::NameExpr { .. }));
//! # Ok::<(), Box<dyn std::error::Error>>(())
//! ```
//!
//! A literal of a meta item is a [`MetaLit`]: one `syn::Lit`, a negative number
//! included, that keeps the `-` and the number as the two tokens they are in the
//! source. syn's one token for `-1` carries the span of the `-` alone where the
//! compiler cannot join spans (stable Rust); the two tokens let an error at the value
//! of `n = -1`, or at the item, run to the number. Only the value of an attribute
//! `#[n = -1]` itself, which syn reads into one token before this module sees it, is
//! spanned at its `-`.

mod lit;
mod meta;

pub(crate) use self::lit::plain_string_contents;
pub use self::lit::MetaLit;
pub(crate) use self::meta::{
    array_elements, lone_group, parse_expr_tokens, parse_nested_list, parse_whole,
    read_nested_list, without_groups, ParseFn,
};
pub use self::meta::{MetaList, MetaNode, NestedNode};

/// An outer or inner attribute.
pub use syn::Attribute as AttributeNode;
/// The body of a derive input: struct, enum or union.
pub use syn::Data as DataNode;
/// A derive input: the struct, enum or union a derive is applied to.
pub use syn::DeriveInput as InputNode;
/// An expression.
pub use syn::Expr as ExprNode;
/// A field of a struct or variant.
pub use syn::Field as FieldNode;
/// A field list: named, unnamed or unit.
pub use syn::Fields as FieldsNode;
/// The generics of an item, where clause included.
pub use syn::Generics as GenericsNode;
/// An identifier.
pub use syn::Ident as IdentNode;
/// A literal.
pub use syn::Lit as LitNode;
/// A path such as `a::b`.
pub use syn::Path as PathNode;
/// A type.
pub use syn::Type as TypeNode;
/// A type parameter with its bounds and default.
pub use syn::TypeParam as TypeParamNode;
/// A variant of an enum.
pub use syn::Variant as VariantNode;
/// A visibility such as `pub(crate)`.
pub use syn::Visibility as VisibilityNode;
/// A where clause, `where` included.
pub use syn::WhereClause as WhereClauseNode;
/// One predicate of a where clause.
pub use syn::WherePredicate as WherePredicateNode;
