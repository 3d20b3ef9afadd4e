// Lifetimes against character literals.
fn f<'a, 'b: 'a, T: 'static>(x: &'a T, y: &'b mut &'_ ()) -> &'a str {}
'outer: loop { 'inner: while x { break 'outer; continue 'inner; } }
let c = 'a'; let d = 'b' ; let e='c';'d';
impl<'r#async> X for &'r#async Y {}
type T = dyn for<'x> Fn(&'x u8) + 'static;
&'a&'b'c'd';
'_ 'é '中文 'Self 'self 'r#abc
'a'suffix 'x'_
