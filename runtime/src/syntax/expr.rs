//! Expressions of meta items: the value after `=` and the list items that are neither
//! meta items nor literals, read as syn reads them, and arrays, which syn reads only
//! with its "full" feature, read without it too.

use proc_macro2::{Delimiter, Group, TokenStream, TokenTree};
use quote::ToTokens;
use syn::parse::discouraged::Speculative;
use syn::parse::{ParseStream, Parser};
use syn::{Expr, Token};

use super::ParseFn;

/// One expression, as syn reads an `Expr`: it stops before a `,` at the top level.
///
/// Where syn refuses and the tokens are one bracket group that ends the item, as syn
/// without "full" refuses every array, the group is read as an array whose elements
/// are expressions themselves (arrays included): it becomes an `Expr::Verbatim` of
/// the group, whose elements [`array_elements`] reads. Otherwise syn's error stands.
pub(crate) fn parse_expr(input: ParseStream) -> syn::Result<Expr> {
    let ahead = input.fork();
    match ahead.parse::<Expr>() {
        Ok(expr) => {
            input.advance_to(&ahead);
            Ok(expr)
        }
        Err(error) => match bracket_array(input) {
            Some(expr) => Ok(expr),
            None => Err(error),
        },
    }
}

/// The bracket group at the cursor as an `Expr::Verbatim` array, when the group ends
/// the item and its elements read as expressions.
fn bracket_array(input: ParseStream) -> Option<Expr> {
    let (content, _, rest) = input.cursor().group(Delimiter::Bracket)?;
    let ends = rest.eof() || rest.punct().is_some_and(|(p, _)| p.as_char() == ',');
    if !ends || elements(content.token_stream()).is_none() {
        return None;
    }
    let group: TokenTree = input.parse().ok()?;
    Some(Expr::Verbatim(TokenStream::from(group)))
}

/// Whether the next tokens end a list item: a `,` or nothing.
pub(crate) fn ends_item(input: ParseStream) -> bool {
    input.is_empty() || input.peek(Token![,])
}

/// The elements of an array expression, `[a, b]` (also in invisible groups), each
/// read by [`parse_expr`] with its tokens and spans: `syn::Expr::Array` where syn has
/// "full", the `Expr::Verbatim` of [`parse_expr`] where it has not. `None` for any
/// other expression.
///
/// The array's tokens are read again rather than its syn node, whose fields exist only
/// with "full", which this crate does not enable and cannot test for.
pub(crate) fn array_elements(expr: &Expr) -> Option<Vec<Expr>> {
    let expr = without_groups(expr);
    if !matches!(expr, Expr::Array(_) | Expr::Verbatim(_)) {
        return None;
    }
    let group = bracket_group(expr.to_token_stream())?;
    elements(group)
}

/// The stream of `tokens` when they are one bracket group.
fn bracket_group(tokens: TokenStream) -> Option<TokenStream> {
    match lone_group(tokens) {
        Some(group) if group.delimiter() == Delimiter::Bracket => Some(group.stream()),
        _ => None,
    }
}

/// The group `tokens` are, when they are one group.
pub(crate) fn lone_group(tokens: TokenStream) -> Option<Group> {
    let mut trees = tokens.into_iter();
    match (trees.next(), trees.next()) {
        (Some(TokenTree::Group(group)), None) => Some(group),
        _ => None,
    }
}

/// The comma-separated expressions of an array's contents, a trailing comma allowed.
fn elements(tokens: TokenStream) -> Option<Vec<Expr>> {
    let mut elements = Vec::new();
    let parse: ParseFn = &mut |input| {
        while !input.is_empty() {
            elements.push(parse_expr(input)?);
            if input.is_empty() {
                break;
            }
            input.parse::<Token![,]>()?;
        }
        Ok(())
    };
    parse.parse2(tokens).ok()?;
    Some(elements)
}

/// `tokens` read as exactly one expression by [`parse_expr`].
pub(crate) fn parse_expr_tokens(tokens: TokenStream) -> syn::Result<Expr> {
    let mut expr = None;
    let parse: ParseFn = &mut |input| {
        expr = Some(parse_expr(input)?);
        Ok(())
    };
    parse.parse2(tokens)?;
    Ok(expr.expect("a parsed expression"))
}

/// The expression inside the invisible groups that `macro_rules!` fragments leave.
pub(crate) fn without_groups(mut expr: &Expr) -> &Expr {
    while let Expr::Group(group) = expr {
        expr = &group.expr;
    }
    expr
}

#[cfg(test)]
mod tests {
    use proc_macro2::TokenStream;
    use quote::ToTokens;
    use syn::parse::Parser;

    use super::{array_elements, bracket_array, parse_expr_tokens, ParseFn};
    use crate::syntax::MetaNode;
    use crate::FromMeta;

    fn texts(elements: &[syn::Expr]) -> Vec<String> {
        elements.iter().map(|e| e.to_token_stream().to_string()).collect()
    }

    // This crate's own tests build syn without "full", where every array is the
    // fallback's; with "full" syn reads the same arrays, and the elements agree.
    #[test]
    fn arrays_are_read_with_or_without_full() {
        let cases: [(&str, &[&str]); 6] = [
            ("[1, 2, 3]", &["1", "2", "3"]),
            ("[]", &[]),
            ("[a, b::c,]", &["a", "b :: c"]),
            ("[[1, 2], [3]]", &["[1 , 2]", "[3]"]),
            ("[a + 1, f(x), -1]", &["a + 1", "f (x)", "- 1"]),
            ("[\"x\", [[]]]", &["\"x\"", "[[]]"]),
        ];
        for (source, want) in cases {
            let expr = parse_expr_tokens(source.parse().unwrap()).unwrap();
            let elements = array_elements(&expr).expect(source);
            assert_eq!(texts(&elements), want, "{source}");
        }
        let expr = parse_expr_tokens("(1, 2)".parse().unwrap()).unwrap();
        assert!(array_elements(&expr).is_none());
    }

    // The fallback takes a bracket group that ends the item and holds expressions,
    // and nothing else, whatever syn's features.
    #[test]
    fn the_fallback_reads_one_bracket_group_of_expressions() {
        let cases = [
            ("[1, 2]", true),
            ("[1, 2], x", true),
            ("[[1], [a + b]]", true),
            ("[1, 2].len()", false),
            ("[1, 2] x", false),
            ("[a b]", false),
            ("[1,, 2]", false),
            ("(1, 2)", false),
            ("x", false),
        ];
        for (source, taken) in cases {
            let mut read = None;
            let parse: ParseFn = &mut |input| {
                read = bracket_array(input);
                let _: TokenStream = input.parse()?;
                Ok(())
            };
            parse.parse2(source.parse().unwrap()).unwrap();
            assert_eq!(read.is_some(), taken, "{source}");
            if let Some(syn::Expr::Verbatim(tokens)) = read {
                let group: TokenStream = source.split(", x").next().unwrap().parse().unwrap();
                assert_eq!(tokens.to_string(), group.to_string(), "{source}");
            }
        }
    }

    // Arrays as values and elements read by their types, nested ones included.
    #[test]
    fn array_values_convert_without_full() {
        let read = |source: &str| syn::parse_str::<MetaNode>(source).unwrap();
        let nested = Vec::<Vec<u8>>::from_meta(&read("m = [[1, 2], [3]]")).unwrap();
        assert_eq!(nested, [vec![1, 2], vec![3]]);
        let error = Vec::<Vec<u8>>::from_meta(&read("m = [[1], [x]]")).unwrap_err();
        assert_eq!(error.to_string(), "Unexpected expression type `path` at [1]/[0]");
        let error = u8::from_meta(&read("n = [1]")).unwrap_err();
        assert_eq!(error.to_string(), "Unexpected expression type `array`");
        let items = crate::syntax::NestedNode::parse_meta_list("x([1, 2], 3)".parse().unwrap());
        let [crate::syntax::NestedNode::Meta(MetaNode::List(list))] = &items.unwrap()[..] else {
            panic!("one list")
        };
        let error = Vec::<u8>::from_list(&list.nested).unwrap_err();
        assert_eq!(error.to_string(), "Unexpected expression type `array` at [0]");
    }
}
