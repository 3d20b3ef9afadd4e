// Visibilities of items and fields, and the tuple-field cases where `pub (` is not a restriction.

pub struct Pub;

pub(crate) struct PubCrate;

pub(self) struct PubSelf;

pub(super) struct PubSuper;

pub(in crate::a::b) struct PubInCrate;

pub(in super::super) struct PubInSuper;

pub(in a) struct PubInIdent;

pub(in self::a) struct PubInSelf;

struct Inherited;

struct Fields {
    a: u8,
    pub b: u8,
    pub(crate) c: u8,
    pub(self) d: u8,
    pub(super) e: u8,
    pub(in crate::m) f: u8,
}

struct Tuple(pub u8, pub(crate) u8, u8, pub(in super::x) u8);

// `pub (crate::A)`: a public field of the parenthesised type `crate::A`.
struct PubThenParenType(pub (crate::A));

// `pub (A, B)`: a public tuple-typed field.
struct PubThenTuple(pub (A, B), pub (), pub ((u8)));

// `pub(crate) (crate::A)`: restricted, then a parenthesised type.
struct RestrictedThenParen(pub(crate) (crate::A), pub(self) (u8,));

struct PubSelfType(pub (self::A));

struct PubSuperPath(pub (super::A));

enum WithVis {
    A,
}
