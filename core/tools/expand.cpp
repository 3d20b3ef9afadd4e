// quorbet-expand: runs one derive of the engine on a declaration read from a file
// or stdin, and prints the generated Rust code or the errors as
// `file:line:col: error: message`.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "base/abandon.hpp"
#include "expand.hpp"
#include "syntax/lexer.hpp"
#include "syntax/lit.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace {

// The engine's views of the std strings this tool reads, and back.
quorbet::Str engine_view(const std::string& s) { return quorbet::Str(s.data(), s.size()); }
std::string_view std_view(quorbet::Str s) { return std::string_view(s.data(), s.size()); }

using quorbet::syntax::Delimiter;
using quorbet::syntax::Spacing;
using quorbet::syntax::Token;
using quorbet::syntax::TokenKind;
using quorbet::syntax::TokenStream;

constexpr const char* kUsage =
    "usage: quorbet-expand DERIVE [FILE]\n"
    "  DERIVE: FromMeta, FromMetaItem, FromAttributes, FromDeriveInput, FromField,\n"
    "          FromTypeParam or FromVariant\n"
    "  FILE:   a declaration (struct, enum or union); stdin when absent or `-`\n";

struct Source {
    std::string name;
    std::string text;
    // Filled only after lexing succeeds; while it is empty, `position` falls back to the start of
    // the text.
    quorbet::Vec<quorbet::syntax::SourceRange> ranges;  // by span id - 1
};

using quorbet::syntax::LineTable;

// `file:line:col` of a byte offset; `lines` is the table of the source's text.
std::string position(const Source& src, const LineTable& lines, std::size_t offset) {
    const auto lc = lines.at(offset);
    return src.name + ":" + std::to_string(lc.line) + ":" + std::to_string(lc.column);
}

std::string position(const Source& src, const LineTable& lines, quorbet::syntax::Span span) {
    // The call site of a derive is the whole declaration; report its first token.
    std::size_t offset = 0;
    if (span.id != 0 && span.id <= src.ranges.size()) {
        offset = src.ranges[span.id - 1].begin;
    } else if (!src.ranges.empty()) {
        offset = src.ranges[0].begin;
    }
    return position(src, lines, offset);
}

// Finds the compile-error invocations the engine emits, `::core::compile_error!{"msg"}`,
// and prints them; returns how many there were.
int print_errors(const Source& src, const LineTable& lines, const TokenStream& out) {
    int count = 0;
    const auto& t = out.tokens();
    for (std::size_t i = 0; i + 8 < t.size(); ++i) {
        if (t[i].is_punct(':') && t[i + 2].is_ident("core") && t[i + 5].is_ident("compile_error") &&
            t[i + 6].is_punct('!') && t[i + 7].is_open(Delimiter::Brace) &&
            t[i + 8].kind == TokenKind::Literal) {
            const auto value = quorbet::syntax::LitNode::from_token(t[i + 8]).string_value();
            const quorbet::String message = value ? *value : t[i + 8].text;
            std::cout << position(src, lines, t[i].span) << ": error: " << std_view(message) << "\n";
            ++count;
        }
    }
    return count;
}

// Source text of a token stream; invisible groups print as their contents.
std::string render(const TokenStream& ts) {
    std::string out;
    bool glue = true;
    for (const Token& t : ts.tokens()) {
        if ((t.kind == TokenKind::Open || t.kind == TokenKind::Close) &&
            t.delimiter == Delimiter::None)
            continue;
        if (!glue) out += ' ';
        out += std_view(t.display_text());
        glue = t.kind == TokenKind::Punct && t.spacing == Spacing::Joint;
        if (t.kind == TokenKind::Close && t.delimiter == Delimiter::Brace) out += '\n';
    }
    return out;
}

// Formats with rustfmt when it is on PATH; the raw text otherwise.
std::string format(const std::string& code) {
    // A writable array, because `mkstemp` replaces the trailing X characters in place.
    char path[] = "/tmp/quorbet-expand-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return code;
    {
        // The inner scope closes the stream, which flushes the code to disk before rustfmt reads
        // it.
        std::ofstream f(path);
        f << code;
    }
    std::string formatted;
    // Error output is dropped, so a missing rustfmt shows only as a failed command.
    const std::string cmd =
        std::string("rustfmt --edition 2021 --emit stdout --quiet ") + path + " 2>/dev/null";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) formatted.append(buf, n);
        // A non-zero status discards even partial output; the empty string then makes the function
        // return the unformatted code.
        if (pclose(p) != 0) formatted.clear();
    }
    std::remove(path);
    return formatted.empty() ? code : formatted;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << kUsage;
        return 2;
    }
    const auto kind = quorbet::derive_kind_from_name(argv[1]);
    if (!kind) {
        std::cerr << "quorbet-expand: unknown derive `" << argv[1] << "`\n" << kUsage;
        return 2;
    }
    Source src;
    if (argc == 3 && std::string(argv[2]) != "-") {
        src.name = argv[2];
        std::ifstream f(argv[2], std::ios::binary);
        if (!f) {
            std::cerr << "quorbet-expand: cannot read " << argv[2] << "\n";
            return 2;
        }
        src.text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    } else {
        src.name = "<stdin>";
        src.text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }

    // Every error's line and column is looked up in one table of line starts.
    const LineTable lines(engine_view(src.text));
    quorbet::syntax::LexOptions options;
    options.positional = true;
    quorbet::syntax::LexOutput lexed = quorbet::syntax::lex(engine_view(src.text), options);
    if (lexed.error) {
        std::cout << position(src, lines, lexed.error->offset)
                  << ": error: " << std_view(lexed.error->message) << "\n";
        return 1;
    }
    src.ranges = std::move(lexed.ranges);

    TokenStream out;
    try {
        out = quorbet::expand(*kind, lexed.tokens);
    } catch (const quorbet::Abandon& e) {
        std::cout << position(src, lines, quorbet::syntax::Span{})
                  << ": error: proc-macro derive panicked: " << std_view(e.message()) << "\n";
        return 1;
    }
    if (print_errors(src, lines, out) > 0) return 1;
    if (out.empty()) {
        std::cerr << "quorbet-expand: the derive generated no code\n";
        return 0;
    }
    std::cout << format(render(out));
    return 0;
}
