// Every type form in field position.

struct Paths {
    a: u8,
    b: std::string::String,
    c: ::std::string::String,
    d: crate::a::B,
    e: self::A,
    f: super::A,
    g: super::super::A,
    h: Self,
    i: Self::Assoc,
    j: T::Item,
    k: a::B::C::D,
}

struct GenericPaths<'a, T> {
    a: Vec<T>,
    b: Vec::<T>,
    c: HashMap<String, Vec<(u8, T)>>,
    d: a::B<u8>::C<u16>,
    e: Cow<'a, str>,
    f: Foo<'a, 'static, T, 3>,
    g: Foo<-1, { 1 + 2 }, 'c', true, b'x', "s", 1.5>,
    h: Foo<Item = T>,
    i: Foo<Item: Clone + 'a>,
    j: Foo<T, Item = u8, N = 3>,
    k: Foo<Item<'a> = &'a u8>,
    l: Foo<Item<T>: Clone>,
    m: Foo<N = { 3 }>,
    n: Foo<>,
    o: Foo<T,>,
    p: Foo<{ f::<A, B>() }>,
    q: Foo<{ f(N) }>,
}

struct Qualified<T> {
    a: <T as Iterator>::Item,
    b: <T as a::b::Tr<u8>>::Assoc::More,
    c: <T>::Assoc,
    d: <[u8] as Tr>::X,
    e: <Vec<T> as IntoIterator>::IntoIter,
    f: <<T as A>::B as C>::D,
    g: <T as Tr<'static>>::Assoc<u8>,
    h: <&'static T as Tr>::X,
    i: <dyn Tr as Other>::X,
    j: <() as Tr>::X,
}

struct References<'a, T> {
    a: &'a T,
    b: &'a mut T,
    c: &T,
    d: &mut T,
    e: &&T,
    f: &&'a mut &'a T,
    g: &'static str,
    h: &'_ [u8],
    i: &dyn Tr,
    j: &'a (dyn Tr + Send),
    k: &mut dyn FnMut(u8),
}

struct Pointers<T> {
    a: *const T,
    b: *mut T,
    c: *const *mut T,
    d: *mut [u8],
    e: *const dyn Tr,
}

struct SlicesAndArrays<T, const N: usize> {
    a: [T],
    b: [T; 3],
    c: [T; N],
    d: [T; N * 2],
    e: [T; { N + 1 }],
    f: [T; size_of::<T>()],
    g: [T; f::<A, B>(1, 2)],
    h: [[u8; 2]; 3],
    i: [T; usize::MAX],
    j: [T; <T as Tr>::N],
    k: [T; 1 << 4],
    l: [T; -(1) as usize],
    m: [T; (1, 2).0],
    n: [u8; m!(1, 2)],
}

struct Tuples<A, B> {
    a: (),
    b: (A,),
    c: (A, B),
    d: (A, B,),
    e: ((A, B), (B, A)),
    f: ((),),
}

struct Parens<T> {
    a: (T),
    b: ((T)),
    c: (dyn Tr + Send),
    d: Box<(dyn Tr + 'static)>,
}

struct ImplAndDyn<'a> {
    a: Box<dyn Tr>,
    b: Box<dyn Tr + Send + Sync + 'a>,
    c: Box<dyn for<'b> Fn(&'b u8) -> &'b u8>,
    d: Box<dyn 'a + Tr>,
    e: impl Tr,
    f: impl Tr + Send + 'a,
    g: impl for<'b> Fn(&'b u8),
    h: Box<dyn Tr<Item = u8> + Send>,
    i: &'a (impl Tr + ?Sized),
    j: Box<dyn ::core::any::Any>,
    k: Box<dyn (Tr) + (Send)>,
    l: Box<dyn Fn() -> Box<dyn Fn() -> u8> + Send>,
}

struct NeverAndInfer {
    a: !,
    b: _,
    c: Vec<_>,
    d: fn() -> !,
}

struct Macros {
    a: m!(),
    b: m![u8; 3],
    c: m! { x y z },
    d: a::b::m!(T),
    e: Vec<m!()>,
    f: ::c::m!(),
}

struct Everything<'a, T: 'a, const N: usize> {
    a: Option<&'a mut [Box<dyn Fn(&T) -> Result<[u8; N], <T as Tr>::Err> + Send + 'a>]>,
    b: *const (unsafe extern "C" fn(&'a T, ...) -> !, [(); N]),
}

// Trait objects without `dyn`, as editions before 2021 write them.
struct BareTraitObjects {
    a: Box<Tr + Send>,
    b: &'static (Tr + Send + 'static),
    c: Box<::a::Tr<u8> + 'static>,
    d: Box<for<'a> Tr<'a> + Send>,
    e: *const (Tr),
}
