// Character and byte literals.
'a' 'Z' '0' ' ' '"' '\'' '\\' '\n' '\r' '\t' '\0'
'\x00' '\x7f' '\x41' '\u{0}' '\u{7F}' '\u{1F600}' '\u{10FFFF}' '\u{1_F6_00}' '\u{0_}'
'é' '中' '🦀' 'ß' '''
b'a' b'Z' b' ' b'"' b'\'' b'\\' b'\n' b'\r' b'\t' b'\0' b'\x00' b'\xff' b'\xFF' b'\x7f'
'a'u8 b'a'i32 '\n'_ '\u{41}'x
