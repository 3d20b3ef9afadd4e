// Raw strings with any number of hashes.
r"" r"a" r"\n is two chars" r"C:\path" r"quote'"
r#""# r#"a"b"# r#"contains "quotes""# r##"has "# inside"## r###"##"###
r#"x"## r"y"## r#"z"#suffix r"w"_
r"multi
line" r#"also
multi"#
br"" br"bytes\" br#"a"b"# br##"x"#y"##
cr"" cr"c\str" cr#"a"b"# cr##"x"#y"##
r########"eight"########
