//! The `FromMeta` protocol, which reads a value from one attribute argument, and its
//! conversions for standard and `syn` types.

mod collections;
mod nodes;
mod numbers;
mod words;

use std::path::PathBuf;
use std::rc::Rc;
use std::sync::Arc;

use quote::ToTokens;
use syn::{Expr, Lit};

use crate::syntax::{parse_whole, plain_string_contents, MetaLit, MetaNode, NestedNode};
use crate::{Error, Result};

/// Reads a value from one attribute argument.
///
/// An argument is a [`MetaNode`]: a word (`skip`), a list (`bound(...)`) or a
/// name-value with a literal (`rename = "x"`) or another expression (`timeout = 5 *
/// 60`). [`from_meta`](Self::from_meta) dispatches on the form,
/// [`from_value`](Self::from_value) on the kind of literal,
/// [`from_expr`](Self::from_expr) hands a literal expression to the literal path, and
/// every other operation rejects its form or kind by default. So a type overrides just
/// the forms it accepts and gets the right error for all others:
///
/// | operation | default |
/// |---|---|
/// | `from_meta(item)` | `from_word`, `from_list`, `from_value` or `from_expr` by form; an error, and each of its members, is spanned at the whole item unless it already has a span: a list's "Missing field" points at the list |
/// | `from_word()` | "Unexpected meta-item format \`word\`" |
/// | `from_list(items)` | "Unexpected meta-item format \`list\`" |
/// | `from_value(lit)` | `from_string`, `from_char` or `from_bool` by kind, any other kind "Unexpected literal type \`int\`" (or its kind); an error is spanned at the literal unless it already has a span |
/// | `from_string(text)` | "Unexpected literal type \`string\`" |
/// | `from_char(c)` | "Unexpected literal type \`char\`" |
/// | `from_bool(b)` | "Unexpected literal type \`bool\`" |
/// | `from_expr(expr)` | a literal, also in parentheses or an invisible group, `-1` included, by `from_value` as the value of a name-value is; any other expression "Unexpected expression type \`path\`" (or its kind) at the expression |
/// | `from_nested(item)` | for an item of a list: a word by `from_meta`, a literal by `from_value`, an expression by `from_expr`, a nested list or name-value "Unexpected meta-item format \`list\`" / \`name-value\` |
///
/// Because a span is never replaced, an error from `from_string`, `from_char` or
/// `from_bool` points at the literal, and one from `from_word` or `from_list` at the
/// whole argument.
///
/// # Conversions
///
/// | type | accepts | refuses with |
/// |---|---|---|
/// | `bool` | the word (true), `true`/`false`, `"true"`/`"false"` | other text: "Unknown literal value \`on\`" |
/// | `()` | the word | |
/// | `String` | a string | any other expression, `label = hello`: "Unexpected expression type \`path\`, expected a string literal" at the expression |
/// | `char` | a character | |
/// | `u8` ... `u128`, `usize`, `i8` ... `i128`, `isize` | an integer, `-1` included | a value that does not fit: "Value \`300\` is out of range for \`u8\`" |
/// | `f32`, `f64` | a float or an integer | a value too large for the type: "Value \`1e40\` is out of range for \`f32\`" |
/// | `syn::WhereClause` (`where` included) | a string holding exactly one such node | other text: "Unknown literal value \`a b\`" |
/// | `syn::Path`, `syn::Ident`, `syn::Type`, `syn::TypePath`, `syn::ExprPath` | a string holding exactly one such node, or a path: `with = "a::b"` or `with = a::b`, `ty = std::string::String`; a generic type stays quoted, `ty = "Vec<u8>"`, since `Vec<u8>` unquoted reads as comparisons | other text: "Unknown literal value \`a b\`"; a path of more than one segment for an identifier: "Unknown literal value \`a::b\`" |
/// | `syn::Ident`, `syn::Path` as an item of a list | also a word: `params(id, name)`, `paths(a::b)` | a word that is not one such node, as `a::b` for an identifier: "Unknown literal value \`a::b\`" at the word |
/// | `syn::Expr` | any expression, `default = a + 1`; a string holding exactly one expression, `default = "a + 1"`; a list of one item, read as its expression whatever its form: `default(Vec::new())`, `default(1 + 2)`, `default(5)`; any other literal as itself, `default = 5` | an empty list "Too few items: Expected at least 1", more items "Too many items: Expected no more than 1" at the second |
/// | `syn::Visibility`, `syn::Lifetime`, `syn::TypeParamBound` | a string holding exactly one such node: `"pub(crate)"` (`""` is the inherited visibility), `"'a"`, `"?Sized"` | other text: "Unknown literal value \`pub(foo)\`" |
/// | `syn::Generics` | a string of generics and the where clause after them, each optional: `"<T: Clone, 'a>"`, `"<T> where T: Clone"`, `""` | other text |
/// | `proc_macro2::TokenStream` | a string of any tokens, spanned at the literal | text that does not lex: "Unknown literal value \`a + (b\`" |
/// | `std::path::PathBuf` | a string, any text | what a `String` refuses |
/// | `NonZeroU8` ... `NonZeroU128`, `NonZeroUsize`, `NonZeroI8` ... `NonZeroIsize` | an integer other than 0 | 0 or a value that does not fit: "Value \`0\` is out of range for \`NonZeroU8\`" |
/// | `Vec<syn::WherePredicate>` | a string of predicates, without `where` | text that does not parse, shown with `where ` in front |
/// | `syn::Lit` | any literal | |
/// | `syn::LitStr`, `LitByteStr`, `LitByte`, `LitChar`, `LitInt`, `LitFloat`, `LitBool` | a literal of that kind | |
/// | `Option<T>`, `Box<T>`, `Rc<T>`, `Arc<T>`, [`SpannedValue<T>`](crate::util::SpannedValue) | what `T` accepts | what `T` refuses |
/// | `Vec<T>` | a list whose items are words, literals or expressions, each read by `T`; an array, `items = [1, 2]`, each element read by `T::from_expr` | a nested list or name-value item: "Unexpected meta-item format \`list\`" / \`name-value\` |
/// | `HashSet<T>`, `BTreeSet<T>` | what `Vec<T>` accepts, each value once | a value given twice, at its second item: "Duplicate field \`a\`" |
/// | `HashMap<String, T>`, `BTreeMap<String, T>` | a list of meta items, each read by `T` under its keyword | a literal item: "Unexpected meta-item format \`literal\`", an expression item \`expression\`; a keyword given twice: "Duplicate field \`a\`" |
/// | `HashMap<syn::Ident, T>`, `BTreeMap<syn::Ident, T>` | the same, each keyword one identifier | a keyword such as `a::b` or `type`: "Unknown literal value \`a::b\`" at the keyword |
///
/// A word inside a list names a value for `syn::Ident` and `syn::Path`, while the same
/// word as the whole argument, `#[opts(name)]`, stays the word form, which they refuse:
/// a field keeps its meaning whatever its type. A set compares values, so `sizes(1,
/// 0x1)` is a duplicate, named as written. Maps keyed by `syn::Path` are left out: a
/// path is hashed and compared only with `syn`'s "extra-traits".
///
/// Any form, literal kind or expression not listed gets the default rejection above:
/// `timeout = 5 * 60` for a number is "Unexpected expression type \`binary\`", at
/// `5 * 60`. Expressions parse with the features of `syn` that the build enables:
/// without `syn`'s "full", literals, paths, calls, method calls, fields, indexing,
/// casts, unary and binary operators, parentheses, tuples, struct literals, macros,
/// blocks and arrays parse (arrays as `syn::Expr::Verbatim` of their tokens, whose
/// elements the conversions above read), while closures, ranges and the other
/// expressions of statements need a dependency that enables "full".
///
/// A list gathers the errors of all its items. Each item's error carries the location
/// of the item: `[i]` for the `i`-th item (from 0) of a `Vec` or element of an array,
/// the keyword for a map.
///
/// ```
/// use quorbet::{syntax::MetaNode, FromMeta};
///
/// let item: MetaNode = syn::parse_quote!(sizes(1, 300, 2));
/// let error = Vec::<u8>::from_meta(&item).unwrap_err();
/// assert_eq!(error.to_string(), "Value `300` is out of range for `u8` at [1]");
///
/// let read = |source: &str| syn::parse_str::<MetaNode>(source).unwrap();
/// assert_eq!(i8::from_meta(&read("n = -1")).unwrap(), -1);
/// assert_eq!(f64::from_meta(&read("ratio = 2")).unwrap(), 2.0);
/// assert_eq!(Option::<char>::from_meta(&read("sep = ','")).unwrap(), Some(','));
/// let path = syn::Path::from_meta(&read(r#"with = "a::b""#)).unwrap();
/// assert_eq!(path.segments.len(), 2);
/// let error = syn::Path::from_meta(&read(r#"with = "a b""#)).err().unwrap();
/// assert_eq!(error.to_string(), "Unknown literal value `a b`");
/// let error = syn::Path::from_meta(&read("with")).err().unwrap();
/// assert_eq!(error.to_string(), "Unexpected meta-item format `word`");
/// assert_eq!(syn::Path::from_meta(&read("with = a::b")).unwrap().segments.len(), 2);
/// assert_eq!(Vec::<u8>::from_meta(&read("sizes = [1, 2]")).unwrap(), [1, 2]);
/// let error = u32::from_meta(&read("timeout = 5 * 60")).unwrap_err();
/// assert_eq!(error.to_string(), "Unexpected expression type `binary`");
/// let error = String::from_meta(&read("label = hello")).unwrap_err();
/// assert_eq!(error.to_string(), "Unexpected expression type `path`, expected a string literal");
/// ```
///
/// # Implementing it
///
/// Override the forms the type accepts and leave the rest to the defaults:
///
/// ```
/// use quorbet::{Error, FromMeta, Result};
///
/// #[derive(Debug, PartialEq)]
/// enum Backoff {
///     Fixed,
///     Exponential,
/// }
///
/// impl FromMeta for Backoff {
///     fn from_string(value: &str) -> Result<Self> {
///         match value {
///             "fixed" => Ok(Backoff::Fixed),
///             "exponential" => Ok(Backoff::Exponential),
///             other => Err(Error::unknown_value(other)),
///         }
///     }
/// }
///
/// let read = |source: &str| Backoff::from_meta(&syn::parse_str(source).unwrap());
/// assert_eq!(read(r#"backoff = "fixed""#).unwrap(), Backoff::Fixed);
/// let error = read(r#"backoff = "linear""#).unwrap_err();
/// assert_eq!(error.to_string(), "Unknown literal value `linear`");
/// assert_eq!(read("backoff = 2").unwrap_err().to_string(), "Unexpected literal type `int`");
/// assert_eq!(read("backoff").unwrap_err().to_string(), "Unexpected meta-item format `word`");
/// ```
pub trait FromMeta: Sized {
    /// Reads the value from a whole argument.
    fn from_meta(item: &MetaNode) -> Result<Self> {
        by_form(item)
    }

    /// Reads the value from a bare word, as in `skip`.
    fn from_word() -> Result<Self> {
        Err(Error::unsupported_format("word"))
    }

    /// Reads the value from the items of a list, as in `bound(a, b)`.
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        let _ = items;
        Err(Error::unsupported_format("list"))
    }

    /// Reads the value from a literal: the value of a name-value, or a list item.
    fn from_value(value: &Lit) -> Result<Self> {
        dispatch_value(value)
    }

    /// Reads the value from the expression of a name-value, `timeout = 5 * 60`, or from
    /// an expression item or array element.
    ///
    /// By default a literal, also in parentheses or in the invisible group of a
    /// `macro_rules!` fragment, and a negative number, is read by
    /// [`from_value`](Self::from_value) with the spans of a literal value; any other
    /// expression is "Unexpected expression type \`path\`" (or its kind, see
    /// [`Error::unexpected_expr_type`]) at the whole expression.
    fn from_expr(expr: &Expr) -> Result<Self> {
        by_expr(expr)
    }

    /// Reads the value from one item of a list, as each item of `names(a, "b")` is
    /// read for a `Vec` or a set.
    ///
    /// By default a word is read by [`from_meta`](Self::from_meta), as if it were the
    /// whole argument, a literal by [`from_value`](Self::from_value) and an
    /// expression by [`from_expr`](Self::from_expr); a nested list is "Unexpected
    /// meta-item format \`list\`" and a nested name-value "Unexpected meta-item
    /// format \`name-value\`". A type whose words inside a list name values,
    /// as `syn::Ident` does, overrides it: the word `a` as a whole argument stays the
    /// word form of its field, while the item `a` of a list is the value `a`.
    fn from_nested(item: &NestedNode) -> Result<Self> {
        by_item(item)
    }

    /// Reads the value from the unescaped contents of a string literal.
    fn from_string(value: &str) -> Result<Self> {
        let _ = value;
        Err(Error::unexpected_type("string"))
    }

    /// Reads the value from a character literal.
    fn from_char(value: char) -> Result<Self> {
        let _ = value;
        Err(Error::unexpected_type("char"))
    }

    /// Reads the value from a boolean literal.
    fn from_bool(value: bool) -> Result<Self> {
        let _ = value;
        Err(Error::unexpected_type("bool"))
    }
}

/// The default of `from_meta`: `from_word`, `from_list`, `from_value` or `from_expr`
/// by form.
///
/// A default method is compiled in each crate that calls it, for each type. `bool`
/// and `String`, which nearly every options struct reads, name this function and
/// [`dispatch_value`] in their own impls instead: the same defaults, compiled once,
/// in the runtime.
fn by_form<T: FromMeta>(item: &MetaNode) -> Result<T> {
    let value = match item {
        MetaNode::Path(_) => T::from_word(),
        MetaNode::List(list) => T::from_list(&list.nested),
        MetaNode::NameValue { lit, .. } => value_of(lit),
        MetaNode::NameExpr { expr, .. } => T::from_expr(expr),
    };
    // A match, not `map_err` with a closure: every type read compiles this body
    // in the crate that reads it, and a closure would be one more function there.
    match value {
        Ok(value) => Ok(value),
        Err(error) => Err(error.with_spans_at(item)),
    }
}

/// `T::from_value` of a meta item's literal. The conversion sees one literal token,
/// which for a negative number covers only its `-` where the compiler cannot join
/// spans; the errors it spanned there are moved to run from the `-` to the number.
pub(crate) fn value_of<T: FromMeta>(lit: &MetaLit) -> Result<T> {
    match T::from_value(lit) {
        Ok(value) => Ok(value),
        Err(error) => Err(respan_negative(error, lit)),
    }
}

/// The part of [`value_of`] that does not depend on the type read.
fn respan_negative(error: Error, lit: &MetaLit) -> Error {
    if lit.is_negative() {
        error.respan(lit)
    } else {
        error
    }
}

/// The default of `from_nested`: a word by `from_meta`, a literal by `from_value`,
/// an expression by `from_expr`. The caller spans an error at the item.
pub(crate) fn by_item<T: FromMeta>(item: &NestedNode) -> Result<T> {
    match item {
        NestedNode::Meta(word @ MetaNode::Path(_)) => T::from_meta(word),
        NestedNode::Meta(MetaNode::List(_)) => Err(Error::unsupported_format("list")),
        NestedNode::Meta(MetaNode::NameValue { .. } | MetaNode::NameExpr { .. }) => {
            Err(Error::unsupported_format("name-value"))
        }
        NestedNode::Lit(lit) => value_of(lit),
        NestedNode::Expr(expr) => T::from_expr(expr),
    }
}

/// The default of `from_expr`: a literal by `from_value`, as the literal of a
/// name-value is read, any other expression refused at the expression.
pub(crate) fn by_expr<T: FromMeta>(expr: &Expr) -> Result<T> {
    match expr_literal(expr) {
        Some(lit) => value_of(&lit),
        None => Err(Error::unexpected_expr_type(expr)),
    }
}

/// The literal an expression stands for: a literal, also in parentheses or invisible
/// groups, or a `-` and a number, kept as the two tokens they are so that an error at
/// it runs from the `-` to the number.
pub(crate) fn expr_literal(expr: &Expr) -> Option<MetaLit> {
    match expr {
        Expr::Lit(lit) if lit.attrs.is_empty() => Some(MetaLit::from(lit.lit.clone())),
        Expr::Paren(paren) if paren.attrs.is_empty() => expr_literal(&paren.expr),
        Expr::Group(group) if group.attrs.is_empty() => expr_literal(&group.expr),
        Expr::Unary(unary) if unary.attrs.is_empty() => {
            let number = matches!(
                crate::syntax::without_groups(&unary.expr),
                Expr::Lit(syn::ExprLit {
                    lit: Lit::Int(_) | Lit::Float(_),
                    ..
                })
            );
            match (unary.op, number) {
                (syn::UnOp::Neg(_), true) => parse_whole(expr.to_token_stream()),
                _ => None,
            }
        }
        _ => None,
    }
}

/// The default of `from_value`, for overrides that take one more kind of literal and
/// leave the others to it.
fn dispatch_value<T: FromMeta>(lit: &Lit) -> Result<T> {
    let value = match lit {
        Lit::Str(text) => T::from_string(&text.value()),
        Lit::Char(ch) => T::from_char(ch.value()),
        Lit::Bool(b) => T::from_bool(b.value),
        _ => return Err(Error::unexpected_lit_type(lit)),
    };
    match value {
        Ok(value) => Ok(value),
        Err(error) => Err(error.spanned_at(lit)),
    }
}

/// `true` from the word `flag`; `flag = true` and `flag = false`; the strings
/// `"true"` and `"false"`, exactly. Any other string is "Unknown literal value
/// \`on\`" at the string, and a list "Unexpected meta-item format \`list\`" at the
/// whole item.
///
/// ```
/// use quorbet::{syntax::MetaNode, FromMeta};
///
/// let read = |source: &str| bool::from_meta(&syn::parse_str::<MetaNode>(source).unwrap());
/// assert!(read("flag").unwrap());
/// assert!(!read("flag = false").unwrap());
/// assert!(read(r#"flag = "true""#).unwrap());
/// assert_eq!(read(r#"flag = "on""#).unwrap_err().to_string(), "Unknown literal value `on`");
/// assert_eq!(read("flag(x)").unwrap_err().to_string(), "Unexpected meta-item format `list`");
/// ```
impl FromMeta for bool {
    // The defaults, compiled here: see `by_form`.
    fn from_meta(item: &MetaNode) -> Result<Self> {
        by_form(item)
    }

    fn from_value(value: &Lit) -> Result<Self> {
        dispatch_value(value)
    }

    fn from_word() -> Result<Self> {
        Ok(true)
    }

    fn from_bool(value: bool) -> Result<Self> {
        Ok(value)
    }

    fn from_string(value: &str) -> Result<Self> {
        match value {
            "true" => Ok(true),
            "false" => Ok(false),
            other => Err(Error::unknown_value(other)),
        }
    }
}

/// The word alone; every literal is "Unexpected literal type \`string\`" (or its
/// kind) and a list "Unexpected meta-item format \`list\`".
impl FromMeta for () {
    fn from_word() -> Result<Self> {
        Ok(())
    }
}

/// A string literal's contents, unescaped: `name = "x"`. The word is "Unexpected
/// meta-item format \`word\`", another literal "Unexpected literal type \`int\`"
/// (or its kind), and any other expression, as `name = hello`, "Unexpected expression
/// type \`path\`, expected a string literal" at the expression.
///
/// ```
/// use quorbet::{syntax::MetaNode, FromMeta};
///
/// let read = |source: &str| String::from_meta(&syn::parse_str::<MetaNode>(source).unwrap());
/// assert_eq!(read(r#"name = "a\"b""#).unwrap(), "a\"b");
/// assert_eq!(read("name").unwrap_err().to_string(), "Unexpected meta-item format `word`");
/// assert_eq!(read("name = 1").unwrap_err().to_string(), "Unexpected literal type `int`");
/// ```
impl FromMeta for String {
    // The defaults, compiled here: see `by_form`.
    fn from_meta(item: &MetaNode) -> Result<Self> {
        // `name = "text"`, the usual value, read from the token without making it a
        // `syn::Lit`: the same contents as `from_value` gives.
        if let MetaNode::NameValue { lit, .. } = item {
            if let Some(text) = lit.plain_string() {
                return Ok(text);
            }
        }
        by_form(item)
    }

    fn from_value(value: &Lit) -> Result<Self> {
        match value {
            Lit::Str(text) => Ok(string_value(text)),
            _ => dispatch_value(value),
        }
    }

    fn from_expr(expr: &Expr) -> Result<Self> {
        value_of(&string_literal(expr)?)
    }

    fn from_string(value: &str) -> Result<Self> {
        Ok(value.to_owned())
    }
}

/// The literal an expression stands for, read as the literal of a name-value is; any
/// other expression is refused as not the string literal that a text takes:
/// "Unexpected expression type \`path\`, expected a string literal", at the expression.
fn string_literal(expr: &Expr) -> Result<MetaLit> {
    match expr_literal(expr) {
        Some(lit) => Ok(lit),
        None => Err(Error::unexpected_expr_type_expecting(
            expr,
            "a string literal",
        )),
    }
}

/// The contents of a string literal, as `LitStr::value` gives them: a plain `"..."`
/// is its token's text without the quotes, spared a second, unescaping copy.
fn string_value(text: &syn::LitStr) -> String {
    match plain_string_contents(text.token().to_string()) {
        Some(contents) => contents,
        None => text.value(),
    }
}

/// A character literal: `sep = ','`. A string, even of one char, is "Unexpected
/// literal type \`string\`".
impl FromMeta for char {
    fn from_char(value: char) -> Result<Self> {
        Ok(value)
    }
}

/// A wrapper reads what its content reads, through every operation, so that it
/// behaves the same whether reached by `from_meta` or, as a list item, by `from_value`.
macro_rules! forward_to_content {
    ($wrapper:ident, $wrap:expr) => {
        /// What `T` reads, wrapped, and `T`'s errors unchanged.
        impl<T: FromMeta> FromMeta for $wrapper<T> {
            fn from_meta(item: &MetaNode) -> Result<Self> {
                T::from_meta(item).map($wrap)
            }

            fn from_word() -> Result<Self> {
                T::from_word().map($wrap)
            }

            fn from_list(items: &[NestedNode]) -> Result<Self> {
                T::from_list(items).map($wrap)
            }

            fn from_value(value: &Lit) -> Result<Self> {
                T::from_value(value).map($wrap)
            }

            fn from_nested(item: &NestedNode) -> Result<Self> {
                T::from_nested(item).map($wrap)
            }

            fn from_expr(expr: &Expr) -> Result<Self> {
                T::from_expr(expr).map($wrap)
            }

            fn from_string(value: &str) -> Result<Self> {
                T::from_string(value).map($wrap)
            }

            fn from_char(value: char) -> Result<Self> {
                T::from_char(value).map($wrap)
            }

            fn from_bool(value: bool) -> Result<Self> {
                T::from_bool(value).map($wrap)
            }
        }
    };
}

// An optional value is present whenever its argument is given; an absent argument
// is the caller's business, which then never calls the conversion.
forward_to_content!(Option, Some);
forward_to_content!(Box, Box::new);
forward_to_content!(Rc, Rc::new);
forward_to_content!(Arc, Arc::new);

/// `dir = "target/out"`: the text as a path, any text, the empty one included. Any
/// other expression is refused as a text refuses it, "Unexpected expression type
/// \`path\`, expected a string literal".
impl FromMeta for PathBuf {
    fn from_expr(expr: &Expr) -> Result<Self> {
        // A path reads every literal as a text does, giving the same errors.
        Ok(PathBuf::from(String::from_expr(expr)?))
    }

    fn from_string(value: &str) -> Result<Self> {
        Ok(PathBuf::from(value))
    }
}

#[cfg(test)]
mod tests {
    use super::string_value;
    use crate::syntax::{MetaNode, NestedNode};
    use crate::FromMeta;

    // The shortcut for plain strings against syn's unescaping, on the strings it
    // takes and on those it hands back: from a `syn::LitStr`, and as the value of a
    // meta item read straight from tokens or by the parser.
    #[test]
    fn string_values_are_the_unescaped_contents() {
        for source in [
            r#""""#,
            r#""abc""#,
            r#""é and ü""#,
            r#""a\"b""#,
            r#""tab\tnew\nline""#,
            r#""\u{1F600}""#,
            r##"r#"raw "quoted""#"##,
            r#""x"suffix"#,
            "\"line\r\nbreak\"",
        ] {
            let lit: syn::LitStr = syn::parse_str(source).unwrap();
            assert_eq!(string_value(&lit), lit.value(), "{source}");
            let item = format!("a = {source}");
            let read = NestedNode::parse_meta_list(item.parse().unwrap()).unwrap();
            let [NestedNode::Meta(read)] = &read[..] else {
                panic!("{item}")
            };
            let parsed: MetaNode = syn::parse_str(&item).unwrap();
            for meta in [read, &parsed] {
                assert_eq!(String::from_meta(meta).unwrap(), lit.value(), "{item}");
            }
        }
    }
}
