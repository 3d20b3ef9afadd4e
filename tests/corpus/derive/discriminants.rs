// Discriminant expressions: where they end, with `,` inside turbofish, closures and groups.

enum Literals {
    A = 0,
    B = 1,
    C = -1,
    D = 0x10,
    E = 0b1010_1010,
    F = 0o17,
    G = 1_000_000,
    H = 1u8,
    I = 'c' as isize,
    J = b'c' as isize,
}

enum Arithmetic {
    A = 1 + 2,
    B = 1 << 3,
    C = (1 + 2) * 3,
    D = !0,
    E = -(3),
    F = 1 | 2 | 4,
    G = 10 % 3 - 1,
    H = 1 >> 1,
    I = 3 ^ 1 & 2,
}

enum Paths {
    A = X,
    B = a::b::C,
    C = <T as Tr>::X,
    D = Self::A as isize + 1,
    E = ::a::B,
    F = X as isize,
    G = X as u8 as isize,
}

enum Turbofish {
    A = f::<A, B>(1),
    B = size_of::<(A, B)>() as isize,
    C = a::b::<A, { 1 }>::C,
    D = x.y::<A, B>(c),
    E = f::<Vec<(u8, u16)>, [u8; 3]>(),
}

enum Closures {
    A = (|a, b| a + b)(1, 2),
    B = |a: u8, b| a,
    C = |a, b, c| { a + b + c },
    D = move |a, b| a,
    E = || 1,
    F = |(a, b): (u8, u8)| a,
}

enum Groups {
    A = { 3 },
    B = (1, 2).0,
    C = [1, 2][0],
    D = f(1, 2),
    E = { 1 + 2 },
}

enum ControlFlow {
    A = if a { 1 } else { 2 },
    B = match x { _ => 1 },
    C = if a { 1 } else if b { 2 } else { 3 },
    D = match x { A | B => 1, _ => 2 },
}

enum Comparisons {
    A = a < b,
    B = a > b,
    C = a <= b,
    D = a == b,
    E = a < b && c > d,
    F = (a < b, c > d).0,
}

enum MacroDiscriminants {
    A = m!(a, b),
    B = m![a, b],
    C = m! { a, b },
    D = a::m!(x),
}

enum WithFields {
    A(u8) = 1,
    B { a: u8 } = 2,
    C = 3,
}

enum UnsafeAndBlocks {
    A = unsafe { 1 },
    B = { let x = 1; x },
    C = const { 1 },
}
