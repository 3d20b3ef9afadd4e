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
        // Subtracting cannot wrap because `pos_` is at most `len_`, whereas `pos_ + 4` could
        // overflow.
        if (len_ - pos_ < 4) return false;
        // The low byte comes first: 2A 01 00 00 reads as 0x12A, which is 298. The casts come
        // before the shifts because a byte would otherwise promote to signed int, and a high last
        // byte would reach the sign bit.
        out = static_cast<std::uint32_t>(data_[pos_]) |
              static_cast<std::uint32_t>(data_[pos_ + 1]) << 8 |
              static_cast<std::uint32_t>(data_[pos_ + 2]) << 16 |
              static_cast<std::uint32_t>(data_[pos_ + 3]) << 24;
        pos_ += 4;
        return true;
    }
    // A text whose length is a u32 when `tag` has QUORBET_LONG_TEXT, else a u8.
    [[nodiscard]] bool text(std::uint8_t tag, String& out) {
        std::uint32_t n = 0;
        if ((tag & QUORBET_LONG_TEXT) != 0) {
            if (!u32(n)) return false;
        } else {
            std::uint8_t short_len = 0;
            if (!byte(short_len)) return false;
            n = short_len;
        }
        if (len_ - pos_ < n) return false;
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
    // Every byte goes through here, so that the Vec builds its elements one way only.
    void byte(std::uint8_t b) { bytes_.push_back(b); }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // A record's tag and text: a u8 length when it fits, else QUORBET_LONG_TEXT and a u32.
    void tagged_text(std::uint8_t tag, const String& s) {
        if (s.size() <= 0xff) {
            byte(tag);
            byte(static_cast<std::uint8_t>(s.size()));
        } else {
            byte(static_cast<std::uint8_t>(tag | QUORBET_LONG_TEXT));
            u32(static_cast<std::uint32_t>(s.size()));
        }
        bytes_.reserve(bytes_.size() + s.size());
        for (const char c : s) byte(static_cast<std::uint8_t>(c));
    }
    [[nodiscard]] Vec<std::uint8_t> finish() && { return std::move(bytes_); }

private:
    Vec<std::uint8_t> bytes_;
};

std::uint8_t punct_byte(const Token& t) {
    return static_cast<std::uint8_t>(t.text.empty() ? '?' : t.text[0]);
}

// An output record carries its span only when it is not the call site.
void write_record(Writer& w, const Token& t, bool output) {
    if (output && t.is_leaf() && t.origin != 0) {
        w.byte(QUORBET_COPY);
        w.u32(t.origin);
        return;
    }
    const bool span = output && t.span.id != 0;
    const auto tag = [span](unsigned kind, unsigned flags = 0) {
        return static_cast<std::uint8_t>(kind | flags | (span ? QUORBET_SPAN_FOLLOWS : 0u));
    };
    switch (t.kind) {
        case TokenKind::Ident:
            w.tagged_text(tag(QUORBET_IDENT, t.raw ? QUORBET_RAW : 0u), t.text);
            break;
        case TokenKind::Punct:
            w.byte(tag(QUORBET_PUNCT, t.spacing == Spacing::Joint ? QUORBET_JOINT : 0u));
            w.byte(punct_byte(t));
            break;
        case TokenKind::Literal: w.tagged_text(tag(QUORBET_LITERAL), t.text); break;
        case TokenKind::Open:
            w.byte(tag(QUORBET_OPEN));
            w.byte(static_cast<std::uint8_t>(t.delimiter));
            break;
        case TokenKind::Close: w.byte(QUORBET_CLOSE); return;
    }
    if (span) w.u32(t.span.id);
}

// A new punct, which a PUNCTS record may carry.
bool is_new_punct(const Token& t) { return t.kind == TokenKind::Punct && t.origin == 0; }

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
        // The flags an input record may carry: no span, and RAW (JOINT) or LONG_TEXT only
        // where its kind reads them.
        const unsigned kind = tag & QUORBET_KIND_MASK;
        const unsigned flags = tag & ~QUORBET_KIND_MASK;
        const unsigned allowed = kind == QUORBET_IDENT     ? QUORBET_RAW | QUORBET_LONG_TEXT
                                 : kind == QUORBET_PUNCT   ? QUORBET_JOINT
                                 : kind == QUORBET_LITERAL ? QUORBET_LONG_TEXT
                                                           : 0u;
        if ((flags & ~allowed) != 0) {
            bad_tag = tag;
            return "record tag ";
        }
        // Each record but a Close is the token with the next id, built in place; a bad
        // record leaves the stream incomplete, which the caller then drops.
        const syntax::Span span{id + 1};
        switch (kind) {
            case QUORBET_IDENT:
            case QUORBET_LITERAL: {
                const bool ident = kind == QUORBET_IDENT;
                Token& t = tokens.push_leaf(ident ? TokenKind::Ident : TokenKind::Literal, Str(),
                                            span, Spacing::Alone, ident && (tag & QUORBET_RAW) != 0);
                if (!r.text(tag, t.text) || t.text.empty()) return ident ? "identifier" : "literal";
                t.origin = span.id;
                break;
            }
            case QUORBET_PUNCT: {
                std::uint8_t ch = 0;
                if (!r.byte(ch) || !is_punct_char(ch)) return "punct";
                const char c = static_cast<char>(ch);
                const Spacing spacing = (tag & QUORBET_JOINT) != 0 ? Spacing::Joint : Spacing::Alone;
                tokens.push_leaf(TokenKind::Punct, Str(&c, 1), span, spacing).origin = span.id;
                break;
            }
            case QUORBET_OPEN: {
                std::uint8_t d = 0;
                if (!r.byte(d) || d > static_cast<std::uint8_t>(Delimiter::None)) return "group";
                tokens.open(static_cast<Delimiter>(d), span);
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
        out.tokens.reserve(len / 3);  // a record takes at least 1 byte, usually 3 or more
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
    const Vec<Token>& ts = tokens.tokens();
    for (std::size_t i = 0; i < ts.size();) {
        // New puncts in a row with one span travel as one PUNCTS record.
        std::size_t end = i;
        while (end < ts.size() && end - i < 0xff && is_new_punct(ts[end]) &&
               ts[end].span.id == ts[i].span.id) {
            ++end;
        }
        if (end - i < 2) {
            write_record(w, ts[i], true);
            ++i;
            continue;
        }
        const std::uint32_t span = ts[i].span.id;
        w.byte(static_cast<std::uint8_t>(QUORBET_PUNCTS | (span != 0 ? QUORBET_SPAN_FOLLOWS : 0u)));
        w.byte(static_cast<std::uint8_t>(end - i));
        for (; i < end; ++i) {
            const bool joint = ts[i].spacing == Spacing::Joint;
            w.byte(static_cast<std::uint8_t>(punct_byte(ts[i]) | (joint ? QUORBET_PUNCTS_JOINT : 0u)));
        }
        if (span != 0) w.u32(span);
    }
    return std::move(w).finish();
}

}  // namespace quorbet::bridge
