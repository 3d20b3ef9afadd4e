//! `Accumulator`: gathers errors while parsing goes on, and refuses to be dropped unfinished.

use super::{Error, Result};

const DEFUSED: &str = "quorbet internal error: Accumulator accessed after defuse";

/// Gathers errors so that parsing can go on past the first one.
///
/// Made by [`Error::accumulator`] or `Default`, it starts armed with an empty list and
/// must end through [`finish`](Self::finish), [`finish_with`](Self::finish_with) or
/// [`into_inner`](Self::into_inner), which consume it, on every path, early returns
/// included.
///
/// # Panics
///
/// Dropping it while still armed is a bug in the caller and panics with
/// "quorbet::error::Accumulator dropped without being finished", followed by
/// ". N errors were lost." when it held N errors. It stays quiet when the thread is
/// already panicking: a second panic would abort the process, so an accumulator
/// dropped while an earlier panic unwinds is released and the first panic is
/// reported.
///
/// ```
/// use quorbet::syntax::{MetaNode, NestedNode};
/// use quorbet::{Error, FromMeta, Result};
///
/// /// The numbers of `sizes(1, 2, ...)`, with the error of every item that is not one.
/// fn sizes(items: &[NestedNode]) -> Result<Vec<u8>> {
///     let mut errors = Error::accumulator();
///     let mut sizes = Vec::new();
///     for item in items {
///         let size = match item {
///             NestedNode::Lit(lit) => u8::from_value(lit),
///             other => Err(Error::unsupported_format("word").with_span(other)),
///         };
///         sizes.extend(errors.handle(size));
///     }
///     errors.finish_with(sizes)
/// }
///
/// let MetaNode::List(list) = syn::parse_quote!(sizes(1, big, 300)) else { unreachable!() };
/// let error = sizes(&list.nested).unwrap_err();
/// assert_eq!(
///     error.to_string(),
///     "Multiple errors: (Unexpected meta-item format `word`, \
///      Value `300` is out of range for `u8`)"
/// );
/// ```
#[derive(Debug)]
#[must_use = "an accumulator must be finished"]
pub struct Accumulator(Option<Vec<Error>>);

impl Accumulator {
    fn errors(&mut self) -> &mut Vec<Error> {
        self.0.as_mut().expect(DEFUSED)
    }

    /// Adds an error to the end of the list.
    pub fn push(&mut self, error: Error) {
        self.errors().push(error);
    }

    /// Returns the value of `Ok`; pushes the error of `Err` and returns `None`.
    ///
    /// ```
    /// # use quorbet::{Error, Result};
    /// let mut errors = Error::accumulator();
    /// assert_eq!(errors.handle(Ok::<_, Error>(3)), Some(3));
    /// assert_eq!(errors.handle(Err::<u8, _>(Error::missing_field("a"))), None);
    /// assert_eq!(errors.finish().unwrap_err().to_string(), "Missing field `a`");
    /// ```
    pub fn handle<T>(&mut self, result: Result<T>) -> Option<T> {
        let errors = self.errors();
        match result {
            Ok(value) => Some(value),
            Err(error) => {
                errors.push(error);
                None
            }
        }
    }

    /// Runs `f` and handles its result as [`handle`](Self::handle) does.
    pub fn handle_in<T, F: FnOnce() -> Result<T>>(&mut self, f: F) -> Option<T> {
        self.errors();
        self.handle(f())
    }

    /// `Ok(())` when nothing was gathered, otherwise the gathered errors as one, as
    /// [`finish_with`](Self::finish_with) gives them.
    ///
    /// ```
    /// # use quorbet::Error;
    /// assert!(Error::accumulator().finish().is_ok());
    ///
    /// let mut errors = Error::accumulator();
    /// errors.push(Error::missing_field("a").at("opts"));
    /// // One error comes back as itself, its locations kept.
    /// assert_eq!(errors.finish().unwrap_err().to_string(), "Missing field `a` at opts");
    /// ```
    pub fn finish(self) -> Result<()> {
        let errors = self.into_inner();
        if errors.is_empty() {
            Ok(())
        } else {
            Err(Error::multiple(errors))
        }
    }

    /// `Ok(value)` when nothing was gathered, otherwise [`Error::multiple`] of the
    /// gathered errors: one error comes back as itself, several as one error of kind
    /// [`Multiple`](super::ErrorKind::Multiple) in the order they were added.
    ///
    /// ```
    /// # use quorbet::Error;
    /// assert_eq!(Error::accumulator().finish_with("opts").unwrap(), "opts");
    ///
    /// let mut errors = Error::accumulator();
    /// errors.push(Error::missing_field("a"));
    /// errors.push(Error::missing_field("b"));
    /// let error = errors.finish_with("opts").unwrap_err();
    /// assert_eq!(error.into_iter().count(), 2);
    /// ```
    pub fn finish_with<T>(self, value: T) -> Result<T> {
        match self.finish() {
            Ok(()) => Ok(value),
            Err(error) => Err(error),
        }
    }

    /// Takes the gathered errors out, in the order they were added, and defuses the
    /// accumulator.
    pub fn into_inner(mut self) -> Vec<Error> {
        self.0.take().expect(DEFUSED)
    }
}

/// An armed accumulator with no errors.
impl Default for Accumulator {
    fn default() -> Self {
        Accumulator(Some(Vec::new()))
    }
}

impl Drop for Accumulator {
    fn drop(&mut self) {
        let Some(errors) = &self.0 else { return };
        if std::thread::panicking() {
            return;
        }
        if errors.is_empty() {
            panic!("quorbet::error::Accumulator dropped without being finished");
        }
        panic!(
            "quorbet::error::Accumulator dropped without being finished. {} errors were lost.",
            errors.len()
        );
    }
}

#[cfg(test)]
mod tests {
    use super::*;

    fn panic_message(f: impl FnOnce() + std::panic::UnwindSafe) -> String {
        let payload = std::panic::catch_unwind(f).expect_err("should panic");
        match payload.downcast::<String>() {
            Ok(text) => *text,
            Err(payload) => payload.downcast::<&str>().map(|s| s.to_string()).unwrap(),
        }
    }

    // A defused accumulator cannot be reached through the public operations, which
    // all consume it; the guard still has to hold for code inside the crate.
    #[test]
    fn defused_accumulator_refuses_every_access() {
        let cases: [fn(&mut Accumulator); 3] = [
            |acc| acc.push(Error::custom("x")),
            |acc| {
                acc.handle::<()>(Ok(()));
            },
            |acc| {
                acc.handle_in(|| -> Result<()> { panic!("must not run") });
            },
        ];
        for case in cases {
            assert_eq!(panic_message(move || case(&mut Accumulator(None))), DEFUSED);
        }
        assert_eq!(
            panic_message(|| drop(Accumulator(None).into_inner())),
            DEFUSED
        );
    }
}
