//! Conversion between the compiler's token streams and bridge records. It is here
//! rather than in the derive crate, which links the engine and so compiles after it:
//! here it compiles while the engine does.
//!
//! Both directions walk with an explicit stack, so deeply nested input cannot
//! overflow the compiler's stack here.

use crate::bridge::{self, Encoder, Sink};
use crate::Derive;
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

/// Runs one derive through the engine on the compiler's tokens; only callable inside
/// a procedural macro. An abandoned expansion panics with the engine's message, which
/// the compiler reports as the derive's failure.
pub fn expand_tokens(derive: Derive, input: TokenStream) -> TokenStream {
    let (bytes, table) = encode(input);
    match crate::expand(derive, &bytes) {
        Ok(output) => match decode(&output, &table) {
            Ok(tokens) => tokens,
            Err(e) => panic!("quorbet internal error: bad engine output: {e}"),
        },
        Err(abandoned) => panic!("{}", abandoned.0),
    }
}

/// Writes the input as records; `table[id - 1]` is the token tree of record `id`
/// (for a group, the group itself, kept for its span).
fn encode(input: TokenStream) -> (Vec<u8>, Vec<TokenTree>) {
    let mut enc = Encoder::new();
    let mut table = Vec::new();
    let mut stack = vec![input.into_iter()];
    while let Some(top) = stack.last_mut() {
        let Some(tree) = top.next() else {
            stack.pop();
            if !stack.is_empty() {
                enc.close();
            }
            continue;
        };
        match &tree {
            TokenTree::Ident(ident) => {
                let text = ident.to_string();
                match text.strip_prefix("r#") {
                    Some(name) => enc.ident(name, true),
                    None => enc.ident(&text, false),
                };
            }
            TokenTree::Punct(p) => {
                enc.punct(p.as_char(), p.spacing() == Spacing::Joint);
            }
            TokenTree::Literal(lit) => {
                enc.literal(&lit.to_string());
            }
            TokenTree::Group(g) => {
                enc.open(delimiter_to_bridge(g.delimiter()));
                stack.push(g.stream().into_iter());
            }
        }
        table.push(tree);
    }
    (enc.finish(), table)
}

fn delimiter_to_bridge(d: Delimiter) -> bridge::Delimiter {
    match d {
        Delimiter::Parenthesis => bridge::Delimiter::Parenthesis,
        Delimiter::Brace => bridge::Delimiter::Brace,
        Delimiter::Bracket => bridge::Delimiter::Bracket,
        Delimiter::None => bridge::Delimiter::None,
    }
}

fn delimiter_from_bridge(d: bridge::Delimiter) -> Delimiter {
    match d {
        bridge::Delimiter::Parenthesis => Delimiter::Parenthesis,
        bridge::Delimiter::Brace => Delimiter::Brace,
        bridge::Delimiter::Bracket => Delimiter::Bracket,
        bridge::Delimiter::None => Delimiter::None,
    }
}

/// Builds the output tokens as the records arrive. Written for an unoptimised build, as
/// the decoder is: the trees of every open group on one vector, a call-site token built
/// without setting its span (new tokens start at the call site), and the call site
/// asked of the compiler once per expansion. A placed span is the compiler's work
/// (`located_at`), so the last one is kept: placed code comes in runs of one span.
struct Builder<'t> {
    table: &'t [TokenTree],
    call_site: Span,
    /// Each open group's delimiter, span, and where its trees start in `trees`.
    open: Vec<(Delimiter, Span, usize)>,
    trees: Vec<TokenTree>,
    /// The last placed span reference and its span.
    placed: (u32, Span),
}

impl Builder<'_> {
    /// The span of a reference other than the call site: an input token's span, or the
    /// call site placed at an input token (resolved where the derive is called,
    /// reported at the token).
    fn span(&mut self, id: u32) -> Result<Span, String> {
        if id == self.placed.0 {
            return Ok(self.placed.1);
        }
        let input = (id & !bridge::SPAN_PLACED) as usize;
        if input == 0 {
            return Ok(self.call_site);
        }
        if input > self.table.len() {
            return Err(format!("span {id} out of range"));
        }
        let span = self.table[input - 1].span();
        if id as usize == input {
            return Ok(span);
        }
        let span = self.call_site.located_at(span);
        self.placed = (id, span);
        Ok(span)
    }
}

/// A string literal with nothing to escape (printable ASCII but `"` and `\`) is built
/// from its contents, which costs no call to the compiler; any other literal is parsed
/// by it.
fn literal(text: &str) -> Result<Literal, String> {
    let b = text.as_bytes();
    let n = b.len();
    if n >= 2 && b[0] == b'"' && b[n - 1] == b'"' {
        let mut i = 1;
        while i < n - 1 && matches!(b[i], b' '..=b'~') && b[i] != b'"' && b[i] != b'\\' {
            i += 1;
        }
        if i == n - 1 {
            return Ok(Literal::string(&text[1..n - 1]));
        }
    }
    match text.parse() {
        Ok(literal) => Ok(literal),
        Err(_) => Err(format!("engine produced an invalid literal {text}")),
    }
}

impl<'a> Sink<'a> for Builder<'_> {
    fn ident(&mut self, text: &'a str, raw: bool, span: u32) -> Result<(), String> {
        let span = if span == 0 { self.call_site } else { self.span(span)? };
        self.trees.push(TokenTree::Ident(if raw {
            Ident::new_raw(text, span)
        } else {
            Ident::new(text, span)
        }));
        Ok(())
    }

    fn punct(&mut self, ch: char, joint: bool, span: u32) -> Result<(), String> {
        let mut p = Punct::new(ch, if joint { Spacing::Joint } else { Spacing::Alone });
        if span != 0 {
            p.set_span(self.span(span)?);
        }
        self.trees.push(TokenTree::Punct(p));
        Ok(())
    }

    fn literal(&mut self, text: &'a str, span: u32) -> Result<(), String> {
        let mut lit = literal(text)?;
        if span != 0 {
            lit.set_span(self.span(span)?);
        }
        self.trees.push(TokenTree::Literal(lit));
        Ok(())
    }

    fn open(&mut self, delimiter: bridge::Delimiter, span: u32) -> Result<(), String> {
        let span = if span == 0 { self.call_site } else { self.span(span)? };
        self.open.push((delimiter_from_bridge(delimiter), span, self.trees.len()));
        Ok(())
    }

    fn close(&mut self) -> Result<(), String> {
        let Some((delimiter, span, start)) = self.open.pop() else {
            return Err("unmatched close record".to_owned());
        };
        // The group's trees leave as a vector of their own, so that its stream is
        // collected from the same iterator as the output's: one instantiation of the
        // compiler's `FromIterator` instead of a second for a `Drain`.
        let mut group = Group::new(delimiter, self.trees.split_off(start).into_iter().collect());
        group.set_span(span);
        self.trees.push(TokenTree::Group(group));
        Ok(())
    }

    fn copy(&mut self, id: u32) -> Result<(), String> {
        match self.table.get((id as usize).wrapping_sub(1)) {
            Some(tree @ (TokenTree::Ident(_) | TokenTree::Punct(_) | TokenTree::Literal(_))) => {
                self.trees.push(tree.clone());
                Ok(())
            }
            _ => Err(format!("copy of {id}, which is not an input leaf")),
        }
    }
}

/// Rebuilds the engine's output records as a token stream.
fn decode(bytes: &[u8], table: &[TokenTree]) -> Result<TokenStream, String> {
    let mut builder = Builder {
        table,
        call_site: Span::call_site(),
        open: Vec::new(),
        trees: Vec::new(),
        placed: (0, Span::call_site()),
    };
    bridge::decode(bytes, &mut builder)?;
    if !builder.open.is_empty() {
        return Err("unclosed group in engine output".to_owned());
    }
    Ok(builder.trees.into_iter().collect())
}
