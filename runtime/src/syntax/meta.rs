//! Meta items of attribute arguments, `MetaNode` and `NestedNode`: their parsing from
//! `syn` attribute tokens, expressions included, and their printing back to tokens.

use core::fmt;

use proc_macro2::{Delimiter, Group, Spacing, TokenStream, TokenTree};
use quote::ToTokens;
use syn::ext::IdentExt;
use syn::parse::discouraged::Speculative;
use syn::parse::{Parse, ParseStream, Parser};
use syn::punctuated::Punctuated;
use syn::{token, Expr, Lit, Token};

use super::MetaLit;
use crate::{Error, Result};

/// One attribute argument: a word `a::b`, a list `a(b, "c", d = 1)`, a name-value
/// `a = "x"` whose value is one literal, or a name-value `a = b + 1` whose value is
/// any other expression.
///
/// A path segment may be any identifier, keywords included (`crate = "x"`); paths carry
/// no generic arguments. The value after `=` is read as syn reads an attribute's
/// value, up to the comma that ends the item. A literal, a negative number such as
/// `-1` and a literal in the invisible group a `macro_rules!` fragment leaves are
/// [`NameValue`](Self::NameValue); anything else, `timeout = 5 * 60`, `mode = fast`,
/// `items = [1, 2]` or `f = (1)`, is [`NameExpr`](Self::NameExpr). An array is read
/// whatever `syn`'s features: without "full", as `syn::Expr::Verbatim` of its tokens.
///
/// Printing gives back the tokens it was parsed from (the commas of a list are new
/// tokens), so [`Error::with_span`](crate::Error::with_span) on a meta item underlines
/// it from its first token to its last: `a::b = "x"` from `a` to `"x"`, `n = -1`
/// from `n` to `1`.
///
/// The four forms are the whole meta model, so a `match` covers them exhaustively.
/// It parses with `syn::parse2` and friends, and from an attribute with
/// [`from_attribute`](Self::from_attribute).
#[derive(Clone)]
pub enum MetaNode {
    /// A word: a bare path, as in `skip`.
    Path(syn::Path),
    /// A path with nested items in parentheses, as in `bound(...)`.
    List(MetaList),
    /// A path, `=` and one literal, as in `rename = "x"`.
    NameValue {
        /// The keyword.
        path: syn::Path,
        /// The `=` between keyword and literal.
        eq_token: Token![=],
        /// The value.
        lit: MetaLit,
    },
    /// A path, `=` and an expression that is not one literal, as in `timeout = 5 * 60`
    /// or `mode = fast`.
    NameExpr {
        /// The keyword.
        path: syn::Path,
        /// The `=` between keyword and expression.
        eq_token: Token![=],
        /// The value.
        expr: syn::Expr,
    },
}

/// The list form of a meta item: `path(nested, ...)`.
#[derive(Clone)]
pub struct MetaList {
    /// The keyword before the parentheses.
    pub path: syn::Path,
    /// The parentheses.
    pub paren_token: token::Paren,
    /// The items inside the parentheses, in source order; empty for `path()`.
    pub nested: Vec<NestedNode>,
}

/// One item of a meta list: a meta item, a literal, or any other expression.
///
/// An identifier starts a meta item, except `true` or `false` standing alone, which is
/// a literal (`true = 1` names a keyword `true`). An item is read as a meta item or a
/// literal where it can be, up to the comma that ends it; when more follows, as in
/// `a + 1` or `"x".len()`, the item is read again from its start as an expression, as
/// is an item that starts with neither an identifier nor a literal (`-a`, `&x`,
/// `(a, b)`, `[1, 2]`). `-1` stays a literal, and `Vec::new()` a meta list whose
/// items are read as items too.
#[derive(Clone)]
pub enum NestedNode {
    /// A word, list or name-value.
    Meta(MetaNode),
    /// A literal, as the `"s"` of `c("s")` or the `-1` of `x(-1)`.
    Lit(MetaLit),
    /// An expression that is neither, as the `1 + 2` of `default(1 + 2)`.
    Expr(syn::Expr),
}

impl MetaNode {
    /// The keyword: the path of the word, of the list or of the name-value.
    pub fn path(&self) -> &syn::Path {
        match self {
            MetaNode::Path(path) => path,
            MetaNode::List(list) => &list.path,
            MetaNode::NameValue { path, .. } => path,
            MetaNode::NameExpr { path, .. } => path,
        }
    }

    /// The arguments of an attribute as one meta item: `#[a]` is a word, `#[a(...)]`
    /// a list, `#[a = lit]` a name-value with a literal (`#[a = -1]` included) and
    /// `#[a = b]` or `#[a = 1 + 2]` one with an expression.
    ///
    /// # Errors
    ///
    /// Each is a [`Custom`](crate::error::ErrorKind::Custom) error with the parser's
    /// message, spanned at what is wrong:
    ///
    /// - brackets or braces around the arguments, `#[a[b]]`: "expected parentheses",
    ///   at the whole `a[b]`;
    /// - items of a list that do not parse: as in
    ///   [`parse_meta_list`](NestedNode::parse_meta_list).
    ///
    /// ```
    /// use quorbet::syntax::MetaNode;
    ///
    /// let attr: syn::Attribute = syn::parse_quote!(#[retry(attempts = 3)]);
    /// let meta = MetaNode::from_attribute(&attr)?;
    /// assert!(matches!(meta, MetaNode::List(list) if list.nested.len() == 1));
    ///
    /// let attr: syn::Attribute = syn::parse_quote!(#[retry = attempts]);
    /// assert!(matches!(MetaNode::from_attribute(&attr)?, MetaNode::NameExpr { .. }));
    /// let attr: syn::Attribute = syn::parse_quote!(#[retry = -1]);
    /// assert!(matches!(MetaNode::from_attribute(&attr)?, MetaNode::NameValue { .. }));
    /// # Ok::<(), quorbet::Error>(())
    /// ```
    pub fn from_attribute(attr: &syn::Attribute) -> Result<Self> {
        match &attr.meta {
            syn::Meta::Path(path) => Ok(MetaNode::Path(path.clone())),
            syn::Meta::List(list) => {
                let syn::MacroDelimiter::Paren(paren_token) = list.delimiter else {
                    return Err(Error::custom("expected parentheses").spanned_at(list));
                };
                Ok(MetaNode::List(MetaList {
                    path: list.path.clone(),
                    paren_token,
                    nested: NestedNode::parse_meta_list(list.tokens.clone())?,
                }))
            }
            syn::Meta::NameValue(nv) => Ok(match value_literal(&nv.value) {
                Some(lit) => MetaNode::NameValue {
                    path: nv.path.clone(),
                    eq_token: nv.eq_token,
                    lit,
                },
                None => MetaNode::NameExpr {
                    path: nv.path.clone(),
                    eq_token: nv.eq_token,
                    expr: nv.value.clone(),
                },
            }),
        }
    }
}

/// The literal of an attribute's `= value`, if it is one. syn reads a lone literal,
/// `-1` included, as a literal expression, one token whose `-` and number can no
/// longer be told apart; anything else is read back from its tokens, which sees
/// through the invisible group a `$v:literal` fragment leaves.
fn value_literal(value: &syn::Expr) -> Option<MetaLit> {
    if let syn::Expr::Lit(syn::ExprLit { attrs, lit }) = value {
        if attrs.is_empty() {
            return Some(MetaLit::from(lit.clone()));
        }
    }
    parse_whole(value.to_token_stream())
}

/// The one parser type the runtime hands to syn: a closure that stores what it reads
/// in a variable of its caller. syn compiles its parse entry points once per parser
/// type, so parsing every node type and list through this one compiles them once.
pub(crate) type ParseFn<'a> = &'a mut dyn FnMut(ParseStream) -> syn::Result<()>;

/// `tokens` parsed as exactly one `T`, as `syn::parse2::<T>` reads them, through the
/// one parser type.
pub(crate) fn parse_whole<T: Parse>(tokens: TokenStream) -> Option<T> {
    let mut node = None;
    let parse: ParseFn = &mut |input| match input.parse() {
        Ok(parsed) => {
            node = Some(parsed);
            Ok(())
        }
        Err(error) => Err(error),
    };
    if parse.parse2(tokens).is_ok() {
        node
    } else {
        None
    }
}

impl NestedNode {
    /// The comma-separated items of a meta list's contents, a trailing comma allowed:
    /// the arguments an attribute macro receives, as in `#[my_macro(a, b = 1)]`.
    /// Empty tokens give an empty list.
    ///
    /// Each item is a word, a list or a name-value (see [`MetaNode`]), a literal on
    /// its own, or an expression (see [`NestedNode`]).
    ///
    /// # Errors
    ///
    /// The first item that reads neither as a meta item or literal nor as an
    /// expression ends the list with a [`Custom`](crate::error::ErrorKind::Custom)
    /// error carrying the parser's message, spanned at the offending token:
    /// "expected `,`" between two items with no comma (`a b`), "expected identifier
    /// or literal" where an item should start (`,`), "expected literal" after `=`
    /// (`a = ,`), and "unexpected end of input, expected literal" when the tokens end
    /// after a `=`, spanned at the call site.
    ///
    /// ```
    /// use quorbet::syntax::NestedNode;
    ///
    /// // The `args` of `#[proc_macro_attribute] fn my_macro(args, item)`, as a
    /// // `proc_macro2::TokenStream`:
    /// let args = quote::quote!(a, b = 1, c(d), e = f, 1 + 2,);
    /// let items = NestedNode::parse_meta_list(args)?;
    /// assert_eq!(items.len(), 5);
    /// assert!(matches!(items[4], NestedNode::Expr(_)));
    /// assert!(NestedNode::parse_meta_list(quote::quote!())?.is_empty());
    /// let error = NestedNode::parse_meta_list(quote::quote!(a b)).unwrap_err();
    /// assert_eq!(error.to_string(), "expected `,`");
    /// # Ok::<(), quorbet::Error>(())
    /// ```
    pub fn parse_meta_list(tokens: TokenStream) -> Result<Vec<NestedNode>> {
        if let Some(nested) = read_nested_list(tokens.clone()) {
            return Ok(nested);
        }
        let mut nested = Vec::new();
        let parse: ParseFn = &mut |input| parse_nested_list(input, &mut nested);
        parse.parse2(tokens)?;
        Ok(nested)
    }
}

/// The items of a meta list, as `Punctuated::parse_terminated` reads them, straight
/// into `nested`.
pub(crate) fn parse_nested_list(
    input: ParseStream,
    nested: &mut Vec<NestedNode>,
) -> syn::Result<()> {
    while !input.is_empty() {
        nested.push(input.parse()?);
        if input.is_empty() {
            break;
        }
        input.parse::<Token![,]>()?;
    }
    Ok(())
}

/// The items of a meta list read straight from its token trees, without building a
/// syn parse buffer: the common lists of one-identifier keywords, words, nested lists,
/// literals and one-identifier values (`mode = fast`). `None` for anything else,
/// errors included, which the caller then reads with [`parse_nested_list`]: that
/// parser decides every case this one leaves to it, so both give the same items for
/// every input this one reads.
pub(crate) fn read_nested_list(tokens: TokenStream) -> Option<Vec<NestedNode>> {
    let mut trees = tokens.into_iter().peekable();
    let mut nested = Vec::new();
    while let Some(tree) = trees.next() {
        nested.push(read_nested(tree, &mut trees)?);
        match trees.next() {
            None => break,
            Some(TokenTree::Punct(comma)) if comma.as_char() == ',' => {}
            Some(_) => return None,
        }
    }
    Some(nested)
}

type Trees = core::iter::Peekable<proc_macro2::token_stream::IntoIter>;

/// The stream of `group`, which lets go of it first, so that iterating the stream
/// copies the trees only when someone else, such as the attribute, still holds them.
fn stream_of(group: Group) -> TokenStream {
    group.stream()
}

/// One item starting at `first`, as `NestedNode::parse` reads it.
fn read_nested(first: TokenTree, rest: &mut Trees) -> Option<NestedNode> {
    match first {
        TokenTree::Ident(ident) => {
            let eq_follows = matches!(rest.peek(), Some(TokenTree::Punct(p)) if p.as_char() == '=');
            if (ident == "true" || ident == "false") && !eq_follows {
                let value = ident == "true";
                let lit = Lit::Bool(syn::LitBool::new(value, ident.span()));
                return Some(NestedNode::Lit(MetaLit::from(lit)));
            }
            Some(NestedNode::Meta(read_meta(ident, rest)?))
        }
        // One literal token, as the parser reads it; a `-` and a number, two tokens,
        // are left to the parser.
        TokenTree::Literal(literal) => Some(NestedNode::Lit(MetaLit::from_token(literal))),
        _ => None,
    }
}

/// A meta item whose path is the one identifier `ident`: a word, a list, a name-value
/// with a literal that is one token or `true`/`false`, or one with an identifier that
/// is no keyword.
fn read_meta(ident: syn::Ident, rest: &mut Trees) -> Option<MetaNode> {
    let path = syn::Path::from(ident);
    match rest.peek() {
        None => return Some(MetaNode::Path(path)),
        Some(TokenTree::Punct(p)) if p.as_char() == ',' => return Some(MetaNode::Path(path)),
        _ => {}
    }
    match rest.next()? {
        TokenTree::Group(group) if group.delimiter() == Delimiter::Parenthesis => {
            let paren_token = token::Paren {
                span: group.delim_span(),
            };
            let stream = stream_of(group);
            Some(MetaNode::List(MetaList {
                path,
                paren_token,
                nested: read_nested_list(stream)?,
            }))
        }
        // A joint `=` may start `==` or `=>`, which the parser reads otherwise.
        TokenTree::Punct(eq) if eq.as_char() == '=' && eq.spacing() == Spacing::Alone => {
            let eq_token = Token![=](eq.span());
            let lit = match rest.next()? {
                TokenTree::Literal(literal) => MetaLit::from_token(literal),
                TokenTree::Ident(ident) if ident == "true" || ident == "false" => {
                    let value = ident == "true";
                    MetaLit::from(Lit::Bool(syn::LitBool::new(value, ident.span())))
                }
                // A word value, `mode = fast`: the path expression the parser reads,
                // where no `::`, call or operator follows (the caller sees to that).
                TokenTree::Ident(ident) if !is_keyword(&ident) => {
                    let expr = syn::Expr::Path(syn::ExprPath {
                        attrs: Vec::new(),
                        qself: None,
                        path: syn::Path::from(ident),
                    });
                    return Some(MetaNode::NameExpr {
                        path,
                        eq_token,
                        expr,
                    });
                }
                _ => return None,
            };
            Some(MetaNode::NameValue {
                path,
                eq_token,
                lit,
            })
        }
        _ => None,
    }
}

/// Whether an identifier is a keyword, which an expression reads otherwise than a
/// path, or `_`: those values are left to the parser. `true` and `false` are read
/// before.
fn is_keyword(ident: &proc_macro2::Ident) -> bool {
    // A table, not a `match` of strings, which compiles to a comparison per word.
    const KEYWORDS: &[&str] = &[
        "_", "abstract", "as", "async", "await", "become", "box", "break", "const",
        "continue", "crate", "do", "dyn", "else", "enum", "extern", "final", "fn", "for",
        "gen", "if", "impl", "in", "let", "loop", "macro", "match", "mod", "move", "mut",
        "override", "priv", "pub", "ref", "return", "safe", "self", "Self", "static",
        "struct", "super", "trait", "try", "type", "typeof", "union", "unsafe", "unsized",
        "use", "virtual", "where", "while", "yield",
    ];
    KEYWORDS.contains(&ident.to_string().as_str())
}

/// Any identifier may be a segment, keywords included; no generic arguments.
fn parse_meta_path(input: ParseStream) -> syn::Result<syn::Path> {
    let leading_colon = if input.peek(Token![::]) {
        Some(input.parse()?)
    } else {
        None
    };
    let mut segments = Punctuated::new();
    loop {
        segments.push_value(syn::PathSegment::from(syn::Ident::parse_any(input)?));
        if !input.peek(Token![::]) {
            return Ok(syn::Path {
                leading_colon,
                segments,
            });
        }
        segments.push_punct(input.parse()?);
    }
}

impl Parse for MetaNode {
    fn parse(input: ParseStream) -> syn::Result<Self> {
        let path = parse_meta_path(input)?;
        if input.peek(token::Paren) {
            let content;
            let paren_token = syn::parenthesized!(content in input);
            let mut nested = Vec::new();
            parse_nested_list(&content, &mut nested)?;
            Ok(MetaNode::List(MetaList {
                path,
                paren_token,
                nested,
            }))
        } else if input.peek(Token![=]) && !input.peek(Token![==]) && !input.peek(Token![=>]) {
            let eq_token = input.parse()?;
            let mut lit = None;
            let expr = read_or_expr(input, &mut |input| {
                lit = Some(input.parse()?);
                Ok(())
            })?;
            Ok(match expr {
                Some(expr) => MetaNode::NameExpr {
                    path,
                    eq_token,
                    expr,
                },
                None => MetaNode::NameValue {
                    path,
                    eq_token,
                    lit: lit.expect("the literal read"),
                },
            })
        } else {
            Ok(MetaNode::Path(path))
        }
    }
}

impl Parse for NestedNode {
    /// A meta item or a literal that ends the item, or else an expression that does;
    /// when neither reads, the meta item's or literal's reading decides, so a syntax
    /// error keeps its message and place.
    fn parse(input: ParseStream) -> syn::Result<Self> {
        let mut item = None;
        let expr = read_or_expr(input, &mut |input| {
            item = Some(parse_meta_or_lit(input)?);
            Ok(())
        })?;
        Ok(match expr {
            Some(expr) => NestedNode::Expr(expr),
            None => item.expect("the item read"),
        })
    }
}

/// Reads with `read` where that ends the item, and gives `None`; or else an
/// expression that ends it. When neither does, `read` decides: its error, or what it
/// read, which leaves the caller's list to report the token after it.
///
/// An assignment is no expression here: syn reads one only with its "full" feature,
/// and `max-depth = 2` or `a.b = 1` is a keyword that is not a path, whatever the
/// features of the build.
///
/// One body, not generic, for the value after `=` and for a list item: `read` stores
/// what it reads in a variable of its caller.
fn read_or_expr(input: ParseStream, read: ParseFn) -> syn::Result<Option<syn::Expr>> {
    let ahead = input.fork();
    let result = read(&ahead);
    if result.is_ok() && ends_item(&ahead) {
        input.advance_to(&ahead);
        return Ok(None);
    }
    let expr_ahead = input.fork();
    if let Ok(expr) = parse_expr(&expr_ahead) {
        if ends_item(&expr_ahead) && !matches!(expr, syn::Expr::Assign(_)) {
            input.advance_to(&expr_ahead);
            return Ok(Some(expr));
        }
    }
    result?;
    input.advance_to(&ahead);
    Ok(None)
}

/// A meta item or a literal.
fn parse_meta_or_lit(input: ParseStream) -> syn::Result<NestedNode> {
    // An identifier is a meta item's path, except `true` or `false` standing
    // alone, which is a literal (`true = 1` names a keyword `true`). Looking at
    // the identifier first spares most items syn's literal peeks, which try a
    // whole literal parse.
    if let Some((ident, rest)) = input.cursor().ident() {
        let followed_by_eq = matches!(rest.punct(), Some((p, _)) if p.as_char() == '=');
        if (ident != "true" && ident != "false") || followed_by_eq {
            return Ok(NestedNode::Meta(input.parse()?));
        }
        return Ok(NestedNode::Lit(input.parse()?));
    }
    if input.peek(Lit) {
        Ok(NestedNode::Lit(input.parse()?))
    } else if input.peek(syn::Ident::peek_any) || input.peek(Token![::]) {
        Ok(NestedNode::Meta(input.parse()?))
    } else {
        Err(input.error("expected identifier or literal"))
    }
}

impl ToTokens for MetaNode {
    fn to_tokens(&self, tokens: &mut TokenStream) {
        match self {
            MetaNode::Path(path) => path.to_tokens(tokens),
            MetaNode::List(list) => list.to_tokens(tokens),
            MetaNode::NameValue {
                path,
                eq_token,
                lit,
            } => {
                path.to_tokens(tokens);
                eq_token.to_tokens(tokens);
                lit.to_tokens(tokens);
            }
            MetaNode::NameExpr {
                path,
                eq_token,
                expr,
            } => {
                path.to_tokens(tokens);
                eq_token.to_tokens(tokens);
                expr.to_tokens(tokens);
            }
        }
    }
}

impl ToTokens for MetaList {
    fn to_tokens(&self, tokens: &mut TokenStream) {
        self.path.to_tokens(tokens);
        self.paren_token.surround(tokens, |inner| {
            let mut comma = false;
            for nested in &self.nested {
                if comma {
                    <Token![,]>::default().to_tokens(inner);
                }
                nested.to_tokens(inner);
                comma = true;
            }
        });
    }
}

impl ToTokens for NestedNode {
    fn to_tokens(&self, tokens: &mut TokenStream) {
        match self {
            NestedNode::Meta(meta) => meta.to_tokens(tokens),
            NestedNode::Lit(lit) => lit.to_tokens(tokens),
            NestedNode::Expr(expr) => expr.to_tokens(tokens),
        }
    }
}

// syn's nodes have no `Debug` without its "extra-traits" feature, so these show
// the node's kind and its tokens.

/// The debug form of every meta node and literal, in one body: its form, then its
/// tokens in backquotes inside parentheses.
pub(crate) fn debug_tokens(
    f: &mut fmt::Formatter<'_>,
    form: &str,
    node: &dyn ToTokens,
) -> fmt::Result {
    write!(f, "{form}(`{}`)", node.to_token_stream())
}

impl fmt::Debug for MetaNode {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let form = match self {
            MetaNode::Path(_) => "MetaNode::Path",
            MetaNode::List(_) => "MetaNode::List",
            MetaNode::NameValue { .. } => "MetaNode::NameValue",
            MetaNode::NameExpr { .. } => "MetaNode::NameExpr",
        };
        debug_tokens(f, form, self)
    }
}

impl fmt::Debug for MetaList {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        debug_tokens(f, "MetaList", self)
    }
}

impl fmt::Debug for NestedNode {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            NestedNode::Meta(meta) => write!(f, "NestedNode::Meta({meta:?})"),
            NestedNode::Lit(lit) => debug_tokens(f, "NestedNode::Lit", lit),
            NestedNode::Expr(expr) => debug_tokens(f, "NestedNode::Expr", expr),
        }
    }
}

// Expressions of meta items: the value after `=` and the items that are neither meta
// items nor literals, as syn reads them, and arrays, which syn reads only with its
// "full" feature, read without it too.

/// One expression, as syn reads an `Expr`: it stops before a `,` at the top level.
///
/// Where syn refuses and the tokens are one bracket group that ends the item, as syn
/// without "full" refuses every array, the group is read as an array whose elements
/// are expressions themselves (arrays included): it becomes an `Expr::Verbatim` of
/// the group, whose elements [`array_elements`] reads. Otherwise syn's error stands.
pub(crate) fn parse_expr(input: ParseStream) -> syn::Result<Expr> {
    let ahead = input.fork();
    match ahead.parse::<Expr>() {
        Ok(expr) => {
            input.advance_to(&ahead);
            Ok(expr)
        }
        Err(error) => match bracket_array(input) {
            Some(expr) => Ok(expr),
            None => Err(error),
        },
    }
}

/// The bracket group at the cursor as an `Expr::Verbatim` array, when the group ends
/// the item and its elements read as expressions.
fn bracket_array(input: ParseStream) -> Option<Expr> {
    let (content, _, rest) = input.cursor().group(Delimiter::Bracket)?;
    let ends = rest.eof() || matches!(rest.punct(), Some((p, _)) if p.as_char() == ',');
    if !ends || elements(content.token_stream()).is_none() {
        return None;
    }
    let group: TokenTree = input.parse().ok()?;
    Some(Expr::Verbatim(TokenStream::from(group)))
}

/// Whether the next tokens end a list item: a `,` or nothing.
pub(crate) fn ends_item(input: ParseStream) -> bool {
    input.is_empty() || input.peek(Token![,])
}

/// The elements of an array expression, `[a, b]` (also in invisible groups), each
/// read by [`parse_expr`] with its tokens and spans: `syn::Expr::Array` where syn has
/// "full", the `Expr::Verbatim` of [`parse_expr`] where it has not. `None` for any
/// other expression.
///
/// The array's tokens are read again rather than its syn node, whose fields exist only
/// with "full", which this crate does not enable and cannot test for.
pub(crate) fn array_elements(expr: &Expr) -> Option<Vec<Expr>> {
    let expr = without_groups(expr);
    if !matches!(expr, Expr::Array(_) | Expr::Verbatim(_)) {
        return None;
    }
    let group = bracket_group(expr.to_token_stream())?;
    elements(group)
}

/// The stream of `tokens` when they are one bracket group.
fn bracket_group(tokens: TokenStream) -> Option<TokenStream> {
    match lone_group(tokens) {
        Some(group) if group.delimiter() == Delimiter::Bracket => Some(group.stream()),
        _ => None,
    }
}

/// The group `tokens` are, when they are one group.
pub(crate) fn lone_group(tokens: TokenStream) -> Option<Group> {
    let mut trees = tokens.into_iter();
    match (trees.next(), trees.next()) {
        (Some(TokenTree::Group(group)), None) => Some(group),
        _ => None,
    }
}

/// The comma-separated expressions of an array's contents, a trailing comma allowed.
fn elements(tokens: TokenStream) -> Option<Vec<Expr>> {
    let mut elements = Vec::new();
    let parse: ParseFn = &mut |input| {
        while !input.is_empty() {
            elements.push(parse_expr(input)?);
            if input.is_empty() {
                break;
            }
            input.parse::<Token![,]>()?;
        }
        Ok(())
    };
    parse.parse2(tokens).ok()?;
    Some(elements)
}

/// `tokens` read as exactly one expression by [`parse_expr`].
pub(crate) fn parse_expr_tokens(tokens: TokenStream) -> syn::Result<Expr> {
    let mut expr = None;
    let parse: ParseFn = &mut |input| {
        expr = Some(parse_expr(input)?);
        Ok(())
    };
    parse.parse2(tokens)?;
    Ok(expr.expect("a parsed expression"))
}

/// The expression inside the invisible groups that `macro_rules!` fragments leave.
pub(crate) fn without_groups(mut expr: &Expr) -> &Expr {
    while let Expr::Group(group) = expr {
        expr = &group.expr;
    }
    expr
}

#[cfg(test)]
mod tests {
    use proc_macro2::{Delimiter, Group, Literal, TokenStream, TokenTree};
    use syn::parse::{ParseStream, Parser};
    use syn::Lit;

    use quote::ToTokens;

    use super::{
        array_elements, bracket_array, parse_expr_tokens, parse_nested_list, read_nested_list,
        MetaNode, NestedNode, ParseFn,
    };
    use crate::FromMeta;

    // A literal read lazily from its token stays unwind-safe, and so do the nodes
    // that hold it: `catch_unwind` over a borrowed meta item keeps compiling.
    #[test]
    fn meta_items_are_unwind_safe() {
        fn unwind_safe<T: std::panic::RefUnwindSafe + std::panic::UnwindSafe>() {}
        unwind_safe::<super::MetaLit>();
        unwind_safe::<MetaNode>();
        unwind_safe::<NestedNode>();
        unwind_safe::<&NestedNode>();
    }

    /// The kind of every node and literal with its tokens: what the two readers of a
    /// list must agree on.
    fn shape(item: &NestedNode) -> String {
        let lit = |lit: &super::MetaLit| {
            let kind = match lit.lit() {
                Lit::Str(_) => "str",
                Lit::Int(_) => "int",
                Lit::Float(_) => "float",
                Lit::Bool(_) => "bool",
                Lit::Char(_) => "char",
                _ => "other",
            };
            format!("{kind} {lit:?} negative={}", lit.is_negative())
        };
        match item {
            NestedNode::Lit(value) => format!("lit({})", lit(value)),
            NestedNode::Meta(MetaNode::Path(_)) => format!("word({item:?})"),
            NestedNode::Meta(MetaNode::NameValue { lit: value, .. }) => {
                format!("name-value({item:?}, {})", lit(value))
            }
            NestedNode::Meta(MetaNode::NameExpr {
                expr: syn::Expr::Path(path),
                ..
            }) if path.attrs.is_empty() && path.qself.is_none() => format!("path {item:?}"),
            NestedNode::Meta(MetaNode::NameExpr { .. }) | NestedNode::Expr(_) => {
                format!("{item:?}")
            }
            NestedNode::Meta(MetaNode::List(list)) => {
                let inner: Vec<String> = list.nested.iter().map(shape).collect();
                format!("list({item:?}, [{}])", inner.join(", "))
            }
        }
    }

    fn shapes(items: &[NestedNode]) -> Vec<String> {
        items.iter().map(shape).collect()
    }

    // The direct reader gives the parser's items wherever it reads a list, and leaves
    // to the parser every list it is not sure of, errors included.
    #[test]
    fn direct_reading_agrees_with_the_parser() {
        let cases = [
            // (list, read directly)
            ("", true),
            ("a", true),
            ("a,", true),
            ("a, b = \"x\", c(d, e = 1), \"s\", 3, true, false", true),
            ("r#type = 1, crate = \"c\", self, _", true),
            ("true = 1, false = false, x = true", true),
            ("a(), b(c(d(e = 'x'))), f = 1.5, g = b\"y\", h = 3u8", true),
            ("m = fast, h = on_event, t = r#type, n = None", true),
            ("a(m = fast), b = c", true),
            ("a = self", false),
            ("a = type", false),
            ("a = _", false),
            ("a = union", false),
            ("a = b c", false),
            ("a = b::c", false),
            ("a = b + 1", false),
            ("a = b(1)", false),
            ("a = b.c", false),
            ("a = b!(x)", false),
            ("a = b { c: 1 }", false),
            ("a = -1", false),
            ("-1", false),
            ("a::b = 1", false),
            ("::a", false),
            ("a == 1", false),
            ("a => 1", false),
            ("a = b", true),
            ("a b", false),
            ("a,,", false),
            ("a[b]", false),
            ("a{b}", false),
            ("a = ", false),
            (",", false),
            ("a(b c)", false),
            ("a(b = -2)", false),
        ];
        for (source, direct) in cases {
            let tokens: TokenStream = source.parse().unwrap();
            let read = read_nested_list(tokens.clone());
            assert_eq!(read.is_some(), direct, "{source:?}");
            if let Some(read) = read {
                let mut parsed = Vec::new();
                let parse = |input: ParseStream| parse_nested_list(input, &mut parsed);
                parse.parse2(tokens).unwrap();
                assert_eq!(shapes(&read), shapes(&parsed), "{source:?}");
            }
        }
    }

    // Items that do not end where their meta item or literal ends are read again as
    // expressions, as are items that start with neither; the rest keep their form.
    #[test]
    fn expression_items_and_values() {
        let cases = [
            ("1 + 2", vec!["NestedNode::Expr(`1 + 2`)"]),
            ("a + 1, 2", vec!["NestedNode::Expr(`a + 1`)", "lit(int MetaLit(`2`) negative=false)"]),
            ("-a, &x, (a, b)", vec!["NestedNode::Expr(`- a`)", "NestedNode::Expr(`& x`)", "NestedNode::Expr(`(a , b)`)"]),
            ("[1, 2]", vec!["NestedNode::Expr(`[1 , 2]`)"]),
            ("a.b, f(1) + 2", vec!["NestedNode::Expr(`a . b`)", "NestedNode::Expr(`f (1) + 2`)"]),
            ("\"x\".len()", vec!["NestedNode::Expr(`\"x\" . len ()`)"]),
            ("true && a", vec!["NestedNode::Expr(`true && a`)"]),
            ("a == 1", vec!["NestedNode::Expr(`a == 1`)"]),
            ("-1", vec!["lit(int MetaLit(`- 1`) negative=true)"]),
            ("Vec::new()", vec!["list(NestedNode::Meta(MetaNode::List(`Vec :: new ()`)), [])"]),
            (
                "Some(Default::default())",
                vec!["list(NestedNode::Meta(MetaNode::List(`Some (Default :: default ())`)), [list(NestedNode::Meta(MetaNode::List(`Default :: default ()`)), [])])"],
            ),
            ("f(a + 1)", vec!["list(NestedNode::Meta(MetaNode::List(`f (a + 1)`)), [NestedNode::Expr(`a + 1`)])"]),
            ("t = 5 * 60", vec!["NestedNode::Meta(MetaNode::NameExpr(`t = 5 * 60`))"]),
            ("m = fast, n = -1", vec!["path NestedNode::Meta(MetaNode::NameExpr(`m = fast`))", "name-value(NestedNode::Meta(MetaNode::NameValue(`n = - 1`)), int MetaLit(`- 1`) negative=true)"]),
            ("i = [1, [2, 3]], j = 1", vec!["NestedNode::Meta(MetaNode::NameExpr(`i = [1 , [2 , 3]]`))", "name-value(NestedNode::Meta(MetaNode::NameValue(`j = 1`)), int MetaLit(`1`) negative=false)"]),
            ("f = (1)", vec!["NestedNode::Meta(MetaNode::NameExpr(`f = (1)`))"]),
            ("n = -x", vec!["NestedNode::Meta(MetaNode::NameExpr(`n = - x`))"]),
            ("h = crate::on_event", vec!["path NestedNode::Meta(MetaNode::NameExpr(`h = crate :: on_event`))"]),
        ];
        for (source, want) in cases {
            let tokens: TokenStream = source.parse().unwrap();
            assert!(read_nested_list(tokens.clone()).is_none(), "{source}");
            let parsed = NestedNode::parse_meta_list(tokens).unwrap();
            assert_eq!(shapes(&parsed), want, "{source}");
        }
    }

    // An item that reads neither way keeps the error of its meta item or literal.
    #[test]
    fn syntax_errors_are_those_of_meta_items() {
        let cases = [
            ("a b", "expected `,`"),
            ("1 2", "expected `,`"),
            ("a,,", "expected identifier or literal"),
            ("a = ", "unexpected end of input, expected literal"),
            ("a = ,", "expected literal"),
            ("a = 1 2", "expected `,`"),
            ("a = b c", "expected literal"),
            ("f(a b) + 1", "expected `,`"),
            ("a => 1", "expected `,`"),
            ("[1, 2].len() x", "expected identifier or literal"),
            ("a = [1, 2] x", "expected literal"),
            ("max-depth = 2", "expected `,`"),
            ("a.b = 1", "expected `,`"),
        ];
        for (source, want) in cases {
            let error = NestedNode::parse_meta_list(source.parse().unwrap()).unwrap_err();
            assert_eq!(error.to_string(), want, "{source}");
        }
    }

    // A `$x:literal` fragment reaches an attribute as an invisible group, which the
    // parser sees through and the direct reader leaves to it.
    #[test]
    fn invisible_groups_go_to_the_parser() {
        let invisible = |tree: TokenTree| {
            TokenTree::Group(Group::new(Delimiter::None, TokenStream::from(tree)))
        };
        let mut tokens: TokenStream = "a =".parse().unwrap();
        tokens.extend([invisible(TokenTree::Literal(Literal::u8_unsuffixed(1)))]);
        assert!(read_nested_list(tokens.clone()).is_none());
        let parsed = NestedNode::parse_meta_list(tokens).unwrap();
        assert_eq!(shapes(&parsed), ["name-value(NestedNode::Meta(MetaNode::NameValue(`a = 1`)), int MetaLit(`1`) negative=false)"]);
    }

    fn texts(elements: &[syn::Expr]) -> Vec<String> {
        elements
            .iter()
            .map(|e| e.to_token_stream().to_string())
            .collect()
    }

    // This crate's own tests build syn without "full", where every array is the
    // fallback's; with "full" syn reads the same arrays, and the elements agree.
    #[test]
    fn arrays_are_read_with_or_without_full() {
        let cases: [(&str, &[&str]); 6] = [
            ("[1, 2, 3]", &["1", "2", "3"]),
            ("[]", &[]),
            ("[a, b::c,]", &["a", "b :: c"]),
            ("[[1, 2], [3]]", &["[1 , 2]", "[3]"]),
            ("[a + 1, f(x), -1]", &["a + 1", "f (x)", "- 1"]),
            ("[\"x\", [[]]]", &["\"x\"", "[[]]"]),
        ];
        for (source, want) in cases {
            let expr = parse_expr_tokens(source.parse().unwrap()).unwrap();
            let elements = array_elements(&expr).expect(source);
            assert_eq!(texts(&elements), want, "{source}");
        }
        let expr = parse_expr_tokens("(1, 2)".parse().unwrap()).unwrap();
        assert!(array_elements(&expr).is_none());
    }

    // The fallback takes a bracket group that ends the item and holds expressions,
    // and nothing else, whatever syn's features.
    #[test]
    fn the_fallback_reads_one_bracket_group_of_expressions() {
        let cases = [
            ("[1, 2]", true),
            ("[1, 2], x", true),
            ("[[1], [a + b]]", true),
            ("[1, 2].len()", false),
            ("[1, 2] x", false),
            ("[a b]", false),
            ("[1,, 2]", false),
            ("(1, 2)", false),
            ("x", false),
        ];
        for (source, taken) in cases {
            let mut read = None;
            let parse: ParseFn = &mut |input| {
                read = bracket_array(input);
                let _: TokenStream = input.parse()?;
                Ok(())
            };
            parse.parse2(source.parse().unwrap()).unwrap();
            assert_eq!(read.is_some(), taken, "{source}");
            if let Some(syn::Expr::Verbatim(tokens)) = read {
                let group: TokenStream = source.split(", x").next().unwrap().parse().unwrap();
                assert_eq!(tokens.to_string(), group.to_string(), "{source}");
            }
        }
    }

    // Arrays as values and elements read by their types, nested ones included.
    #[test]
    fn array_values_convert_without_full() {
        let read = |source: &str| syn::parse_str::<MetaNode>(source).unwrap();
        let nested = Vec::<Vec<u8>>::from_meta(&read("m = [[1, 2], [3]]")).unwrap();
        assert_eq!(nested, [vec![1, 2], vec![3]]);
        let error = Vec::<Vec<u8>>::from_meta(&read("m = [[1], [x]]")).unwrap_err();
        assert_eq!(
            error.to_string(),
            "Unexpected expression type `path` at [1]/[0]"
        );
        let error = u8::from_meta(&read("n = [1]")).unwrap_err();
        assert_eq!(error.to_string(), "Unexpected expression type `array`");
        let items = crate::syntax::NestedNode::parse_meta_list("x([1, 2], 3)".parse().unwrap());
        let [crate::syntax::NestedNode::Meta(MetaNode::List(list))] = &items.unwrap()[..] else {
            panic!("one list")
        };
        let error = Vec::<u8>::from_list(&list.nested).unwrap_err();
        assert_eq!(
            error.to_string(),
            "Unexpected expression type `array` at [0]"
        );
    }
}
