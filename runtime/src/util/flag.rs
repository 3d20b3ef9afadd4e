//! `Flag`: an option given as a bare word or not at all.

use core::ops::Deref;

use crate::syntax::MetaNode;
use crate::{FromMeta, Result};

/// An option that is either present, given as a bare word such as `skip`, or absent.
///
/// It reads as an optional unit value: the word makes it present, a list is
/// "Unexpected meta-item format \`list\`", and any literal is the unit value's literal
/// error, so `skip = true` is refused rather than read as on. Never given, it stays
/// at its default, absent.
///
/// ```
/// use quorbet::{util::Flag, FromMeta};
///
/// let flag = Flag::from_meta(&syn::parse_quote!(skip)).unwrap();
/// assert!(flag.is_present());
/// assert!(!bool::from(Flag::default()));
/// ```
#[derive(Debug, Clone, Copy, Default, PartialEq, Eq, Hash)]
pub struct Flag(Option<()>);

impl Flag {
    /// A flag that was given.
    pub fn present() -> Self {
        Flag(Some(()))
    }

    /// Whether the flag was given.
    pub fn is_present(&self) -> bool {
        self.0.is_some()
    }
}

impl FromMeta for Flag {
    fn from_meta(item: &MetaNode) -> Result<Self> {
        Option::<()>::from_meta(item).map(Flag)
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

impl From<bool> for Flag {
    fn from(present: bool) -> Flag {
        Flag(present.then_some(()))
    }
}

impl From<Option<()>> for Flag {
    fn from(value: Option<()>) -> Flag {
        Flag(value)
    }
}
