//! `#[derive(Defaults)]`: each form of `#[default ...]` gives its value.

use std::time::Duration;

use retry_support::Defaults;

#[derive(Debug, PartialEq, Defaults)]
struct Every {
    #[default = 5]
    n: u8,
    #[default(-3)]
    negative: i32,
    #[default = 'x']
    c: char,
    #[default = true]
    b: bool,
    #[default = "text"]
    s: String,
    #[default = 1.5]
    f: f64,
    #[default(u16::MAX)]
    max: u16,
    #[default(Vec::new())]
    v: Vec<u8>,
    #[default(Some(Default::default()))]
    o: Option<u8>,
    #[default(1 + 2)]
    sum: u32,
    #[default(Duration::from_secs(2))]
    d: Duration,
    #[default(vec![1, 2])]
    listed: Vec<u8>,
    plain: Vec<String>,
}

#[test]
fn every_field_form_gives_its_value() {
    assert_eq!(
        Every::default(),
        Every {
            n: 5,
            negative: -3,
            c: 'x',
            b: true,
            s: "text".to_owned(),
            f: 1.5,
            max: u16::MAX,
            v: Vec::new(),
            o: Some(0),
            sum: 3,
            d: Duration::from_secs(2),
            listed: vec![1, 2],
            plain: Vec::new(),
        }
    );
}

#[derive(Debug, PartialEq, Defaults)]
struct Pair(#[default = 7] u8, u8);

#[derive(Debug, PartialEq, Defaults)]
enum Level {
    #[allow(dead_code)]
    Low,
    #[default]
    Mid {
        #[default = 3]
        n: u8,
        name: String,
    },
    #[allow(dead_code)]
    High(u8),
}

/// No bound on `T`: the value says how to make it.
#[derive(Debug, PartialEq, Defaults)]
struct Queue<T> {
    #[default(Vec::new())]
    items: Vec<T>,
}

struct NotDefault;

#[test]
fn tuple_structs_enums_and_generics() {
    assert_eq!(Pair::default(), Pair(7, 0));
    assert_eq!(Level::default(), Level::Mid { n: 3, name: String::new() });
    assert!(Queue::<NotDefault>::default().items.is_empty());
}
