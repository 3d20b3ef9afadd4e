// Outer attributes on items, fields and variants: paths, lists, name-values, doc comments.

#[derive(Debug)]
struct Word;

#[a::b::c]
struct ModPath;

#[::a::b]
struct LeadingColon;

#[r#type]
#[r#match(x)]
struct RawPaths;

#[self::a]
#[super::b]
#[crate::c(d)]
struct KeywordSegments;

#[serde(rename = "x", default, skip_serializing_if = "Option::is_none")]
struct List;

#[a()]
#[b[]]
#[c{}]
struct EmptyGroups;

#[a[x y z]]
#[b{ x => y, }]
#[c(1 + 2, [3; 4], { 5 }, (6))]
struct Delimiters;

#[x = "y"]
#[x = 1]
#[x = -1]
#[x = 1.5e3]
#[x = 'c']
#[x = b'c']
#[x = b"bytes"]
#[x = r#"raw "str""#]
#[x = true]
#[x = false]
struct NameValues;

#[x = c::d]
#[x = 1 + 2]
#[x = -y]
struct NameValueExpressions;

#[cfg_attr(feature = "serde", derive(Serialize, Deserialize), serde(crate = "x"))]
#[cfg(all(unix, not(target_os = "macos")))]
struct Cfgs;

#[unsafe(no_mangle)]
#[unsafe(export_name = "x")]
struct UnsafeAttrs;

/// A doc comment.
/// Another "quoted" line with \ backslash.
struct DocComments;

/** Block doc */
/**
 * Multi-line block doc.
 */
struct BlockDocs;

#[doc = "explicit"]
#[doc(hidden)]
#[doc(alias = "x", alias = "y")]
struct DocForms;

#[a(b(c(d(e(f)))))]
struct Nested;

#[a(,)]
#[b(= =>)]
#[c(#[inner] x)]
#[d($x)]
struct OddArgs;

#[repr(C, align(8))]
#[repr(u8)]
enum Repr { A = 1, B }

struct FieldAttrs {
    #[serde(default)]
    /// doc on a field
    #[a::b = "c"]
    a: u8,
    #[x]
    #[y(z)]
    pub b: u16,
}

struct TupleFieldAttrs(#[a] u8, #[b(c)] pub u16, /// doc
    #[d = 1] String);

enum VariantAttrs {
    #[a]
    A,
    /// doc
    #[b(c)]
    B(#[d] u8),
    #[e = "f"]
    C {
        #[g]
        x: u8,
    },
}

#[a]
#[b]
#[c]
#[d]
#[e]
#[f]
#[g]
#[h]
pub struct ManyAttrs;
