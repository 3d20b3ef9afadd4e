// Expressions of syn's full grammar where a derive input holds an expression: array
// lengths, const arguments and defaults, field defaults and discriminants.

struct IfLength { a: [u8; if c { 1 } else { 2 }] }

struct ClosureCallLength { a: [u8; (|a, b| a + b)(1, 2)] }

struct ArrayDefault { a: [u8; 2] = [1, 2], b: u8 }

struct BlockConstDefault<const N: usize = { let x = 3; x }>;

struct MethodOnArrayInConstArg { a: Foo<{ [0; 3].len() }> }

struct Closures {
    a: [u8; { let f = |x: usize| -> usize { x * 2 }; f(2) }],
    b: u8 = (move || 3)(),
}

struct MatchLength { a: [u8; match N { 0 => 1, _ => 2 }] }

struct LoopsAndBlocks {
    a: [u8; { let mut i = 0; while i < 3 { i += 1; } i }],
    b: [u8; loop { break 4; }],
    c: [u8; unsafe { 5 }],
    d: [u8; const { 6 }],
}

struct RangesAndTuples {
    a: R = 1..2,
    b: R = ..=3,
    c: (u8, u8) = (1, 2),
    d: [u8; 3] = [0; 3],
}

struct StructLiteralDefault { a: P = P { x: 1, y: 2 }, b: Q = Q(1, 2), c: u8 = 0 }

struct MacroCalls { a: [u8; m!(1, 2)], b: Vec<u8> = vec![1, 2, 3] }

enum FullDiscriminants {
    A = if C { 1 } else { 2 },
    B = { const X: isize = 3; X },
    C = match 1 { x => x },
    D = [1, 2, 3][0],
    E = (|| 4)(),
}

struct ConstArgBlocks<const N: usize> {
    a: Foo<{ if N > 1 { N } else { 1 } }>,
    b: Foo<{ let x = N; x + 1 }>,
    c: Foo<{ N }, { [1, 2].len() }>,
}

struct MacroStyleFullExprs {
    a: [u8; $$(if c { 1 } else { 2 })],
    b: u8 = $$({ let x = 1; x }),
    c: Foo<$$({ [0; 3].len() })>,
}

enum MacroStyleFullDiscriminants {
    A = $$(match 1 { x => x }),
    B = $$((|| 2)()),
}
