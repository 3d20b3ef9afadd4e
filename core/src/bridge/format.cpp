// Bridge records: a bounds-checked reader for input and a writer for output.
#include "bridge/format.hpp"

#include <cstring>

#include "quorbet/bridge.h"

namespace quorbet::bridge {
namespace {

using syntax::Delimiter;
using syntax::Spacing;
using syntax::Token;
using syntax::TokenKind;
using syntax::TokenStream;

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t len) : data_(data), len_(len) {}

    [[nodiscard]] bool at_end() const { return pos_ == len_; }
    [[nodiscard]] bool byte(std::uint8_t& out) {
        if (pos_ >= len_) return false;
        out = data_[pos_++];
        return true;
    }
    [[nodiscard]] bool u32(std::uint32_t& out) {
        if (len_ - pos_ < 4) return false;
        out = static_cast<std::uint32_t>(data_[pos_]) |
              static_cast<std::uint32_t>(data_[pos_ + 1]) << 8 |
              static_cast<std::uint32_t>(data_[pos_ + 2]) << 16 |
              static_cast<std::uint32_t>(data_[pos_ + 3]) << 24;
        pos_ += 4;
        return true;
    }
    [[nodiscard]] bool text(String& out) {
        std::uint32_t n = 0;
        if (!u32(n) || len_ - pos_ < n) return false;
        out.assign(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t len_;
    std::size_t pos_ = 0;
};

// Delimiters too: editors hand half-typed code over with its unmatched delimiters as
// punct, which the parser reports as syntax errors.
bool is_punct_char(std::uint8_t c) {
    return c < 0x80 && std::strchr("!#$%&'*+,-./:;<=>?@^|~()[]{}", static_cast<char>(c)) != nullptr &&
           c != 0;
}

class Writer {
public:
    Writer() { bytes_.push_back(QUORBET_BRIDGE_VERSION); }
    static_assert(syntax::Span::kPlaced == QUORBET_SPAN_PLACED, "the placed bit is the C ABI's");
    void byte(std::uint8_t b) { bytes_.push_back(b); }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void text(const String& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    [[nodiscard]] Vec<std::uint8_t> finish() && { return std::move(bytes_); }

private:
    Vec<std::uint8_t> bytes_;
};

void write_record(Writer& w, const Token& t, bool output) {
    if (output && t.is_leaf() && t.origin != 0) {
        w.byte(QUORBET_COPY);
        w.u32(t.origin);
        return;
    }
    switch (t.kind) {
        case TokenKind::Ident:
            w.byte(QUORBET_IDENT);
            w.byte(t.raw ? 1 : 0);
            w.text(t.text);
            break;
        case TokenKind::Punct:
            w.byte(QUORBET_PUNCT);
            w.byte(static_cast<std::uint8_t>(t.text.empty() ? '?' : t.text[0]));
            w.byte(t.spacing == Spacing::Joint ? 1 : 0);
            break;
        case TokenKind::Literal:
            w.byte(QUORBET_LITERAL);
            w.text(t.text);
            break;
        case TokenKind::Open:
            w.byte(QUORBET_OPEN);
            w.byte(static_cast<std::uint8_t>(t.delimiter));
            break;
        case TokenKind::Close: w.byte(QUORBET_CLOSE); return;
    }
    if (output) w.u32(t.span.id);
}

}  // namespace

namespace {

// Reads the records after the version byte onto `tokens`. On bad input, what was bad
// (and for an unknown record, its tag in `bad_tag`); nullptr when all was read.
const char* read_records(Reader& r, TokenStream& tokens, int& bad_tag) {
    std::uint32_t id = 0;
    std::size_t depth = 0;
    while (!r.at_end()) {
        std::uint8_t tag = 0;
        if (!r.byte(tag)) return "truncated";
        Token t;
        switch (tag) {
            case QUORBET_IDENT: {
                std::uint8_t raw = 0;
                if (!r.byte(raw) || !r.text(t.text) || t.text.empty()) return "identifier";
                t.kind = TokenKind::Ident;
                t.raw = raw != 0;
                break;
            }
            case QUORBET_PUNCT: {
                std::uint8_t ch = 0, joint = 0;
                if (!r.byte(ch) || !r.byte(joint) || !is_punct_char(ch)) return "punct";
                t.kind = TokenKind::Punct;
                t.spacing = joint ? Spacing::Joint : Spacing::Alone;
                t.text.push_back(static_cast<char>(ch));
                break;
            }
            case QUORBET_LITERAL:
                if (!r.text(t.text) || t.text.empty()) return "literal";
                t.kind = TokenKind::Literal;
                break;
            case QUORBET_OPEN: {
                std::uint8_t d = 0;
                if (!r.byte(d) || d > static_cast<std::uint8_t>(Delimiter::None)) return "group";
                t.kind = TokenKind::Open;
                t.delimiter = static_cast<Delimiter>(d);
                ++depth;
                break;
            }
            case QUORBET_CLOSE:
                if (depth == 0) return "unmatched close";
                --depth;
                tokens.close();
                continue;
            default: bad_tag = tag; return "record tag ";
        }
        ++id;
        t.span = syntax::Span{id};
        if (t.kind != TokenKind::Open) t.origin = id;
        tokens.push(std::move(t));
    }
    return depth != 0 ? "unclosed group" : nullptr;
}

}  // namespace

DecodeResult decode_input(const std::uint8_t* data, std::size_t len) {
    Reader r(data, len);
    DecodeResult out;
    std::uint8_t version = 0;
    const char* bad = "version";
    int bad_tag = -1;
    if (r.byte(version) && version == QUORBET_BRIDGE_VERSION) {
        out.tokens.reserve(len / 4);  // a record takes at least 2 bytes, usually 6 or more
        bad = read_records(r, out.tokens, bad_tag);
    }
    if (bad != nullptr) {
        out.tokens = TokenStream();
        out.error = "bad bridge input: ";
        out.error += bad;
        if (bad_tag >= 0) out.error += quorbet::to_string(static_cast<std::uint64_t>(bad_tag));
    }
    return out;
}

Vec<std::uint8_t> encode_input(const TokenStream& tokens) {
    Writer w;
    for (const Token& t : tokens.tokens()) write_record(w, t, false);
    return std::move(w).finish();
}

Vec<std::uint8_t> encode_output(const TokenStream& tokens) {
    Writer w;
    for (const Token& t : tokens.tokens()) write_record(w, t, true);
    return std::move(w).finish();
}

}  // namespace quorbet::bridge
