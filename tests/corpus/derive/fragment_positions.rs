// Invisible groups in every position a fragment can take in a derive input: `$$( … )`
// is the group `macro_rules!` puts around a `$v:vis`, `$m:meta`, `$p:path`,
// `$l:literal`, `$t:ty` or `$e:expr` fragment.

#[doc = $$($$("nested literal fragment"))]
#[a = $$(-1)]
#[b = -$$(1)]
#[c = $$(true)]
#[d = $$(1.5)]
#[e = $$('c')]
#[f = $$(b"x")]
struct LiteralValues;

#[a = $$(1 + 2)]
#[b = $$(1) + 2]
#[c = $$(x)]
#[d = $$(a::b)]
#[e = $$(a::b)::C]
#[f = $$(f(1))]
#[g = -$$("x")]
struct ExpressionValues;

#[$$(doc = $$("x"))]
#[$$(a = $$(-1))]
#[$$(a) = $$(1)]
#[$$(a::b) = "x"]
#[$$(a)(b = $$(1))]
#[$$(path::to)[x]]
#[$$(unsafe(no_mangle))]
struct MetaAndPathFragments;

pub struct VisibilityFragments {
    $$(pub(super)) a: u8,
    $$(pub(self)) b: u8,
    $$(pub(in super::x)) c: u8,
    #[a] $$(pub) e: u8,
}

$$(pub(crate)) enum VisFragmentEnum {
    A($$(pub) u8, $$() u16),
    B { $$(pub(crate)) a: u8 },
}

$$(pub) union VisFragmentUnion {
    $$(pub) a: u8,
    $$() b: u16,
}

struct BoundPaths<T: $$(a::Tr), U: $$(Tr) + $$(Send), V: ?$$(Sized), W: for<'a> $$(Tr<'a>)> {
    a: (T, U, V, W),
}

struct BoundPathsInWhere<T, U> where T: $$(a::b::Tr) + 'static, U: $$(Fn(u8) -> u8), $$(T): $$(Tr<Item = $$(u8)>) {
    a: (T, U),
}

struct ParenthesisedBoundFragments<T: ($$(Tr)) + $$(Send)>(T);

struct LiteralConstArgs {
    a: Foo<$$("x")>,
    b: Foo<$$(true)>,
    c: Foo<-$$(1)>,
    d: Foo<$$($$(3))>,
    e: Foo<$$(b'x'), $$(1.5)>,
    f: Foo<$$(3), u8>,
    g: [u8; -$$(1)],
}

struct ExprConstArgs<const N: usize> {
    a: Foo<{ $$(N) + 1 }>,
    b: Foo<$$(N), $$({ N })>,
    c: Foo<$$(a::N)>,
}

struct ConstParamDefaults<const A: i32 = $$(-1), const B: bool = $$(true), const C: usize = { $$(3) }>;

enum DiscriminantFragments {
    A = $$(1) + 2,
    B = -$$(1),
    C = $$(a::B),
    D = $$(a::b)::C,
    E = $$($$(5)),
    F = $$(1) as isize,
    G = $$(m)!(),
}

struct DefaultFragments {
    a: u8 = $$(1) + 2,
    b: u8 = $$(C),
    c: $$(u8) = $$(3),
    d: i8 = -$$(1),
    e: $$(Vec<u8>) = $$(Vec::new()),
}

struct TypeParamDefaults<T = $$(Vec<u8>), U = $$($$(u8)), V: $$(Clone) = $$(String)>(T, U, V);
