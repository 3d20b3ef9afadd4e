// Identifiers: ASCII, non-ASCII, raw, and the lone underscore.
fn main() { let _ = __private; let _x1 = x_1_; }
struct Señor; enum Ωmega { Straße, 中文, Ñandú, naïve, ǅemo }
let r#match = r#async + r#type - r#fn * r#loop_; r#dyn::r#try;
let éé = ü; mod _a { use super::crate_::self_; }
impl Self { fn new(self) -> Self { Self } }
x̃ = ã; /* a combining mark continues an identifier */
A a Z z _0 _9 _Z a_b_c AbCdEf
