//! The engine's derive-input parser against syn: for the hand-written corpus, the same
//! declarations as a `macro_rules!` expansion hands them over, and generated
//! declarations, both must give the same dump (generics split, attributes,
//! visibilities, field types, discriminants). Invalid inputs must be rejected.

mod syntax_differential {
    pub mod corpus;
    pub mod generator;
    pub mod reference;
    pub mod tokens;
    pub mod wrap;
}

use proc_macro2::{Delimiter, Group, TokenStream, TokenTree};
// Links the engine that quorbet_bridge calls.
use quorbet_core as _;
use quote::ToTokens;
use syn::{Data, DeriveInput, Expr, Fields, GenericParam, Type, TypeGroup, WherePredicate};

use syntax_differential::generator::Generator;
use syntax_differential::tokens::{encode, parse_marked, render};
use syntax_differential::wrap::{self, Kind};
use syntax_differential::{corpus, reference};

fn engine_dump(tokens: &TokenStream) -> Result<String, String> {
    quorbet_bridge::parse_dump(&encode(tokens)).map_err(|e| e.0)
}

fn syn_dump(tokens: &TokenStream) -> Result<String, String> {
    syn::parse2::<DeriveInput>(tokens.clone())
        .map(|input| reference::dump(&input))
        .map_err(|e| e.to_string())
}

/// Compares both parsers on one valid declaration; returns the report of a difference.
fn compare(origin: &str, tokens: &TokenStream) -> Option<String> {
    let expected = match syn_dump(tokens) {
        Ok(dump) => dump,
        Err(e) => panic!(
            "{origin}: syn rejects a declaration meant to be valid: {e}\n{}",
            render(tokens)
        ),
    };
    let actual = match engine_dump(tokens) {
        Ok(dump) => dump,
        Err(e) => {
            return Some(format!(
                "{origin}: the engine rejects it: {e}\n  tokens: {}",
                render(tokens)
            ))
        }
    };
    if actual == expected {
        return None;
    }
    let diff: Vec<String> = expected
        .lines()
        .zip(actual.lines().chain(std::iter::repeat("<missing>")))
        .filter(|(e, a)| e != a)
        .take(3)
        .map(|(e, a)| format!("    syn:    {e}\n    engine: {a}"))
        .collect();
    let diff = if diff.is_empty() {
        format!(
            "    the engine's dump goes on:\n{}",
            &actual[expected.len().min(actual.len())..]
        )
    } else {
        diff.join("\n")
    };
    Some(format!(
        "{origin}: dumps differ\n  tokens: {}\n{diff}",
        render(tokens)
    ))
}

fn assert_agreement(what: &str, cases: &[(String, TokenStream)]) {
    assert!(!cases.is_empty(), "no {what} to compare");
    let failures: Vec<String> = cases
        .iter()
        .filter_map(|(origin, tokens)| compare(origin, tokens))
        .collect();
    assert!(
        failures.is_empty(),
        "{} of {} {what} disagree with syn; first ones:\n{}",
        failures.len(),
        cases.len(),
        failures
            .iter()
            .take(15)
            .cloned()
            .collect::<Vec<_>>()
            .join("\n")
    );
}

fn corpus_cases() -> Vec<(String, TokenStream)> {
    corpus::load()
        .into_iter()
        .map(|d| (d.origin, parse_marked(&d.text)))
        .collect()
}

#[test]
fn corpus_agrees_with_syn() {
    assert_agreement("corpus declarations", &corpus_cases());
}

fn invisible(tokens: TokenStream) -> TokenStream {
    TokenTree::Group(Group::new(Delimiter::None, tokens)).into()
}

fn wrap_type(ty: &mut Type) {
    let elem = Box::new(ty.clone());
    *ty = Type::Group(TypeGroup {
        attrs: Vec::new(),
        group_token: Default::default(),
        elem,
    });
}

fn wrap_fields(fields: &mut Fields) {
    for field in fields.iter_mut() {
        wrap_type(&mut field.ty);
    }
}

/// The declaration as a `macro_rules!` transcriber hands it to a derive when field
/// types, type defaults, bounded types and discriminants came in as `$t:ty` and
/// `$e:expr` fragments: each inside an invisible group.
fn as_macro_expansion(mut input: DeriveInput) -> TokenStream {
    for param in input.generics.params.iter_mut() {
        if let GenericParam::Type(param) = param {
            if let Some((_, default)) = &mut param.default {
                wrap_type(default);
            }
        }
    }
    if let Some(where_clause) = &mut input.generics.where_clause {
        for predicate in where_clause.predicates.iter_mut() {
            if let WherePredicate::Type(predicate) = predicate {
                wrap_type(&mut predicate.bounded_ty);
            }
        }
    }
    match &mut input.data {
        Data::Struct(data) => wrap_fields(&mut data.fields),
        Data::Union(data) => data
            .fields
            .named
            .iter_mut()
            .for_each(|f| wrap_type(&mut f.ty)),
        Data::Enum(data) => {
            for variant in data.variants.iter_mut() {
                wrap_fields(&mut variant.fields);
                if let Some((_, discriminant)) = &mut variant.discriminant {
                    *discriminant = Expr::Verbatim(invisible(discriminant.to_token_stream()));
                }
            }
        }
    }
    input.into_token_stream()
}

#[test]
fn corpus_as_macro_expansions_agrees_with_syn() {
    let cases: Vec<_> = corpus_cases()
        .into_iter()
        .map(|(origin, tokens)| {
            let input = syn::parse2::<DeriveInput>(tokens)
                .unwrap_or_else(|e| panic!("{origin}: syn rejects a corpus declaration: {e}"));
            (
                format!("{origin} (macro expansion)"),
                as_macro_expansion(input),
            )
        })
        .collect();
    assert_agreement("corpus declarations as macro expansions", &cases);
}

/// Every lifetime, type, path, visibility, expression and pattern of each corpus declaration,
/// one at a time, in an invisible group: the declaration a `macro_rules!` expansion
/// gives when that piece came in as a fragment. Where syn reads the wrapped
/// declaration the engine must give the same dump; where syn refuses it the engine
/// must refuse it too.
#[test]
fn corpus_with_each_fragment_position_wrapped_agrees_with_syn() {
    let mut per_kind = [0usize; wrap::KINDS.len()];
    let mut declarations = 0;
    let (mut read, mut refused, mut unplaced) = (0, 0, 0);
    let mut failures = Vec::new();
    for (origin, tokens) in corpus_cases() {
        let input = syn::parse2::<DeriveInput>(tokens.clone())
            .unwrap_or_else(|e| panic!("{origin}: syn rejects a corpus declaration: {e}"));
        declarations += 1;
        for fragment in wrap::positions(&input, &tokens) {
            let (kind, position) = (fragment.kind, &fragment.position);
            let Some(wrapped) = wrap::wrapped(&tokens, &fragment) else {
                unplaced += 1;
                continue;
            };
            per_kind[kind as usize] += 1;
            let origin = format!("{origin} ({kind:?} at {position:?} wrapped)");
            if syn_dump(&wrapped).is_ok() {
                read += 1;
                failures.extend(compare(&origin, &wrapped));
            } else {
                refused += 1;
                if let Ok(dump) = engine_dump(&wrapped) {
                    failures.push(format!(
                        "{origin}: syn refuses it, the engine reads it\n  tokens: {}\n{dump}",
                        render(&wrapped)
                    ));
                }
            }
        }
    }
    let counts: Vec<String> = wrap::KINDS
        .iter()
        .map(|k: &Kind| format!("{k:?} {}", per_kind[*k as usize]))
        .collect();
    println!(
        "{declarations} declarations; wrapped positions: {}; syn reads {read}, refuses {refused}; \
         {unplaced} nodes whose printed tokens are no run of the source left out; {} disagreements",
        counts.join(", "),
        failures.len()
    );
    assert!(per_kind.iter().all(|&n| n > 0), "a kind has no position: {counts:?}");
    assert!(
        failures.is_empty(),
        "{} wrapped declarations disagree with syn; first ones:\n{}",
        failures.len(),
        failures.iter().take(25).cloned().collect::<Vec<_>>().join("\n")
    );
}

fn generated(macro_style: bool, seeds: std::ops::Range<u64>) -> Vec<(String, TokenStream)> {
    seeds
        .map(|seed| {
            let text = Generator::declaration(seed, macro_style);
            (
                format!("generated seed {seed} (macro style: {macro_style})"),
                parse_marked(&text),
            )
        })
        .collect()
}

#[test]
fn generated_declarations_agree_with_syn() {
    assert_agreement("generated declarations", &generated(false, 0..400));
}

#[test]
fn generated_macro_style_declarations_agree_with_syn() {
    assert_agreement(
        "generated macro-style declarations",
        &generated(true, 1000..1400),
    );
}

/// Inputs no valid item gives; both parsers must reject them, the engine with an
/// error, never a crash.
const INVALID: &[&str] = &[
    "",
    "struct",
    "struct S",
    "fn f() {}",
    "struct S { a: u8 } extra",
    "struct S<T { a: T }",
    "struct S<T: > where { a: }",
    "struct S(u8) where T: Copy",
    "enum E { A = }",
    "enum E { A(u8) B }",
    "union U;",
    "struct S { a: &dyn A + B }",
    "struct S { a: [u8; ] }",
    "struct S { a: Vec<u8 }",
    "struct S { a: fn(...) -> }",
    "struct S { pub(in) a: u8 }",
    "#[] struct S;",
    "#[a = ] struct S;",
    "struct S<'a: 3>;",
    "struct S<const N: usize = >;",
    "struct S { a: <T as>::B }",
    "struct S { a: $$(u8 u8) }",
    "struct S($$(u8, u8));",
    "struct S { a: A<$$(1) + 2> }",
    "struct S { a: A<-$$(\"x\")> }",
    "#[a = 1, 2] struct S;",
    "#[a = #[b] c] struct S;",
    "struct S { crate a: u8 }",
    "struct S<#[(x)] T>(T);",
    "struct S<#[a = ] 'a>(&'a u8);",
    "struct S<T> where #[(x)] T: Copy { a: T }",
    "struct S { a: for<#[(x)] 'a> fn(&'a u8) }",
    "struct S { a: fn(#[(x)] u8) }",
    "struct S<$$('a 'b)>(u8);",
    "struct S { a: Foo(u8) }",
    "struct S { a: Vec<a::Foo()> }",
];

#[test]
fn invalid_inputs_are_rejected_by_both() {
    for text in INVALID {
        let tokens = parse_marked(text);
        assert!(
            syn_dump(&tokens).is_err(),
            "syn accepts {text:?}; it does not belong in this table"
        );
        match engine_dump(&tokens) {
            Err(message) => assert!(!message.is_empty(), "empty error for {text:?}"),
            Ok(dump) => panic!("the engine accepts {text:?}:\n{dump}"),
        }
    }
}

#[test]
fn deep_nesting_is_an_error_not_a_crash() {
    for (open, close) in [
        ("(", ")"),
        ("[", "]"),
        ("&", ""),
        ("Vec<", ">"),
        ("$$(", ")"),
    ] {
        let depth = 1000;
        let text = format!(
            "struct S {{ a: {}u8{} }}",
            open.repeat(depth),
            close.repeat(depth)
        );
        let tokens = parse_marked(&text);
        let result = engine_dump(&tokens);
        assert!(
            result.is_err(),
            "a type nested {depth} deep through {open:?} parsed"
        );
    }
}

/// Valid declarations that syn 3, even with its full grammar, does not read (a
/// parenthesised trait after `as` in a qualified path): the engine must, with these
/// lines in its dump. Whatever syn reads belongs in the compared corpus instead.
const BEYOND_SYN: &[(&str, &str)] = &[
    (
        "struct S<F> { a: <F as FnOnce()>::Output }",
        "    ty < F as FnOnce ( ) > : : Output",
    ),
    (
        "struct S<F> { a: <F as Fn(u8) -> u8>::Output }",
        "    ty < F as Fn ( u8 ) - > u8 > : : Output",
    ),
    (
        "struct S<F> { a: <F as FnMut(&u8)>::Output, b: u8 }",
        "    ty < F as FnMut ( & u8 ) > : : Output",
    ),
    (
        "struct S<F> { a: Vec<<F as ::std::ops::FnOnce() -> u8>::Output> }",
        "    ty Vec < < F as : : std : : ops : : FnOnce ( ) - > u8 > : : Output >",
    ),
];

#[test]
fn engine_reads_declarations_beyond_syn() {
    for (text, line) in BEYOND_SYN {
        let tokens = parse_marked(text);
        assert!(
            syn_dump(&tokens).is_err(),
            "syn reads {text:?}; compare it in the corpus instead"
        );
        let dump =
            engine_dump(&tokens).unwrap_or_else(|e| panic!("the engine rejects {text:?}: {e}"));
        assert!(
            dump.lines().any(|l| l == *line),
            "{text:?}: no line {line:?} in\n{dump}"
        );
    }
}
