//! Derives written inside a `macro_rules!` body on tokens that come from the macro's
//! caller: fixed code placed at those tokens (where rustc reports what a field lacks)
//! must still resolve the derive's own locals, which belong to the expansion.

macro_rules! declare {
    ($ty:ident, $magic:ident) => {
        #[derive(quorbet::FromMeta, Debug, PartialEq, Eq)]
        pub struct MadeOpts {
            pub count: $ty,
            #[quorbet(default)]
            pub extra: $ty,
        }

        #[derive(quorbet::FromField)]
        #[quorbet(attributes(my))]
        pub struct MadeField {
            pub $magic: Option<syn::Ident>,
            #[quorbet(default)]
            pub count: $ty,
        }
    };
}

declare!(u8, ident);

#[cfg(test)]
mod tests {
    use super::{MadeField, MadeOpts};
    use quorbet::syntax::MetaNode;
    use quorbet::{FromField, FromMeta};

    #[test]
    fn caller_tokens_in_a_macro_made_receiver() {
        let item: MetaNode = syn::parse_str("opts(count = 3)").unwrap();
        assert_eq!(MadeOpts::from_meta(&item).unwrap(), MadeOpts { count: 3, extra: 0 });
        let field: syn::Field =
            syn::parse::Parser::parse_str(syn::Field::parse_named, "#[my(count = 4)] a: u8").unwrap();
        let read = MadeField::from_field(&field).unwrap();
        assert_eq!((read.ident.unwrap().to_string(), read.count), ("a".to_owned(), 4));
    }
}
