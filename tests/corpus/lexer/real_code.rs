//! A realistic piece of Rust, for the differential test and the benchmark.
use std::collections::HashMap;
use std::fmt::{self, Display, Formatter};

/// Options of a derive, read from `#[my_attr(...)]`.
#[derive(Debug, Clone, Default, PartialEq)]
#[my_attr(rename_all = "snake_case", default)]
pub struct Options<'a, T: Display + ?Sized + 'a, const N: usize = 4> {
    /// The name; defaults to the type name.
    #[my_attr(rename = "id", default = "default_name")]
    pub name: Option<&'a str>,
    pub count: [u8; N],
    pub(crate) map: HashMap<String, Vec<(u32, f64)>>,
    value: Box<T>,
}

impl<'a, T: Display + ?Sized + 'a, const N: usize> Options<'a, T, N>
where
    T: Clone,
{
    pub const LIMIT: u64 = 0xFFFF_FFFF;

    pub fn new(name: &'a str, value: Box<T>) -> Self {
        let mut map = HashMap::with_capacity(16);
        map.insert("pi".to_owned(), vec![(1, 3.141_592_653_589_793), (2, 2.718e0)]);
        Self { name: Some(name), count: [0; N], map, value }
    }

    fn check(&self) -> Result<(), String> {
        match self.name {
            Some(n) if n.is_empty() => Err(format!("empty name at {}:{}", file!(), line!())),
            Some(n) if n.len() > 255 => Err(String::from("name too long")),
            Some(_) | None => Ok(()),
        }
    }

    #[inline]
    fn total(&self) -> u64 {
        self.count.iter().map(|&c| u64::from(c)).sum::<u64>() << 1 >> 1
    }
}

impl<T: Display + ?Sized + Clone> Display for Options<'_, T> {
    fn fmt(&self, f: &mut Formatter<'_>) -> fmt::Result {
        write!(f, "Options {{ name: {:?}, value: {} }}", self.name, self.value)?;
        for (k, v) in &self.map {
            writeln!(f, "  {k} => {v:?}")?;
        }
        Ok(())
    }
}

macro_rules! options {
    ($name:expr $(, $key:ident = $value:expr)* $(,)?) => {{
        let mut o = Options::new($name, Box::new(0i32));
        $( o.map.insert(stringify!($key).into(), vec![(0, $value as f64)]); )*
        o
    }};
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn builds() {
        let o = options!("x", a = 1, b = 2.5);
        assert_eq!(o.map.len(), 2);
        assert!(o.check().is_ok());
        let bytes = b"\x00\x01binary";
        let raw = r#"{"json": [1, 2, 3]}"#;
        let ch = '\u{1F980}';
        let _ = (bytes, raw, ch, 1..=10, ..5, 'label: loop { break 'label 42; });
        unsafe { std::ptr::null::<u8>().is_null() };
        let closure = |x: i64| -> i64 { x.wrapping_mul(-1).pow(2) % 7 };
        assert_ne!(closure(3), -1);
    }
}
