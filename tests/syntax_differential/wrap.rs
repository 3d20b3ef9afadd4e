//! Fragment positions of a declaration: every lifetime, type, path, visibility,
//! expression and pattern syn finds in it, and the declaration with one of them wrapped
//! in an invisible group, the way `macro_rules!` hands over a `$lt:lifetime`, `$t:ty`,
//! `$p:path`, `$v:vis`, `$e:expr` or `$p:pat` fragment.

use std::collections::HashSet;
use std::ops::Range;

use proc_macro2::{Delimiter, Group, Span, TokenStream, TokenTree};
use quote::ToTokens;
use syn::spanned::Spanned;
use syn::visit::{self, Visit};
use super::tokens::render;
use syn::{Data, DeriveInput, Expr, Field, FnPtrVariadic, Lifetime, NamedArg, Path, Type, TypePath, Visibility};

#[derive(Clone, Copy, Debug)]
pub enum Kind {
    Lifetime,
    Type,
    Path,
    Visibility,
    Expression,
    Pattern,
}

pub const KINDS: [Kind; 6] = [
    Kind::Lifetime,
    Kind::Type,
    Kind::Path,
    Kind::Visibility,
    Kind::Expression,
    Kind::Pattern,
];

/// Where a fragment sits: the source bytes of its tokens, or, for the inherited
/// visibility, which has none, the start of the token it comes before (the group
/// is then empty).
#[derive(Clone, Debug, PartialEq, Eq, Hash)]
pub enum Position {
    Wrap(Range<usize>),
    EmptyBefore(usize),
}

/// A fragment position and the text of the node there (`render` of its tokens), which
/// the wrapped tokens must show: a qualified path's trait (`Tr` of `<T as Tr>::X`)
/// is not a run of tokens of its own.
#[derive(Clone, Debug)]
pub struct Fragment {
    pub kind: Kind,
    pub position: Position,
    text: String,
}

#[derive(Default)]
struct Finder {
    seen: HashSet<Position>,
    found: Vec<Fragment>,
}

/// The source bytes a node's tokens cover, or `None` when its printed tokens have no
/// place in the source (syn made them).
fn bytes(tokens: &TokenStream) -> Option<Range<usize>> {
    let mut trees = tokens.clone().into_iter();
    let first = trees.next()?.span().byte_range();
    let last = trees.last().map_or(first.clone(), |t| t.span().byte_range());
    (first.end > first.start && last.end > last.start && first.start < last.end)
        .then_some(first.start..last.end)
}

fn start(span: Span) -> Option<usize> {
    let range = span.byte_range();
    (range.end > range.start).then_some(range.start)
}

impl Finder {
    fn add(&mut self, kind: Kind, position: Option<Position>, text: String) {
        // A path in type position has the bytes of its type: one position, the first
        // kind visited (the type) counts it.
        if let Some(position) = position {
            if self.seen.insert(position.clone()) {
                self.found.push(Fragment { kind, position, text });
            }
        }
    }

    fn wrap(&mut self, kind: Kind, node: &impl ToTokens) {
        let tokens = node.to_token_stream();
        self.add(kind, bytes(&tokens).map(Position::Wrap), render(&tokens));
    }

    fn inherited_before(&mut self, vis: &Visibility, next: Span) {
        if matches!(vis, Visibility::Inherited) {
            self.add(Kind::Visibility, start(next).map(Position::EmptyBefore), String::new());
        }
    }
}

impl<'ast> Visit<'ast> for Finder {
    fn visit_lifetime(&mut self, node: &'ast Lifetime) {
        self.wrap(Kind::Lifetime, node);
    }
    fn visit_type(&mut self, node: &'ast Type) {
        self.wrap(Kind::Type, node);
        visit::visit_type(self, node);
    }
    fn visit_path(&mut self, node: &'ast Path) {
        self.wrap(Kind::Path, node);
        visit::visit_path(self, node);
    }
    fn visit_visibility(&mut self, node: &'ast Visibility) {
        self.wrap(Kind::Visibility, node);
        visit::visit_visibility(self, node);
    }
    // The engine keeps an expression as its tokens and reads through the groups of
    // the fragments an expression position takes (`$e:expr`, `$l:literal`, `$b:block`);
    // what is inside an expression is not a position of a derive input.
    fn visit_expr(&mut self, node: &'ast Expr) {
        self.wrap(Kind::Expression, node);
    }
    // The patterns of a declaration are the names of fn pointer arguments (`x` of
    // `fn(x: u8)`, `args` of `fn(args: ...)`), which rustc parses as patterns.
    fn visit_named_arg(&mut self, node: &'ast NamedArg) {
        if let Some((name, _)) = &node.name {
            self.wrap(Kind::Pattern, name);
        }
        visit::visit_named_arg(self, node);
    }
    fn visit_fn_ptr_variadic(&mut self, node: &'ast FnPtrVariadic) {
        if let Some((name, _)) = &node.name {
            self.wrap(Kind::Pattern, name);
        }
        visit::visit_fn_ptr_variadic(self, node);
    }
    // The path of `<T as Tr>::X` or `<T>::X` is not a run of tokens of its own: only
    // the qualified type and the arguments of its segments are positions.
    fn visit_type_path(&mut self, node: &'ast TypePath) {
        let Some(qself) = &node.qself else {
            return visit::visit_type_path(self, node);
        };
        self.visit_type(&qself.ty);
        for segment in &node.path.segments {
            self.visit_path_arguments(&segment.arguments);
        }
    }
    fn visit_field(&mut self, node: &'ast Field) {
        let next = match &node.ident {
            Some(ident) => ident.span(),
            None => node.ty.span(),
        };
        self.inherited_before(&node.vis, next);
        visit::visit_field(self, node);
    }
    fn visit_derive_input(&mut self, node: &'ast DeriveInput) {
        let keyword = match &node.data {
            Data::Struct(data) => data.struct_token.span,
            Data::Enum(data) => data.enum_token.span,
            Data::Union(data) => data.union_token.span,
        };
        self.inherited_before(&node.vis, keyword);
        visit::visit_derive_input(self, node);
    }
}

/// Where two trees start or end at the same byte, as the tokens of a doc comment all
/// do, a position cannot tell them apart.
fn shared_offsets(tokens: &TokenStream, starts: &mut HashSet<usize>, ends: &mut HashSet<usize>, shared: &mut HashSet<usize>) {
    for tree in tokens.clone() {
        let range = tree.span().byte_range();
        if !starts.insert(range.start) || !ends.insert(range.end) {
            shared.insert(range.start);
            shared.insert(range.end);
        }
        if let TokenTree::Group(group) = tree {
            shared_offsets(&group.stream(), starts, ends, shared);
        }
    }
}

/// The fragment positions of `input`, parsed from `tokens`, in visiting order, each
/// once; positions the bytes of the source cannot tell apart are left out.
pub fn positions(input: &DeriveInput, tokens: &TokenStream) -> Vec<Fragment> {
    let mut finder = Finder::default();
    finder.visit_derive_input(input);
    let mut shared = HashSet::new();
    shared_offsets(tokens, &mut HashSet::new(), &mut HashSet::new(), &mut shared);
    finder
        .found
        .into_iter()
        .filter(|f| match &f.position {
            Position::Wrap(r) => !shared.contains(&r.start) && !shared.contains(&r.end),
            Position::EmptyBefore(at) => !shared.contains(at),
        })
        .collect()
}

fn invisible(tokens: TokenStream, span: Span) -> TokenTree {
    let mut group = Group::new(Delimiter::None, tokens);
    group.set_span(span);
    TokenTree::Group(group)
}

/// `tokens` with the fragment in an invisible group, or `None` when no run of sibling
/// trees with its text sits exactly there.
pub fn wrapped(tokens: &TokenStream, fragment: &Fragment) -> Option<TokenStream> {
    let position = &fragment.position;
    let trees: Vec<TokenTree> = tokens.clone().into_iter().collect();
    let range = |t: &TokenTree| t.span().byte_range();
    match position {
        Position::EmptyBefore(at) => {
            if let Some(i) = trees.iter().position(|t| range(t).start == *at) {
                let mut out = trees.clone();
                out.insert(i, invisible(TokenStream::new(), trees[i].span()));
                return Some(out.into_iter().collect());
            }
        }
        Position::Wrap(want) => {
            if let Some(first) = trees.iter().position(|t| range(t).start == want.start) {
                if let Some(len) = trees[first..]
                    .iter()
                    .position(|t| range(t).end == want.end)
                {
                    let inner: TokenStream = trees[first..=first + len].iter().cloned().collect();
                    if render(&inner) != fragment.text {
                        return None;
                    }
                    let span = trees[first].span();
                    let mut out: Vec<TokenTree> = trees[..first].to_vec();
                    out.push(invisible(inner, span));
                    out.extend(trees[first + len + 1..].iter().cloned());
                    return Some(out.into_iter().collect());
                }
            }
        }
    }
    // Inside one of the groups.
    for (i, tree) in trees.iter().enumerate() {
        let TokenTree::Group(group) = tree else {
            continue;
        };
        // A visibility fragment goes before the name's own fragment, not into it.
        if group.delimiter() == Delimiter::None && matches!(position, Position::EmptyBefore(_)) {
            continue;
        }
        if let Some(inner) = wrapped(&group.stream(), fragment) {
            let mut rebuilt = Group::new(group.delimiter(), inner);
            rebuilt.set_span(group.span());
            let mut out = trees.clone();
            out[i] = TokenTree::Group(rebuilt);
            return Some(out.into_iter().collect());
        }
    }
    None
}
