// A half-typed declaration, as an editor has it: a stray `)` after a field.
struct Retry {
    attempts: u32,
    délai: u64 )
}
