//! The kinds of error, their payloads and their messages.

use core::fmt;

use super::Error;

/// What went wrong, with its payload.
///
/// The message of each kind is its `Display`; an [`Error`]'s own display adds its
/// locations after the message. Each kind is built by its constructor on [`Error`]
/// and read back through [`Error::kind`].
///
/// New kinds may be added in a minor release, so a `match` needs a wildcard arm.
///
/// ```
/// use quorbet::error::ErrorKind;
/// use quorbet::Error;
///
/// let error = Error::missing_field("name");
/// assert!(matches!(error.kind(), ErrorKind::MissingField(name) if name == "name"));
/// assert_eq!(error.kind().to_string(), "Missing field `name`");
/// ```
#[derive(Debug, Clone)]
#[non_exhaustive]
pub enum ErrorKind {
    /// A free-form message, displayed unchanged.
    Custom(String),
    /// A field given twice: "Duplicate field `name`".
    DuplicateField(String),
    /// A required field not given: "Missing field `name`".
    MissingField(String),
    /// An input shape the receiver does not accept: "Unsupported shape `shape`".
    UnsupportedShape(String),
    /// A field name nobody expects, perhaps with a suggestion: "Unknown field:
    /// `name`", or "Unknown field: `name`. Did you mean `other`?".
    UnknownField(ErrorUnknownField),
    /// A meta item of the wrong form: "Unexpected meta-item format `format`".
    UnsupportedFormat(String),
    /// A literal of the wrong kind: "Unexpected literal type `type`".
    UnexpectedType(String),
    /// A literal whose value is not accepted: "Unknown literal value `value`".
    UnknownValue(String),
    /// A value not accepted that is like an accepted one: "Unknown literal value
    /// `value`. Did you mean `suggestion`?".
    UnknownValueSuggestion {
        /// The value given.
        value: String,
        /// The accepted value it is like.
        suggestion: String,
    },
    /// An expression where the receiver reads none of its kind: "Unexpected
    /// expression type `path`", perhaps followed by what is expected instead,
    /// ", expected a string literal".
    UnexpectedExprType(ErrorUnexpectedExpr),
    /// Fewer items than the minimum: "Too few items: Expected at least N".
    TooFewItems(usize),
    /// More items than the maximum: "Too many items: Expected no more than N".
    TooManyItems(usize),
    /// Several errors reported together. One member displays as itself; any other
    /// count as "Multiple errors: (first, second, ...)", each member with its
    /// locations.
    Multiple(Vec<Error>),
}

impl fmt::Display for ErrorKind {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        // Most messages are a text between two fixed parts: one table of them and
        // three writes, rather than a formatting of its own per kind.
        let (before, text, after) = match self {
            ErrorKind::Custom(msg) => ("", msg.as_str(), ""),
            ErrorKind::DuplicateField(name) => ("Duplicate field `", name.as_str(), "`"),
            ErrorKind::MissingField(name) => ("Missing field `", name.as_str(), "`"),
            ErrorKind::UnsupportedShape(shape) => ("Unsupported shape `", shape.as_str(), "`"),
            ErrorKind::UnknownField(field) => return fmt::Display::fmt(field, f),
            ErrorKind::UnsupportedFormat(format) => {
                ("Unexpected meta-item format `", format.as_str(), "`")
            }
            ErrorKind::UnexpectedType(ty) => ("Unexpected literal type `", ty.as_str(), "`"),
            ErrorKind::UnknownValue(value) => ("Unknown literal value `", value.as_str(), "`"),
            ErrorKind::UnknownValueSuggestion { value, suggestion } => {
                f.write_str("Unknown literal value `")?;
                f.write_str(value)?;
                ("`. Did you mean `", suggestion.as_str(), "`?")
            }
            ErrorKind::UnexpectedExprType(expr) => return fmt::Display::fmt(expr, f),
            ErrorKind::TooFewItems(min) => {
                return write!(f, "Too few items: Expected at least {min}")
            }
            ErrorKind::TooManyItems(max) => {
                return write!(f, "Too many items: Expected no more than {max}")
            }
            ErrorKind::Multiple(errors) => return fmt_multiple(errors, f),
        };
        f.write_str(before)?;
        f.write_str(text)?;
        f.write_str(after)
    }
}

/// One member reads as itself; any other count is listed inside "Multiple errors: (...)".
fn fmt_multiple(errors: &[Error], f: &mut fmt::Formatter<'_>) -> fmt::Result {
    if let [only] = errors {
        return fmt::Display::fmt(only, f);
    }
    f.write_str("Multiple errors: (")?;
    let mut separator = "";
    for error in errors {
        f.write_str(separator)?;
        fmt::Display::fmt(error, f)?;
        separator = ", ";
    }
    f.write_str(")")
}

/// The payload of an unknown-field error: the name given and, perhaps, a known name
/// the user may have meant.
///
/// ```
/// use quorbet::error::ErrorUnknownField;
///
/// let field = ErrorUnknownField::new("nmae", Some("name".to_owned()));
/// assert_eq!(field.to_string(), "Unknown field: `nmae`. Did you mean `name`?");
/// assert_eq!(ErrorUnknownField::from("x").to_string(), "Unknown field: `x`");
/// ```
#[derive(Debug, Clone, PartialEq, Eq)]
pub struct ErrorUnknownField {
    name: String,
    suggestion: Option<String>,
}

impl ErrorUnknownField {
    /// An unknown field `name`, with an optional suggestion.
    pub fn new<N: Into<String>>(name: N, suggestion: Option<String>) -> Self {
        ErrorUnknownField {
            name: name.into(),
            suggestion,
        }
    }

    /// The unrecognised name.
    pub fn name(&self) -> &str {
        &self.name
    }

    /// The known name suggested instead, if any.
    pub fn suggestion(&self) -> Option<&str> {
        self.suggestion.as_deref()
    }
}

/// The name alone, with no suggestion.
impl From<&str> for ErrorUnknownField {
    fn from(name: &str) -> Self {
        ErrorUnknownField::new(name, None)
    }
}

impl fmt::Display for ErrorUnknownField {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "Unknown field: `{}`", self.name)?;
        if let Some(suggestion) = &self.suggestion {
            write!(f, ". Did you mean `{suggestion}`?")?;
        }
        Ok(())
    }
}

/// The payload of an unexpected-expression error: the kind of expression given, as
/// [`Error::unexpected_expr_type`](super::Error::unexpected_expr_type) names it, and
/// perhaps what the receiver expects instead.
///
/// ```
/// use quorbet::error::ErrorUnexpectedExpr;
///
/// assert_eq!(
///     ErrorUnexpectedExpr::from("path").to_string(),
///     "Unexpected expression type `path`"
/// );
/// let expecting = ErrorUnexpectedExpr::new("path", Some("a string literal".to_owned()));
/// assert_eq!(
///     expecting.to_string(),
///     "Unexpected expression type `path`, expected a string literal"
/// );
/// ```
#[derive(Debug, Clone, PartialEq, Eq)]
pub struct ErrorUnexpectedExpr {
    kind: String,
    expected: Option<String>,
}

impl ErrorUnexpectedExpr {
    /// An expression of kind `kind`, with what is expected instead if that is said.
    pub fn new<N: Into<String>>(kind: N, expected: Option<String>) -> Self {
        ErrorUnexpectedExpr {
            kind: kind.into(),
            expected,
        }
    }

    /// The kind of the expression given: `path`, `binary`, `method call`, ...
    pub fn kind(&self) -> &str {
        &self.kind
    }

    /// What the receiver expects instead, if it says.
    pub fn expected(&self) -> Option<&str> {
        self.expected.as_deref()
    }
}

/// The kind alone, with nothing said of what is expected.
impl From<&str> for ErrorUnexpectedExpr {
    fn from(kind: &str) -> Self {
        ErrorUnexpectedExpr::new(kind, None)
    }
}

impl fmt::Display for ErrorUnexpectedExpr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "Unexpected expression type `{}`", self.kind)?;
        if let Some(expected) = &self.expected {
            write!(f, ", expected {expected}")?;
        }
        Ok(())
    }
}
