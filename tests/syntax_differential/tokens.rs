//! Token streams for the differential test: the text rendering both dumps use, the
//! bridge records the engine reads, and the `$$( ... )` marks for invisible groups.

use proc_macro2::{Delimiter, Group, Spacing, TokenStream, TokenTree};
use quorbet_bridge::bridge::{self, Encoder};

/// Marks of an invisible (`None`-delimited) group, as the engine prints them.
pub const INVISIBLE_OPEN: &str = "\u{27E6}";
pub const INVISIBLE_CLOSE: &str = "\u{27E7}";

fn delimiters(d: Delimiter) -> (&'static str, &'static str) {
    match d {
        Delimiter::Parenthesis => ("(", ")"),
        Delimiter::Brace => ("{", "}"),
        Delimiter::Bracket => ("[", "]"),
        Delimiter::None => (INVISIBLE_OPEN, INVISIBLE_CLOSE),
    }
}

fn word(out: &mut String, text: &str) {
    if !out.is_empty() {
        out.push(' ');
    }
    out.push_str(text);
}

/// Token texts separated by single spaces, groups with their delimiters, invisible
/// groups with the marks above, raw identifiers with `r#`, a negative literal token as
/// `-` and the literal; the format of the engine's `render_tokens`.
pub fn render(stream: &TokenStream) -> String {
    let mut out = String::new();
    let mut stack = vec![(stream.clone().into_iter(), None)];
    while let Some((tokens, _)) = stack.last_mut() {
        match tokens.next() {
            None => {
                if let Some((_, Some(close))) = stack.pop() {
                    word(&mut out, close);
                }
            }
            Some(TokenTree::Group(group)) => {
                let (open, close) = delimiters(group.delimiter());
                word(&mut out, open);
                stack.push((group.stream().into_iter(), Some(close)));
            }
            Some(TokenTree::Ident(ident)) => word(&mut out, &ident.to_string()),
            Some(TokenTree::Punct(punct)) => {
                word(&mut out, punct.as_char().encode_utf8(&mut [0; 4]))
            }
            Some(TokenTree::Literal(literal)) => {
                let text = literal.to_string();
                match text.strip_prefix('-') {
                    Some(rest) => {
                        word(&mut out, "-");
                        word(&mut out, rest);
                    }
                    None => word(&mut out, &text),
                }
            }
        }
    }
    out
}

fn bridge_delimiter(d: Delimiter) -> bridge::Delimiter {
    match d {
        Delimiter::Parenthesis => bridge::Delimiter::Parenthesis,
        Delimiter::Brace => bridge::Delimiter::Brace,
        Delimiter::Bracket => bridge::Delimiter::Bracket,
        Delimiter::None => bridge::Delimiter::None,
    }
}

/// The bridge input records of `stream`, as the bridge writes them for a derive.
pub fn encode(stream: &TokenStream) -> Vec<u8> {
    let mut encoder = Encoder::new();
    let mut stack = vec![stream.clone().into_iter()];
    while let Some(tokens) = stack.last_mut() {
        match tokens.next() {
            None => {
                stack.pop();
                if !stack.is_empty() {
                    encoder.close();
                }
            }
            Some(TokenTree::Group(group)) => {
                encoder.open(bridge_delimiter(group.delimiter()));
                stack.push(group.stream().into_iter());
            }
            Some(TokenTree::Ident(ident)) => {
                let text = ident.to_string();
                match text.strip_prefix("r#") {
                    Some(name) => encoder.ident(name, true),
                    None => encoder.ident(&text, false),
                };
            }
            Some(TokenTree::Punct(punct)) => {
                encoder.punct(punct.as_char(), punct.spacing() == Spacing::Joint);
            }
            Some(TokenTree::Literal(literal)) => {
                // rustc never hands a derive a negative literal token: `-1` is two tokens.
                let text = literal.to_string();
                match text.strip_prefix('-') {
                    Some(rest) => {
                        encoder.punct('-', false);
                        encoder.literal(rest)
                    }
                    None => encoder.literal(&text),
                };
            }
        }
    }
    encoder.finish()
}

/// Parses `text`, where `$$( ... )` stands for an invisible group around its
/// contents: the way `macro_rules!` hands over a `$t:ty` or `$e:expr` fragment.
pub fn parse_marked(text: &str) -> TokenStream {
    let tokens: TokenStream = text
        .parse()
        .unwrap_or_else(|e| panic!("declaration does not lex: {e}\n{text}"));
    invisible_groups(tokens)
}

fn invisible_groups(tokens: TokenStream) -> TokenStream {
    let trees: Vec<TokenTree> = tokens.into_iter().collect();
    let mut out = Vec::with_capacity(trees.len());
    let mut i = 0;
    while i < trees.len() {
        let marked = matches!(&trees[i], TokenTree::Punct(p) if p.as_char() == '$')
            && matches!(trees.get(i + 1), Some(TokenTree::Punct(p)) if p.as_char() == '$')
            && matches!(trees.get(i + 2), Some(TokenTree::Group(g)) if g.delimiter() == Delimiter::Parenthesis);
        if marked {
            let TokenTree::Group(group) = &trees[i + 2] else {
                unreachable!()
            };
            // The span of the marked parentheses, so that every group has a place in
            // the source, as the fragment positions of the test need.
            let mut invisible = Group::new(Delimiter::None, invisible_groups(group.stream()));
            invisible.set_span(group.span());
            out.push(TokenTree::Group(invisible));
            i += 3;
            continue;
        }
        out.push(match &trees[i] {
            TokenTree::Group(group) => {
                let mut inner = Group::new(group.delimiter(), invisible_groups(group.stream()));
                inner.set_span(group.span());
                TokenTree::Group(inner)
            }
            other => other.clone(),
        });
        i += 1;
    }
    out.into_iter().collect()
}
