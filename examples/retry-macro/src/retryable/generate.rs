//! The impl of `retry_support::Retryable`: one `match *self` per method, an arm per
//! variant, each arm's value settled here from the variant's options and the enum's.

use proc_macro2::TokenStream;
use quote::{quote, quote_spanned};
use syn::spanned::Spanned;

use super::docs::summary;
use super::options::{RetryableEnum, RetryableVariant};
use crate::generate::duration;

/// What one variant answers to each method of the trait.
struct Arms {
    transient: TokenStream,
    retry_after: TokenStream,
    max_attempts: TokenStream,
    description: TokenStream,
}

pub fn implement(options: &RetryableEnum) -> TokenStream {
    let ident = &options.ident;
    let (impl_generics, type_generics, where_clause) = options.generics.split_for_impl();
    let arms: Vec<Arms> = options
        .variants()
        .iter()
        .map(|variant| arms(options, variant))
        .collect();
    let transient = arms.iter().map(|arm| &arm.transient);
    let retry_after = arms.iter().map(|arm| &arm.retry_after);
    let max_attempts = arms.iter().map(|arm| &arm.max_attempts);
    let description = arms.iter().map(|arm| &arm.description);
    let option = quote!(::core::option::Option);
    quote! {
        #[automatically_derived]
        impl #impl_generics ::retry_support::Retryable for #ident #type_generics #where_clause {
            fn is_transient(&self) -> ::core::primitive::bool {
                match *self { #(#transient)* }
            }

            fn retry_after(&self) -> #option<::core::time::Duration> {
                match *self { #(#retry_after)* }
            }

            fn max_attempts(&self) -> #option<::core::primitive::u32> {
                match *self { #(#max_attempts)* }
            }

            fn description(&self) -> #option<&'static ::core::primitive::str> {
                match *self { #(#description)* }
            }
        }
    }
}

/// The variant's arm in each method. A variant that is not transient asks for no
/// pause and no attempts, whatever the enum's defaults say.
fn arms(options: &RetryableEnum, variant: &RetryableVariant) -> Arms {
    let name = &variant.ident;
    let any = quote!(Self::#name { .. });
    let none = quote!(::core::option::Option::None);
    let some = |value: TokenStream| quote!(::core::option::Option::Some(#value));
    let transient = variant.is_transient(options);
    let description = match summary(&variant.attrs) {
        Some(text) => some(quote!(#text)),
        None => none.clone(),
    };
    let (retry_after, max_attempts) = if transient {
        let after = variant.after.as_ref().or(options.after.as_ref());
        let after = after.map_or_else(|| none.clone(), |after| some(duration(after.value)));
        let max_attempts = variant
            .max_attempts
            .as_ref()
            .or(options.max_attempts.as_ref());
        let max_attempts = max_attempts.map_or_else(
            || none.clone(),
            |count| {
                let count = count.value;
                some(quote!(#count))
            },
        );
        (delay_arm(variant, after), quote!(#any => #max_attempts,))
    } else {
        (quote!(#any => #none,), quote!(#any => #none,))
    };
    Arms {
        transient: quote!(#any => #transient,),
        retry_after,
        max_attempts,
        description: quote!(#any => #description,),
    }
}

/// The field marked `retry_after` gives the pause when it holds one, else `after`
/// does. The call to `as_delay` and its argument carry the field type's span, so a
/// type without `AsDelay` is reported at that type.
fn delay_arm(variant: &RetryableVariant, after: TokenStream) -> TokenStream {
    let name = &variant.ident;
    let Some(field) = variant.delay_fields().next() else {
        return quote!(Self::#name { .. } => #after,);
    };
    let member = &field.member;
    let binding = syn::Ident::new("__retryable_delay", field.ty.span());
    let delay = quote_spanned!(field.ty.span()=>
        ::core::option::Option::or(::retry_support::AsDelay::as_delay(#binding), #after)
    );
    quote!(Self::#name { #member: ref #binding, .. } => #delay,)
}
