// Broken invariants of the engine end as internal errors that the ABI guard reports as
// the derive's failure, with their message: never a read of storage that holds no
// value or past the end, never a terminate.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "base/string.hpp"
#include "bridge/guard.hpp"
#include "codegen/outer_from_impl.hpp"
#include "error/accumulator.hpp"
#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "base/maybe.hpp"
#include "quorbet/bridge.h"
#include "string_print.hpp"
#include "syntax/cursor.hpp"
#include "syntax/node.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet {
namespace {

using syntax::Cursor;
using syntax::Delimiter;
using syntax::Span;
using syntax::Spacing;
using syntax::TokenStream;

// The message is an owned copy, so it stays valid after the buffer that the guard filled has been
// freed.
struct Reported {
    std::int32_t status;
    std::string message;
};

// Runs `body` behind the guard every C ABI entry uses.
template <class Body>
Reported guarded(Body body) {
    // Starts zeroed because `body` never writes to it: on success there may be no message, and the
    // length must then read as 0.
    quorbet_buffer out{};
    // `QUORBET_OK` is returned only if `body` comes back normally; any other status was produced
    // by the guard.
    const std::int32_t status = bridge::detail::guarded(&out, [&]() -> std::int32_t {
        body();
        return QUORBET_OK;
    });
    // The text has to be copied before `quorbet_free` releases the buffer.
    Reported got{status, std::string(reinterpret_cast<const char*>(out.ptr), out.len)};
    quorbet_free(out);
    return got;
}

// `(a)`: a cursor inside the group stops before the Close, which is a real token.
TokenStream parenthesized_a() {
    // The tokens are the open parenthesis at index 0, `a` at 1 and the close at 2.
    // `Cursor::group(s, 0)` therefore starts at `a`.
    TokenStream s;
    s.open(Delimiter::Parenthesis, Span{1});
    s.push_ident("a", Span{2});
    s.close();
    return s;
}

// Each case makes one invalid read or call, and the guard must turn it into the abandoned status
// with exactly the message given beside it.
TEST(Invariant, ReadsOfAbsentValuesAreReportedByTheGuard) {
    const std::string empty_maybe = "quorbet internal error: read of an empty Maybe";
    const std::string empty_box = "quorbet internal error: read of an empty Box";
    const std::string peek_at_end = "quorbet internal error: Cursor::peek at the end of its tokens";
    const std::string vec_index = "quorbet internal error: Vec index out of range";
    const std::string substr_past_end = "quorbet internal error: substr: position past the end";
    const std::string insert_past_end = "quorbet internal error: String::insert: position past the end";
    const std::string bad_path = "quorbet internal error: bad fixed path `::a::`";
    const std::string lone_close = "quorbet internal error: unmatched closing delimiter";
    // `read` is a plain function pointer, so the lambdas in the table cannot capture and must
    // build their own values. `message` is a reference, so the strings above have to outlive the
    // table.
    struct Case {
        const char* name;
        void (*read)();
        const std::string& message;
    };
    const Case cases[] = {
        {"Maybe *", [] { Maybe<int> m; (void)*m; }, empty_maybe},
        {"const Maybe *", [] { const Maybe<int> m; (void)*m; }, empty_maybe},
        {"Maybe * of a temporary", [] { (void)*Maybe<std::string>(); }, empty_maybe},
        {"Maybe -> after reset",
         [] {
             // The value is there first and then removed, so the check must follow the present
             // state and not whether a value was ever stored.
             Maybe<std::string> m = std::string("x");
             m.reset();
             (void)m->size();
         },
         empty_maybe},
        {"const Maybe ->", [] { const Maybe<std::string> m; (void)m->size(); }, empty_maybe},
        {"Box *", [] { Box<int> b; (void)*b; }, empty_box},
        {"const Box ->", [] { const Box<std::string> b; (void)b->size(); }, empty_box},
        {"peek of an empty stream",
         [] {
             const TokenStream s;
             (void)Cursor(s).peek();
         },
         peek_at_end},
        {"peek past the group's contents",
         [] {
             const TokenStream s = parenthesized_a();
             Cursor inner = Cursor::group(s, 0);
             // Steps over `a` and leaves the cursor at the Close. A check against the size of the
             // stream would miss this, since index 2 still exists; the limit has to be the end of
             // the group.
             inner.bump();
             (void)inner.peek();
         },
         peek_at_end},
        {"peek past a whole stream",
         [] {
             // Here the cursor covers the whole stream, and after one `bump` there is no token
             // left at all.
             TokenStream s;
             s.push_punct(',', Spacing::Alone, Span{1});
             Cursor c(s);
             c.bump();
             (void)c.peek();
         },
         peek_at_end},
        {"Vec::at past the end", [] { (void)Vec<int>(2, 0).at(2); }, vec_index},
        {"Str::substr past the end", [] { (void)Str("ab").substr(3); }, substr_past_end},
        {"String::substr past the end", [] { (void)String("ab").substr(3); }, substr_past_end},
        {"String::insert past the end", [] { String("ab").insert(3, "x"); }, insert_past_end},
        {"engine-made path that does not parse whole", [] { (void)codegen::fixed_path("::a::"); }, bad_path},
        {"close without an open",
         [] {
             // No group has been opened, so there is nothing for this close to match.
             TokenStream s;
             s.close();
         },
         lone_close},
    };
    // The trace names the case in a failure message, because all cases share the same two checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Reported got = guarded(c.read);
        EXPECT_EQ(got.status, QUORBET_ABANDONED);
        EXPECT_EQ(got.message, c.message);
    }
}

// The counterpart to the test above: the same accessors must not report anything when a value is
// there. A wrong value fails the inner checks, and a false report shows up as a status other than
// `QUORBET_OK`.
TEST(Invariant, CheckedReadsOfPresentValuesReadThem) {
    EXPECT_EQ(guarded([] {
                  Maybe<std::string> m = std::string("ab");
                  EXPECT_EQ(*m, "ab");
                  EXPECT_EQ(m->size(), 2u);
                  // Dereferences `m` as an rvalue. It comes last because `m` should not be relied
                  // on after being moved from.
                  EXPECT_EQ(*std::move(m), "ab");
                  const Box<std::string> b(std::string("cd"));
                  EXPECT_EQ(*b, "cd");
                  EXPECT_EQ(b->size(), 2u);
                  EXPECT_EQ(Box<int>().get(), nullptr);  // get() is the unchecked test
                  const TokenStream s = parenthesized_a();
                  // The same group as in the failing case, but without the `bump`, so the cursor
                  // is still on `a`.
                  EXPECT_TRUE(Cursor::group(s, 0).peek().is_ident("a"));
              }).status,
              QUORBET_OK);
}

// The inner function returns normally, so the failure comes only from accumulators that go out of
// scope unfinished. Their destructors run in reverse order of declaration: first `held`, then the
// vector with its element.
TEST(Invariant, UnfinishedAccumulatorsAreReportedByTheGuard) {
    const Reported got = guarded([] {
        (void)error::accumulate([](error::Accumulator& errors) {
            quorbet::Vec<error::Accumulator> nested;
            // The temporary is moved into the vector and dies at the end of this statement. A
            // moved-from accumulator must not count as dropped, or its report would come before
            // that of `held`.
            nested.push_back(error::Accumulator(errors.faults()));
            // Destroyed first, so the one reported.
            Maybe<error::Accumulator> held(error::Accumulator{errors.faults()});
            // This one error is the `1` in the expected message, which shows that the report is
            // about `held`, as the accumulator in the vector has none.
            held->push(error::Error::custom("lost"));
            return error::Unit{};
        });
    });
    EXPECT_EQ(got.status, QUORBET_ABANDONED);
    EXPECT_EQ(got.message,
              "quorbet::error::Accumulator dropped without being finished. 1 errors were lost.");
}

}  // namespace
}  // namespace quorbet
