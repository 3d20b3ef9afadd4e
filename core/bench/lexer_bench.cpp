// Lexer throughput: lexes every file of the lexer corpus over and over for about a
// second per option set and prints MB/s (best of five samples). Usage: lexer_bench [CORPUS_DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "syntax/lexer.hpp"
#include "base/vec.hpp"

namespace {

namespace fs = std::filesystem;

quorbet::Vec<std::string> read_corpus(const fs::path& dir) {
    quorbet::Vec<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".rs") paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    quorbet::Vec<std::string> texts;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

// Lexes all texts in rounds for about a second, in five samples, and returns the MB/s
// of the fastest sample (the others lost time to the rest of the machine).
double measure(const quorbet::Vec<std::string>& texts, const quorbet::syntax::LexOptions& options) {
    using Clock = std::chrono::steady_clock;
    double best = 0;
    std::size_t tokens = 0;
    for (int sample = 0; sample < 5; ++sample) {
        std::size_t bytes = 0;
        const auto start = Clock::now();
        std::chrono::duration<double> elapsed{};
        do {
            for (const std::string& text : texts) {
                const auto out = quorbet::syntax::lex(quorbet::Str(text.data(), text.size()), options);
                tokens += out.tokens.size();
                bytes += text.size();
            }
            elapsed = Clock::now() - start;
        } while (elapsed.count() < 0.2);
        best = std::max(best, static_cast<double>(bytes) / 1e6 / elapsed.count());
    }
    if (tokens == 0) std::printf("(no tokens)\n");  // keeps the work observable
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir = argc > 1 ? fs::path(argv[1])
                                  : fs::path(__FILE__).parent_path() / "../../tests/corpus/lexer";
    quorbet::Vec<std::string> texts;
    try {
        texts = read_corpus(dir);
    } catch (const fs::filesystem_error& e) {
        std::fprintf(stderr, "lexer_bench: %s\n", e.what());
        return 2;
    }
    if (texts.empty()) {
        std::fprintf(stderr, "lexer_bench: no .rs files in %s\n", dir.string().c_str());
        return 2;
    }
    for (const std::string& text : texts) {
        if (const auto out = quorbet::syntax::lex(quorbet::Str(text.data(), text.size())); out.error) {
            std::fprintf(stderr, "lexer_bench: a corpus file does not lex: %s\n",
                         out.error->message.c_str());
            return 1;
        }
    }
    std::size_t total = 0;
    for (const std::string& text : texts) total += text.size();
    std::printf("lexer_bench: %zu files, %zu bytes\n", texts.size(), total);

    quorbet::syntax::LexOptions plain;
    std::printf("default options: %.1f MB/s\n", measure(texts, plain));
    quorbet::syntax::LexOptions positional;
    positional.positional = true;
    std::printf("positional:      %.1f MB/s\n", measure(texts, positional));
    return 0;
}
