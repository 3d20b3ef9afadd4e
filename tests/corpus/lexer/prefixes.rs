// Words before literals and hashes.
foo"bar" k#foo f'a' x"y"z r b c br cr rb brr crr rust bytes char cstr
b 'a' r #x c "s" br "x" r#r r#b r#c r#br r#cr r#r#
z#"not raw"# x## y#
