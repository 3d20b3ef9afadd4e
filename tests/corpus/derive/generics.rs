// Generic parameters: lifetimes with bounds, type parameters with bounds and defaults,
// const parameters with defaults, attributes on parameters, and the split for an impl.

struct Empty<>;

struct OneType<T>(T);

struct TrailingComma<T,>(T);

struct Lifetime<'a>(&'a u8);

struct LifetimeBounds<'a, 'b: 'a, 'c: 'a + 'b>(&'a u8, &'b u8, &'c u8);

struct LifetimeColonOnly<'a:>(&'a u8);

struct StaticBound<'a: 'static>(&'a u8);

struct TypeBounds<T: Clone + Copy, U: ?Sized, V: 'static + Send>(T, Box<U>, V);

struct TypeColonOnly<T:>(T);

struct Defaults<T = u8, U: Clone = Vec<T>, V: ?Sized = str>(T, U, Box<V>);

struct DefaultWithGenerics<T = ::std::collections::HashMap<String, Vec<(u8, u16)>>>(T);

struct ConstParam<const N: usize>([u8; N]);

struct ConstDefaults<const A: usize = 3, const B: i32 = -1, const C: bool = true, const D: char = 'x'>;

struct ConstBlockDefault<const N: usize = { 2 + 1 }, const M: usize = { N * 2 }>;

struct ConstNegativeBlock<const N: i64 = { -3 }>;

struct ConstIdentDefault<const N: usize, const M: usize = N>;

struct ConstPathTypes<const N: core::primitive::usize>;

struct Mixed<'a, 'b: 'a, T: 'a + Trait<'b>, const N: usize, U = T, const M: u8 = 0>(&'a T, [U; N]);

struct ConstBeforeType<const N: usize, T>([T; N]);

struct ParamAttrs<#[cfg(x)] 'a, #[may_dangle] T, #[a] #[b] const N: usize>(&'a T);

struct HigherRankedBound<F: for<'a> Fn(&'a u8) -> &'a u8>(F);

struct ParenBound<T: (Clone) + (Send)>(T);

struct QuestionInParen<T: (?Sized)>(Box<T>);

struct ForInParen<T: (for<'a> Fn(&'a u8))>(T);

struct FnBounds<A: Fn(), B: FnMut(u8) -> u8, C: FnOnce(u8, u16,) -> (u8, u16)>(A, B, C);

struct AssocBounds<I: Iterator<Item = u8>, J: IntoIterator<Item: Clone + 'static>>(I, J);

struct GenericBound<T: AsRef<[u8]> + From<&'static str> + Into<Vec<T>>>(T);

struct PathBounds<T: ::std::fmt::Debug + core::marker::Send + self::Tr + super::Tr + crate::Tr>(T);

struct TurbofishInBound<T: a::Tr::<u8>>(T);

struct LifetimeArgsInBound<'a, T: Tr<'a, 'static, u8>>(&'a T);

struct ConstArgsInBound<T: Tr<3, -1, { 1 + 2 }, 'c', true>>(T);

struct AssocConstInBound<T: Tr<N = 3>>(T);

struct AssocGenericBinding<T: Tr<Item<'static> = u8>>(T);

struct NestedGenerics<T: Iterator<Item = Option<Vec<Box<dyn Fn(u8) -> Result<(), String>>>>>>(T);

struct ShiftTokens<T = Vec<Vec<u8>>, U = Vec<<T as Tr>::A>>(T, U);

enum GenericEnum<'a, T: 'a + ?Sized, const N: usize = 1> {
    A(&'a T),
    B([u8; N]),
}

union GenericUnion<T: Copy, U: Copy = u8> {
    a: T,
    b: U,
}

struct TypeWithDefaultAndBoundsAndAttrs<#[cfg(all())] T: Clone + 'static = String>(T);

struct ManyLifetimes<'a, 'b, 'c, 'd, 'e: 'a + 'b + 'c + 'd>(&'e ());
