// Where clauses: type and lifetime predicates, `for<'a>`, `?Sized`, parenthesised bounds,
// attributes on predicates, and where each kind of item puts the clause.

struct Named<T> where T: Clone {
    a: T,
}

struct Tuple<T>(T) where T: Clone;

struct Unit<T> where T: Clone;

enum E<T> where T: Clone {
    A(T),
}

union U<T> where T: Copy {
    a: T,
}

struct EmptyWhere<T> where {
    a: T,
}

struct EmptyWhereTuple<T>(T) where;

struct EmptyWhereUnit where;

struct TrailingComma<T, U> where T: Clone, U: Copy, {
    a: T,
    b: U,
}

struct LifetimePredicates<'a, 'b, 'c> where 'a: 'b + 'c, 'b: 'static {
    a: &'a &'b &'c u8,
}

struct HigherRanked<F> where for<'a> F: Fn(&'a u8) -> &'a u8 {
    f: F,
}

struct HigherRankedInBound<F> where F: for<'a, 'b> Fn(&'a u8, &'b u8) -> &'a u8 {
    f: F,
}

struct HigherRankedBoth<F> where for<'a> F: for<'b> Fn(&'a u8, &'b u8) {
    f: F,
}

struct Unsized<T> where T: ?Sized {
    a: Box<T>,
}

struct ParenBounds<T> where T: (Clone) + (?Sized) + 'static {
    a: Box<T>,
}

struct ComplexBoundedTypes<T, U> where Vec<T>: Clone, [T; 3]: Sized, (T, U): Default, &'static T: Send, <T as Iterator>::Item: Copy, T::Item: Default, fn(T) -> U: Copy {
    a: T,
    b: U,
}

struct QualifiedBounded<T> where <T as a::b::Tr<u8>>::Assoc: Clone, <T>::X: Copy {
    a: T,
}

struct PredicateAttrs<T, U> where #[cfg(x)] T: Clone, #[cfg(y)] #[z] U: Copy, #[a] 'static: 'static {
    a: T,
    b: U,
}

struct WhereWithFnTraits<F, G> where F: Fn() -> u8 + Send + 'static, G: FnMut(&mut u8) {
    f: F,
    g: G,
}

struct WhereAssoc<I> where I: Iterator<Item = (u8, u16)>, I::Item: Clone {
    i: I,
}

struct WhereSelf where Self: Sized {
    a: u8,
}

struct WhereLeadingColon<T> where T: ::core::fmt::Debug {
    a: T,
}

struct WhereDyn<T> where Box<dyn Fn(T) + Send>: Clone {
    a: T,
}

struct WhereConst<const N: usize> where [u8; N]: Sized, Foo<N>: Tr, Foo<{ N + 1 }>: Tr {
    a: [u8; N],
}

struct MultilineWhere<T, U>
where
    T: Clone
        + Copy
        + Default,
    U: 'static,
{
    a: T,
    b: U,
}

struct TupleWhereMultiline<T>(
    T,
    u8,
)
where
    T: Clone;
