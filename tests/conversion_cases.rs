//! Runs the shared conversion cases of tests/cases/conversions.txt against the
//! runtime: parse the meta item, convert it, check the value or each error's message,
//! locations and span.

use std::collections::{BTreeMap, BTreeSet, HashMap, HashSet};
use std::num::{
    NonZeroI128, NonZeroI16, NonZeroI32, NonZeroI64, NonZeroI8, NonZeroIsize, NonZeroU128,
    NonZeroU16, NonZeroU32, NonZeroU64, NonZeroU8, NonZeroUsize,
};
use std::path::PathBuf;
use std::rc::Rc;
use std::sync::Arc;

use proc_macro2::{Delimiter, LineColumn, Spacing, Span, TokenStream, TokenTree};
use quorbet::syntax::{MetaNode, NestedNode};
use quorbet::util::{Flag, PathList, SpannedValue};
use quorbet::{Error, FromMeta};
use quote::ToTokens;

#[path = "common/scanner.rs"]
mod scanner;
use scanner::{Parsed, Scanner};

const CASES: &str = include_str!("cases/conversions.txt");

const EXPR_CASES: &str = include_str!("cases/expr_conversions.txt");

/// Overrides only `from_list`; its value is the number of items.
struct ListOnly(usize);

impl FromMeta for ListOnly {
    fn from_list(items: &[NestedNode]) -> quorbet::Result<Self> {
        Ok(ListOnly(items.len()))
    }
}

/// Overrides nothing, so every form and literal meets the trait's defaults.
struct NoForms;

impl FromMeta for NoForms {}

/// Read as a derived enum of unit variants is: from a string, or from a bare word
/// through `from_word_expr`, an unknown name with a suggestion.
#[derive(PartialEq, Eq, Hash)]
enum Mode {
    Fast,
    Thorough,
}

impl FromMeta for Mode {
    fn from_string(value: &str) -> quorbet::Result<Self> {
        match value {
            "fast" => Ok(Mode::Fast),
            "thorough" => Ok(Mode::Thorough),
            other => Err(Error::unknown_value_with_alts(other, &["fast", "thorough"])),
        }
    }

    fn from_expr(expr: &syn::Expr) -> quorbet::Result<Self> {
        quorbet::util::from_word_expr(expr)
    }
}

/// The rendering of a converted value that the table's header defines.
trait Render {
    fn render(&self) -> String;
}

macro_rules! render_display {
    ($($ty:ty)*) => {$(
        impl Render for $ty {
            fn render(&self) -> String {
                self.to_string()
            }
        }
    )*};
}

render_display!(bool String char u8 u16 u32 u64 u128 usize i8 i16 i32 i64 i128 isize f32 f64);
render_display!(NonZeroU8 NonZeroU16 NonZeroU32 NonZeroU64 NonZeroU128 NonZeroUsize);
render_display!(NonZeroI8 NonZeroI16 NonZeroI32 NonZeroI64 NonZeroI128 NonZeroIsize);

macro_rules! render_tokens {
    ($($ty:ty)*) => {$(
        impl Render for $ty {
            fn render(&self) -> String {
                compact(self.to_token_stream())
            }
        }
    )*};
}

render_tokens!(syn::Path syn::WhereClause syn::WherePredicate syn::Ident syn::Type syn::Expr);
render_tokens!(syn::Visibility syn::Lifetime syn::TypePath syn::ExprPath syn::TypeParamBound);
render_tokens!(TokenStream);

// The parameters in the order written (syn prints lifetimes first), then the where
// clause, which syn prints apart from them.
impl Render for syn::Generics {
    fn render(&self) -> String {
        let mut tokens = TokenStream::new();
        self.lt_token.to_tokens(&mut tokens);
        self.params.to_tokens(&mut tokens);
        self.gt_token.to_tokens(&mut tokens);
        self.where_clause.to_tokens(&mut tokens);
        compact(tokens)
    }
}

impl Render for PathBuf {
    fn render(&self) -> String {
        self.display().to_string()
    }
}

// A literal renders as written: printing a negative number would split off its `-`.
macro_rules! render_literal {
    ($($ty:ty)*) => {$(
        impl Render for $ty {
            fn render(&self) -> String {
                self.token().to_string()
            }
        }
    )*};
}

render_literal!(syn::LitStr syn::LitByteStr syn::LitByte syn::LitChar syn::LitInt syn::LitFloat syn::LitBool);

impl Render for syn::Lit {
    fn render(&self) -> String {
        match self {
            syn::Lit::Str(lit) => lit.render(),
            syn::Lit::ByteStr(lit) => lit.render(),
            syn::Lit::Byte(lit) => lit.render(),
            syn::Lit::Char(lit) => lit.render(),
            syn::Lit::Int(lit) => lit.render(),
            syn::Lit::Float(lit) => lit.render(),
            syn::Lit::Bool(lit) => lit.render(),
            other => other.to_token_stream().to_string(),
        }
    }
}

impl Render for () {
    fn render(&self) -> String {
        "()".into()
    }
}

impl Render for Mode {
    fn render(&self) -> String {
        match self {
            Mode::Fast => "fast",
            Mode::Thorough => "thorough",
        }
        .into()
    }
}

impl Render for ListOnly {
    fn render(&self) -> String {
        self.0.to_string()
    }
}

impl Render for NoForms {
    fn render(&self) -> String {
        "no_forms".into()
    }
}

impl Render for Flag {
    fn render(&self) -> String {
        if self.is_present() {
            "present"
        } else {
            "absent"
        }
        .into()
    }
}

impl Render for PathList {
    fn render(&self) -> String {
        format!("[{}]", self.to_strings().join(", "))
    }
}

impl<T: Render> Render for Option<T> {
    fn render(&self) -> String {
        match self {
            Some(value) => format!("some({})", value.render()),
            None => "none".into(),
        }
    }
}

impl<T: Render> Render for Box<T> {
    fn render(&self) -> String {
        (**self).render()
    }
}

impl<T: Render> Render for Rc<T> {
    fn render(&self) -> String {
        (**self).render()
    }
}

impl<T: Render> Render for Arc<T> {
    fn render(&self) -> String {
        (**self).render()
    }
}

impl<T: Render> Render for SpannedValue<T> {
    fn render(&self) -> String {
        (**self).render()
    }
}

fn render_set<'a, T: Render + 'a>(items: impl Iterator<Item = &'a T>) -> String {
    let mut items: Vec<String> = items.map(Render::render).collect();
    items.sort();
    format!("{{{}}}", items.join(", "))
}

impl<T: Render> Render for HashSet<T> {
    fn render(&self) -> String {
        render_set(self.iter())
    }
}

impl<T: Render> Render for BTreeSet<T> {
    fn render(&self) -> String {
        render_set(self.iter())
    }
}

impl<T: Render> Render for Vec<T> {
    fn render(&self) -> String {
        let items: Vec<String> = self.iter().map(Render::render).collect();
        format!("[{}]", items.join(", "))
    }
}

fn render_entries<'a, K: ToString + 'a, T: Render + 'a>(
    entries: impl Iterator<Item = (&'a K, &'a T)>,
) -> String {
    let mut entries: Vec<(String, String)> =
        entries.map(|(k, v)| (k.to_string(), v.render())).collect();
    entries.sort();
    let entries: Vec<String> = entries
        .into_iter()
        .map(|(k, v)| format!("{k}: {v}"))
        .collect();
    format!("{{{}}}", entries.join(", "))
}

impl<T: Render> Render for HashMap<String, T> {
    fn render(&self) -> String {
        render_entries(self.iter())
    }
}

impl<T: Render> Render for BTreeMap<String, T> {
    fn render(&self) -> String {
        render_entries(self.iter())
    }
}

impl<T: Render> Render for HashMap<syn::Ident, T> {
    fn render(&self) -> String {
        render_entries(self.iter())
    }
}

impl<T: Render> Render for BTreeMap<syn::Ident, T> {
    fn render(&self) -> String {
        render_entries(self.iter())
    }
}

/// Token texts separated by one space, none after a joint punctuation character; a
/// group is its delimiters around its compact contents.
fn compact(tokens: TokenStream) -> String {
    let mut text = String::new();
    let mut glued = true;
    for tree in tokens {
        if !glued {
            text.push(' ');
        }
        glued = false;
        match tree {
            TokenTree::Group(group) => {
                let (open, close) = match group.delimiter() {
                    Delimiter::Parenthesis => ("(", ")"),
                    Delimiter::Brace => ("{", "}"),
                    Delimiter::Bracket => ("[", "]"),
                    Delimiter::None => ("", ""),
                };
                text.push_str(open);
                text.push_str(&compact(group.stream()));
                text.push_str(close);
            }
            TokenTree::Punct(punct) => {
                text.push(punct.as_char());
                glued = punct.spacing() == Spacing::Joint;
            }
            other => text.push_str(&other.to_string()),
        }
    }
    text
}

macro_rules! registry {
    ($($name:literal => $ty:ty,)*) => {
        /// Converts by the table's type name; `None` for a name the runner does not know.
        fn convert(name: &str, item: &MetaNode) -> Option<Result<String, Error>> {
            match name {
                $($name => Some(<$ty as FromMeta>::from_meta(item).map(|value| value.render())),)*
                _ => None,
            }
        }
    };
}

registry! {
    "no_forms" => NoForms,
    "list_only" => ListOnly,
    "bool" => bool,
    "unit" => (),
    "string" => String,
    "char" => char,
    "u8" => u8, "u16" => u16, "u32" => u32, "u64" => u64, "u128" => u128, "usize" => usize,
    "i8" => i8, "i16" => i16, "i32" => i32, "i64" => i64, "i128" => i128, "isize" => isize,
    "f32" => f32, "f64" => f64,
    "path" => syn::Path,
    "where_clause" => syn::WhereClause,
    "where_predicates" => Vec<syn::WherePredicate>,
    "ident" => syn::Ident,
    "type" => syn::Type,
    "expr" => syn::Expr,
    "lit" => syn::Lit,
    "lit_str" => syn::LitStr,
    "lit_byte_str" => syn::LitByteStr,
    "lit_byte" => syn::LitByte,
    "lit_char" => syn::LitChar,
    "lit_int" => syn::LitInt,
    "lit_float" => syn::LitFloat,
    "lit_bool" => syn::LitBool,
    "flag" => Flag,
    "path_list" => PathList,
    "option<bool>" => Option<bool>,
    "option<string>" => Option<String>,
    "option<option<bool>>" => Option<Option<bool>>,
    "option<path>" => Option<syn::Path>,
    "box<u8>" => Box<u8>,
    "box<string>" => Box<String>,
    "vec<u8>" => Vec<u8>,
    "vec<i8>" => Vec<i8>,
    "vec<string>" => Vec<String>,
    "vec<bool>" => Vec<bool>,
    "vec<option<u8>>" => Vec<Option<u8>>,
    "vec<flag>" => Vec<Flag>,
    "vec<path>" => Vec<syn::Path>,
    "map<u8>" => HashMap<String, u8>,
    "map<bool>" => HashMap<String, bool>,
    "map<string>" => HashMap<String, String>,
    "map<vec<u8>>" => HashMap<String, Vec<u8>>,
    "btree_map<u8>" => BTreeMap<String, u8>,
    "path_buf" => PathBuf,
    "non_zero_u8" => NonZeroU8, "non_zero_u16" => NonZeroU16, "non_zero_u32" => NonZeroU32,
    "non_zero_u64" => NonZeroU64, "non_zero_u128" => NonZeroU128,
    "non_zero_usize" => NonZeroUsize,
    "non_zero_i8" => NonZeroI8, "non_zero_i16" => NonZeroI16, "non_zero_i32" => NonZeroI32,
    "non_zero_i64" => NonZeroI64, "non_zero_i128" => NonZeroI128,
    "non_zero_isize" => NonZeroIsize,
    "visibility" => syn::Visibility,
    "lifetime" => syn::Lifetime,
    "type_path" => syn::TypePath,
    "expr_path" => syn::ExprPath,
    "type_param_bound" => syn::TypeParamBound,
    "generics" => syn::Generics,
    "token_stream" => TokenStream,
    "option<ident>" => Option<syn::Ident>,
    "option<non_zero_u16>" => Option<NonZeroU16>,
    "rc<u8>" => Rc<u8>,
    "arc<string>" => Arc<String>,
    "spanned<u8>" => SpannedValue<u8>,
    "vec<ident>" => Vec<syn::Ident>,
    "vec<option<ident>>" => Vec<Option<syn::Ident>>,
    "vec<rc<ident>>" => Vec<Rc<syn::Ident>>,
    "vec<spanned<ident>>" => Vec<SpannedValue<syn::Ident>>,
    "vec<non_zero_u8>" => Vec<NonZeroU8>,
    "hash_set<string>" => HashSet<String>,
    "hash_set<u8>" => HashSet<u8>,
    "hash_set<ident>" => HashSet<syn::Ident>,
    "btree_set<u8>" => BTreeSet<u8>,
    "btree_set<i8>" => BTreeSet<i8>,
    "btree_set<ident>" => BTreeSet<syn::Ident>,
    "ident_map<u8>" => HashMap<syn::Ident, u8>,
    "ident_map<bool>" => HashMap<syn::Ident, bool>,
    "ident_map<string>" => HashMap<syn::Ident, String>,
    "btree_ident_map<u8>" => BTreeMap<syn::Ident, u8>,
    "vec<vec<u8>>" => Vec<Vec<u8>>,
    "vec<mode>" => Vec<Mode>,
    "option<path_buf>" => Option<PathBuf>,
    "spanned<expr>" => SpannedValue<syn::Expr>,
    "mode" => Mode,
}

/// One expected leaf: message, locations, spanned text and which aligned occurrence.
#[derive(Debug)]
struct Leaf {
    message: String,
    locations: Vec<String>,
    spanned: String,
    occurrence: usize,
}

enum Expected {
    Ok(String),
    Err(Vec<Leaf>),
}

struct Case {
    ty: String,
    source: String,
    expected: Expected,
}

/// A reader over one case line.
type Reader<'a> = Scanner<'a>;

impl<'a> Reader<'a> {
    fn leaf(&mut self) -> Parsed<Leaf> {
        let message = self.text()?;
        let mut locations = Vec::new();
        if self.eat("@") {
            loop {
                let loc = self.take_while(|c| c.is_ascii_alphanumeric() || "_:[]".contains(c));
                if loc.is_empty() {
                    return Err(format!("expected a location at `{}`", self.rest));
                }
                locations.push(loc.to_owned());
                if !self.eat("/") {
                    break;
                }
            }
        }
        self.expect("at")?;
        let spanned = self.text()?;
        let occurrence = if self.eat("#") {
            let digits = self.take_while(|c| c.is_ascii_digit());
            digits
                .parse()
                .map_err(|_| "expected an occurrence number".to_string())?
        } else {
            1
        };
        Ok(Leaf {
            message,
            locations,
            spanned,
            occurrence,
        })
    }

    fn case(&mut self) -> Parsed<Case> {
        let ty = self
            .take_while(|c| c.is_ascii_alphanumeric() || "_<>".contains(c))
            .to_owned();
        let source = self.text()?;
        self.expect("=>")?;
        let expected = if self.eat("ok") {
            Expected::Ok(self.text()?)
        } else {
            self.expect("err")?;
            let mut leaves = vec![self.leaf()?];
            while self.eat(",") {
                leaves.push(self.leaf()?);
            }
            Expected::Err(leaves)
        };
        if !self.rest.trim().is_empty() {
            return Err(format!("trailing input `{}`", self.rest));
        }
        Ok(Case {
            ty,
            source,
            expected,
        })
    }
}

/// Sources are parsed after a newline, so their tokens sit on line 2.
const LINE: usize = 2;

fn parse_source(source: &str) -> Parsed<MetaNode> {
    syn::parse_str(&format!("\n{source}")).map_err(|e| format!("source does not parse: {e}"))
}

/// The start and end columns of every token of the source, group delimiters included.
fn token_bounds(tokens: TokenStream, starts: &mut Vec<usize>, ends: &mut Vec<usize>) {
    for tree in tokens {
        if let TokenTree::Group(group) = &tree {
            starts.push(group.span_open().start().column);
            ends.push(group.span_open().end().column);
            starts.push(group.span_close().start().column);
            ends.push(group.span_close().end().column);
            token_bounds(group.stream(), starts, ends);
        } else {
            starts.push(tree.span().start().column);
            ends.push(tree.span().end().column);
        }
    }
}

/// Where `leaf.spanned` sits in the source: its `occurrence`-th place that starts at a
/// token's start and ends at a token's end.
fn expected_range(source: &str, leaf: &Leaf) -> Parsed<(LineColumn, LineColumn)> {
    let tokens: TokenStream = format!("\n{source}").parse().map_err(|e| format!("{e}"))?;
    let (mut starts, mut ends) = (Vec::new(), Vec::new());
    token_bounds(tokens, &mut starts, &mut ends);
    let width = leaf.spanned.chars().count();
    let place = source
        .match_indices(leaf.spanned.as_str())
        .map(|(offset, _)| source[..offset].chars().count())
        .filter(|start| starts.contains(start) && ends.contains(&(start + width)))
        .nth(leaf.occurrence.saturating_sub(1))
        .ok_or_else(|| {
            format!(
                "`{}` #{} is not in the source",
                leaf.spanned, leaf.occurrence
            )
        })?;
    let at = |column| LineColumn { line: LINE, column };
    Ok((at(place), at(place + width)))
}

/// The spans of the path and of the braces of a leaf's one compile error.
fn emitted_range(leaf: Error) -> Parsed<(LineColumn, LineColumn)> {
    if !leaf.has_span() {
        return Err("the error has no span".into());
    }
    let trees: Vec<TokenTree> = leaf.write_errors().into_iter().collect();
    let (Some(first), Some(last)) = (trees.first(), trees.last()) else {
        return Err("no compile error emitted".into());
    };
    let (first, last): (Span, Span) = (first.span(), last.span());
    Ok((first.start(), last.end()))
}

fn check_leaf(source: &str, got: Error, want: &Leaf) -> Parsed<()> {
    let message = got.kind().to_string();
    if message != want.message {
        return Err(format!("message {message:?}, want {:?}", want.message));
    }
    if got.locations() != want.locations.as_slice() {
        return Err(format!(
            "locations {:?}, want {:?}",
            got.locations(),
            want.locations
        ));
    }
    let expected = expected_range(source, want)?;
    let emitted = emitted_range(got)?;
    if emitted != expected {
        return Err(format!(
            "span {emitted:?}, want {expected:?} (`{}`)",
            want.spanned
        ));
    }
    Ok(())
}

fn check(case: &Case) -> Parsed<()> {
    let item = parse_source(&case.source)?;
    let Some(result) = convert(&case.ty, &item) else {
        return Err(format!("no type `{}` in the runner", case.ty));
    };
    match (result, &case.expected) {
        (Ok(got), Expected::Ok(want)) if &got == want => Ok(()),
        (Ok(got), Expected::Ok(want)) => Err(format!("value {got:?}, want {want:?}")),
        (Ok(got), Expected::Err(_)) => Err(format!("converted to {got:?}, want an error")),
        (Err(error), Expected::Ok(_)) => Err(format!("failed with `{error}`")),
        (Err(error), Expected::Err(leaves)) => {
            let got: Vec<Error> = error.flatten().into_iter().collect();
            if got.len() != leaves.len() {
                let texts: Vec<String> = got.iter().map(Error::to_string).collect();
                return Err(format!(
                    "{} leaves {texts:?}, want {}",
                    got.len(),
                    leaves.len()
                ));
            }
            got.into_iter()
                .zip(leaves)
                .enumerate()
                .try_for_each(|(i, (got, want))| {
                    check_leaf(&case.source, got, want).map_err(|e| format!("leaf {}: {e}", i + 1))
                })
        }
    }
}

#[test]
fn shared_conversion_cases() {
    run_cases("conversions.txt", CASES);
}

#[test]
fn expression_conversion_cases() {
    run_cases("expr_conversions.txt", EXPR_CASES);
}

fn run_cases(file: &str, text: &str) {
    let mut failures = Vec::new();
    let mut cases = 0;
    for (index, line) in text.lines().enumerate() {
        let line = line.trim();
        if line.is_empty() || line.starts_with('#') {
            continue;
        }
        cases += 1;
        let outcome = Reader::new(line).case().and_then(|case| check(&case));
        if let Err(message) = outcome {
            failures.push(format!("{file}:{}: {line}\n    {message}", index + 1));
        }
    }
    assert!(cases > 0, "no cases read from {file}");
    assert!(
        failures.is_empty(),
        "{} failing case(s):\n{}",
        failures.len(),
        failures.join("\n")
    );
}

/// The runner's own span check must see a wrong span: an error spanned at the
/// literal does not cover the whole item, and the reverse.
#[test]
fn span_check_tells_item_from_literal() {
    let source = "a::b = \"x\"";
    let item = parse_source(source).unwrap();
    let MetaNode::NameValue { lit, .. } = &item else {
        panic!("not a name-value")
    };
    let leaf = |text: &str| Leaf {
        message: "m".into(),
        locations: Vec::new(),
        spanned: text.into(),
        occurrence: 1,
    };
    let at_lit = || Error::custom("m").with_span(lit);
    let at_item = || Error::custom("m").with_span(&item);
    assert!(check_leaf(source, at_lit(), &leaf("\"x\"")).is_ok());
    assert!(check_leaf(source, at_item(), &leaf(source)).is_ok());
    assert!(check_leaf(source, at_lit(), &leaf(source)).is_err());
    assert!(check_leaf(source, at_item(), &leaf("\"x\"")).is_err());
    assert!(check_leaf(source, Error::custom("m"), &leaf("\"x\"")).is_err());
    // A text that ends inside a token is no place at all.
    assert!(expected_range(source, &leaf("b = \"")).is_err());
}
