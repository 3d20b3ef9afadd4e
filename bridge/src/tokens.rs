//! Conversion between the compiler's token streams and bridge records. It is here
//! rather than in the derive crate, which links the engine and so compiles after it:
//! here it compiles while the engine does.
//!
//! Both directions walk with an explicit stack, so deeply nested input cannot
//! overflow the compiler's stack here.

use crate::bridge::{self, Decoder, Encoder, Record};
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

/// The span an output record names: the call site, an input token's span, or the call
/// site placed at an input token (resolved where the derive is called, reported at
/// the token). Written for an unoptimised build, as `Decoder` is: plain indexing, and
/// the call site asked of the compiler once per expansion, not once per token.
fn span_of(table: &[TokenTree], call_site: Span, id: u32) -> Result<Span, String> {
    let input = (id & !bridge::SPAN_PLACED) as usize;
    if input == 0 {
        return Ok(call_site);
    }
    if input > table.len() {
        return Err(format!("span {id} out of range"));
    }
    let span = table[input - 1].span();
    Ok(if id as usize == input { span } else { call_site.located_at(span) })
}

/// Rebuilds the engine's output records as a token stream.
fn decode(bytes: &[u8], table: &[TokenTree]) -> Result<TokenStream, String> {
    let mut dec = Decoder::new(bytes)?;
    let call_site = Span::call_site();
    // One open group per entry: its delimiter, span and the trees gathered so far.
    let mut stack: Vec<(Delimiter, Span, Vec<TokenTree>)> = Vec::new();
    let mut top: Vec<TokenTree> = Vec::new();
    while let Some(record) = dec.next_record()? {
        let tree = match record {
            Record::Ident { text, raw, span } => {
                let span = span_of(table, call_site, span)?;
                TokenTree::Ident(if raw {
                    Ident::new_raw(text, span)
                } else {
                    Ident::new(text, span)
                })
            }
            Record::Punct { ch, joint, span } => {
                let mut p = Punct::new(
                    ch,
                    if joint {
                        Spacing::Joint
                    } else {
                        Spacing::Alone
                    },
                );
                p.set_span(span_of(table, call_site, span)?);
                TokenTree::Punct(p)
            }
            Record::Literal { text, span } => {
                let mut lit: Literal = text
                    .parse()
                    .map_err(|_| format!("engine produced an invalid literal {text}"))?;
                lit.set_span(span_of(table, call_site, span)?);
                TokenTree::Literal(lit)
            }
            Record::Copy { id } => match table.get((id as usize).wrapping_sub(1)) {
                Some(
                    tree @ (TokenTree::Ident(_) | TokenTree::Punct(_) | TokenTree::Literal(_)),
                ) => tree.clone(),
                _ => return Err(format!("copy of {id}, which is not an input leaf")),
            },
            Record::Open { delimiter, span } => {
                let parent = std::mem::take(&mut top);
                stack.push((
                    delimiter_from_bridge(delimiter),
                    span_of(table, call_site, span)?,
                    parent,
                ));
                continue;
            }
            Record::Close => {
                let (delimiter, span, parent) = stack.pop().ok_or("unmatched close record")?;
                let inner = std::mem::replace(&mut top, parent);
                let mut group = Group::new(delimiter, inner.into_iter().collect());
                group.set_span(span);
                TokenTree::Group(group)
            }
        };
        top.push(tree);
    }
    if !stack.is_empty() {
        return Err("unclosed group in engine output".to_owned());
    }
    Ok(top.into_iter().collect())
}
