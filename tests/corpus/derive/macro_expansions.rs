// Declarations as `macro_rules!` hands them over: `$$( ... )` stands for the invisible
// group around a `$t:ty`, `$e:expr`, `$p:path`, `$v:vis`, `$m:meta` or `$l:literal` fragment.

struct FieldTypes {
    a: $$(u8),
    b: $$(Vec<u8>),
    c: $$(&'static str),
    d: $$(dyn Tr + Send),
    e: Vec<$$(u8)>,
    f: &$$(dyn Tr + Send),
    g: $$($$(u8)),
    h: [$$(u8); 3],
    i: ($$(u8), $$(u16)),
    j: Option<$$(fn(u8) -> u8)>,
    k: *const $$([u8]),
}

struct TupleTypes($$(u8), pub $$(String), $$(pub) $$(u16));

// A visibility fragment: an empty group when it matched nothing.
$$(pub) struct VisFragment {
    $$(pub(crate)) a: u8,
    $$() b: u8,
    $$(pub(in crate::x)) c: u8,
}

$$() struct EmptyVisFragment;

struct EmptyVisOnTupleField($$() u8, $$(pub) (crate::A));

#[$$(derive(Debug))]
#[$$(serde(rename = "x"))]
#[$$(doc = "a")]
#[$$(a::b)]
struct MetaFragments;

#[doc = $$("literal fragment")]
#[a = $$(1)]
struct LiteralFragments;

struct ArrayLengths<const N: usize> {
    a: [u8; $$(N)],
    b: [u8; $$(N + 1)],
    c: [u8; $$({ 3 })],
    d: [u8; $$(3)],
}

enum Discriminants {
    A = $$(1),
    B = $$(1 + 2),
    C = $$(-1),
    D = $$(f::<A, B>(1)),
    E = $$(X as isize),
}

struct GenericFragments<T: $$(Clone) = $$(u8), const N: usize = $$(3)>(T);

struct ConstArgFragments {
    a: Foo<$$(3)>,
    b: Foo<$$(-1)>,
    c: Foo<$$({ 1 })>,
    d: Foo<$$(N)>,
    e: Foo<$$(u8), $$('c')>,
}

struct WhereFragments<T, U> where $$(T): Clone, $$(Vec<U>): $$(Copy), U: $$(a::Tr) {
    a: T,
    b: U,
}

// `$t::Item` and `$p::C`: a path continued after a fragment.
struct PathContinued<T> {
    a: $$(T)::Item,
    b: $$(a::b)::C,
    c: $$(Vec<u8>)::Item,
    d: $$(Vec)::<u8>,
}

// `$t::A` with a fragment that is not a path: it becomes a qualified self.
struct QSelfFromFragment {
    a: $$(&u8)::A,
    b: $$([u8])::B,
}

struct QualifiedWithFragments<T> {
    a: <$$(T) as Tr>::A,
    b: <$$(T) as $$(Tr)>::B,
}

struct BoundFragments<T: $$(Tr<u8>) + $$('static)>(T);

struct Defaults {
    a: u8 = $$(3),
    b: i32 = $$(-1),
}

struct NestedFragments {
    a: $$(Vec<$$(Option<$$(u8)>)>),
    b: $$(&$$(dyn $$(Tr))),
}

enum VariantFieldFragments {
    A($$(u8)),
    B { a: $$(u8) },
}

struct FnFragments {
    a: fn($$(u8)) -> $$(u16),
    b: $$(fn($$(u8))),
    c: Box<dyn Fn($$(u8)) -> $$(u16)>,
}

// `$lt:lifetime`, `$i:ident` and `$p:path` fragments in the positions a lifetime, a
// name or a trait path takes.
struct LifetimeFragments<$$('a), $$('b): $$('a), T: $$('a) + Tr<$$('b)>> where $$('a): $$('b), for<$$('c)> &$$('c) T: Tr<$$('c)> {
    a: &$$('a) T,
    b: PhantomData<&$$('b) ()>,
    c: Box<dyn for<$$('c)> Fn(&$$('c) u8) + $$('a)>,
    d: Box<for<'c> $$(Tr<'c>) + Send>,
}

struct $$(IdentFragment) { $$(a): u8, $$() $$(b): u16 }
