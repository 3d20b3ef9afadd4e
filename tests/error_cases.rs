//! Runs the shared message cases of tests/cases/errors.txt against the runtime's
//! error model: display, leaves after flatten, and the compile errors emitted.

use proc_macro2::{Delimiter, LineColumn, Spacing, Span, TokenStream, TokenTree};
use quorbet::error::{ErrorKind, ErrorUnknownField};
use quorbet::Error;

#[path = "common/scanner.rs"]
mod scanner;
use scanner::{Parsed, Scanner};

const CASES: &str = include_str!("cases/errors.txt");

/// Test span N is the span of the Nth token of this source. The tokens sit on line 2,
/// so none of them starts where the fallback call-site span does (line 1, column 0).
fn test_spans() -> Vec<Span> {
    let source: String = (1..=32).map(|n| format!(" s{n}")).collect();
    let tokens: TokenStream = format!("\n{source}").parse().expect("test span source");
    tokens.into_iter().map(|tree| tree.span()).collect()
}

fn position(span: Span) -> (LineColumn, LineColumn) {
    (span.start(), span.end())
}

/// Where a compile error is expected: at test span N, or at the call site.
#[derive(Debug, Clone, Copy, PartialEq)]
enum Site {
    Test(usize),
    Call,
}

enum Expected {
    Display(String),
    Leaves(Vec<String>),
    Emit(Vec<(Site, String)>),
}

/// A recursive-descent reader over one case line.
struct Reader<'a> {
    scan: Scanner<'a>,
    spans: &'a [Span],
}

impl<'a> std::ops::Deref for Reader<'a> {
    type Target = Scanner<'a>;
    fn deref(&self) -> &Scanner<'a> {
        &self.scan
    }
}

impl std::ops::DerefMut for Reader<'_> {
    fn deref_mut(&mut self) -> &mut Self::Target {
        &mut self.scan
    }
}

impl<'a> Reader<'a> {
    fn word(&mut self) -> Parsed<&'a str> {
        match self.take_while(|c| c.is_ascii_alphanumeric() || c == '_') {
            "" => Err(format!("expected a name at `{}`", self.rest)),
            word => Ok(word),
        }
    }

    fn number(&mut self) -> Parsed<usize> {
        let digits = self.take_while(|c| c.is_ascii_digit());
        digits
            .parse()
            .map_err(|_| format!("expected a number at `{}`", self.rest))
    }

    fn error(&mut self) -> Parsed<Error> {
        let mut error = self.kind()?;
        if self.eat("@") {
            let mut locations = vec![self.location()?];
            while self.eat("/") {
                locations.push(self.location()?);
            }
            // `at` adds the outermost entry, so the innermost goes first.
            for location in locations.iter().rev() {
                error = error.at(location);
            }
        }
        if self.eat("#") {
            error = error.with_span(&self.test_span_token()?);
        }
        Ok(error)
    }

    fn location(&mut self) -> Parsed<&'a str> {
        match self.take_while(|c| c.is_ascii_alphanumeric() || "_[]".contains(c)) {
            "" => Err(format!("expected a location at `{}`", self.rest)),
            loc => Ok(loc),
        }
    }

    fn test_span_token(&mut self) -> Parsed<TokenTree> {
        let n = self.number()?;
        let span = self.test_span(n)?;
        Ok(TokenTree::Ident(proc_macro2::Ident::new("node", span)))
    }

    fn test_span(&self, n: usize) -> Parsed<Span> {
        match n.checked_sub(1).and_then(|i| self.spans.get(i)) {
            Some(span) => Ok(*span),
            None => Err(format!("no test span {n}")),
        }
    }

    fn kind(&mut self) -> Parsed<Error> {
        let name = self.word()?;
        self.expect("(")?;
        let error = match name {
            "multiple" => {
                let mut members = Vec::new();
                if !self.rest.trim_start().starts_with(')') {
                    members.push(self.error()?);
                    while self.eat(",") {
                        members.push(self.error()?);
                    }
                }
                Error::__from_kind(ErrorKind::Multiple(members))
            }
            "too_few_items" => Error::too_few_items(self.number()?),
            "too_many_items" => Error::too_many_items(self.number()?),
            "unknown_field" => {
                let field = self.text()?;
                if self.eat(",") {
                    let suggestion = Some(self.text()?);
                    let payload = ErrorUnknownField::new(field, suggestion);
                    Error::__from_kind(ErrorKind::UnknownField(payload))
                } else {
                    Error::unknown_field(&field)
                }
            }
            text_kind => {
                let text = self.text()?;
                match text_kind {
                    "custom" => Error::custom(text),
                    "duplicate_field" => Error::duplicate_field(&text),
                    "missing_field" => Error::missing_field(&text),
                    "unsupported_shape" => Error::unsupported_shape(&text),
                    "unsupported_format" => Error::unsupported_format(&text),
                    "unexpected_type" => Error::unexpected_type(&text),
                    "unknown_value" => Error::unknown_value(&text),
                    other => return Err(format!("unknown kind `{other}`")),
                }
            }
        };
        self.expect(")")?;
        Ok(error)
    }

    fn texts(&mut self) -> Parsed<Vec<String>> {
        let mut texts = vec![self.text()?];
        while self.eat(",") {
            texts.push(self.text()?);
        }
        Ok(texts)
    }

    fn site(&mut self) -> Parsed<Site> {
        if self.eat("call") {
            return Ok(Site::Call);
        }
        self.expect("#")?;
        let n = self.number()?;
        self.test_span(n)?;
        Ok(Site::Test(n))
    }

    fn sites(&mut self) -> Parsed<Vec<(Site, String)>> {
        let mut sites = Vec::new();
        loop {
            let site = self.site()?;
            sites.push((site, self.text()?));
            if !self.eat(",") {
                return Ok(sites);
            }
        }
    }

    fn case(&mut self) -> Parsed<(Error, Expected)> {
        let op = self.word()?;
        let error = self.error()?;
        self.expect("=>")?;
        let expected = match op {
            "display" => Expected::Display(self.text()?),
            "leaves" => Expected::Leaves(self.texts()?),
            "emit" => Expected::Emit(self.sites()?),
            other => return Err(format!("unknown operation `{other}`")),
        };
        self.skip_ws();
        if !self.rest.is_empty() {
            return Err(format!("trailing input `{}`", self.rest));
        }
        Ok((error, expected))
    }
}

/// The (site, message) pairs of a `write_errors` output, checking the token shape
/// `:: core :: compile_error ! { "msg" }` and that each half carries one span.
fn read_emitted(tokens: TokenStream, spans: &[Span]) -> Parsed<Vec<(Site, String)>> {
    let trees: Vec<TokenTree> = tokens.into_iter().collect();
    if trees.len() % 8 != 0 {
        return Err(format!(
            "{} tokens is not a sequence of compile errors",
            trees.len()
        ));
    }
    trees
        .chunks(8)
        .map(|chunk| read_one(chunk, spans))
        .collect()
}

fn read_one(chunk: &[TokenTree], spans: &[Span]) -> Parsed<(Site, String)> {
    let shape = [":", ":", "core", ":", ":", "compile_error", "!"];
    for (tree, want) in chunk.iter().zip(shape) {
        if tree.to_string() != want {
            return Err(format!("expected `{want}`, got `{tree}`"));
        }
    }
    for i in [0, 3] {
        match &chunk[i] {
            TokenTree::Punct(p) if p.spacing() == Spacing::Joint => {}
            other => return Err(format!("`{other}` should open a joint `::`")),
        }
    }
    let TokenTree::Group(group) = &chunk[7] else {
        return Err("expected a brace group".into());
    };
    let inner: Vec<TokenTree> = group.stream().into_iter().collect();
    let (Delimiter::Brace, [TokenTree::Literal(lit)]) = (group.delimiter(), inner.as_slice())
    else {
        return Err(format!("expected `{{ \"msg\" }}`, got `{group}`"));
    };
    let syn::Lit::Str(message) = syn::Lit::new(lit.clone()) else {
        return Err(format!("expected a string literal, got `{lit}`"));
    };
    let first = site_of(
        &chunk[..7].iter().map(TokenTree::span).collect::<Vec<_>>(),
        spans,
    )?;
    let last = site_of(&[group.span(), lit.span()], spans)?;
    if first != last {
        return Err(format!("path at {first:?} but braces at {last:?}"));
    }
    Ok((first, message.value()))
}

/// The one site that all of `found` point at.
fn site_of(found: &[Span], spans: &[Span]) -> Parsed<Site> {
    let at = position(found[0]);
    if found.iter().any(|span| position(*span) != at) {
        return Err("tokens of one half carry different spans".into());
    }
    if at == position(Span::call_site()) {
        return Ok(Site::Call);
    }
    match spans.iter().position(|span| position(*span) == at) {
        Some(i) => Ok(Site::Test(i + 1)),
        None => Err(format!(
            "span {at:?} is neither a test span nor the call site"
        )),
    }
}

fn check(error: Error, expected: Expected, spans: &[Span]) -> Parsed<()> {
    let (got, want) = match expected {
        Expected::Display(want) => (format!("{:?}", error.to_string()), format!("{want:?}")),
        Expected::Leaves(want) => {
            let got: Vec<String> = error.flatten().into_iter().map(|e| e.to_string()).collect();
            (format!("{got:?}"), format!("{want:?}"))
        }
        Expected::Emit(want) => {
            let got = read_emitted(error.write_errors(), spans)?;
            (format!("{got:?}"), format!("{want:?}"))
        }
    };
    if got == want {
        Ok(())
    } else {
        Err(format!("got {got}, want {want}"))
    }
}

#[test]
fn shared_error_cases() {
    let spans = test_spans();
    let call = position(Span::call_site());
    assert!(
        spans.iter().all(|span| position(*span) != call),
        "test spans look like the call site"
    );

    let mut failures = Vec::new();
    let mut cases = 0;
    for (index, line) in CASES.lines().enumerate() {
        let line = line.trim();
        if line.is_empty() || line.starts_with('#') {
            continue;
        }
        cases += 1;
        let mut reader = Reader {
            scan: Scanner::new(line),
            spans: &spans,
        };
        let outcome = reader
            .case()
            .and_then(|(error, expected)| check(error, expected, &spans));
        if let Err(message) = outcome {
            failures.push(format!("errors.txt:{}: {line}\n    {message}", index + 1));
        }
    }
    assert!(cases > 0, "no cases read from errors.txt");
    assert!(
        failures.is_empty(),
        "{} failing case(s):\n{}",
        failures.len(),
        failures.join("\n")
    );
}
