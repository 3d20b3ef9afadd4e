// Literal suffixes.
"s"suffix b"b"suffix c"c"suffix r"r"suffix br"br"suffix cr"cr"suffix
'c'suffix b'b'suffix 1suffix 1.0suffix 1e1suffix 0x1suffix
"s"_ "s"_x "s"x_ "s"é "s"r "s"b "s"r#x 1r#x
