// Cooked strings, byte strings and C strings with every escape.
"" "a" "hello, world" "tab\there" "quote\"in" "back\\slash" "nul\0" "apos\'"
"\x00\x41\x7f" "\u{0}\u{41}\u{1F600}\u{10FFFF}\u{1_0}" "é中🦀" "' single"
"multi
line" "line \
      continued" "two \

  breaks" "tab \
	continued"
"suffix"x "suffix"_ "suffix"é "a"b"c"
b"" b"bytes" b"\x00\xff\xFF\x7f" b"\n\r\t\\\0\'\"" b"cont \
   inued"
c"" c"text" c"\x01\xff" c"\u{1F600}" c"\n\r\t\\\'\"" c"é" c"cont \
   inued" c"x"suffix b"y"suffix
