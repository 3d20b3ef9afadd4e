// Bare function types: qualifiers, ABIs, named and variadic arguments, `for<'a>`.

struct Plain {
    a: fn(),
    b: fn(u8),
    c: fn(u8, u16) -> u32,
    d: fn(u8,) -> (),
    e: fn() -> fn() -> u8,
}

struct Qualifiers {
    a: unsafe fn(),
    b: extern "C" fn(u8),
    c: unsafe extern "C" fn(u8) -> u8,
    d: extern fn(),
    e: unsafe extern fn(),
    f: extern "system" fn(),
}

struct Named {
    a: fn(x: u8),
    b: fn(x: u8, y: u16) -> u32,
    c: fn(_: u8, _: u16),
    d: fn(r#type: u8),
    e: fn(x: u8, u16),
}

struct Variadic {
    a: unsafe extern "C" fn(u8, ...),
    b: unsafe extern "C" fn(x: u8, ...) -> u8,
    c: unsafe extern "C" fn(x: i32, args: ...),
    d: unsafe extern "C" fn(_: i32, _: ...),
}

struct HigherRanked {
    a: for<'a> fn(&'a u8) -> &'a u8,
    b: for<'a, 'b> unsafe extern "C" fn(&'a u8, &'b u8),
    c: for<> fn(),
}

struct FnInGenerics {
    a: Vec<fn(u8) -> u8>,
    b: Option<unsafe extern "C" fn()>,
    c: Box<dyn Fn(fn(u8) -> u8) -> fn() -> u8>,
}

struct FnReturnsRef {
    a: fn() -> &'static dyn Tr,
    b: fn() -> impl Tr,
    c: fn() -> !,
    d: fn() -> [u8; 3],
}

struct ArgAttrs {
    a: fn(#[a] u8),
    b: unsafe extern "C" fn(#[a] x: u8, #[b] ...),
}
