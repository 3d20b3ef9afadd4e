// The shared table of error-message cases (tests/cases/errors.txt), read with a small
// recursive-descent parser of its grammar and checked against the engine's errors.
#include <gtest/gtest.h>

#include "case_scanner.hpp"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "error_test_support.hpp"
#include "base/maybe.hpp"
#include "base/vec.hpp"

namespace quorbet::error {
namespace {

using syntax::Span;
using syntax::SpanRange;

// One expected result: a message and, for `emit`, the token it must point at.
struct Site {
    Span span;  // Span{0} for `call`
    std::string message;
};

// One parsed table line. The operation decides which output of the error is compared with the
// expected list.
struct Case {
    std::string op;
    Error error;
    quorbet::Vec<Site> expected;  // `display` and `leaves` use only the messages
};

// Reads one line of the form operation, error, `=>`, expected results. For `emit
// too_few_items(2)@a/b#3 => #3` and a quoted message, it builds the kind with count 2, adds
// locations `a` and `b`, sets span 3, and expects that message at token 3.
class CaseParser : testing::CaseScanner {
public:
    explicit CaseParser(std::string_view text) : CaseScanner(text) {}

    Case parse() {
        std::string op = ident();
        Error error = parse_error();
        expect("=>");
        Case c{op, std::move(error), {}};
        if (op == "display") {
            // The span is a placeholder; check() does not look at it for this operation.
            c.expected.push_back({Span{}, quoted()});
        } else if (op == "leaves") {
            // The loop body runs before the comma test, so at least one expected message is
            // required.
            do c.expected.push_back({Span{}, quoted()});
            while (eat(","));
        } else if (op == "emit") {
            do {
                // The call site has to be spelled `call`, because span() refuses `#0`.
                const Span site = eat("call") ? Span::call_site() : span();
                c.expected.push_back({site, quoted()});
            } while (eat(","));
        } else {
            fail("unknown operation `" + op + "`");
        }
        // Leftover text is an error, so a mistyped separator cannot silently shorten the expected
        // list.
        expect_end();
        return c;
    }

private:
    static bool is_ident_char(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    }
    // Brackets are allowed for segments such as `a[0]`. The slash is not, since it separates
    // segments.
    static bool is_loc_char(char c) { return is_ident_char(c) || c == '[' || c == ']'; }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    std::string ident() {
        skip_space();
        std::string name = take_while(is_ident_char);
        if (name.empty()) fail("expected a name");
        return name;
    }

    std::size_t number() {
        skip_space();
        const std::string digits = take_while(is_digit);
        if (digits.empty()) fail("expected a number");
        // A number too large for the conversion throws std::out_of_range, which the test loop
        // reports against its line.
        return static_cast<std::size_t>(std::stoull(digits));
    }

    Span span() {
        expect("#");
        const std::size_t n = number();
        // Id 0 stands for the call site, so a numbered span may not use it.
        if (n == 0) fail("test spans start at 1");
        return Span{static_cast<std::uint32_t>(n)};
    }

    String text() { return String(to_str(quoted())); }

    // Reads the argument that fits the named kind and leaves the parentheses to parse_error(). The
    // function ends in fail() without a return, so it relies on fail() not returning.
    ErrorKind kind(const std::string& name) {
        if (name == "custom") return ErrorKind::custom(text());
        if (name == "duplicate_field") return ErrorKind::duplicate_field(text());
        if (name == "missing_field") return ErrorKind::missing_field(text());
        if (name == "unsupported_shape") return ErrorKind::unsupported_shape(text());
        if (name == "unsupported_format") return ErrorKind::unsupported_format(text());
        if (name == "unexpected_type") return ErrorKind::unexpected_type(text());
        if (name == "unknown_value") return ErrorKind::unknown_value(text());
        if (name == "too_few_items") return ErrorKind::too_few_items(number());
        if (name == "too_many_items") return ErrorKind::too_many_items(number());
        if (name == "unknown_field") {
            String field = text();
            // Stays empty unless a comma follows the field name, so both forms of the error can be
            // written.
            Maybe<String> suggestion;
            if (eat(",")) suggestion = text();
            return ErrorKind::unknown_field(ErrorUnknownField(std::move(field), suggestion));
        }
        if (name == "multiple") {
            // Members go back through parse_error(), so each can have its own locations and span,
            // and can itself be a `multiple`. The check for `)` permits an empty list.
            quorbet::Vec<Error> members;
            if (!peek(')')) {
                do members.push_back(parse_error());
                while (eat(","));
            }
            return ErrorKind::multiple(std::move(members));
        }
        fail("unknown kind `" + name + "`");
    }

    // The suffixes have a fixed order: `@` with locations first, then `#` with a span. Both are
    // optional.
    Error parse_error() {
        const std::string name = ident();
        expect("(");
        Error error = ErrorTestAccess::make(kind(name));
        expect(")");
        Error located =
            eat("@") ? ErrorTestAccess::with_locations(std::move(error), locations()) : std::move(error);
        // Only peeks, because span() expects to consume the `#` itself.
        if (!peek('#')) return located;
        return std::move(located).with_span(SpanRange::of(span()));
    }

    quorbet::Vec<String> locations() {
        quorbet::Vec<String> locations;
        do {
            locations.push_back(String(to_str(take_while(is_loc_char))));
            // Catches an empty segment: in `a//b` the second pass finds no location characters.
            if (locations.back().empty()) fail("expected a location");
        } while (eat("/"));
        return locations;
    }
};

quorbet::Vec<std::string> leaf_displays(Error error) {
    quorbet::Vec<std::string> out;
    for (Error& leaf : std::move(error).flatten().into_iter()) out.push_back(to_std(leaf.to_string()));
    return out;
}

// Takes the case by value because the `leaves` and `emit` branches consume its error.
void check(Case c) {
    if (c.op == "display") {
        EXPECT_EQ(c.error.to_string(), c.expected.front().message);
        return;
    }
    if (c.op == "leaves") {
        quorbet::Vec<std::string> expected;
        for (const Site& site : c.expected) expected.push_back(site.message);
        EXPECT_EQ(leaf_displays(std::move(c.error)), expected);
        return;
    }
    const quorbet::Vec<test::EmittedError> emitted =
        test::read_compile_errors(std::move(c.error).write_errors());
    // Stops before the loop could index past the shorter list. It returns from check() only, so
    // the following table lines still run.
    ASSERT_EQ(emitted.size(), c.expected.size());
    for (std::size_t i = 0; i < emitted.size(); ++i) {
        SCOPED_TRACE("compile error " + std::to_string(i + 1));
        EXPECT_EQ(emitted[i].message, c.expected[i].message);
        // An error in the table gets a one-token span, so the path and the group of the emitted
        // error must both point at the same id.
        EXPECT_EQ(emitted[i].path.id, c.expected[i].span.id);
        EXPECT_EQ(emitted[i].group.id, c.expected[i].span.id);
    }
}

TEST(ErrorCases, SharedTable) {
    const std::string path = QUORBET_CASES_DIR "/errors.txt";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;
    std::string line;
    std::size_t number = 0;
    std::size_t cases = 0;
    while (std::getline(file, line)) {
        ++number;
        // Drops the carriage return left by Windows line endings, which would otherwise reach the
        // parser as trailing text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The blank test comes first, so line[0] is read only when the line has a character. A `#`
        // marks a comment only in the first column.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        SCOPED_TRACE("errors.txt:" + std::to_string(number) + ": " + line);
        // A malformed line is recorded as a failure and the loop goes on to the next one.
        try {
            check(CaseParser(line).parse());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        ++cases;
    }
    // A table holding only comments and blank lines would otherwise pass without checking
    // anything.
    EXPECT_GT(cases, 0u) << "no cases in " << path;
}

}  // namespace
}  // namespace quorbet::error
