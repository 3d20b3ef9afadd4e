//! The reference dump: what syn makes of a derive input, in the format of the
//! engine's `dump_input` (core/src/syntax/debug.hpp documents it).

use proc_macro2::{Delimiter, Group, TokenStream, TokenTree};
use quote::ToTokens;
use syn::{Attribute, Data, DeriveInput, Fields, MacroDelimiter, Meta, Variant};

use super::tokens::render;

struct Dump(String);

impl Dump {
    fn line(&mut self, level: usize, key: &str, value: &str) {
        for _ in 0..level {
            self.0.push_str("  ");
        }
        self.0.push_str(key);
        if !value.is_empty() {
            self.0.push(' ');
            self.0.push_str(value);
        }
        self.0.push('\n');
    }

    fn tokens(&mut self, level: usize, key: &str, node: &impl ToTokens) {
        self.line(level, key, &render(&node.to_token_stream()));
    }

    fn attrs(&mut self, level: usize, attrs: &[Attribute]) {
        for attr in attrs {
            self.line(level, "attr", "");
            self.tokens(level + 1, "path", attr.path());
            let args = match &attr.meta {
                Meta::Path(_) => String::new(),
                Meta::List(list) => {
                    let delimiter = match list.delimiter {
                        MacroDelimiter::Paren(_) => Delimiter::Parenthesis,
                        MacroDelimiter::Brace(_) => Delimiter::Brace,
                        MacroDelimiter::Bracket(_) => Delimiter::Bracket,
                    };
                    let group = Group::new(delimiter, list.tokens.clone());
                    render(&TokenStream::from(TokenTree::Group(group)))
                }
                Meta::NameValue(nv) => {
                    let mut tokens = nv.eq_token.to_token_stream();
                    nv.value.to_tokens(&mut tokens);
                    render(&tokens)
                }
            };
            self.line(level + 1, "args", &args);
        }
    }

    fn fields(&mut self, level: usize, fields: &Fields) {
        for (index, field) in fields.iter().enumerate() {
            let name = match &field.ident {
                Some(ident) => ident.to_string(),
                None => index.to_string(),
            };
            self.line(level, "field", &name);
            self.attrs(level + 1, &field.attrs);
            self.tokens(level + 1, "vis", &field.vis);
            self.tokens(level + 1, "ty", &field.ty);
            if let Some((_, default)) = &field.default {
                self.tokens(level + 1, "default", default);
            }
        }
    }

    fn variant(&mut self, level: usize, variant: &Variant) {
        self.line(level, "variant", &variant.ident.to_string());
        self.attrs(level + 1, &variant.attrs);
        self.line(level + 1, "fields", style(&variant.fields));
        self.fields(level + 2, &variant.fields);
        if let Some((_, discriminant)) = &variant.discriminant {
            self.tokens(level + 1, "discriminant", discriminant);
        }
    }
}

fn style(fields: &Fields) -> &'static str {
    match fields {
        Fields::Named(_) => "named",
        Fields::Unnamed(_) => "unnamed",
        Fields::Unit => "unit",
    }
}

/// The dump of `input` as syn parsed it.
pub fn dump(input: &DeriveInput) -> String {
    let mut d = Dump(String::new());
    d.attrs(0, &input.attrs);
    d.tokens(0, "vis", &input.vis);
    d.line(0, "ident", &input.ident.to_string());
    let (impl_generics, type_generics, where_clause) = input.generics.split_for_impl();
    d.tokens(0, "impl_generics", &impl_generics);
    d.tokens(0, "type_generics", &type_generics);
    d.tokens(0, "where_clause", &where_clause);
    match &input.data {
        Data::Struct(data) => {
            d.line(0, "struct", style(&data.fields));
            d.fields(1, &data.fields);
        }
        Data::Enum(data) => {
            d.line(0, "enum", "");
            for variant in &data.variants {
                d.variant(1, variant);
            }
        }
        Data::Union(data) => {
            d.line(0, "union", "named");
            d.fields(1, &Fields::Named(data.fields.clone()));
        }
    }
    d.0
}
