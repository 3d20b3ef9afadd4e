// Punctuation runs and their spacing.
a::b -> c => d ..= e ... f .. g <<= h >>= i && j || k != l == m <= n >= o
#![inner] #[outer] $x @y ~z ?w !v %u ^t &s *r -q +p =o |n ;m :l ,k <j >i .h /g
+-*/%^!&|=<>@.,;:#$?~ + - * / % ^ ! & | = < > @ . , ; : # $ ? ~
&'a *'b <'c ::'d a+/* c */b a+//c
x/y x/ /y x / / y
=== !== ::: ,,, ;;; ##
