// The recognizer of types, bounds and paths in type position: syn's grammar walked
// without building a tree, each token written as it is read, in the form syn prints
// it. The order of the tests and the way ambiguous input splits (`(Trait) + Send`,
// invisible groups followed by `::`) are syn's.
#include "syntax/ty.hpp"

#include <cstddef>
#include <utility>

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/node.hpp"

namespace quorbet::syntax {
// Helpers sit in `ty_impl`, and the recursive ones outside an anonymous namespace: the
// build puts several sources in one translation unit, where anonymous namespaces of
// different files would merge; and the compiler would fold every branch into the frame
// of `ambig_ty`, which the recursion pays at every level of nesting.
namespace ty_impl {

using detail::fail_expected;
using detail::is_plain_ident;
using detail::look;
using detail::peek_op;

// Where the recognizer writes what it reads. With no stream it only finds where the
// syntax ends; with no start list it keeps no path starts.
struct Rec {
    TokenStream* out = nullptr;
    Vec<std::uint32_t>* starts = nullptr;
    bool in_qself = false;
    // (begin, end, flags) of each argument of the `<...>` lists being read, innermost
    // last: what moving their lifetimes first needs. Shared by the records of one
    // parse, so a record owns nothing; set with `out` wherever such lists are read.
    Vec<std::uint32_t>* args = nullptr;

    [[nodiscard]] std::size_t mark() const;
    [[nodiscard]] std::size_t starts_mark() const;
    [[nodiscard]] std::size_t args_mark() const;
    void push(const Token& t);
    // A lone punct made with `span`.
    void punct(char ch, Span span);
    // The token tree at the cursor (a leaf, or a whole group), written as it is and
    // passed.
    void take(Cursor& c);
    void take_pair(Cursor& c);
    // Closes the group last opened in the run.
    void close();
    void append(const TokenStream& tokens);
    // The trees [begin, end) of `s` as written: syntax that syn keeps verbatim.
    void verbatim(const TokenStream& s, std::size_t begin, std::size_t end);
    // The first identifier of a path.
    void path_start(const Token& t);
    void drop_starts(std::size_t starts_mark);
    // Back to an earlier mark: what was written since is dropped.
    void back_to(std::size_t mark, std::size_t starts_mark);
    // A run written into a stream of its own, its path starts noted from `run_starts`
    // on as indices into that stream: they are moved to where it lands, `extra` added.
    void append_run(const TokenStream& tokens, std::size_t run_starts, std::uint32_t extra);
};

std::size_t Rec::mark() const { return out != nullptr ? out->size() : 0; }
std::size_t Rec::starts_mark() const { return starts != nullptr ? starts->size() : 0; }
std::size_t Rec::args_mark() const { return out != nullptr ? args->size() : 0; }
void Rec::push(const Token& t) {
    if (out != nullptr) out->push(t);
}
void Rec::punct(char ch, Span span) {
    if (out != nullptr) out->push_punct(ch, Spacing::Alone, span);
}
void Rec::take(Cursor& c) {
    if (out != nullptr) out->append_tree(c.stream(), c.pos());
    c.bump();
}
void Rec::take_pair(Cursor& c) {
    take(c);
    take(c);
}
void Rec::close() {
    if (out != nullptr) out->close();
}
void Rec::append(const TokenStream& tokens) {
    if (out != nullptr) out->append(tokens);
}
void Rec::verbatim(const TokenStream& s, std::size_t begin, std::size_t end) {
    if (out == nullptr) return;
    for (std::size_t i = begin; i < end; i = s.next_tree(i)) out->append_tree(s, i);
}
void Rec::path_start(const Token& t) {
    if (out != nullptr && starts != nullptr)
        starts->push_back(static_cast<std::uint32_t>(out->size()) | (in_qself ? kInQualifiedSelf : 0u));
    push(t);
}
void Rec::drop_starts(std::size_t starts_mark) {
    if (starts == nullptr) return;
    while (starts->size() > starts_mark) starts->pop_back();
}
void Rec::back_to(std::size_t mark, std::size_t starts_mark) {
    if (out != nullptr) out->truncate(mark);
    drop_starts(starts_mark);
}
void Rec::append_run(const TokenStream& tokens, std::size_t run_starts, std::uint32_t extra) {
    if (out == nullptr) return;
    if (starts != nullptr) {
        const auto base = static_cast<std::uint32_t>(out->size());
        for (std::size_t i = run_starts; i < starts->size(); ++i) {
            std::uint32_t& s = (*starts)[i];
            s = (((s & ~kInQualifiedSelf) + base) | (s & kInQualifiedSelf)) | extra;
        }
    }
    out->append(tokens);
}

// What the callers of the type parser ask of the type just read.
struct Shape {
    enum class Kind : std::uint8_t { Other, Path, BareObject };
    Kind kind = Kind::Other;
    bool qself = false;
    bool leading_colon = false;
    bool any_args = false;  // some segment has arguments
    // A bare trait object of one bound and no trailing `+`; `paren_bound` when that
    // bound is parenthesised.
    bool one_bound = false;
    bool paren_bound = false;
    std::uint32_t segments = 0;
    SegmentArgs last = SegmentArgs::None;
    const Token* last_ident = nullptr;  // the last segment's identifier, in the input
};

enum class BoundKind : std::uint8_t { Trait, Lifetime, Const, Capture };

// Where a path's pieces go: the recognizer's run, or a path node's segments.
struct PathSink {
    Rec& r;
    Shape& shape;
    PathNode* node = nullptr;
};

// Fails over the tokens from stream index `begin` to the last one taken, or over the
// token at `begin` alone.
[[noreturn]] void fail_range(const Cursor& c, std::size_t begin, Str message, bool one_token = false) {
    const TokenStream& s = c.stream();
    const Span last = c.pos() > begin && !one_token ? s[c.pos() - 1].span : s[begin].span;
    throw ParseFailure(ParseError{String(message), SpanRange{s[begin].span, last}});
}

[[nodiscard]] inline bool at_ident(const Cursor& c, Str kw) { return c.peek_ident(kw); }

using detail::ident_in;

// Keyword sets, each ended by an empty view.
constexpr Str kKeywordSegments[] = {"self"_s, "super"_s, "crate"_s, "try"_s, Str()};
constexpr Str kPathKeywords[] = {"super"_s, "self"_s, "Self"_s, "crate"_s, Str()};
constexpr Str kBareFnStarts[] = {"fn"_s, "unsafe"_s, "extern"_s, Str()};
constexpr Str kClosureTraits[] = {"Fn"_s, "FnMut"_s, "FnOnce"_s, "AsyncFn"_s, "AsyncFnMut"_s, "AsyncFnOnce"_s, Str()};

Shape ambig_ty(Cursor& c, Rec& r, bool allow_plus, bool allow_group_generic);
BoundKind single_bound(Cursor& c, Rec& r, bool allow_const, bool allow_capture);
void bounds_into(Cursor& c, Rec& r);
std::size_t angle_args(Cursor& c, Rec& r, bool capture = false);
bool segment(Cursor& c, PathSink& p, bool first);
void path_into(Cursor& c, PathSink& p);

inline Shape parse_type_into(Cursor& c, Rec& r) { return ambig_ty(c, r, true, true); }

void lifetime_into(Cursor& c, Rec& r) {
    if (r.out != nullptr) write_lifetime(c, *r.out);
    else (void)detail::skip_lifetime(c);
}

// ---- paths ----

// A const argument starts with a literal, `true`/`false`, `-` and a number, or a
// block; invisible groups are looked through, as syn does.
bool starts_const_argument(const Cursor& c) {
    if (detail::lit_through_groups(c)) return true;
    const TokenStream& s = c.stream();
    std::size_t i = c.pos();
    while (i < c.end() && s[i].is_open(Delimiter::None)) ++i;
    return i < c.end() && s[i].is_open(Delimiter::Brace);
}

// One argument of `<...>`; true for a lifetime.
bool generic_argument(Cursor& c, Rec& r) {
    if (peek_lifetime(c) && !detail::is_punct_at(c, 1, '+')) {
        lifetime_into(c, r);
        return true;
    }
    const std::size_t starts_mark = r.starts_mark();
    // `Item = T`, `N = 3`, `Item: Bound` begin with a plain segment: no leading `::`,
    // one segment, no `Fn()` arguments.
    if (!starts_const_argument(c)) {
        const Shape head = parse_type_into(c, r);
        const bool assoc_head = head.kind == Shape::Kind::Path && !head.qself && !head.leading_colon && head.segments == 1 &&
                     head.last != SegmentArgs::Paren;
        if (!assoc_head || !(c.peek_punct('=') || c.peek_punct(':'))) return false;
        // The associated name and its own arguments name nothing the type uses.
        r.drop_starts(starts_mark);
        r.take(c);
        if (c.stream()[c.pos() - 1].is_punct(':')) {
            bounds_into(c, r);
            return false;
        }
        if (!starts_const_argument(c)) {
            (void)parse_type_into(c, r);
            return false;
        }
    }
    r.append(detail::parse_const_argument(c, false).tokens);
    return false;
}

// The arguments of one `<...>` or `use<...>` list as syn prints them: lifetimes first
// whatever their written order, a `,` added where a moved lifetime leaves none before
// the first other argument. `base` indexes the list's notes in `r.args`, the first of
// which is where its first argument starts in the run.
void lifetimes_first(Rec& r, std::size_t base, std::size_t starts_mark) {
    TokenStream& out = *r.out;
    const Vec<std::uint32_t>& args = *r.args;
    const std::size_t begin = args[base];
    const std::size_t end = out.size();
    const TokenStream moved = detail::copy_trees(out, begin, end);
    out.truncate(begin);
    // The path starts, remapped in place as their arguments are written: a lifetime
    // holds none, so the others keep their order and so do the starts.
    std::size_t next = starts_mark;
    bool trailing_or_empty = true;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = base; i < args.size(); i += 3) {
            const std::size_t from = args[i];
            const std::size_t to = args[i + 1];
            const bool lifetime = (args[i + 2] & 1u) != 0;
            if (lifetime != (pass == 0)) continue;
            if (!trailing_or_empty) out.push_punct(',', Spacing::Alone, Span::call_site());
            const std::size_t at = out.size();
            for (; !lifetime && r.starts != nullptr && next < r.starts->size(); ++next) {
                std::uint32_t& s = (*r.starts)[next];
                const std::size_t index = s & ~kInQualifiedSelf;
                if (index >= to) break;
                s = static_cast<std::uint32_t>(index - from + at) | (s & kInQualifiedSelf);
            }
            for (std::size_t k = from - begin; k < to - begin; k = moved.next_tree(k)) out.append_tree(moved, k);
            trailing_or_empty = (args[i + 2] & 2u) != 0;
        }
    }
}

// `<A, B>`, maybe after a turbofish `::`, or with `capture` the `<'a, T, Self>` of
// `use<...>` (the cursor past `use`); the number of arguments. Each argument's extent
// is noted, so that `lifetimes_first` can move the lifetimes that follow another
// argument, and the notes are dropped at the end.
std::size_t angle_args(Cursor& c, Rec& r, bool capture) {
    if (!capture && detail::peek_colons(c)) r.take_pair(c);
    detail::expect_punct(c, '<');
    r.take(c);
    const std::size_t base = r.args_mark();
    const std::size_t starts_mark = r.starts_mark();
    std::size_t count = 0;
    bool other = false;
    bool reorder = false;
    while (!c.peek_punct('>')) {
        const auto begin = static_cast<std::uint32_t>(r.mark());
        bool lifetime = false;
        if (!capture) {
            lifetime = generic_argument(c, r);
        } else if (peek_lifetime(c)) {
            lifetime_into(c, r);
            lifetime = true;
        } else if (!c.at_end() && (is_plain_ident(c.peek()) || c.peek().is_ident("Self"))) {
            r.take(c);
        } else {
            fail_expected(c, "lifetime, identifier, or `>`");
        }
        ++count;
        reorder = reorder || (lifetime && other);
        other = other || !lifetime;
        // The `,` between arguments, or nothing before the closing `>`.
        const bool last = c.peek_punct('>');
        if (!last) {
            if (!c.peek_punct(',')) {
                (void)c.check_punct(',');
                (void)c.check_punct('>');
                c.fail();
            }
            r.take(c);
        }
        if (r.out != nullptr) {
            r.args->push_back(std::uint32_t{begin});
            r.args->push_back(static_cast<std::uint32_t>(r.mark()));
            r.args->push_back((lifetime ? 1u : 0u) | (last ? 0u : 2u));
        }
        if (last) break;
    }
    if (r.out != nullptr) {
        if (reorder) lifetimes_first(r, base, starts_mark);
        while (r.args->size() > base) r.args->pop_back();
    }
    r.take(c);
    return count;
}

// Types separated by `,`, a trailing one allowed, up to the end of a group.
void types_to_end(Cursor& inner, Rec& r) {
    while (!inner.at_end()) {
        (void)parse_type_into(inner, r);
        if (inner.at_end()) break;
        detail::expect_punct(inner, ',');
        r.take(inner);
    }
}

// `(A, B) -> R` in `Fn(A, B) -> R`.
void paren_args(Cursor& c, Rec& r) {
    if (detail::peek_colons(c)) {  // `Fn::()`: the `::` is dropped, as syn does
        c.bump();
        c.bump();
    }
    const Token& paren = c.peek();
    Cursor inner = c.enter();
    c.bump();
    r.push(paren);
    types_to_end(inner, r);
    r.close();
    if (peek_op(c, "->")) {
        r.take_pair(c);
        (void)ambig_ty(c, r, false, true);
    }
}

// One segment of a type-position path; true when it took `Fn()` arguments, after
// which the path ends. `first` tells the path's first segment.
bool segment(Cursor& c, PathSink& p, bool first) {
    // `try` is a segment of type paths (`try::x` from edition 2015 code), not of
    // mod-style ones, as in syn.
    bool keyword_segment = false;
    if (!c.at_end() && c.peek().kind == TokenKind::Ident) {
        const Token& t = c.peek();
        keyword_segment = ident_in(t, kKeywordSegments);
        if (!keyword_segment && !is_plain_ident(t) && !t.is_ident("Self"))
            detail::fail_keyword(c, t);
    } else if (!c.check_any_ident()) {
        c.fail();
    }
    const Token& ident = c.peek();
    c.bump();
    Shape& s = p.shape;
    ++s.segments;
    s.last = SegmentArgs::None;
    s.last_ident = &ident;
    PathSegment* seg = nullptr;
    Rec node_args;
    if (p.node != nullptr) {
        seg = &p.node->segments.push_ident(ident);
        node_args.out = &seg->arguments;
        node_args.args = p.r.args;
    } else if (first && !s.leading_colon) {
        p.r.path_start(ident);
    } else {
        p.r.push(ident);
    }
    if (keyword_segment) return false;
    Rec& r = p.node != nullptr ? node_args : p.r;
    const std::size_t mark = r.mark();
    std::size_t count = 0;
    const bool turbofish = detail::peek_colons(c);
    const Token* after = look(c, turbofish ? 2 : 0);
    if (after != nullptr && after->is_punct('<') && (turbofish || (!peek_op(c, "<=") && !peek_op(c, "<<=")))) {
        count = angle_args(c, r);
        s.last = SegmentArgs::Angle;
        after = look(c, detail::peek_colons(c) ? 2 : 0);
    }
    // `Fn<>()` takes the parenthesised arguments in place of the empty `<>`, as syn does.
    if ((s.last == SegmentArgs::None || count == 0) && after != nullptr && after->is_open(Delimiter::Parenthesis)) {
        r.back_to(mark, r.starts_mark());
        paren_args(c, r);
        s.last = SegmentArgs::Paren;
    }
    s.any_args = s.any_args || s.last != SegmentArgs::None;
    if (seg != nullptr) seg->kind = s.last;
    return s.last == SegmentArgs::Paren;
}

void separator(Cursor& c, PathSink& p) {
    if (p.node != nullptr) detail::take_colons(c, *p.node);
    else p.r.take_pair(c);
}

// More `::segment`s after a path (stops before `::(`).
void path_rest(Cursor& c, PathSink& p) {
    while (detail::peek_colons(c)) {
        const Token* third = look(c, 2);
        if (third != nullptr && third->is_open(Delimiter::Parenthesis)) break;
        separator(c, p);
        if (segment(c, p, false)) break;
    }
}

// A `$p:path` fragment (`<T as $p>::X`): syn reads the path through the group, which
// then prints without it; more segments may follow the group.
void grouped_path(Cursor& c, PathSink& p) {
    Cursor::DepthGuard guard(c);
    Cursor inner = c.enter();
    path_into(inner, p);
    detail::expect_end(inner);
    c.bump();
    if (p.shape.last != SegmentArgs::Paren) path_rest(c, p);
}

void path_into(Cursor& c, PathSink& p) {
    if (detail::peek_group(c, Delimiter::None)) return grouped_path(c, p);
    p.shape.kind = Shape::Kind::Path;
    if (detail::peek_colons(c)) {
        p.shape.leading_colon = true;
        if (p.node != nullptr) {
            p.node->leading_colon = true;
            detail::take_colons(c, *p.node);
        }
        else p.r.take_pair(c);
    }
    if (!segment(c, p, true)) path_rest(c, p);
}

// ---- bounds ----


// The `: 'b + 'c` after a lifetime parameter's name; a `:` without bounds is dropped.
void lifetime_bounds(Cursor& c, Rec& r) {
    if (!c.peek_punct(':')) return;
    const std::size_t colon = c.pos();
    c.bump();
    while (!c.at_end() && !c.peek_punct(',') && !c.peek_punct('>')) {
        if (colon + 1 == c.pos()) r.push(c.stream()[colon]);
        lifetime_into(c, r);
        if (!c.peek_punct('+')) break;
        r.take(c);
    }
}

// `for<...>`; the cursor must be at `for`.
void bound_lifetimes(Cursor& c, Rec& r) {
    if (!c.check_ident("for")) c.fail();
    r.take(c);
    detail::expect_punct(c, '<');
    r.take(c);
    while (!c.peek_punct('>')) {
        r.append(detail::parse_outer_attrs(c));
        lifetime_into(c, r);
        lifetime_bounds(c, r);
        if (c.peek_punct('>')) break;
        if (!c.check_punct(',')) {
            (void)c.check_punct('>');
            c.fail();
        }
        r.take(c);
    }
    r.take(c);
}

// The bound without its parentheses; `is_const` tells a `const`/`[const]` bound,
// which the caller keeps verbatim.
void trait_bound(Cursor& c, Rec& r, bool allow_const, bool& is_const) {
    bool lifetimes = false;
    if (at_ident(c, "for")) {
        bound_lifetimes(c, r);
        lifetimes = true;
    }
    if (detail::peek_group(c, Delimiter::Bracket)) {
        Cursor inner = c.enter();
        if (!inner.eat_ident("const")) inner.fail();
        detail::expect_end(inner);
        if (!allow_const) c.fail_here("`[const]` is not allowed here");
        c.bump();
        is_const = true;
    } else if (at_ident(c, "const")) {
        if (!allow_const) c.fail_here("`const` is not allowed here");
        c.bump();
        is_const = true;
    }
    const std::size_t maybe = c.peek_punct('?') ? c.pos() : c.end();
    if (maybe != c.end()) {
        r.take(c);
        if (!lifetimes && at_ident(c, "for")) {
            bound_lifetimes(c, r);
            lifetimes = true;
        }
    }
    Shape shape;
    PathSink sink{r, shape};
    path_into(c, sink);
    if (lifetimes && maybe != c.end())
        fail_range(c, maybe, "`for<...>` binder not allowed with `?` trait polarity modifier", true);
}

// `(Trait)`
void paren_bound(Cursor& c, Rec& r, bool allow_const, bool& is_const) {
    const Token& paren = c.peek();
    Cursor inner = c.enter();
    r.push(paren);
    trait_bound(inner, r, allow_const, is_const);
    detail::expect_end(inner);
    r.close();
    c.bump();
}

BoundKind single_bound(Cursor& c, Rec& r, bool allow_const, bool allow_capture) {
    if (peek_lifetime(c)) {
        lifetime_into(c, r);
        return BoundKind::Lifetime;
    }
    const std::size_t begin = c.pos();
    if (at_ident(c, "use")) {
        r.take(c);
        (void)angle_args(c, r, true);
        if (!allow_capture) fail_range(c, begin, "`use<...>` precise capturing syntax is not allowed here");
        return BoundKind::Capture;
    }
    // A `$bound:path` or `$bound:ty` fragment: the bound inside the group, which syn
    // reads through.
    if (detail::peek_group(c, Delimiter::None)) {
        Cursor::DepthGuard guard(c);
        Cursor inner = c.enter();
        const BoundKind kind = single_bound(inner, r, allow_const, allow_capture);
        detail::expect_end(inner);
        c.bump();
        return kind;
    }
    const std::size_t mark = r.mark();
    const std::size_t starts_mark = r.starts_mark();
    bool is_const = false;
    if (detail::peek_group(c, Delimiter::Parenthesis)) paren_bound(c, r, allow_const, is_const);
    else trait_bound(c, r, allow_const, is_const);
    if (!is_const) return BoundKind::Trait;
    r.back_to(mark, starts_mark);
    r.verbatim(c.stream(), begin, c.pos());
    return BoundKind::Const;
}

// After a `+`: whether another bound follows, or the `+` was trailing.
bool continues_bound(const Cursor& c, bool allow_const) {
    if (c.at_end()) return false;
    const Token& t = c.peek();
    return t.kind == TokenKind::Ident || detail::peek_colons(c) || t.is_punct('?') || peek_lifetime(c) ||
           t.is_open(Delimiter::Parenthesis) || t.is_open(Delimiter::None) ||
           (allow_const && t.is_open(Delimiter::Bracket));
}

// What a list of bounds held.
struct BoundList {
    bool trait = false;     // a trait bound
    bool constant = false;  // a `const Trait` bound
    bool more = false;      // more than one bound, or a trailing `+`
};

BoundList multiple_bounds(Cursor& c, Rec& r, bool allow_plus, bool allow_const, bool allow_capture) {
    BoundList list;
    for (;;) {
        const BoundKind kind = single_bound(c, r, allow_const, allow_capture);
        list.trait = list.trait || kind == BoundKind::Trait;
        list.constant = list.constant || kind == BoundKind::Const;
        if (!(allow_plus && c.peek_punct('+'))) break;
        r.take(c);
        list.more = true;
        if (!continues_bound(c, allow_const)) break;
    }
    return list;
}

// Bounds of a trait object, `dyn` or not; at least one must be a trait.
BoundList object_bounds(Cursor& c, Rec& r, std::size_t begin, bool allow_plus) {
    const BoundList list = multiple_bounds(c, r, allow_plus, false, false);
    if (!list.trait) fail_range(c, begin, "at least one trait is required for an object type");
    return list;
}

// After the first bound of a bare trait object: `+ Bound` repeated, each `+` followed
// by a bound (the form after a parenthesised first bound); whether there was one.
bool more_bounds(Cursor& c, Rec& r) {
    bool any = false;
    while (c.peek_punct('+')) {
        r.take(c);
        (void)single_bound(c, r, false, false);
        any = true;
    }
    return any;
}

void bounds_into(Cursor& c, Rec& r) {
    for (;;) {
        if (c.at_end() || c.peek_punct(',') || c.peek_punct('>') || c.peek_punct('=') || c.peek_punct(';') ||
            c.peek().is_open(Delimiter::Brace) || (c.peek_punct(':') && !detail::peek_colons(c)))
            break;
        (void)single_bound(c, r, true, false);
        if (!c.peek_punct('+')) break;
        r.take(c);
    }
}

// ---- types ----

// `<Q as Trait>::Name` or `<Q>::Name`, the cursor at the `<`.
Shape qself_path(Cursor& c, Rec& r) {
    r.take(c);
    const bool outer = r.in_qself;
    r.in_qself = true;
    (void)parse_type_into(c, r);
    r.in_qself = outer;
    Shape shape;
    bool trait = false;
    if (c.check_ident("as")) {
        r.take(c);
        PathSink sink{r, shape};
        path_into(c, sink);
        trait = true;
    }
    detail::expect_punct(c, '>');
    r.take(c);
    if (!c.check_op("::")) c.fail();
    r.take_pair(c);
    shape.leading_colon = !trait;
    PathSink sink{r, shape};
    for (;;) {
        const bool paren = segment(c, sink, false);
        if (paren || !detail::peek_colons(c)) break;
        r.take_pair(c);
    }
    shape.kind = Shape::Kind::Path;
    shape.qself = true;
    return shape;
}


Shape path_type(Cursor& c, Rec& r, bool lifetimes, bool allow_plus) {
    if (c.peek_punct('<')) return qself_path(c, r);
    const std::size_t starts_mark = r.starts_mark();
    Shape shape;
    PathSink sink{r, shape};
    path_into(c, sink);
    // Parenthesized arguments name a closure trait: `Fn(u8) + Send` is a bare trait
    // object (edition 2015 code), read although syn refuses it. On anything else
    // (`Foo(u8)`) rustc refuses them itself (E0214) and still runs derives.
    if (shape.last == SegmentArgs::Paren &&
        !ident_in(*shape.last_ident, kClosureTraits))
        c.fail_reported_by_rustc("parenthesized type parameters may only be used with a `Fn` trait");
    if (c.peek_punct('!') && !peek_op(c, "!=") && !shape.any_args) {
        r.drop_starts(starts_mark);  // a macro's path names no type
        r.take(c);
        if (c.at_end() || c.peek().kind != TokenKind::Open || c.peek().delimiter == Delimiter::None)
            fail_expected(c, "delimiter");
        r.take(c);
        return Shape{};
    }
    if (!lifetimes && !(allow_plus && c.peek_punct('+'))) return shape;
    // `Trait + Send` or `for<'a> Trait`: a bare trait object whose first bound is the
    // path just read.
    Shape object;
    object.kind = Shape::Kind::BareObject;
    object.one_bound = true;
    while (allow_plus && c.peek_punct('+')) {
        r.take(c);
        object.one_bound = false;
        if (!continues_bound(c, false)) break;
        (void)single_bound(c, r, false, false);
    }
    return object;
}

// `((?Sized)) + Send`: the inner parentheses give way to the outer ones, as syn
// makes the bound's parentheses the outer group's. The run holds `( ( ... ) )` from
// `open` on, its path starts noted from `starts_mark` on.
void drop_inner_parens(Rec& r, std::size_t open, std::size_t starts_mark) {
    if (r.out == nullptr) return;
    TokenStream& out = *r.out;
    const TokenStream inner = detail::copy_trees(out, open + 2, out.size() - 2);
    // An Open holds its delimiter, span and origin alone.
    const Delimiter delimiter = out[open].delimiter;
    const Span span = out[open].span;
    const std::uint32_t origin = out[open].origin;
    out.truncate(open);
    for (std::size_t i = starts_mark; i < r.starts_mark(); ++i) (*r.starts)[i] -= 1;
    out.open(delimiter, span).origin = origin;
    out.append(inner);
    out.close();
}

Shape paren_type(Cursor& c, Rec& r, bool allow_plus) {
    const Token& paren = c.peek();
    const std::size_t open = r.mark();
    const std::size_t starts_mark = r.starts_mark();
    Cursor inner = c.enter();
    c.bump();
    r.push(paren);
    // Nothing, bounds that start with a lifetime or a `?`, a tuple, or one type.
    bool maybe = false;
    bool one = false;
    Shape first;
    if (inner.at_end()) {
    } else if (peek_lifetime(inner)) {  // `('a + Trait)`
        (void)object_bounds(inner, r, inner.pos(), true);
    } else if (inner.peek_punct('?')) {  // `(?Sized) + Send`
        bool is_const = false;
        trait_bound(inner, r, false, is_const);
        maybe = true;
    } else {
        first = ambig_ty(inner, r, true, true);
        one = !inner.check_punct(',');
        if (!one) {
            r.take(inner);
            types_to_end(inner, r);
        }
    }
    detail::expect_end(inner);
    r.close();
    Shape shape;
    if (maybe) {
        shape.kind = Shape::Kind::BareObject;
        shape.one_bound = !more_bounds(c, r);
        shape.paren_bound = true;
        return shape;
    }
    // `(T) + Send` makes `(T)` the first bound of a bare trait object when `T` is a
    // plain path or a one-bound bare trait object; otherwise the parentheses stay a type.
    if (!one || !allow_plus || !c.peek_punct('+')) return shape;
    const bool path = first.kind == Shape::Kind::Path && !first.qself;
    const bool object = first.kind == Shape::Kind::BareObject && first.one_bound;
    if (path || object) {
        if (object && first.paren_bound) drop_inner_parens(r, open, starts_mark);
        (void)more_bounds(c, r);
        shape.kind = Shape::Kind::BareObject;
    }
    return shape;
}

// `⟦T⟧::Item` continues the path inside the group (or makes `<Q>::Item` of another
// type, the angle brackets made with the group's span), and `⟦Vec⟧<u8>` gives the
// group's last segment its arguments, as syn does; otherwise the group stays.
Shape group_type(Cursor& c, Rec& r, bool allow_group_generic) {
    const Token& open = c.peek();
    Cursor inner = c.enter();
    // The group's type is written apart, its path starts noted after the run's.
    TokenStream tokens;
    const std::size_t starts = r.starts_mark();
    Rec sub = r;
    if (r.out != nullptr) sub.out = &tokens;
    Shape elem = ambig_ty(inner, sub, true, true);
    detail::expect_end(inner);
    c.bump();
    const Token* third = look(c, 2);
    if (detail::peek_colons(c) && third != nullptr && third->kind == TokenKind::Ident) {
        if (elem.kind == Shape::Kind::Path) {
            r.append_run(tokens, starts, 0);
            PathSink sink{r, elem};
            path_rest(c, sink);
            return elem;
        }
        r.punct('<', open.span);
        r.append_run(tokens, starts, kInQualifiedSelf);
        r.punct('>', open.span);
        Shape shape;
        PathSink sink{r, shape};
        path_into(c, sink);
        shape.qself = true;
        return shape;
    }
    const bool generic =
        (c.peek_punct('<') && allow_group_generic) || (detail::peek_colons(c) && third != nullptr && third->is_punct('<'));
    if (generic && elem.kind == Shape::Kind::Path && elem.last == SegmentArgs::None) {
        r.append_run(tokens, starts, 0);
        (void)angle_args(c, r);
        elem.last = SegmentArgs::Angle;
        elem.any_args = true;
        PathSink sink{r, elem};
        path_rest(c, sink);
        return elem;
    }
    r.push(open);
    r.append_run(tokens, starts, 0);
    r.close();
    return Shape{};
}

bool at_mut_self(const Cursor& c) {
    const Token* second = look(c, 1);
    return at_ident(c, "mut") && second != nullptr && second->is_ident("self");
}

// The name an argument or a variadic starts with: an identifier, `_`, or `self` where
// a receiver may stand, written out or alone in the invisible group of a `$p:pat` or
// `$i:ident` fragment, which syn reads through; nullptr when there is none.
const Token* fn_arg_name(const Cursor& c, bool allow_self) {
    if (c.at_end()) return nullptr;
    const Token* t = &c.peek();
    if (c.at_invisible_group()) {
        const Cursor inner = c.invisible_contents();
        if (inner.at_end() || inner.peek_nth(1) != nullptr) return nullptr;
        t = &inner.peek();
    }
    if (is_plain_ident(*t) || t->is_ident("_") || (allow_self && t->is_ident("self"))) return t;
    return nullptr;
}

// A `:` `n` steps ahead, `::` excluded: `name :` for 1.
bool colon_at(const Cursor& c, std::size_t n) { return detail::is_punct_at(c, n, ':') && !detail::peek_op_nth(c, n, "::"); }

bool at_pattern_argument(const Cursor& c) {
    if (c.at_end()) return false;
    if (c.at_invisible_group()) return colon_at(c, 1);
    const bool prefix = c.peek_ident("mut") || c.peek_punct('&');
    if (!prefix) return false;
    const std::size_t width = peek_op(c, "&&") ? 2 : 1;
    const Token* name = look(c, width);
    return name != nullptr && name->kind == TokenKind::Ident && !name->is_ident("self") && colon_at(c, width + 1);
}

// One argument; the first may be a receiver (`self: T`, `mut self`), which syn keeps
// as verbatim tokens when it carries `mut`. A pattern where the name goes (`fn(⟦(a,
// b)⟧: u8)` from a `$p:pat` fragment, `fn(mut x: u8)`, `fn(&x: u8)`) rustc parses and
// refuses itself ("patterns aren't allowed in function pointer types"), then still
// runs the derive.
void fn_arg(Cursor& c, Rec& r, bool allow_self) {
    const std::size_t begin = c.pos();
    const std::size_t mark = r.mark();
    const std::size_t starts_mark = r.starts_mark();
    const bool has_mut_self = allow_self && at_mut_self(c);
    if (has_mut_self) c.bump();
    const Token* name = fn_arg_name(c, allow_self);
    bool has_self = name != nullptr && name->is_ident("self");
    bool named = false;
    if (name != nullptr && colon_at(c, 1)) {
        r.push(*name);
        c.bump();
        r.take(c);
        named = true;
    } else {
        has_self = false;
        if (!has_mut_self && at_pattern_argument(c))
            c.fail_reported_by_rustc("patterns aren't allowed in function pointer types");
    }
    bool typed = true;
    if (allow_self && !has_self && at_mut_self(c)) {
        c.bump();
        c.bump();
        typed = false;
    } else if (has_mut_self && !named) {
        if (!c.check_ident("self")) c.fail();
        c.bump();
        typed = false;
    } else {
        (void)parse_type_into(c, r);
    }
    if (typed && !has_mut_self) return;
    r.back_to(mark, starts_mark);
    r.verbatim(c.stream(), begin, c.pos());
}

bool starts_variadic(const Cursor& c) {
    if (peek_op(c, "...")) return true;
    if (fn_arg_name(c, false) == nullptr) return false;
    return detail::is_punct_at(c, 1, ':') && detail::peek_op_nth(c, 2, "...");
}

// `...` ending the arguments, maybe named (`args: ...`).
void variadic(Cursor& c, Rec& r) {
    if (const Token* name = fn_arg_name(c, false)) {
        r.push(*name);
        c.bump();
        detail::expect_punct(c, ':');
        r.take(c);
    }
    if (!c.check_op("...")) c.fail();
    for (int i = 0; i < 3; ++i) r.take(c);
    if (c.peek_punct(',')) r.take(c);
}

void fn_args(Cursor& inner, Rec& r) {
    bool first = true;
    bool after_comma = true;
    while (!inner.at_end()) {
        r.append(detail::parse_outer_attrs(inner));
        if (after_comma && starts_variadic(inner)) {
            variadic(inner, r);
            break;
        }
        fn_arg(inner, r, first);
        first = false;
        after_comma = false;
        if (inner.at_end()) break;
        detail::expect_punct(inner, ',');
        r.take(inner);
        after_comma = true;
    }
    detail::expect_end(inner);
}

bool is_str_literal(const Token& t) {
    if (t.kind != TokenKind::Literal) return false;
    const String& s = t.text;
    return (!s.empty() && s[0] == '"') || (s.size() > 1 && s[0] == 'r' && (s[1] == '"' || s[1] == '#'));
}

// `unsafe extern "C" fn(a: A, ...) -> R`, after any `for<...>`.
void bare_fn(Cursor& c, Rec& r) {
    if (at_ident(c, "unsafe")) r.take(c);
    if (at_ident(c, "extern")) {
        r.take(c);
        if (!c.at_end() && is_str_literal(c.peek())) r.take(c);
    }
    if (!c.check_ident("fn")) c.fail();
    r.take(c);
    if (!c.check_group(Delimiter::Parenthesis)) c.fail();
    const Token& paren = c.peek();
    Cursor inner = c.enter();
    c.bump();
    r.push(paren);
    fn_args(inner, r);
    r.close();
    if (peek_op(c, "->")) {
        r.take_pair(c);
        (void)ambig_ty(c, r, false, true);
    }
}

void array_or_slice(Cursor& c, Rec& r) {
    const Token& bracket = c.peek();
    Cursor inner = c.enter();
    c.bump();
    r.push(bracket);
    (void)ambig_ty(inner, r, true, true);
    if (inner.check_punct(';')) {
        r.take(inner);
        r.append(parse_expr(inner).tokens);
    }
    detail::expect_end(inner);
    r.close();
}

void impl_trait(Cursor& c, Rec& r, bool allow_plus) {
    const std::size_t begin = c.pos();
    r.take(c);
    const BoundList list = multiple_bounds(c, r, allow_plus, true, true);
    if (!list.trait && !list.constant) fail_range(c, begin, "at least one trait must be specified");
}

// `dyn Trait`; `dyn* Trait` is kept verbatim.
void dyn_trait(Cursor& c, Rec& r, bool allow_plus) {
    const std::size_t begin = c.pos();
    const std::size_t mark = r.mark();
    const std::size_t starts_mark = r.starts_mark();
    r.take(c);
    const bool star = c.peek_punct('*');
    if (star) c.bump();
    (void)object_bounds(c, r, begin, allow_plus);
    if (star) {
        r.back_to(mark, starts_mark);
        r.verbatim(c.stream(), begin, c.pos());
    }
}

// `unsafe<'a> T`, kept verbatim.
void unsafe_binder(Cursor& c, Rec& r, bool allow_plus, bool allow_group_generic) {
    const std::size_t begin = c.pos();
    c.bump();
    c.bump();
    while (!c.peek_punct('>')) {
        (void)detail::skip_lifetime(c);
        if (c.peek_punct('>')) break;
        if (!c.check_punct(',')) {
            (void)c.check_punct('>');
            c.fail();
        }
        c.bump();
    }
    c.bump();
    Rec skip;
    (void)ambig_ty(c, skip, allow_plus, allow_group_generic);
    r.verbatim(c.stream(), begin, c.pos());
}

bool starts_path(const Cursor& c) {
    const Token& t = c.peek();
    return is_plain_ident(t) || ident_in(t, kPathKeywords) || detail::peek_colons(c) || t.is_punct('<');
}

// After `for<...>` only a fn pointer or a trait path may follow.
Shape after_for(Cursor& c, Rec& r, bool allow_plus) {
    bound_lifetimes(c, r);
    if (!c.at_end() && ident_in(c.peek(), kBareFnStarts)) {
        bare_fn(c, r);
        return Shape{};
    }
    // A trait path may come as a `$p:path` fragment, which syn reads through.
    const bool path =
        !c.at_end() && ((starts_path(c) && !c.peek_punct('<') && !detail::peek_colons(c)) || c.at_invisible_group());
    if (!path) fail_expected(c, "`fn`, `unsafe`, `extern`, or a trait path");
    return path_type(c, r, true, allow_plus);
}

// Every cycle of the type grammar passes through here, so this one guard bounds the
// recursion: one level per nested type.
Shape ambig_ty(Cursor& c, Rec& r, bool allow_plus, bool allow_group_generic) {
    Cursor::DepthGuard guard(c);
    if (c.at_end()) fail_expected(c, "type");
    const Token& t = c.peek();
    if (t.is_open(Delimiter::None)) return group_type(c, r, allow_group_generic);
    if (t.is_ident("for")) return after_for(c, r, allow_plus);
    if (t.is_open(Delimiter::Parenthesis)) return paren_type(c, r, allow_plus);
    if (t.is_ident("unsafe") && detail::is_punct_at(c, 1, '<')) {
        unsafe_binder(c, r, allow_plus, allow_group_generic);
    } else if (ident_in(t, kBareFnStarts)) {
        bare_fn(c, r);
    } else if (t.is_ident("builtin") && detail::is_punct_at(c, 1, '#')) {
        // `builtin # name(...)`, kept verbatim.
        const std::size_t begin = c.pos();
        c.bump();
        c.bump();
        if (!c.check_any_ident()) c.fail();
        c.bump();
        if (!c.check_group(Delimiter::Parenthesis)) c.fail();
        c.bump();
        r.verbatim(c.stream(), begin, c.pos());
    } else if (starts_path(c)) {
        return path_type(c, r, false, allow_plus);
    } else if (t.is_ident("dyn")) {
        dyn_trait(c, r, allow_plus);
    } else if (t.is_open(Delimiter::Bracket)) {
        array_or_slice(c, r);
    } else if (t.is_punct('*') || t.is_punct('&')) {
        // `*const T`, `*mut T`, `&'a mut T`
        const bool pointer = t.is_punct('*');
        r.take(c);
        if (pointer) {
            if (!c.check_ident("const") && !c.check_ident("mut")) c.fail();
            r.take(c);
        } else {
            if (peek_lifetime(c)) lifetime_into(c, r);
            if (at_ident(c, "mut")) r.take(c);
        }
        (void)ambig_ty(c, r, false, true);
    } else if (t.is_punct('!') || t.is_ident("_")) {
        r.take(c);
    } else if (t.is_ident("impl")) {
        impl_trait(c, r, allow_plus);
    } else if (peek_lifetime(c)) {
        Shape shape;
        shape.kind = Shape::Kind::BareObject;
        shape.one_bound = !object_bounds(c, r, c.pos(), true).more;
        return shape;
    } else {
        fail_expected(c, "type");
    }
    return Shape{};
}

}  // namespace ty_impl

void detail::write_type(Cursor& c, TokenStream& out, Vec<std::uint32_t>* path_starts, AllowPlus plus) {
    Vec<std::uint32_t> args;
    ty_impl::Rec r;
    r.out = &out;
    r.starts = path_starts;
    r.args = &args;
    (void)ty_impl::ambig_ty(c, r, plus == AllowPlus::Yes, true);
}

void skip_type(Cursor& c, AllowPlus plus) {
    ty_impl::Rec r;
    (void)ty_impl::ambig_ty(c, r, plus == AllowPlus::Yes, true);
}

PathNode parse_path(Cursor& c) {
    PathNode path;
    Vec<std::uint32_t> args;
    ty_impl::Rec r;
    r.args = &args;
    ty_impl::Shape shape;
    ty_impl::PathSink sink{r, shape, &path};
    ty_impl::path_into(c, sink);
    return path;
}

TokenStream parse_bounds(Cursor& c) {
    TokenStream out;
    Vec<std::uint32_t> args;
    ty_impl::Rec r;
    r.out = &out;
    r.args = &args;
    ty_impl::bounds_into(c, r);
    return out;
}

bool detail::ident_in(const Token& t, const Str* words) {
    if (t.kind != TokenKind::Ident || t.raw) return false;
    const Str name = t.text;
    for (; !words->empty(); ++words)
        if (*words == name) return true;
    return false;
}

// A binder holds no `<...>` argument list, so the writer needs no argument notes.
void detail::parse_bound_lifetimes(Cursor& c, TokenStream& out) {
    ty_impl::Rec r;
    r.out = &out;
    ty_impl::bound_lifetimes(c, r);
}

void detail::parse_lifetime_bounds(Cursor& c, TokenStream& out) {
    ty_impl::Rec r;
    r.out = &out;
    ty_impl::lifetime_bounds(c, r);
}

void to_tokens(const TypeNode& node, TokenStream& out) { out.append(node.tokens); }

}  // namespace quorbet::syntax
