// Raw identifiers everywhere an identifier goes, and identifiers that look like keywords.

struct r#type;

struct r#Struct {
    r#fn: u8,
    r#match: r#type,
    r#async: r#dyn::r#impl,
}

enum r#enum {
    r#struct,
    r#union(u8),
    r#as { r#in: u8 },
}

struct Generic<r#T, 'r#a>(&'r#a r#T);

struct RawInPaths {
    a: r#crate_like::r#mod::Type,
    b: Vec<r#type>,
    c: <r#T as r#Tr>::r#Assoc,
}

#[r#cfg(r#feature = "x")]
struct RawInAttrs;

pub(in r#mod) struct RawVisibilityPath;

struct NonAscii {
    über: u8,
    名前: String,
}

enum Ü {
    Ä,
    Ö(u8),
}

struct union;

struct auto;

struct default;

struct macro_rules;

struct _Underscore {
    _a: u8,
    __b: u8,
}
