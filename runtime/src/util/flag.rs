//! `Flag`: an option given as a bare word or not at all.

use core::ops::Deref;

use crate::syntax::MetaNode;
use crate::{FromMeta, Result};

/// An option that is either present, given as a bare word such as `skip`, or absent.
///
/// It reads as an optional unit value: the word makes it present, a list `skip(x)` is
/// "Unexpected meta-item format \`list\`" at the whole item, and any literal is the
/// unit value's literal error at the literal, "Unexpected literal type \`bool\`" for
/// `skip = true` (\`string\`, \`int\` and so on for the other kinds): `skip = true`
/// is refused rather than read as on. Never given, it stays at its default, absent.
///
/// It derefs to `Option<()>` and converts to `bool`, true when present.
///
/// ```
/// use quorbet::{syntax::MetaNode, util::Flag, FromMeta};
///
/// let read = |source: &str| Flag::from_meta(&syn::parse_str::<MetaNode>(source).unwrap());
/// assert!(read("skip").unwrap().is_present());
/// assert!(!bool::from(Flag::default()));
/// let error = read("skip = true").unwrap_err();
/// assert_eq!(error.to_string(), "Unexpected literal type `bool`");
/// let error = read("skip(x)").unwrap_err();
/// assert_eq!(error.to_string(), "Unexpected meta-item format `list`");
/// ```
#[derive(Debug, Clone, Copy, Default, PartialEq, Eq, Hash)]
pub struct Flag(Option<()>);

impl Flag {
    /// A flag that was given.
    pub fn present() -> Self {
        Flag(Some(()))
    }

    /// Whether the flag was given; the same as `bool::from(flag)`.
    pub fn is_present(&self) -> bool {
        self.0.is_some()
    }
}

impl FromMeta for Flag {
    fn from_meta(item: &MetaNode) -> Result<Self> {
        Ok(Flag(Option::<()>::from_meta(item)?))
    }
}

impl Deref for Flag {
    type Target = Option<()>;

    fn deref(&self) -> &Option<()> {
        &self.0
    }
}

impl From<Flag> for bool {
    fn from(flag: Flag) -> bool {
        flag.is_present()
    }
}

/// Present for `true`.
impl From<bool> for Flag {
    fn from(present: bool) -> Flag {
        Flag(if present { Some(()) } else { None })
    }
}

/// Present for `Some(())`.
impl From<Option<()>> for Flag {
    fn from(value: Option<()>) -> Flag {
        Flag(value)
    }
}
