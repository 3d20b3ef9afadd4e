// Delimiters and groups.
() [] {} (()) [[]] {{}} ([{}]) {[()]} ( ) [ ] { }
f(a, b)[c]{d} (((((((((((((((deep)))))))))))))))
(/*ERROR*/) f((/*ERROR*/)) ( /*ERROR*/) (/* other */)
#[doc = "x"] mod m { fn f() -> Vec<[u8; 3]> { vec![[1, 2, 3]] } }
