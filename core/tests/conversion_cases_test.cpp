// The shared conversion table (tests/cases/conversions.txt): each case of a type the
// engine converts is parsed, converted with `from_meta`, and checked for its value or
// for every error's message, locations and span.
#include <gtest/gtest.h>

#include "case_scanner.hpp"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "error/result.hpp"
#include "from_meta.hpp"
#include "base/maybe.hpp"
#include "string_print.hpp"
#include "syntax/cursor.hpp"
#include "syntax/generics.hpp"
#include "syntax/lexer.hpp"
#include "syntax/meta.hpp"
#include "syntax/node.hpp"
#include "util/flag.hpp"
#include "util/path_list.hpp"
#include "base/vec.hpp"

namespace quorbet::from_meta {
namespace {

// Overrides only `from_list`; its value is the number of items.
struct ListOnly {
    std::size_t count;
};
// Overrides nothing.
struct NoForms {};

}  // namespace

// A specialization has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed for these two and opened again afterwards.
template <>
struct FromMeta<ListOnly> : FromMetaDefaults<ListOnly> {
    // Hides the inherited function of the same name; all other forms still go to the defaults.
    static Result<ListOnly> from_list(const quorbet::Vec<syntax::NestedNode>& items) {
        return ListOnly{items.size()};
    }
};
template <>
struct FromMeta<NoForms> : FromMetaDefaults<NoForms> {};

namespace {

using syntax::Delimiter;
using syntax::Span;
using syntax::SpanRange;
using syntax::Token;
using syntax::TokenKind;
using syntax::TokenStream;

// Token texts separated by one space, none after a joint punct; a group is its
// delimiters around its compact contents.
std::string compact(const TokenStream& tokens) {
    // Indexed by the numeric value of Delimiter, so the order must be parenthesis, brace, bracket,
    // none. An invisible group has empty strings and shows only its contents.
    static constexpr const char* kOpen[] = {"(", "{", "[", ""};
    static constexpr const char* kClose[] = {")", "}", "]", ""};
    std::string out;
    // True while the next token must follow without a space: at the start, after an opening
    // delimiter and after a joint punct. a(b) c becomes a (b) c, and a::b becomes a :: b.
    bool glue = true;
    for (const Token& t : tokens.tokens()) {
        const auto delimiter = static_cast<std::size_t>(t.delimiter);
        // Handled before the space is added, so a closing delimiter sits directly against what
        // precedes it and an empty group prints as ().
        if (t.kind == TokenKind::Close) {
            out += kClose[delimiter];
            glue = false;
            continue;
        }
        if (!glue) out += ' ';
        if (t.kind == TokenKind::Open) {
            out += kOpen[delimiter];
            glue = true;
            continue;
        }
        out += std_view(t.display_text());
        glue = t.kind == TokenKind::Punct && t.spacing == syntax::Spacing::Joint;
    }
    return out;
}

template <class Node>
std::string render_node(const Node& node) {
    TokenStream out;
    syntax::to_tokens(node, out);
    return compact(out);
}

// The overloads for plain types come before the Maybe template below. The template calls render on
// its content, and for bool, which has no namespace of its own to search, only overloads declared
// earlier are found.
std::string render(bool value) { return value ? "true" : "false"; }
std::string render(error::Unit) { return "()"; }
std::string render(const String& value) { return to_std(value); }
std::string render(const ListOnly& value) { return std::to_string(value.count); }
std::string render(const NoForms&) { return "no_forms"; }
std::string render(const syntax::PathNode& path) { return render_node(path); }
std::string render(const syntax::WhereClauseNode& clause) { return render_node(clause); }
std::string render(const quorbet::Vec<syntax::WherePredicateNode>& predicates) {
    std::string out = "[";
    for (std::size_t i = 0; i < predicates.size(); ++i) {
        if (i > 0) out += ", ";
        out += render_node(predicates[i]);
    }
    return out + "]";
}
std::string render(const util::Flag& flag) { return flag ? "present" : "absent"; }
std::string render(const util::PathList& list) {
    std::string out = "[";
    const quorbet::Vec<String> texts = list.to_strings();
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i > 0 ? ", " : "") + to_std(texts[i]);
    return out + "]";
}
// Nested options keep their levels apart: an outer value holding an empty inner one gives
// some(none), while an empty outer one gives none.
template <class T>
std::string render(const Maybe<T>& value) {
    return value ? "some(" + render(*value) + ")" : "none";
}

// A converted value's rendering, or the error.
struct Outcome {
    // convert fills exactly one of the two, and check_case relies on this when it prints the other
    // one in a failure message.
    Maybe<std::string> value;
    Maybe<error::Error> error;
};

template <class T>
Outcome convert(const syntax::MetaNode& item) {
    Result<T> result = from_meta::from_meta<T>(item);
    // Leaves before value() is called, which is only meaningful for a successful result.
    if (!result.ok()) return {nothing, std::move(result).take_error()};
    return {render(result.value()), nothing};
}

using Converter = std::function<Outcome(const syntax::MetaNode&)>;

// Maps the type names used in the table to conversions, and is built once on first use. A name
// must not contain a space, because the reader ends the type at the first one.
const std::map<std::string, Converter>& converters() {
    static const std::map<std::string, Converter> table = {
        {"no_forms", convert<NoForms>},
        {"list_only", convert<ListOnly>},
        {"bool", convert<bool>},
        {"unit", convert<error::Unit>},
        {"string", convert<String>},
        {"path", convert<syntax::PathNode>},
        {"where_clause", convert<syntax::WhereClauseNode>},
        {"where_predicates", convert<quorbet::Vec<syntax::WherePredicateNode>>},
        {"flag", convert<util::Flag>},
        {"path_list", convert<util::PathList>},
        {"option<bool>", convert<Maybe<bool>>},
        {"option<unit>", convert<Maybe<error::Unit>>},
        {"option<string>", convert<Maybe<String>>},
        {"option<option<bool>>", convert<Maybe<Maybe<bool>>>},
        {"option<path>", convert<Maybe<syntax::PathNode>>},
        {"option<where_clause>", convert<Maybe<syntax::WhereClauseNode>>},
        {"option<where_predicates>", convert<Maybe<quorbet::Vec<syntax::WherePredicateNode>>>},
        {"option<flag>", convert<Maybe<util::Flag>>},
        {"option<path_list>", convert<Maybe<util::PathList>>},
    };
    return table;
}

struct Leaf {
    std::string message;
    // Must equal the locations of the error in full and in order. Empty when the case names none,
    // and then the error must have none either.
    quorbet::Vec<String> locations;
    // A piece of the source text that the error should point at, turned into token ids by span_of.
    // When the text appears more than once, occurrence says which place is meant, counting from 1.
    std::string at;
    std::size_t occurrence = 1;
};

struct Case {
    std::string type;
    std::string source;
    // Set for a case that should convert, in which case leaves stays empty. Otherwise leaves holds
    // at least one expected error.
    Maybe<std::string> ok;
    quorbet::Vec<Leaf> leaves;
};

// A recursive-descent reader of one line of the table.
class LineReader : testing::CaseScanner {
public:
    explicit LineReader(std::string_view line) : CaseScanner(line) {}

    // Reads a type, a quoted source and =>, then either ok with one quoted rendering, or err with
    // one or more leaves separated by commas. Text left over at the end of the line is refused.
    Case read() {
        Case c;
        c.type = take_until(' ');
        if (c.type.empty()) fail("expected a type");
        c.source = quoted();
        expect("=>");
        if (eat("ok")) {
            c.ok = quoted();
        } else {
            expect("err");
            // The body runs before the first test for a comma, so err must be followed by at least
            // one leaf.
            do c.leaves.push_back(leaf());
            while (eat(","));
        }
        expect_end();
        return c;
    }

private:
    // Stops in front of the stop character without consuming it, or takes the rest of the line
    // when there is none.
    std::string take_until(char stop) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != stop) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }
    // The slash is left out because it separates locations, while colons and square brackets may
    // be part of one.
    static bool is_loc_char(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == ':' || c == '[' || c == ']';
    }
    Leaf leaf() {
        Leaf l;
        l.message = quoted();
        if (pos_ < text_.size() && text_[pos_] == '@') {
            do {
                // Steps over the @ on the first pass and over a / on later ones, so @a/b[0] gives
                // the locations a and b[0].
                ++pos_;
                const std::size_t start = pos_;
                while (pos_ < text_.size() && is_loc_char(text_[pos_])) ++pos_;
                // Refuses an empty location, as in @ alone or a//b.
                if (pos_ == start) fail("expected a location");
                l.locations.emplace_back(to_str(text_.substr(start, pos_ - start)));
            } while (pos_ < text_.size() && text_[pos_] == '/');
        }
        expect("at");
        l.at = quoted();
        if (pos_ < text_.size() && text_[pos_] == '#') {
            const std::size_t start = ++pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            if (pos_ == start) fail("expected an occurrence");
            // A number too large for stoul throws a std::exception, which the table loop reports
            // as an unreadable case. An occurrence of 0 can be read but never matches, since
            // span_of counts from 1.
            l.occurrence = static_cast<std::size_t>(std::stoul(std::string(text_.substr(start, pos_ - start))));
        }
        return l;
    }

};

// The source lexed with positional spans and its meta item.
struct Parsed {
    syntax::LexOutput lexed;
    Maybe<syntax::MetaNode> meta;
};

// Leaves meta empty when lexing fails, when parsing fails, or when tokens remain after the item.
// check_case turns all three into the same test failure.
Parsed parse_source(const std::string& source) {
    Parsed p;
    syntax::LexOptions options;
    // Gives tokens ids by position and fills the ranges, so that the token at index k has id k +
    // 1. span_of depends on that numbering.
    options.positional = true;
    p.lexed = syntax::lex(to_str(source), options);
    if (p.lexed.error) return p;
    try {
        syntax::Cursor cursor(p.lexed.tokens);
        syntax::MetaNode meta;
        syntax::parse_meta(cursor, meta);
        if (cursor.at_end()) p.meta = std::move(meta);
    } catch (const syntax::ParseFailure&) {
    }
    return p;
}

// The span of the `occurrence`th place in the source where `text` starts at the start
// of a token and ends at the end of one: from that token to the last one ending there.
Maybe<SpanRange> span_of(const std::string& source, const quorbet::Vec<syntax::SourceRange>& ranges,
                                 const std::string& text, std::size_t occurrence) {
    std::size_t seen = 0;
    // Advances by one byte at a time, so overlapping matches are tried too. A match inside a
    // longer token is not counted, because no token starts or ends there.
    for (std::size_t at = source.find(text); at != std::string::npos; at = source.find(text, at + 1)) {
        Maybe<std::uint32_t> first;
        Maybe<std::uint32_t> last;
        for (std::size_t k = 0; k < ranges.size(); ++k) {
            const auto id = static_cast<std::uint32_t>(k + 1);
            // Where several tokens share a boundary, the lowest id is kept for the start and the
            // highest for the end.
            if (ranges[k].begin == at && !first) first = id;
            if (ranges[k].end == at + text.size()) last = id;
        }
        // seen grows only when both ends were found. With the source a = a, the second a has the
        // range 4 to 5 and id 3, so occurrence 2 gives #3..#3.
        if (first && last && ++seen == occurrence) return SpanRange{Span{*first}, Span{*last}};
    }
    return nothing;
}

// Spans are compared in this form so that a mismatch prints readable ids, and a missing span
// differs from any real one.
std::string describe(const Maybe<SpanRange>& span) {
    if (!span) return "no span";
    return "#" + std::to_string(span->first.id) + "..#" + std::to_string(span->last.id);
}

// A failed ASSERT returns from this function only, so the loop over the table goes on with the
// next line.
void check_case(const Case& c) {
    const Parsed parsed = parse_source(c.source);
    ASSERT_TRUE(parsed.meta.has_value()) << "the source is not one meta item";
    // at() throws for an unknown type, so the caller has to look the name up first.
    Outcome outcome = converters().at(c.type)(*parsed.meta);
    if (c.ok) {
        ASSERT_TRUE(outcome.value.has_value()) << "failed: " << *outcome.error;
        EXPECT_EQ(*outcome.value, *c.ok);
        return;
    }
    ASSERT_TRUE(outcome.error.has_value()) << "converted to " << *outcome.value;
    quorbet::Vec<error::Error> leaves;
    // Takes a possibly combined error apart into its single errors, whose order must match the
    // order in the table. The error in outcome has been moved from after this.
    for (error::Error& leaf : std::move(*outcome.error).flatten().into_iter()) leaves.push_back(std::move(leaf));
    // Has to stop on a mismatch, because the loop indexes c.leaves by the position of the actual
    // error.
    ASSERT_EQ(leaves.size(), c.leaves.size());
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const Leaf& want = c.leaves[i];
        EXPECT_EQ(leaves[i].kind().to_string(), want.message) << "leaf " << i;
        EXPECT_EQ(leaves[i].locations(), want.locations) << "leaf " << i;
        const Maybe<SpanRange> span = span_of(c.source, parsed.lexed.ranges, want.at, want.occurrence);
        // A failure here concerns the table line itself: its text does not start and end on token
        // boundaries, or does not occur often enough.
        ASSERT_TRUE(span.has_value()) << "`" << want.at << "` is not a token run of the source";
        EXPECT_EQ(describe(leaves[i].span()), describe(span)) << "leaf " << i << " at `" << want.at << "`";
    }
}

TEST(ConversionCases, EveryCaseOfTheEngineTypes) {
    std::ifstream file(QUORBET_CASES_DIR "/conversions.txt");
    ASSERT_TRUE(file) << "cannot open the conversion table";
    std::size_t run = 0;
    std::size_t skipped = 0;
    std::string line;
    // The number is raised in the loop header, so blank, comment and skipped lines count as well
    // and the trace shows the real line of the table.
    for (std::size_t number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        SCOPED_TRACE("conversions.txt:" + std::to_string(number) + ": " + line);
        Case c;
        try {
            c = LineReader(line).read();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "unreadable case: " << e.what();
            continue;
        }
        // A type without a converter here is counted and passed over without failing. The totals
        // printed at the end show how many were left out.
        if (converters().count(c.type) == 0) {
            ++skipped;
            continue;
        }
        ++run;
        check_case(c);
    }
    // Keeps the test from passing when no case was run, for example with an empty table.
    EXPECT_GT(run, 0u);
    std::cout << "conversion cases: " << run << " run, " << skipped << " skipped\n";
}

}  // namespace
}  // namespace quorbet::from_meta
