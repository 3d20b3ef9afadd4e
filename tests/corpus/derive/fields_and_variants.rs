// Named, tuple and unit bodies; variants of every shape; field default values.

struct Unit;

struct EmptyNamed {}

struct EmptyTuple();

struct OneNamed { a: u8 }

struct OneNamedTrailing { a: u8, }

struct OneTuple(u8);

struct OneTupleTrailing(u8,);

struct ManyTuple(u8, u16, u32, u64, u128, usize, i8, i16);

struct Defaults {
    a: u8 = 3,
    b: i32 = -1,
    c: &'static str = "x",
    d: bool = true,
    e: u8 = 1 + 2,
    f: Vec<u8> = Vec::new(),
    g: u64 = u64::MAX,
    h: (u8, u8) = (1, 2),
    i: u8,
}

struct DefaultsWithAttrs {
    #[a]
    pub a: Option<u8> = None,
    #[b(c)]
    pub(crate) b: (u8, u8) = (1, 2),
}

enum Shapes {
    Unit,
    Tuple(u8),
    TupleTrailing(u8,),
    EmptyTuple(),
    Named { a: u8 },
    NamedTrailing { a: u8, },
    EmptyNamed {},
    Many(u8, u16, String),
}

enum Empty {}

enum TrailingComma {
    A,
    B,
}

enum NoTrailingComma {
    A,
    B
}

enum OneVariant { A }

enum VariantVisibility {
    pub A,
    pub(crate) B(u8),
}

enum NamedFieldsWithVis {
    A { pub a: u8, pub(crate) b: u16 },
}

union Union {
    a: u8,
    pub b: u16,
    pub(crate) c: ManuallyDrop<String>,
}

union UnionTrailing { a: u8, }

enum Keywordish {
    Self_,
    None,
    Some(u8),
    Ok { value: u8 },
    Err(String),
}

struct FieldNamesThatAreWeakKeywords {
    union: u8,
    default: u8,
    auto: u8,
    macro_rules: u8,
    safe: u8,
    raw: u8,
}

enum VariantDefaults {
    A { a: u8 = 1, b: u8 },
}

struct UnnamedFields {
    _: u8,
    pub b: u16,
    #[doc = "x"]
    _: [u8; 2],
}

enum UnnamedInVariant {
    V { _: u8, a: u8 },
}
