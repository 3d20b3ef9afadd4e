//! Random derive inputs that rustc's parser accepts, as text. In macro style, types,
//! paths, expressions, visibilities and attribute contents are sometimes written as
//! `$$( ... )`, which the test turns into invisible groups (`tokens::parse_marked`).

/// xorshift64*: deterministic, so a failure always reproduces from its seed.
pub struct Rng(u64);

impl Rng {
    pub fn new(seed: u64) -> Self {
        Rng(seed.wrapping_mul(0x9E37_79B9_7F4A_7C15) | 1)
    }

    fn next(&mut self) -> u64 {
        self.0 ^= self.0 >> 12;
        self.0 ^= self.0 << 25;
        self.0 ^= self.0 >> 27;
        self.0.wrapping_mul(0x2545_F491_4F6C_DD1D)
    }

    fn below(&mut self, n: usize) -> usize {
        (self.next() % n as u64) as usize
    }

    /// True with probability `percent` / 100.
    fn chance(&mut self, percent: u64) -> bool {
        self.next() % 100 < percent
    }

    fn pick<'a>(&mut self, items: &[&'a str]) -> &'a str {
        items[self.below(items.len())]
    }
}

const ATTR_PATHS: &[&str] = &[
    "a",
    "doc",
    "a::b",
    "::a::b",
    "r#type",
    "rustfmt::skip",
    "serde",
    "x::y::z",
    "cfg_attr",
];
const ATTR_ARGS: &[&str] = &[
    "",
    "()",
    "(b)",
    "(b, c = \"d\")",
    "(b(c(d)), e)",
    "(b = 1, c = -1, d = 'x', e = true, f = b\"g\",)",
    " = \"y\"",
    " = 1",
    " = -1",
    " = 1.5",
    " = true",
    " = b\"x\"",
    " = c::d",
    "[x y z]",
    "{ a => b }",
    "(1 + 2, [3; 4], { 5 })",
    "(<T as U>::V, fn(), 'a)",
];
/// Values of `#[path = value]` that a `$l:literal` or `$e:expr` fragment gives.
const ATTR_VALUES: &[&str] = &[
    "\"y\"", "1", "-1", "1.5", "true", "'c'", "b\"x\"", "1 + 2", "c::d", "f(1)", "-x",
];
const TRAITS: &[&str] = &[
    "Clone",
    "Copy",
    "Debug",
    "std::fmt::Debug",
    "::core::marker::Send",
    "Default",
    "a::Tr",
    "crate::Tr",
    "self::Tr",
    "super::Tr",
];
const TYPE_LEAVES: &[&str] = &[
    "u8",
    "i32",
    "bool",
    "String",
    "str",
    "Self",
    "crate::A",
    "self::B",
    "super::C",
    "super::super::D",
    "::std::string::String",
    "a::b::C",
    "Self::Assoc",
    "r#type",
    "r#dyn::X",
];
const CONST_ARGS: &[&str] = &[
    "3",
    "-1",
    "{ N + 1 }",
    "'c'",
    "true",
    "{ -3 }",
    "{ f::<A, B>() }",
    "0x10u8",
    "{ f(N) }",
];
const ARRAY_LENS: &[&str] = &[
    "3",
    "N",
    "{ N + 1 }",
    "N * 2",
    "size_of::<T>()",
    "f::<A, B>()",
    "1 + 2",
    "usize::MAX",
    "<T as Tr>::N",
    "{ N }",
];
const DISCRIMINANTS: &[&str] = &[
    "1",
    "-1",
    "0x10",
    "1 + 2",
    "1 << 3",
    "X as isize",
    "{ 3 }",
    "f::<A, B>(1)",
    "(|a, b| a + b)(1, 2)",
    "|a: u8, b| a",
    "[1, 2][0]",
    "if a { 1 } else { 2 }",
    "match x { _ => 1 }",
    "<T as Tr>::X",
    "Self::A as isize + 1",
    "-(3)",
    "!0",
    "'c' as isize",
    "size_of::<(A, B)>()",
    "a::b::<A, { 1 }>::C",
    "{ 1 + 2 }",
    "a < b",
    "x.y::<A, B>(c)",
    "m!(a, b)",
];
const FIELD_DEFAULTS: &[&str] = &[
    "3", "-1", "1 + 2", "\"x\"", "true", "X", "u8::MAX", "f(1, 2)",
];
const CONST_DEFAULTS: &[&str] = &[
    "3",
    "-1",
    "{ 2 + 1 }",
    "'x'",
    "true",
    "{ -3 }",
    "M",
    "{ usize::MAX / 2 }",
];

pub struct Generator {
    rng: Rng,
    macro_style: bool,
    out: String,
    lifetimes: Vec<String>,
    types: Vec<String>,
    consts: Vec<String>,
    no_objects: bool,
}

impl Generator {
    /// One declaration from `seed`; in macro style it holds invisible-group marks.
    pub fn declaration(seed: u64, macro_style: bool) -> String {
        let mut g = Generator {
            rng: Rng::new(seed),
            macro_style,
            out: String::new(),
            lifetimes: Vec::new(),
            types: Vec::new(),
            consts: Vec::new(),
            no_objects: false,
        };
        g.item();
        g.out
    }

    fn w(&mut self, text: &str) {
        self.out.push_str(text);
    }

    /// Writes `body` inside an invisible group now and then, in macro style.
    fn maybe_invisible(&mut self, percent: u64, body: impl FnOnce(&mut Self)) {
        if self.macro_style && self.rng.chance(percent) {
            self.w("$$(");
            body(self);
            self.w(")");
        } else {
            body(self);
        }
    }

    fn item(&mut self) {
        let n = self.rng.below(4);
        self.attrs(n);
        self.visibility();
        let kind = self.rng.below(10);
        let keyword = match kind {
            0..=5 => "struct ",
            6..=8 => "enum ",
            _ => "union ",
        };
        self.w(keyword);
        let name = self.rng.pick(&[
            "A", "Foo", "Bar2", "_Hidden", "r#type", "r#match", "union", "default", "Ü",
        ]);
        self.w(name);
        self.generics();
        match kind {
            0 | 1 => {
                self.where_clause();
                self.named_fields(true);
            }
            2 | 3 => {
                self.unnamed_fields();
                self.where_clause();
                self.w(";");
            }
            4 | 5 => {
                self.where_clause();
                self.w(";");
            }
            6..=8 => {
                self.where_clause();
                self.variants();
            }
            _ => {
                self.where_clause();
                self.named_fields(false);
            }
        }
    }

    fn attrs(&mut self, n: usize) {
        for _ in 0..n {
            match self.rng.below(8) {
                0 => self.w("/// doc \"text\" here\n"),
                1 => self.w("/** block doc */ "),
                2 if self.macro_style => {
                    // `#[$p = $l]`, `#[path = -$l]`: fragments inside the arguments.
                    let path = self.rng.pick(ATTR_PATHS);
                    let value = self.rng.pick(ATTR_VALUES);
                    self.w("#[");
                    self.maybe_invisible(30, |g| g.w(path));
                    self.w(" = ");
                    if self.rng.chance(20) && value.starts_with(|c: char| c.is_ascii_digit()) {
                        self.w("-");
                    }
                    self.maybe_invisible(70, |g| {
                        g.maybe_invisible(20, |g| g.w(value));
                    });
                    self.w("] ");
                }
                _ => {
                    let path = self.rng.pick(ATTR_PATHS);
                    let args = self.rng.pick(ATTR_ARGS);
                    self.w("#[");
                    self.maybe_invisible(30, |g| {
                        g.w(path);
                        g.w(args);
                    });
                    self.w("] ");
                }
            }
        }
    }

    fn visibility(&mut self) {
        let vis = self.rng.pick(&[
            "",
            "",
            "",
            "pub ",
            "pub ",
            "pub(crate) ",
            "pub(self) ",
            "pub(super) ",
            "pub(in crate::a) ",
            "pub(in super::super) ",
            "pub(in a::b) ",
        ]);
        if self.macro_style && self.rng.chance(30) {
            self.w("$$(");
            self.w(vis);
            self.w(") ");
        } else {
            self.w(vis);
        }
    }

    fn generics(&mut self) {
        if !self.rng.chance(60) {
            return;
        }
        self.w("<");
        let mut first = true;
        let mut sep = |g: &mut Self| {
            if !std::mem::take(&mut first) {
                g.w(", ");
            }
        };
        for i in 0..self.rng.below(3) {
            sep(self);
            self.param_attrs();
            let name = format!("'{}", ["a", "b", "c"][i]);
            self.w(&name);
            if !self.lifetimes.is_empty() && self.rng.chance(40) {
                self.w(": ");
                let bound = self.lifetime();
                self.w(&bound);
                if self.rng.chance(30) {
                    self.w(" + 'static");
                }
            } else if self.rng.chance(5) {
                self.w(":");
            }
            self.lifetimes.push(name);
        }
        for i in 0..self.rng.below(4) {
            sep(self);
            self.param_attrs();
            if self.rng.chance(30) {
                self.const_param(i);
            } else {
                self.type_param(i);
            }
        }
        if !first && self.rng.chance(20) {
            self.w(",");
        }
        self.w(">");
    }

    fn param_attrs(&mut self) {
        if self.rng.chance(10) {
            self.w("#[cfg(x)] ");
        }
    }

    fn type_param(&mut self, i: usize) {
        let name = ["T", "U", "V", "K"][i].to_owned();
        self.w(&name);
        if self.rng.chance(50) {
            self.w(": ");
            self.bounds(2);
        } else if self.rng.chance(5) {
            self.w(":");
        }
        self.types.push(name);
        if self.rng.chance(25) {
            self.w(" = ");
            self.ty(2, true);
        }
    }

    fn const_param(&mut self, i: usize) {
        let name = ["N", "M", "L", "J"][i].to_owned();
        let ty = self.rng.pick(&["usize", "u8", "bool", "char", "i32"]);
        self.w(&format!("const {name}: {ty}"));
        self.consts.push(name);
        if self.rng.chance(40) {
            self.w(" = ");
            let value = self.rng.pick(CONST_DEFAULTS);
            self.maybe_invisible(30, |g| g.w(value));
        }
    }

    fn lifetime(&mut self) -> String {
        if self.lifetimes.is_empty() || self.rng.chance(20) {
            return self.rng.pick(&["'static", "'_"]).to_owned();
        }
        self.lifetimes[self.rng.below(self.lifetimes.len())].clone()
    }

    fn where_clause(&mut self) {
        if !self.rng.chance(35) {
            return;
        }
        self.w(" where ");
        let n = self.rng.below(4);
        for i in 0..n {
            if i > 0 {
                self.w(", ");
            }
            if self.rng.chance(8) {
                self.w("#[cfg(x)] ");
            }
            match self.rng.below(6) {
                0 if !self.lifetimes.is_empty() => {
                    let a = self.lifetime();
                    let b = self.lifetime();
                    self.w(&format!("{a}: {b}"));
                }
                1 => {
                    self.w("for<'x> ");
                    self.leaf_type();
                    self.w(": Fn(&'x u8) -> &'x u8");
                }
                _ => {
                    // `impl` and `dyn` are no bounded types.
                    self.no_objects = true;
                    self.maybe_invisible(30, |g| g.ty(2, false));
                    self.no_objects = false;
                    self.w(": ");
                    self.bounds(2);
                }
            }
        }
        if n > 0 && self.rng.chance(30) {
            self.w(",");
        }
        self.w(" ");
    }

    /// `A + 'b + ?Sized`: one to three bounds.
    fn bounds(&mut self, depth: usize) {
        for i in 0..1 + self.rng.below(3) {
            if i > 0 {
                self.w(" + ");
            }
            self.bound(depth);
        }
    }

    /// The bounds of `impl` and `dyn`: a trait first, then maybe a lifetime or more traits.
    fn object_bounds(&mut self, depth: usize, plus: bool) {
        if self.rng.chance(20) {
            self.w("for<'x> Fn(&'x u8) -> &'x u8");
        } else {
            self.trait_path(depth);
        }
        while plus && self.rng.chance(30) {
            self.w(" + ");
            if self.rng.chance(50) {
                let lt = self.lifetime();
                self.w(&lt);
            } else {
                self.trait_path(depth);
            }
        }
    }

    fn bound(&mut self, depth: usize) {
        match self.rng.below(10) {
            0 => {
                let lt = self.lifetime();
                self.w(&lt);
            }
            1 => self.w("?Sized"),
            2 => {
                self.w("for<'x> Fn(&'x ");
                self.ty(depth.saturating_sub(1), false);
                self.w(") -> &'x u8");
            }
            3 => {
                self.w("(");
                self.trait_path(depth);
                self.w(")");
            }
            _ => self.trait_path(depth),
        }
    }

    fn trait_path(&mut self, depth: usize) {
        self.trait_path_with(depth, true);
    }

    /// `paren` allows `Tr(A) -> R`, which syn does not read after `as` in `<Q as Tr>`.
    fn trait_path_with(&mut self, depth: usize, paren: bool) {
        // A `$p:path` or `$t:ty` fragment as a bound: the whole path in a group.
        self.maybe_invisible(15, |g| g.trait_path_inner(depth, paren));
    }

    fn trait_path_inner(&mut self, depth: usize, paren: bool) {
        let path = self.rng.pick(TRAITS);
        self.w(path);
        match self.rng.below(if paren { 8 } else { 3 }) {
            0 => {
                self.w("<");
                self.generic_args(depth);
                self.w(">");
            }
            1 => {
                self.w("<Item = ");
                self.ty(depth.saturating_sub(1), true);
                self.w(">");
            }
            2 => {
                self.w("<Item: ");
                self.bounds(depth.saturating_sub(1));
                self.w(">");
            }
            3 => {
                self.w("(");
                self.ty(depth.saturating_sub(1), true);
                self.w(", u8) -> ");
                self.ty(depth.saturating_sub(1), false);
            }
            _ => {}
        }
    }

    /// Lifetimes, then types and consts, then bindings and constraints: the only
    /// order rustc accepts (syn prints lifetimes first whatever the order).
    fn generic_args(&mut self, depth: usize) {
        let mut kinds: Vec<usize> = (0..1 + self.rng.below(3))
            .map(|_| self.rng.below(9))
            .collect();
        kinds.sort_by_key(|&k| match k {
            0 => 0,
            2..=4 => 2,
            _ => 1,
        });
        for (i, kind) in kinds.into_iter().enumerate() {
            if i > 0 {
                self.w(", ");
            }
            match kind {
                0 => {
                    let lt = self.lifetime();
                    self.w(&lt);
                }
                1 if self.macro_style && self.rng.chance(15) => {
                    // `-$l` with a `$l:literal` fragment.
                    let number = self.rng.pick(&["1", "2.5", "0x10u8"]);
                    self.w("-");
                    self.maybe_invisible(80, |g| g.w(number));
                }
                1 => {
                    let arg = self.rng.pick(CONST_ARGS);
                    self.maybe_invisible(20, |g| g.w(arg));
                }
                2 => {
                    self.w("Item = ");
                    self.ty(depth.saturating_sub(1), true);
                }
                3 => {
                    self.w("Item: ");
                    self.bounds(depth.saturating_sub(1));
                }
                4 => self.w("K = 3"),
                _ => self.ty(depth.saturating_sub(1), true),
            }
        }
        if self.rng.chance(10) {
            self.w(",");
        }
    }

    fn leaf_type(&mut self) {
        let declared = self.types.len() + self.consts.len().min(1);
        if declared > 0 && self.rng.chance(40) && !self.types.is_empty() {
            let t = self.types[self.rng.below(self.types.len())].clone();
            self.w(&t);
            if self.rng.chance(20) {
                self.w("::Item");
            }
            return;
        }
        let leaf = self.rng.pick(TYPE_LEAVES);
        self.w(leaf);
    }

    /// A type; `plus` allows `dyn A + B` at this position.
    fn ty(&mut self, depth: usize, plus: bool) {
        self.maybe_invisible(15, |g| g.ty_inner(depth, plus));
    }

    fn ty_inner(&mut self, depth: usize, plus: bool) {
        if depth == 0 {
            return self.leaf_type();
        }
        let d = depth - 1;
        match self.rng.below(22) {
            0 => {
                self.w("&");
                if self.rng.chance(50) {
                    let lt = self.lifetime();
                    self.w(&lt);
                    self.w(" ");
                }
                if self.rng.chance(30) {
                    self.w("mut ");
                }
                self.ty(d, false);
            }
            1 => {
                self.w("&&");
                self.ty(d, false);
            }
            2 => {
                let pointer = self.rng.pick(&["*const ", "*mut "]);
                self.w(pointer);
                self.ty(d, false);
            }
            3 => {
                self.w("[");
                self.ty(d, true);
                self.w("]");
            }
            4 => {
                self.w("[");
                self.ty(d, true);
                self.w("; ");
                let len = self.rng.pick(ARRAY_LENS);
                self.maybe_invisible(30, |g| g.w(len));
                self.w("]");
            }
            5 => self.tuple(d),
            6 => {
                self.w("(");
                self.ty(d, true);
                self.w(")");
            }
            7 => self.bare_fn(d),
            8 | 9 if self.no_objects => self.path_type(d),
            8 => {
                self.w("impl ");
                self.object_bounds(d, plus);
            }
            9 => {
                self.w("dyn ");
                self.object_bounds(d, plus);
            }
            10 => self.w("!"),
            11 => self.w("_"),
            12 => {
                let mac = self
                    .rng
                    .pick(&["m!()", "a::m![u8; 3]", "m! { x }", "vec!(1, 2)"]);
                self.w(mac);
            }
            13 | 14 => self.qself(d),
            _ => self.path_type(d),
        }
    }

    fn tuple(&mut self, depth: usize) {
        let n = self.rng.below(4);
        self.w("(");
        for i in 0..n {
            if i > 0 {
                self.w(", ");
            }
            self.ty(depth, true);
        }
        if n == 1 || (n > 1 && self.rng.chance(20)) {
            self.w(",");
        }
        self.w(")");
    }

    fn bare_fn(&mut self, depth: usize) {
        if self.rng.chance(20) {
            self.w("for<'x> ");
        }
        let abi = self.rng.below(5);
        match abi {
            0 => self.w("unsafe extern \"C\" "),
            1 => self.w("unsafe "),
            2 => self.w("extern \"C\" "),
            3 => self.w("extern "),
            _ => {}
        }
        self.w("fn(");
        let n = self.rng.below(3);
        for i in 0..n {
            if i > 0 {
                self.w(", ");
            }
            match self.rng.below(4) {
                0 => self.w("x: "),
                1 => self.w("_: "),
                _ => {}
            }
            self.ty(depth, true);
        }
        if abi == 0 && self.rng.chance(50) {
            self.w(if n > 0 { ", ..." } else { "..." });
        } else if n > 0 && self.rng.chance(15) {
            self.w(",");
        }
        self.w(")");
        if self.rng.chance(40) {
            self.w(" -> ");
            self.ty(depth, false);
        }
    }

    fn qself(&mut self, depth: usize) {
        self.w("<");
        self.ty(depth, true);
        if self.rng.chance(80) {
            self.w(" as ");
            self.trait_path_with(depth, false);
        }
        self.w(">::Name");
        if self.rng.chance(20) {
            self.w("::More");
        }
    }

    fn path_type(&mut self, depth: usize) {
        self.maybe_invisible(10, |g| g.path_type_inner(depth));
    }

    fn path_type_inner(&mut self, depth: usize) {
        let head = self.rng.pick(&[
            "Vec",
            "Option",
            "a::B",
            "::std::boxed::Box",
            "crate::C",
            "Self",
            "HashMap",
        ]);
        self.w(head);
        match self.rng.below(6) {
            0 => {
                self.w("::<");
                self.generic_args(depth);
                self.w(">");
            }
            1 => {
                self.w("<");
                self.generic_args(depth);
                self.w(">::Inner<");
                self.generic_args(depth);
                self.w(">");
            }
            _ => {
                self.w("<");
                self.generic_args(depth);
                self.w(">");
            }
        }
    }

    fn field_type(&mut self) {
        let depth = self.rng.below(4);
        self.ty(depth, true);
    }

    fn named_fields(&mut self, defaults: bool) {
        self.w(" {\n");
        let n = if defaults {
            self.rng.below(5)
        } else {
            1 + self.rng.below(3)
        };
        let mut used = Vec::new();
        for i in 0..n {
            let attrs = self.rng.below(3);
            self.attrs(attrs);
            self.visibility();
            let mut name = self
                .rng
                .pick(&["a", "b", "r#fn", "r#async", "_x", "union", "default", "x"])
                .to_owned();
            if used.contains(&name) {
                name = format!("{name}{i}");
            }
            self.w(&name);
            self.w(": ");
            used.push(name);
            self.field_type();
            if defaults && self.rng.chance(10) {
                self.w(" = ");
                let value = self.rng.pick(FIELD_DEFAULTS);
                self.maybe_invisible(30, |g| g.w(value));
            }
            if i + 1 < n || self.rng.chance(50) {
                self.w(",");
            }
            self.w("\n");
        }
        self.w("}");
    }

    fn unnamed_fields(&mut self) {
        self.w("(");
        let n = self.rng.below(4);
        for i in 0..n {
            if i > 0 {
                self.w(", ");
            }
            let attrs = self.rng.below(2);
            self.attrs(attrs);
            self.visibility();
            self.field_type();
        }
        if n > 0 && self.rng.chance(20) {
            self.w(",");
        }
        self.w(")");
    }

    fn variants(&mut self) {
        self.w(" {\n");
        let n = self.rng.below(5);
        for i in 0..n {
            let attrs = self.rng.below(3);
            self.attrs(attrs);
            let name = self.rng.pick(&["A", "B", "r#Type", "None", "Some", "V"]);
            self.w(&format!("{name}{i}"));
            match self.rng.below(4) {
                0 => self.unnamed_fields(),
                1 => self.named_fields(false),
                _ => {}
            }
            if self.rng.chance(35) {
                self.w(" = ");
                let value = self.rng.pick(DISCRIMINANTS);
                self.maybe_invisible(40, |g| g.w(value));
            }
            if i + 1 < n || self.rng.chance(50) {
                self.w(",");
            }
            self.w("\n");
        }
        self.w("}");
    }
}
