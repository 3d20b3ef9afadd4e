//! Benchmark of a derived `FromDeriveInput` receiver against hand-written syn code that
//! reads the same ten options with `parse_nested_meta`, on the same derive inputs in
//! one run. Run: `cargo run --release -p quorbet-bench --example fdi_bench`.

use std::hint::black_box;
use std::time::{Duration, Instant};

use proc_macro2::{Span, TokenTree};
use quote::ToTokens;
use syn::meta::ParseNestedMeta;
use syn::{token, Lit, Token};

// ---------------------------------------------------------------------------
// The options, as a user of the derive declares them.

#[derive(quorbet::FromMeta, Debug, Default, PartialEq)]
struct Limits {
    min: u32,
    #[quorbet(default)]
    max: Option<u32>,
}

#[derive(quorbet::FromMeta, Debug, Default, PartialEq)]
enum Mode {
    #[default]
    Fast,
    Slow,
    Balanced,
}

#[derive(quorbet::FromDeriveInput)]
#[quorbet(attributes(opts))]
struct Opts {
    ident: syn::Ident,
    generics: syn::Generics,
    name: String,
    version: u32,
    #[quorbet(default)]
    enabled: bool,
    #[quorbet(default)]
    count: u32,
    #[quorbet(default)]
    label: Option<String>,
    #[quorbet(multiple)]
    tag: Vec<String>,
    #[quorbet(default)]
    limits: Limits,
    #[quorbet(default)]
    mode: Mode,
    #[quorbet(rename = "crate", default)]
    krate: Option<String>,
    #[quorbet(default = "default_retries")]
    retries: u32,
}

fn default_retries() -> u32 {
    3
}

// syn's nodes compare and print only with its "extra-traits" feature, so the
// identifier and generics are compared by their tokens.
impl PartialEq for Opts {
    fn eq(&self, other: &Opts) -> bool {
        format!("{self:?}") == format!("{other:?}")
    }
}

impl std::fmt::Debug for Opts {
    fn fmt(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {
        f.debug_struct("Opts")
            .field("ident", &self.ident.to_string())
            .field("generics", &self.generics.to_token_stream().to_string())
            .field("name", &self.name)
            .field("version", &self.version)
            .field("enabled", &self.enabled)
            .field("count", &self.count)
            .field("label", &self.label)
            .field("tag", &self.tag)
            .field("limits", &self.limits)
            .field("mode", &self.mode)
            .field("krate", &self.krate)
            .field("retries", &self.retries)
            .finish()
    }
}

// ---------------------------------------------------------------------------
// The same options read by hand with syn: same defaults, every error gathered.

/// Gathered errors, combined into one `syn::Error`.
#[derive(Default)]
struct Errors(Option<syn::Error>);

impl Errors {
    fn push(&mut self, error: syn::Error) {
        match &mut self.0 {
            Some(all) => all.combine(error),
            None => self.0 = Some(error),
        }
    }

    fn finish(self) -> syn::Result<()> {
        self.0.map_or(Ok(()), Err)
    }
}

/// An option: `None` until given, then its value, or `None` inside after a failed
/// conversion, which was reported and keeps the option from counting as missing.
type Slot<T> = Option<Option<T>>;

fn path_text(path: &syn::Path) -> String {
    let idents: Vec<String> = path.segments.iter().map(|s| s.ident.to_string()).collect();
    idents.join("::")
}

/// "Unknown field", with the known name most like it when one is close.
fn unknown(meta: &ParseNestedMeta, known: &[&str]) -> syn::Error {
    let name = path_text(&meta.path);
    let best = known
        .iter()
        .map(|k| (strsim::jaro_winkler(&name, k), *k))
        .filter(|(score, _)| *score > 0.8)
        .fold(None, |best: Option<(f64, &str)>, c| match best {
            Some(b) if b.0 >= c.0 => Some(b),
            _ => Some(c),
        });
    match best {
        Some((_, alt)) => meta.error(format!("Unknown field: `{name}`. Did you mean `{alt}`?")),
        None => meta.error(format!("Unknown field: `{name}`")),
    }
}

/// Steps over an item's value, `= lit` or `(...)`, so the list reads on.
fn skip(meta: &ParseNestedMeta) -> syn::Result<()> {
    if meta.input.peek(Token![=]) {
        meta.value()?.parse::<Lit>()?;
    } else if meta.input.peek(token::Paren) {
        meta.input.parse::<TokenTree>()?;
    }
    Ok(())
}

/// The literal of `name = lit`; a word or a list is reported and gives `None`.
fn literal(meta: &ParseNestedMeta, errors: &mut Errors) -> syn::Result<Option<Lit>> {
    if meta.input.peek(Token![=]) {
        return Ok(Some(meta.value()?.parse()?));
    }
    let form = if meta.input.peek(token::Paren) {
        "list"
    } else {
        "word"
    };
    skip(meta)?;
    errors.push(meta.error(format!("Unexpected meta-item format `{form}`")));
    Ok(None)
}

fn wrong_type(lit: &Lit) -> syn::Error {
    let kind = match lit {
        Lit::Str(_) => "string",
        Lit::Int(_) => "int",
        Lit::Bool(_) => "bool",
        Lit::Char(_) => "char",
        _ => "literal",
    };
    syn::Error::new(lit.span(), format!("Unexpected literal type `{kind}`"))
}

fn string(lit: &Lit) -> syn::Result<String> {
    match lit {
        Lit::Str(s) => Ok(s.value()),
        _ => Err(wrong_type(lit)),
    }
}

fn number(lit: &Lit) -> syn::Result<u32> {
    match lit {
        Lit::Int(n) => n.base10_parse().map_err(|_| {
            let digits = n.base10_digits();
            syn::Error::new(
                n.span(),
                format!("Value `{digits}` is out of range for `u32`"),
            )
        }),
        _ => Err(wrong_type(lit)),
    }
}

fn boolean(lit: &Lit) -> syn::Result<bool> {
    match lit {
        Lit::Bool(b) => Ok(b.value),
        Lit::Str(s) => match s.value().as_str() {
            "true" => Ok(true),
            "false" => Ok(false),
            other => Err(syn::Error::new(
                s.span(),
                format!("Unknown literal value `{other}`"),
            )),
        },
        _ => Err(wrong_type(lit)),
    }
}

fn mode(lit: &Lit) -> syn::Result<Mode> {
    match string(lit)?.as_str() {
        "fast" => Ok(Mode::Fast),
        "slow" => Ok(Mode::Slow),
        "balanced" => Ok(Mode::Balanced),
        other => Err(syn::Error::new(
            lit.span(),
            format!("Unknown literal value `{other}`"),
        )),
    }
}

/// The value of `name = lit` converted by `convert`; a failure is reported.
fn value<T>(
    meta: &ParseNestedMeta,
    errors: &mut Errors,
    convert: fn(&Lit) -> syn::Result<T>,
) -> syn::Result<Option<T>> {
    let Some(lit) = literal(meta, errors)? else {
        return Ok(None);
    };
    Ok(convert(&lit).map_err(|e| errors.push(e)).ok())
}

/// A flag: the bare word is true, `= lit` a boolean value.
fn flag(meta: &ParseNestedMeta, errors: &mut Errors) -> syn::Result<Option<bool>> {
    if meta.input.peek(Token![=]) || meta.input.peek(token::Paren) {
        return value(meta, errors, boolean);
    }
    Ok(Some(true))
}

/// Fills `slot` from the item, or reports it as a duplicate and steps over it.
fn set<T>(
    slot: &mut Slot<T>,
    meta: &ParseNestedMeta,
    errors: &mut Errors,
    read: impl FnOnce(&ParseNestedMeta, &mut Errors) -> syn::Result<Option<T>>,
) -> syn::Result<()> {
    if slot.is_some() {
        errors.push(meta.error(format!("Duplicate field `{}`", path_text(&meta.path))));
        return skip(meta);
    }
    *slot = Some(read(meta, errors)?);
    Ok(())
}

fn missing(errors: &mut Errors, name: &str) {
    errors.push(syn::Error::new(
        Span::call_site(),
        format!("Missing field `{name}`"),
    ));
}

/// `limits(min = 1, max = 2)`; `None` if anything inside failed.
fn limits(meta: &ParseNestedMeta, errors: &mut Errors) -> syn::Result<Option<Limits>> {
    if !meta.input.peek(token::Paren) {
        literal(meta, errors)?;
        return Ok(None);
    }
    let (mut min, mut max) = (None, None);
    let mut inner = Errors::default();
    meta.parse_nested_meta(|meta| {
        if meta.path.is_ident("min") {
            set(&mut min, &meta, &mut inner, |m, e| value(m, e, number))
        } else if meta.path.is_ident("max") {
            set(&mut max, &meta, &mut inner, |m, e| value(m, e, number))
        } else {
            inner.push(unknown(&meta, &["min", "max"]));
            skip(&meta)
        }
    })?;
    if min.is_none() {
        missing(&mut inner, "min");
    }
    if let Err(e) = inner.finish() {
        errors.push(e);
        return Ok(None);
    }
    Ok(Some(Limits {
        min: min.flatten().unwrap_or_default(),
        max: max.flatten(),
    }))
}

const KNOWN: &[&str] = &[
    "name", "version", "enabled", "count", "label", "tag", "limits", "mode", "crate", "retries",
];

/// Every option slot of `Opts`, filled item by item.
#[derive(Default)]
struct Slots {
    name: Slot<String>,
    version: Slot<u32>,
    enabled: Slot<bool>,
    count: Slot<u32>,
    label: Slot<String>,
    tag: Vec<String>,
    limits: Slot<Limits>,
    mode: Slot<Mode>,
    krate: Slot<String>,
    retries: Slot<u32>,
}

impl Slots {
    fn item(&mut self, meta: &ParseNestedMeta, errors: &mut Errors) -> syn::Result<()> {
        let Some(ident) = meta.path.get_ident() else {
            errors.push(unknown(meta, KNOWN));
            return skip(meta);
        };
        match ident.to_string().as_str() {
            "name" => set(&mut self.name, meta, errors, |m, e| value(m, e, string)),
            "version" => set(&mut self.version, meta, errors, |m, e| value(m, e, number)),
            "enabled" => set(&mut self.enabled, meta, errors, flag),
            "count" => set(&mut self.count, meta, errors, |m, e| value(m, e, number)),
            "label" => set(&mut self.label, meta, errors, |m, e| value(m, e, string)),
            "tag" => {
                if let Some(tag) = value(meta, errors, string)? {
                    self.tag.push(tag);
                }
                Ok(())
            }
            "limits" => set(&mut self.limits, meta, errors, limits),
            "mode" => set(&mut self.mode, meta, errors, |m, e| value(m, e, mode)),
            "crate" => set(&mut self.krate, meta, errors, |m, e| value(m, e, string)),
            "retries" => set(&mut self.retries, meta, errors, |m, e| value(m, e, number)),
            _ => {
                errors.push(unknown(meta, KNOWN));
                skip(meta)
            }
        }
    }

    fn finish(self, input: &syn::DeriveInput) -> Opts {
        Opts {
            ident: input.ident.clone(),
            generics: input.generics.clone(),
            name: self.name.flatten().unwrap_or_default(),
            version: self.version.flatten().unwrap_or_default(),
            enabled: self.enabled.flatten().unwrap_or_default(),
            count: self.count.flatten().unwrap_or_default(),
            label: self.label.flatten(),
            tag: self.tag,
            limits: self.limits.flatten().unwrap_or_default(),
            mode: self.mode.flatten().unwrap_or_default(),
            krate: self.krate.flatten(),
            retries: self.retries.flatten().unwrap_or_else(default_retries),
        }
    }
}

fn hand_written(input: &syn::DeriveInput) -> syn::Result<Opts> {
    let mut slots = Slots::default();
    let mut errors = Errors::default();
    for attr in &input.attrs {
        if !attr.path().is_ident("opts") {
            continue;
        }
        if let Err(e) = attr.parse_nested_meta(|meta| slots.item(&meta, &mut errors)) {
            errors.push(e);
        }
    }
    if slots.name.is_none() {
        missing(&mut errors, "name");
    }
    if slots.version.is_none() {
        missing(&mut errors, "version");
    }
    errors.finish()?;
    Ok(slots.finish(input))
}

fn generated(input: &syn::DeriveInput) -> quorbet::Result<Opts> {
    quorbet::FromDeriveInput::from_derive_input(input)
}

// ---------------------------------------------------------------------------
// The inputs: varied valid options, and some inputs with errors.

/// A small deterministic generator (splitmix64), so every run reads the same inputs.
struct Rng(u64);

impl Rng {
    fn next(&mut self) -> u64 {
        self.0 = self.0.wrapping_add(0x9E37_79B9_7F4A_7C15);
        let mut z = self.0;
        z = (z ^ (z >> 30)).wrapping_mul(0xBF58_476D_1CE4_E5B9);
        z = (z ^ (z >> 27)).wrapping_mul(0x94D0_49BB_1331_11EB);
        z ^ (z >> 31)
    }

    fn below(&mut self, n: usize) -> usize {
        (self.next() % n as u64) as usize
    }

    fn chance(&mut self, one_in: usize) -> bool {
        self.below(one_in) == 0
    }

    fn pick<'a>(&mut self, items: &[&'a str]) -> &'a str {
        items[self.below(items.len())]
    }
}

/// The option items of a valid input, in a shuffled order.
fn valid_items(rng: &mut Rng) -> Vec<String> {
    let mut items = vec![
        format!(
            "name = \"{}\"",
            rng.pick(&["alpha", "beta", "gamma_delta", ""])
        ),
        format!("version = {}", rng.below(100)),
    ];
    let optional = [
        rng.pick(&[
            "enabled",
            "enabled = true",
            "enabled = false",
            "enabled = \"true\"",
        ])
        .to_owned(),
        format!("count = {}", rng.below(100_000)),
        format!("label = \"label {}\"", rng.below(1000)),
        format!(
            "limits(min = {}{})",
            rng.below(10),
            rng.pick(&["", ", max = 20", ", max = 0x40"])
        ),
        format!("mode = \"{}\"", rng.pick(&["fast", "slow", "balanced"])),
        format!("crate = \"{}\"", rng.pick(&["::my_crate", "other"])),
        format!("retries = {}u32", rng.below(10)),
    ];
    items.extend(optional.into_iter().filter(|_| !rng.chance(2)));
    for _ in 0..rng.below(4) {
        items.push(format!(
            "tag = \"{}\"",
            rng.pick(&["serde", "fast", "a b", "x\\ny"])
        ));
    }
    for i in (1..items.len()).rev() {
        items.swap(i, rng.below(i + 1));
    }
    items
}

/// The faults that make an input fail, one per failing input in turn: an item added,
/// the required `version` left out (""), or an attribute with a value instead of a list
/// (`#[opts = 1]`; a bare `#[opts]` reads as an empty list).
const FAULTS: [&str; 13] = [
    "nmae = \"typo\"",
    "name = \"again\"",
    "count = \"many\"",
    "count = 4294967296",
    "mode = \"quick\"",
    "limits",
    "limits(min = 1, mx = 2)",
    "limits(max = 2)",
    "enabled = \"yes\"",
    "tag = 1",
    "retries(3)",
    "",
    "#[opts = 1]",
];

fn break_items(rng: &mut Rng, items: &mut Vec<String>, fault: &str) {
    match fault {
        "" => items.retain(|item| !item.starts_with("version")),
        "#[opts = 1]" => {}
        fault => items.insert(rng.below(items.len() + 1), fault.to_owned()),
    }
}

/// The items spread over one to three `#[opts(...)]` attributes among others.
fn attributes(rng: &mut Rng, items: &[String], fault: Option<&str>) -> String {
    let parts = 1 + rng.below(3.min(items.len()));
    let per = items.len().div_ceil(parts);
    let mut attrs = String::new();
    for chunk in items.chunks(per) {
        attrs += rng.pick(&[
            "",
            "/// Docs.\n",
            "#[derive(Clone, Debug)]\n",
            "#[serde(rename = \"x\")]\n",
        ]);
        attrs += &format!("#[opts({})]\n", chunk.join(", "));
    }
    if fault == Some("#[opts = 1]") {
        attrs += "#[opts = 1]\n";
    }
    attrs + rng.pick(&["", "#[allow(dead_code)]\n", "#[opts()]\n"])
}

fn declaration(rng: &mut Rng, index: usize, attrs: &str) -> String {
    let generics = rng.pick(&["", "<T>", "<'a, T: Clone + 'a>", "<T, const N: usize>"]);
    let body = rng.pick(&[
        "{ a: u8, b: String }",
        "(u8, i32);",
        ";",
        "{ inner: Vec<u8>, #[serde(skip)] other: bool }",
    ]);
    if rng.chance(4) {
        return format!("{attrs}pub enum Input{index}{generics} {{ A, B(u8), C {{ x: i32 }} }}");
    }
    format!("{attrs}pub struct Input{index}{generics} {body}")
}

/// About a hundred inputs, one in six with a fault; each says whether it is valid.
fn inputs() -> Vec<(syn::DeriveInput, bool)> {
    let mut rng = Rng(0x5EED);
    (0..102)
        .map(|index| {
            let mut items = valid_items(&mut rng);
            let fault = (index % 6 == 5).then(|| FAULTS[index / 6 % FAULTS.len()]);
            if let Some(fault) = fault {
                break_items(&mut rng, &mut items, fault);
            }
            let attrs = attributes(&mut rng, &items, fault);
            let text = declaration(&mut rng, index, &attrs);
            let input = syn::parse_str(&text).unwrap_or_else(|e| panic!("{e}:\n{text}"));
            (input, fault.is_none())
        })
        .collect()
}

/// The messages of the generated reader's errors, without their locations.
fn generated_messages(error: quorbet::Error) -> Vec<String> {
    let leaf = |e: quorbet::Error| {
        let text = e.to_string();
        match e.locations() {
            [] => text,
            at => text
                .trim_end_matches(&format!(" at {}", at.join("/")))
                .to_owned(),
        }
    };
    error.flatten().into_iter().map(leaf).collect()
}

/// Both readers give the same options on every valid input, and the same error
/// messages on every other one, but for syn's own text for an attribute without a
/// list, where the number of errors is compared.
fn check(inputs: &[(syn::DeriveInput, bool)]) {
    for (input, valid) in inputs {
        let name = &input.ident;
        match (generated(input), hand_written(input)) {
            (Ok(g), Ok(h)) if *valid => assert_eq!(g, h, "{name}"),
            (Err(g), Err(h)) if !*valid => {
                let generated = generated_messages(g);
                let hand: Vec<String> = h.into_iter().map(|e| e.to_string()).collect();
                if hand
                    .iter()
                    .any(|m| m.starts_with("expected attribute arguments") || m.starts_with("expected parentheses"))
                {
                    assert_eq!(
                        generated.len(),
                        hand.len(),
                        "{name}: {generated:?} against {hand:?}"
                    );
                } else {
                    assert_eq!(generated, hand, "{name}");
                }
            }
            (g, h) => panic!(
                "{name}, valid: {valid}: generated {:?}, hand-written {:?}",
                g.err().map(|e| e.to_string()),
                h.err().map(|e| e.to_string())
            ),
        }
    }
}

// ---------------------------------------------------------------------------
// Measurement.

/// The time of `passes` passes of `read` over all inputs.
fn batch<T, E>(
    inputs: &[syn::DeriveInput],
    passes: u32,
    read: fn(&syn::DeriveInput) -> Result<T, E>,
) -> Duration {
    let start = Instant::now();
    for _ in 0..passes {
        for input in inputs {
            black_box(read(black_box(input)).is_ok());
        }
    }
    start.elapsed()
}

/// The passes that take about `target` after a warm-up of about as long.
fn calibrate<T, E>(
    inputs: &[syn::DeriveInput],
    target: Duration,
    read: fn(&syn::DeriveInput) -> Result<T, E>,
) -> u32 {
    let mut passes = 1;
    let start = Instant::now();
    while start.elapsed() < target {
        let took = batch(inputs, passes, read);
        if took >= target / 4 {
            let per = took.as_secs_f64() / passes as f64;
            return ((target.as_secs_f64() / per) as u32).max(1);
        }
        passes *= 2;
    }
    passes
}

fn median(mut times: Vec<f64>) -> f64 {
    times.sort_by(f64::total_cmp);
    times[times.len() / 2]
}

fn main() {
    let inputs = inputs();
    check(&inputs);
    let invalid = inputs.iter().filter(|(_, valid)| !valid).count();
    let inputs: Vec<syn::DeriveInput> = inputs.into_iter().map(|(input, _)| input).collect();

    let target = Duration::from_millis(100);
    let g_passes = calibrate(&inputs, target, generated);
    let h_passes = calibrate(&inputs, target, hand_written);
    let per_input = |took: Duration, passes: u32| {
        took.as_secs_f64() * 1e9 / (passes as f64 * inputs.len() as f64)
    };
    let (mut g_times, mut h_times) = (Vec::new(), Vec::new());
    // Interleaved batches, so a change in the machine's load hits both.
    for _ in 0..15 {
        g_times.push(per_input(batch(&inputs, g_passes, generated), g_passes));
        h_times.push(per_input(batch(&inputs, h_passes, hand_written), h_passes));
    }
    let (g, h) = (median(g_times), median(h_times));
    println!(
        "{} derive inputs ({} with errors), 10 options and ident, generics; median of 15 batches",
        inputs.len(),
        invalid
    );
    println!("generated (#[derive(FromDeriveInput)]): {g:8.0} ns per input");
    println!("hand-written (syn parse_nested_meta):   {h:8.0} ns per input");
    println!("ratio generated/hand-written time: {:.2}", g / h);
}
