//! The error model: one [`Error`] type for every problem in an attribute, with its
//! locations and span, the [`Accumulator`] that gathers many of them, and their
//! emission as compile errors.

mod accumulator;
mod kind;
mod similarity;

use core::fmt;

use proc_macro2::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use quote::ToTokens;

pub use self::accumulator::Accumulator;
pub use self::kind::{ErrorKind, ErrorUnexpectedExpr, ErrorUnknownField};
use crate::util::path_to_string;

/// The result of every parsing operation: a value, or an [`Error`] holding every
/// problem found.
pub type Result<T> = core::result::Result<T, Error>;

/// How similar (Jaro-Winkler, from 0 to 1) a known name must be to an unknown one
/// for [`Error::unknown_field_with_alts`] to suggest it.
const SUGGESTION_THRESHOLD: f64 = 0.8;

/// A problem found in the input, with where it sits and where to report it.
///
/// An error has a [kind](ErrorKind) with its payload, which gives the message; a list
/// of locations that name the nesting of the problem inside an attribute, outermost
/// first; and perhaps a span. The span covers a syntax node by its first and last
/// token, so the compiler underlines the whole node on stable Rust. Every constructor
/// builds an error with no locations and no span: [`with_span`](Self::with_span) and
/// [`at`](Self::at) add them.
///
/// Its display is the message, then " at " and the locations joined by `/` when there
/// are any. One error may hold many ([`Error::multiple`], [`Accumulator`]);
/// [`write_errors`](Self::write_errors) turns it into one compile error per problem.
///
/// ```
/// use quorbet::Error;
///
/// let item: syn::LitInt = syn::parse_quote!(5);
/// let error = Error::unknown_field("tiemout").with_span(&item).at("retry");
/// assert_eq!(error.to_string(), "Unknown field: `tiemout` at retry");
/// assert!(error.has_span());
/// ```
#[derive(Debug, Clone)]
pub struct Error {
    kind: ErrorKind,
    locations: Vec<String>,
    span: Option<(Span, Span)>,
}

impl Error {
    fn new(kind: ErrorKind) -> Self {
        Error {
            kind,
            locations: Vec::new(),
            span: None,
        }
    }

    /// Builds an error of any kind, `Multiple` with any number of members included.
    #[doc(hidden)]
    pub fn __from_kind(kind: ErrorKind) -> Self {
        Error::new(kind)
    }

    /// An error of kind [`Custom`](ErrorKind::Custom) whose message is the display
    /// of `msg`, unchanged.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::custom(format_args!("`{}` needs a value", "timeout"));
    /// assert_eq!(error.to_string(), "`timeout` needs a value");
    /// ```
    pub fn custom<T: fmt::Display>(msg: T) -> Self {
        Error::custom_text(&msg)
    }

    // `custom`, `at` and `unknown_field_with_alts` hand their argument on as a trait
    // object: a crate that calls them compiles a call per argument type, not the body.
    fn custom_text(msg: &dyn fmt::Display) -> Self {
        Error::new(ErrorKind::Custom(msg.to_string()))
    }

    /// A field given twice: "Duplicate field \`name\`".
    ///
    /// ```
    /// # use quorbet::Error;
    /// assert_eq!(Error::duplicate_field("name").to_string(), "Duplicate field `name`");
    /// ```
    pub fn duplicate_field(name: &str) -> Self {
        Error::new(ErrorKind::DuplicateField(String::from(name)))
    }

    /// [`duplicate_field`](Self::duplicate_field) named by a path as
    /// [`path_to_string`] renders it, with no span.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::duplicate_field_path(&syn::parse_quote!(::a::b));
    /// assert_eq!(error.to_string(), "Duplicate field `a::b`");
    /// ```
    pub fn duplicate_field_path(path: &syn::Path) -> Self {
        Error::duplicate_field(&path_to_string(path))
    }

    /// A required field not given: "Missing field \`name\`".
    ///
    /// ```
    /// # use quorbet::Error;
    /// assert_eq!(Error::missing_field("name").to_string(), "Missing field `name`");
    /// ```
    pub fn missing_field(name: &str) -> Self {
        Error::new(ErrorKind::MissingField(String::from(name)))
    }

    /// A field nobody expects: "Unknown field: \`name\`", with no suggestion.
    ///
    /// ```
    /// # use quorbet::Error;
    /// assert_eq!(Error::unknown_field("x").to_string(), "Unknown field: `x`");
    /// ```
    pub fn unknown_field(name: &str) -> Self {
        Error::new(ErrorKind::UnknownField(ErrorUnknownField::from(name)))
    }

    /// [`unknown_field`](Self::unknown_field) named by a path as [`path_to_string`]
    /// renders it, with no span.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unknown_field_path(&syn::parse_quote!(::std::string::String));
    /// assert_eq!(error.to_string(), "Unknown field: `std::string::String`");
    /// ```
    pub fn unknown_field_path(path: &syn::Path) -> Self {
        Error::unknown_field(&path_to_string(path))
    }

    /// "Unknown field: \`name\`", followed by ". Did you mean \`known\`?" when one
    /// of the known names `alternates` is like it.
    ///
    /// The suggestion is the alternate of highest Jaro-Winkler similarity to `field`,
    /// the first one on a tie, provided the similarity exceeds 0.8; otherwise the
    /// error has no suggestion. An alternate equal to `field` is never suggested: it
    /// is the keyword of a skipped field or variant, which generated code lists too.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let known = ["attempts", "backoff"];
    /// assert_eq!(
    ///     Error::unknown_field_with_alts("atempts", &known).to_string(),
    ///     "Unknown field: `atempts`. Did you mean `attempts`?"
    /// );
    /// assert_eq!(
    ///     Error::unknown_field_with_alts("jitter", &known).to_string(),
    ///     "Unknown field: `jitter`"
    /// );
    /// assert_eq!(
    ///     Error::unknown_field_with_alts("backoff", &known).to_string(),
    ///     "Unknown field: `backoff`"
    /// );
    /// ```
    pub fn unknown_field_with_alts<T: AsRef<str>>(field: &str, alternates: &[T]) -> Self {
        let suggestion = suggestion(field, &names(alternates));
        Error::new(ErrorKind::UnknownField(ErrorUnknownField::new(
            field, suggestion,
        )))
    }

    /// A meta item of a form the receiver does not read: "Unexpected meta-item format
    /// \`format\`". The conversions name the forms `word`, `list` and `name-value`,
    /// and a literal where a meta item belongs `literal`.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unsupported_format("list");
    /// assert_eq!(error.to_string(), "Unexpected meta-item format `list`");
    /// ```
    pub fn unsupported_format(format: &str) -> Self {
        Error::new(ErrorKind::UnsupportedFormat(String::from(format)))
    }

    /// A literal of a kind the receiver does not read: "Unexpected literal type
    /// \`ty\`".
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unexpected_type("string");
    /// assert_eq!(error.to_string(), "Unexpected literal type `string`");
    /// ```
    pub fn unexpected_type(ty: &str) -> Self {
        Error::new(ErrorKind::UnexpectedType(String::from(ty)))
    }

    /// [`unexpected_type`](Self::unexpected_type) named after the literal's kind,
    /// spanned at the literal: `string`, `byte string`, `byte`, `char`, `int`,
    /// `float`, `bool`, or `verbatim` for any other kind.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unexpected_lit_type(&syn::parse_quote!(b"x"));
    /// assert_eq!(error.to_string(), "Unexpected literal type `byte string`");
    /// assert!(error.has_span());
    /// ```
    pub fn unexpected_lit_type(lit: &syn::Lit) -> Self {
        Error::unexpected_type(lit_kind_name(lit)).spanned_at(lit)
    }

    /// A literal of the right kind whose value is not accepted: "Unknown literal
    /// value \`value\`".
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unknown_value("sometimes");
    /// assert_eq!(error.to_string(), "Unknown literal value `sometimes`");
    /// ```
    pub fn unknown_value(value: &str) -> Self {
        Error::new(ErrorKind::UnknownValue(String::from(value)))
    }

    /// "Unknown literal value \`value\`", followed by ". Did you mean \`known\`?"
    /// when one of the accepted values `alternates` is like it, by the rule of
    /// [`unknown_field_with_alts`](Self::unknown_field_with_alts). Derived enums
    /// report an unknown variant name with it.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let modes = ["fast", "thorough"];
    /// assert_eq!(
    ///     Error::unknown_value_with_alts("fsat", &modes).to_string(),
    ///     "Unknown literal value `fsat`. Did you mean `fast`?"
    /// );
    /// assert_eq!(
    ///     Error::unknown_value_with_alts("slow", &modes).to_string(),
    ///     "Unknown literal value `slow`"
    /// );
    /// ```
    pub fn unknown_value_with_alts<T: AsRef<str>>(value: &str, alternates: &[T]) -> Self {
        match suggestion(value, &names(alternates)) {
            Some(suggestion) => Error::new(ErrorKind::UnknownValueSuggestion {
                value: String::from(value),
                suggestion,
            }),
            None => Error::unknown_value(value),
        }
    }

    /// An expression of a kind the receiver does not read: "Unexpected expression
    /// type \`kind\`", spanned at the whole expression. The kind is `path`,
    /// `binary`, `unary`, `call`, `method call`, `field`, `index`, `cast`,
    /// `reference`, `tuple`, `struct`, `macro`, `array`, `block`, `paren`, and with
    /// `syn`'s "full" also `closure`, `range` and the others by their `syn` names
    /// (`if`, `for loop`, ...); an expression in an invisible group is named by what
    /// the group holds.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unexpected_expr_type(&syn::parse_quote!(a.b()));
    /// assert_eq!(error.to_string(), "Unexpected expression type `method call`");
    /// assert!(error.has_span());
    /// ```
    pub fn unexpected_expr_type(expr: &syn::Expr) -> Self {
        Error::unexpected_expr(expr, None)
    }

    /// [`unexpected_expr_type`](Self::unexpected_expr_type), saying what the receiver
    /// expects instead: "Unexpected expression type \`path\`, expected a string
    /// literal".
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unexpected_expr_type_expecting(&syn::parse_quote!(hello), "a string literal");
    /// assert_eq!(error.to_string(), "Unexpected expression type `path`, expected a string literal");
    /// ```
    pub fn unexpected_expr_type_expecting(expr: &syn::Expr, expected: &str) -> Self {
        Error::unexpected_expr(expr, Some(String::from(expected)))
    }

    fn unexpected_expr(expr: &syn::Expr, expected: Option<String>) -> Self {
        let payload = ErrorUnexpectedExpr::new(expr_kind_name(expr), expected);
        Error::new(ErrorKind::UnexpectedExprType(payload)).spanned_at(expr)
    }

    /// [`unknown_value`](Self::unknown_value) of the string's contents, unescaped and
    /// without quotes, spanned at the literal.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unknown_lit_str_value(&syn::parse_quote!("say \"hi\""));
    /// assert_eq!(error.to_string(), "Unknown literal value `say \"hi\"`");
    /// assert!(error.has_span());
    /// ```
    pub fn unknown_lit_str_value(lit: &syn::LitStr) -> Self {
        Error::unknown_value(&lit.value()).spanned_at(lit)
    }

    /// An input shape the receiver does not accept: "Unsupported shape \`shape\`".
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unsupported_shape("union");
    /// assert_eq!(error.to_string(), "Unsupported shape `union`");
    /// ```
    pub fn unsupported_shape(shape: &str) -> Self {
        Error::new(ErrorKind::UnsupportedShape(String::from(shape)))
    }

    /// A list shorter than `min`: "Too few items: Expected at least {min}", the count
    /// without backticks.
    ///
    /// ```
    /// # use quorbet::Error;
    /// assert_eq!(Error::too_few_items(2).to_string(), "Too few items: Expected at least 2");
    /// ```
    pub fn too_few_items(min: usize) -> Self {
        Error::new(ErrorKind::TooFewItems(min))
    }

    /// A list longer than `max`: "Too many items: Expected no more than {max}", the
    /// count without backticks.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::too_many_items(1);
    /// assert_eq!(error.to_string(), "Too many items: Expected no more than 1");
    /// ```
    pub fn too_many_items(max: usize) -> Self {
        Error::new(ErrorKind::TooManyItems(max))
    }

    /// Combines errors into one: a single error comes back as itself, several become
    /// one error of kind [`Multiple`](ErrorKind::Multiple), in order, with no
    /// locations and no span.
    ///
    /// # Panics
    ///
    /// On an empty list, which no caller should build, with "Can't deal with 0 errors".
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::multiple(vec![Error::missing_field("a"), Error::unknown_field("b")]);
    /// assert_eq!(
    ///     error.to_string(),
    ///     "Multiple errors: (Missing field `a`, Unknown field: `b`)"
    /// );
    /// let one = Error::multiple(vec![Error::missing_field("a").at("opts")]);
    /// assert_eq!(one.to_string(), "Missing field `a` at opts");
    /// ```
    pub fn multiple(mut errors: Vec<Error>) -> Self {
        match errors.len() {
            0 => panic!("Can't deal with 0 errors"),
            1 => errors.pop().expect("one error"),
            _ => Error::new(ErrorKind::Multiple(errors)),
        }
    }

    /// A new, armed [`Accumulator`] with no errors, the same as
    /// `Accumulator::default()`.
    pub fn accumulator() -> Accumulator {
        Accumulator::default()
    }

    /// What went wrong.
    pub fn kind(&self) -> &ErrorKind {
        &self.kind
    }

    /// The locations of the error, outermost first.
    pub fn locations(&self) -> &[String] {
        &self.locations
    }

    /// Spans the error at `node`'s first and last token, unless it already has a span:
    /// the innermost code that knows a span decides. A node without tokens changes
    /// nothing. Any node that prints as tokens will do: a `syn` node, a
    /// [`MetaNode`](crate::syntax::MetaNode), a token stream.
    ///
    /// So outer code adds spans freely. A conversion that fails on a literal spans
    /// its error there, and the caller's `with_span` of the whole meta item then
    /// leaves it pointing at the literal.
    ///
    /// ```
    /// use quorbet::syntax::MetaNode;
    /// use quorbet::Error;
    ///
    /// let item: MetaNode = syn::parse_quote!(attempts = "3");
    /// let MetaNode::NameValue { lit, .. } = &item else { unreachable!() };
    /// let error = Error::unexpected_lit_type(lit).with_span(&item);
    /// assert!(error.has_span()); // at `"3"`, not at `attempts = "3"`
    ///
    /// let error = Error::custom("`attempts` must be a number");
    /// assert!(!error.has_span());
    /// assert!(error.with_span(&item).has_span()); // at `attempts = "3"`
    /// ```
    pub fn with_span<T: ToTokens + ?Sized>(mut self, node: &T) -> Self {
        if self.span.is_none() {
            self.span = node_span(node.to_token_stream());
        }
        self
    }

    /// [`with_span`](Self::with_span) of a node as a trait object: what this crate
    /// calls, so that it compiles the method once rather than once per node type.
    pub(crate) fn spanned_at(self, node: &dyn ToTokens) -> Self {
        self.with_span(node)
    }

    /// [`with_span`](Self::with_span) for the error and for each of its members, at
    /// any depth, that has no span of its own. A list read as a whole meta item
    /// reports its "Missing field" at the item this way, not at the call site.
    pub(crate) fn with_spans_at(mut self, node: &dyn ToTokens) -> Self {
        if let Some(span) = node_span(node.to_token_stream()) {
            self.set_spans(span, false);
        }
        self
    }

    /// Moves every span of the error, its members' included, to `node`'s first and
    /// last token; spanless errors stay spanless. It serves a caller that holds the
    /// whole of a node of which a conversion saw only one token, so that whatever the
    /// conversion spanned was spanned at that token.
    pub(crate) fn respan(mut self, node: &dyn ToTokens) -> Self {
        if let Some(span) = node_span(node.to_token_stream()) {
            self.set_spans(span, true);
        }
        self
    }

    /// Sets `span` on the error and its members at any depth: on those that have a
    /// span when `replace`, else on those that have none.
    fn set_spans(&mut self, span: (Span, Span), replace: bool) {
        if self.span.is_some() == replace {
            self.span = Some(span);
        }
        if let ErrorKind::Multiple(members) = &mut self.kind {
            for member in members {
                member.set_spans(span, replace);
            }
        }
    }

    /// Whether the error has a span.
    pub fn has_span(&self) -> bool {
        self.span.is_some()
    }

    /// The span of the node's first token, or the call site when the error has none.
    /// [`write_errors`](Self::write_errors) uses the node's last token too.
    pub fn span(&self) -> Span {
        match self.span {
            Some((first, _)) => first,
            None => Span::call_site(),
        }
    }

    /// Adds `location` as the first, outermost entry of the locations: the name of the
    /// field or list the caller was reading when the error came back.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::unknown_value("x").at("mode").at("retry");
    /// assert_eq!(error.to_string(), "Unknown literal value `x` at retry/mode");
    /// assert_eq!(error.locations(), ["retry", "mode"]);
    /// ```
    pub fn at<T: fmt::Display>(self, location: T) -> Self {
        self.at_text(&location)
    }

    pub(crate) fn at_text(mut self, location: &dyn fmt::Display) -> Self {
        self.locations.insert(0, location.to_string());
        self
    }

    /// [`at`](Self::at) with a path as [`path_to_string`] renders it.
    pub fn at_path(self, path: &syn::Path) -> Self {
        self.at_text(&path_to_string(path))
    }

    /// The leaves of the error tree, depth-first, each carrying the locations of its
    /// ancestors ahead of its own; the spans of `Multiple` nodes are dropped. A leaf
    /// comes back unchanged.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let inner = Error::multiple(vec![Error::missing_field("a"), Error::missing_field("b")]);
    /// let outer = Error::multiple(vec![inner.at("x"), Error::unknown_field("c")]).at("opts");
    /// let leaves: Vec<String> = outer.flatten().into_iter().map(|e| e.to_string()).collect();
    /// assert_eq!(
    ///     leaves,
    ///     [
    ///         "Missing field `a` at opts/x",
    ///         "Missing field `b` at opts/x",
    ///         "Unknown field: `c` at opts",
    ///     ]
    /// );
    /// ```
    pub fn flatten(self) -> Self {
        let mut leaves = Vec::new();
        self.collect_leaves(&mut leaves);
        Error::multiple(leaves)
    }

    fn collect_leaves(self, leaves: &mut Vec<Error>) {
        match self.kind {
            ErrorKind::Multiple(members) => {
                for mut member in members {
                    if !self.locations.is_empty() {
                        let mut locations = self.locations.clone();
                        locations.append(&mut member.locations);
                        member.locations = locations;
                    }
                    member.collect_leaves(leaves);
                }
            }
            kind => leaves.push(Error { kind, ..self }),
        }
    }

    /// One `::core::compile_error! { "..." }` per leaf of the
    /// [flattened](Self::flatten) error, in order: what a macro returns instead of its
    /// output when it fails. A spanned leaf is reported at its span, the path at the
    /// node's first token and the braces at its last, with its kind's message alone;
    /// a spanless one at the call site with its full display, locations included.
    ///
    /// ```
    /// # use quorbet::Error;
    /// let error = Error::missing_field("attempts").at("retry");
    /// assert_eq!(
    ///     error.write_errors().to_string(),
    ///     ":: core :: compile_error ! { \"Missing field `attempts` at retry\" }"
    /// );
    /// ```
    pub fn write_errors(self) -> TokenStream {
        let mut tokens = TokenStream::new();
        for leaf in self.flatten() {
            let (message, (first, last)) = match leaf.span {
                Some(span) => (leaf.kind.to_string(), span),
                None => (leaf.to_string(), (Span::call_site(), Span::call_site())),
            };
            compile_error(&message, first, last, &mut tokens);
        }
        tokens
    }
}

/// `::core::compile_error! { "message" }`, the path and `!` at `first`, the braces at
/// `last`, added to `tokens` tree by tree through quote's `ToTokens`, compiled there:
/// no array of trees and its drop, no `extend` compiled here.
fn compile_error(message: &str, first: Span, last: Span, tokens: &mut TokenStream) {
    // Each punct, then the word that follows it, if any.
    let path = [
        (':', Spacing::Joint, ""),
        (':', Spacing::Alone, "core"),
        (':', Spacing::Joint, ""),
        (':', Spacing::Alone, "compile_error"),
        ('!', Spacing::Alone, ""),
    ];
    for &(ch, spacing, word) in &path {
        let mut punct = Punct::new(ch, spacing);
        punct.set_span(first);
        punct.to_tokens(tokens);
        if !word.is_empty() {
            Ident::new(word, first).to_tokens(tokens);
        }
    }
    let mut literal = Literal::string(message);
    literal.set_span(last);
    let mut group = Group::new(Delimiter::Brace, TokenStream::from(TokenTree::Literal(literal)));
    group.set_span(last);
    group.to_tokens(tokens);
}

/// The spans of a node's first and last token tree; a group counts as one tree.
pub(crate) fn node_span(tokens: TokenStream) -> Option<(Span, Span)> {
    let mut trees = tokens.into_iter();
    let first = trees.next()?.span();
    let last = match trees.last() {
        Some(tree) => tree.span(),
        None => first,
    };
    Some((first, last))
}

/// The known names as text. Every caller's crate compiles this for its `T`: it only
/// gathers the names for [`suggestion`], compiled here.
fn names<T: AsRef<str>>(alternates: &[T]) -> Vec<&str> {
    let mut names = Vec::with_capacity(alternates.len());
    for alt in alternates {
        names.push(alt.as_ref());
    }
    names
}

/// The first alternate of the highest Jaro-Winkler similarity to `name` above the
/// threshold, `name` itself left out. A loop, not a chain of adapters, each with a
/// closure to compile.
fn suggestion(name: &str, alternates: &[&str]) -> Option<String> {
    let mut best: Option<(f64, &str)> = None;
    for &alt in alternates {
        if alt == name {
            continue;
        }
        let score = similarity::jaro_winkler(name, alt);
        let better = match best {
            Some((top, _)) => score > top,
            None => true,
        };
        if score > SUGGESTION_THRESHOLD && better {
            best = Some((score, alt));
        }
    }
    let (_, alt) = best?;
    Some(alt.to_owned())
}

/// The name of an expression's kind in "Unexpected expression type" messages: syn's
/// name for it, in lower case with spaces between words. An array or block that syn
/// without "full" keeps as verbatim tokens is named as such.
fn expr_kind_name(expr: &syn::Expr) -> &'static str {
    use syn::Expr;
    match crate::syntax::without_groups(expr) {
        Expr::Array(_) => "array",
        Expr::Assign(_) => "assign",
        Expr::Async(_) => "async",
        Expr::Await(_) => "await",
        Expr::Binary(_) => "binary",
        Expr::Block(_) => "block",
        Expr::Break(_) => "break",
        Expr::Call(_) => "call",
        Expr::Cast(_) => "cast",
        Expr::Closure(_) => "closure",
        Expr::Const(_) => "const",
        Expr::Continue(_) => "continue",
        Expr::Field(_) => "field",
        Expr::ForLoop(_) => "for loop",
        Expr::If(_) => "if",
        Expr::Index(_) => "index",
        Expr::Infer(_) => "infer",
        Expr::Let(_) => "let",
        Expr::Lit(_) => "literal",
        Expr::Loop(_) => "loop",
        Expr::Macro(_) => "macro",
        Expr::Match(_) => "match",
        Expr::MethodCall(_) => "method call",
        Expr::Paren(_) => "paren",
        Expr::Path(_) => "path",
        Expr::Range(_) => "range",
        Expr::RawAddr(_) => "raw addr",
        Expr::Reference(_) => "reference",
        Expr::Repeat(_) => "repeat",
        Expr::Return(_) => "return",
        Expr::Struct(_) => "struct",
        Expr::Try(_) => "try",
        Expr::TryBlock(_) => "try block",
        Expr::Tuple(_) => "tuple",
        Expr::Unary(_) => "unary",
        Expr::Unsafe(_) => "unsafe",
        Expr::Verbatim(tokens) => verbatim_kind_name(tokens),
        Expr::While(_) => "while",
        Expr::Yield(_) => "yield",
        _ => "verbatim",
    }
}

/// An array or a block where syn keeps one bracket or brace group as tokens.
fn verbatim_kind_name(tokens: &TokenStream) -> &'static str {
    let Some(group) = crate::syntax::lone_group(tokens.clone()) else {
        return "verbatim";
    };
    match group.delimiter() {
        Delimiter::Bracket => "array",
        Delimiter::Brace => "block",
        _ => "verbatim",
    }
}

/// The name of a literal's kind in "Unexpected literal type" messages.
fn lit_kind_name(lit: &syn::Lit) -> &'static str {
    match lit {
        syn::Lit::Str(_) => "string",
        syn::Lit::ByteStr(_) => "byte string",
        syn::Lit::Byte(_) => "byte",
        syn::Lit::Char(_) => "char",
        syn::Lit::Int(_) => "int",
        syn::Lit::Float(_) => "float",
        syn::Lit::Bool(_) => "bool",
        // C strings and any kind syn adds later are not classified.
        _ => "verbatim",
    }
}

impl fmt::Display for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        fmt::Display::fmt(&self.kind, f)?;
        let mut separator = " at ";
        for location in &self.locations {
            f.write_str(separator)?;
            f.write_str(location)?;
            separator = "/";
        }
        Ok(())
    }
}

impl std::error::Error for Error {}

impl From<syn::Error> for Error {
    /// Each message of the syntax error becomes a custom error at that message's
    /// span range, taken from the ends of its rendered compile error.
    fn from(error: syn::Error) -> Self {
        let mut errors = Vec::new();
        for message in error {
            let span = node_span(message.to_compile_error());
            errors.push(Error {
                span,
                ..Error::custom(message)
            });
        }
        Error::multiple(errors)
    }
}

/// Iterator over an error's members, made by `into_iter`: the list of a
/// [`Multiple`](ErrorKind::Multiple) as stored, or the error itself.
#[derive(Debug)]
pub struct IntoIter {
    inner: IntoIterEnum,
}

#[derive(Debug)]
enum IntoIterEnum {
    Single(Option<Error>),
    Multiple(std::vec::IntoIter<Error>),
}

impl Iterator for IntoIter {
    type Item = Error;

    fn next(&mut self) -> Option<Error> {
        match &mut self.inner {
            IntoIterEnum::Single(error) => error.take(),
            IntoIterEnum::Multiple(errors) => errors.next(),
        }
    }
}

impl IntoIterator for Error {
    type Item = Error;
    type IntoIter = IntoIter;

    /// The members as stored: locations are not prepended and nested `Multiple`
    /// members are not expanded; [`flatten`](Error::flatten) first to get leaves.
    fn into_iter(self) -> IntoIter {
        let inner = match self.kind {
            ErrorKind::Multiple(errors) => IntoIterEnum::Multiple(errors.into_iter()),
            kind => IntoIterEnum::Single(Some(Error { kind, ..self })),
        };
        IntoIter { inner }
    }
}
