// Comments of every kind that are dropped.
a // line comment
b /* block */ c /* /* nested */ still comment */ d
e /**/ f /***/ g /****/ h //// not doc
i /* a */ /* b */ j/**/k
l /* multi
line
comment */ m
/* * / * */ n /* // */ o /*/ */ p
q + /* between */ + r +/**/+ s -// comment
t *// not a doc
u /* "quote" 'x */ v /* /*/ */ */ w
// comment at the end without newline
