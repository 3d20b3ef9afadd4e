// The error model beyond the shared message table: spans from nodes, literal
// errors, paths, collapsing, iteration and the accumulator with its guards.
#include <gtest/gtest.h>

#include <string>

#include "base/abandon.hpp"
#include "error/accumulator.hpp"
#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "error/result.hpp"
#include "error_test_support.hpp"
#include "base/maybe.hpp"
#include "syntax/lit.hpp"
#include "tracked.hpp"
#include "base/vec.hpp"

namespace quorbet::error {
namespace {

using syntax::LitNode;
using syntax::Span;
using syntax::SpanRange;
using syntax::Token;

// Wrapped in a Maybe so that it compares directly with Error::span(), which is empty for an error
// without a position.
Maybe<SpanRange> span_of(std::uint32_t first, std::uint32_t last) {
    return SpanRange{Span{first}, Span{last}};
}

// Sets the location path through the test access class, so tests can start from an error that
// already has one.
Error located(Error error, quorbet::Vec<String> locations) {
    return ErrorTestAccess::with_locations(std::move(error), std::move(locations));
}

TEST(ErrorSpan, WithSpanNeverReplaces) {
    const LitNode a = LitNode::from_token(Token::literal("1", Span{3}));
    const LitNode b = LitNode::from_token(Token::literal("2", Span{8}));
    const Error plain = Error::unexpected_type("string");
    EXPECT_FALSE(plain.has_span());
    // The first span wins: the literal at 3 stays and the later one at 8 is ignored.
    const Error spanned = Error::unexpected_type("string").with_span(a).with_span(b);
    EXPECT_EQ(spanned.span(), span_of(3, 3));
    // The same rule holds across argument types: the token at 4 is kept over the range at 9.
    const Error by_token = Error::custom("m")
                               .with_span(Token::ident("x", Span{4}))
                               .with_span(SpanRange::of(Span{9}));
    EXPECT_EQ(by_token.span(), span_of(4, 4));
    // A negative number is one node from its `-` to its digits.
    const LitNode negative = LitNode::negative(Token::punct('-', syntax::Spacing::Alone, Span{5}),
                                               Token::literal("7", Span{6}));
    EXPECT_EQ(Error::custom("m").with_span(negative).span(), span_of(5, 6));
}

TEST(ErrorLiteral, UnexpectedLitTypeNamesTheKindAtTheLiteral) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"5", "Unexpected literal type `int`"},
        {"b\"bytes\"", "Unexpected literal type `byte string`"},
        {"'c'", "Unexpected literal type `char`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // The message depends on the literal's kind and not its contents, while the span comes
        // from the literal's token, 2.
        const Error e = Error::unexpected_lit_type(LitNode::from_token(Token::literal(c.source, Span{2})));
        EXPECT_EQ(e.to_string(), c.message);
        EXPECT_EQ(e.span(), span_of(2, 2));
        EXPECT_TRUE(e.locations().empty());
    }
}

TEST(ErrorLiteral, UnknownLitStrValueUnescapesWithoutQuotes) {
    // The token text includes the quotes and backslashes as written in source. The message must
    // show the value instead, `say "hi"`.
    const Error e = Error::unknown_lit_str_value(
        LitNode::from_token(Token::literal(R"("say \"hi\"")", Span{6})));
    EXPECT_EQ(e.to_string(), "Unknown literal value `say \"hi\"`");
    EXPECT_EQ(e.span(), span_of(6, 6));
    const Error raw =
        Error::unknown_lit_str_value(LitNode::from_token(Token::literal(R"(r#"a\n"#)", Span{1})));
    // A raw string has no escapes, so its value keeps the backslash and the `n` as two characters,
    // and the message does too.
    EXPECT_EQ(raw.to_string(), "Unknown literal value `a\\n`");
}

TEST(ErrorPath, SegmentsJoinWithoutSpan) {
    // `::std::string::String` reaches these constructors as its segment identifiers:
    // a leading `::` adds no empty first segment, so nothing of it is rendered.
    const quorbet::Vec<String> path = {"std", "string", "String"};
    const Error unknown = Error::unknown_field_path(path);
    EXPECT_EQ(unknown.to_string(), "Unknown field: `std::string::String`");
    EXPECT_FALSE(unknown.has_span());
    // With one segment there is nothing to join, so no separator appears.
    EXPECT_EQ(Error::duplicate_field_path({"a"}).to_string(), "Duplicate field `a`");
    const Error kind_check = Error::unknown_field_path(path);
    // Must hold before the next line dereferences the result.
    ASSERT_TRUE(kind_check.kind().unknown_field().has_value());
    EXPECT_FALSE(kind_check.kind().unknown_field()->suggestion().has_value());
}

// A list of one collapses to its member, so the tag is that of the member and not `Multiple`. Its
// locations and both ends of its span have to survive the collapse.
TEST(ErrorMultiple, OneErrorComesBackUnchanged) {
    quorbet::Vec<Error> one;
    one.push_back(located(Error::custom("m").with_span(SpanRange{Span{2}, Span{5}}), {"a", "b"}));
    const Error e = Error::multiple(std::move(one));
    EXPECT_EQ(e.kind().tag(), ErrorKind::Tag::Custom);
    EXPECT_EQ(e.locations(), (quorbet::Vec<String>{"a", "b"}));
    EXPECT_EQ(e.span(), span_of(2, 5));
}

TEST(ErrorMultiple, ZeroErrorsAbandons) {
    EXPECT_ABANDON((void)Error::multiple({}), "Can't deal with 0 errors");
    // An empty `Multiple` (only the runtime builds one) has no leaves to emit.
    EXPECT_ABANDON((void)ErrorTestAccess::make(ErrorKind::multiple({})).flatten(),
                   "Can't deal with 0 errors");
}

// into_iter() goes one level deep and alters nothing. That is the difference from flatten(), which
// the shared table uses to list the leaves.
TEST(ErrorIteration, YieldsMembersAsStored) {
    quorbet::Vec<Error> inner;
    inner.push_back(Error::custom("b"));
    inner.push_back(Error::custom("c"));
    quorbet::Vec<Error> members;
    members.push_back(located(Error::custom("a"), {"x"}));
    members.push_back(Error::multiple(std::move(inner)));
    Error outer = located(Error::multiple(std::move(members)), {"outer"});

    quorbet::Vec<String> seen;
    for (Error& member : std::move(outer).into_iter()) seen.push_back(member.to_string());
    // Neither the outer locations are prepended nor the nested `Multiple` expanded.
    EXPECT_EQ(seen, (quorbet::Vec<String>{"a at x", "Multiple errors: (b, c)"}));

    // An error that is not a `Multiple` iterates as a list of one: itself, then nothing.
    IntoIter single = located(Error::custom("s"), {"l"}).into_iter();
    Maybe<Error> first = single.next();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->to_string(), "s at l");
    EXPECT_FALSE(single.next().has_value());
}

TEST(ErrorEmit, SpanRangeCoversTheNode) {
    const quorbet::Vec<test::EmittedError> emitted = test::read_compile_errors(
        Error::custom("m").with_span(SpanRange{Span{2}, Span{5}}).write_errors());
    ASSERT_EQ(emitted.size(), 1u);
    // The two ends of the range are split over the emitted tokens: the path takes the first, 2,
    // and the group the last, 5. Together they cover the node.
    EXPECT_EQ(emitted[0].path, Span{2});
    EXPECT_EQ(emitted[0].group, Span{5});
    EXPECT_EQ(emitted[0].message, "m");
}

// Goes through the emitted tokens and reads the messages back, so the order checked by callers is
// that of the final output.
quorbet::Vec<std::string> emitted_messages(Error error) {
    quorbet::Vec<std::string> out;
    for (const test::EmittedError& e : test::read_compile_errors(std::move(error).write_errors()))
        out.push_back(e.message);
    return out;
}

TEST(ErrorAccumulator, FinishWithNothingGathered) {
    // In these tests the fault record is declared before the accumulators using it. Locals are
    // destroyed in reverse order, so it is still alive when their destructors may write to it.
    Faults faults;
    EXPECT_TRUE(Error::accumulator(faults).finish().ok());
    // finish_with() returns the given value only when no error was gathered; the next test shows
    // it discarded.
    Result<int> r = Accumulator(faults).finish_with(7);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value(), 7);
    EXPECT_TRUE(faults.empty());
}

TEST(ErrorAccumulator, OneErrorIsReturnedItself) {
    Faults faults;
    Accumulator acc(faults);
    acc.push(located(Error::custom("e").with_span(SpanRange::of(Span{3})), {"l"}));
    Result<std::string> r = std::move(acc).finish_with(std::string("unused"));
    ASSERT_FALSE(r.ok());
    const Error e = std::move(r).take_error();
    // A single error is returned without a `Multiple` around it, so its span and locations are
    // read directly from the result.
    EXPECT_EQ(e.kind().tag(), ErrorKind::Tag::Custom);
    EXPECT_EQ(e.span(), span_of(3, 3));
    EXPECT_EQ(e.locations(), quorbet::Vec<String>{"l"});
}

TEST(ErrorAccumulator, SeveralErrorsInPushOrder) {
    Faults faults;
    Accumulator acc(faults);
    acc.push(Error::custom("e1"));
    // handle() unwraps a result: a value passes through and adds nothing to the list.
    EXPECT_EQ(acc.handle(Result<int>(4)), Maybe<int>(4));
    // An error goes into the list and the caller gets nothing back, so gathering can continue. It
    // takes its place between the two pushes.
    EXPECT_EQ(acc.handle(Result<int>(Error::custom("e2"))), nothing);
    acc.push(Error::custom("e3"));
    Result<Unit> r = std::move(acc).finish();
    ASSERT_FALSE(r.ok());
    const Error e = std::move(r).take_error();
    ASSERT_TRUE(e.kind().is_multiple());
    EXPECT_EQ(e.kind().errors().size(), 3u);
    // `e` is const, so the helper's by-value parameter receives a copy.
    EXPECT_EQ(emitted_messages(e), (quorbet::Vec<std::string>{"e1", "e2", "e3"}));
}

TEST(ErrorAccumulator, IntoInnerTakesTheList) {
    Faults faults;
    Accumulator acc(faults);
    acc.push(Error::custom("a"));
    acc.push(Error::custom("b"));
    // Hands over the bare list, leaving it to the caller whether to combine the errors into one.
    const quorbet::Vec<Error> errors = std::move(acc).into_inner();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1].to_string(), "b");
}

TEST(ErrorAccumulator, DefusedUseAbandons) {
    const std::string message = "quorbet internal error: Accumulator accessed after defuse";
    Faults faults;
    Accumulator acc(faults);
    (void)std::move(acc).finish();
    // Once finished, the accumulator refuses push, handle, into_inner and finish alike, so an
    // error cannot be added where no one would read it.
    EXPECT_ABANDON(acc.push(Error::custom("x")), message);
    EXPECT_ABANDON((void)acc.handle(Result<int>(1)), message);
    EXPECT_ABANDON((void)std::move(acc).into_inner(), message);
    EXPECT_ABANDON((void)std::move(acc).finish(), message);

    // A moved-from accumulator is defused: using it abandons, dropping it does not.
    Accumulator source(faults);
    Accumulator target(std::move(source));
    EXPECT_ABANDON(source.push(Error::custom("x")), message);
    (void)std::move(target).finish();
    // None of the refused calls left anything in the fault record.
    EXPECT_TRUE(faults.empty());
}

// Dropping an armed accumulator is recorded, never thrown from its destructor: from
// inside a Maybe or a Vec a throw would terminate.
TEST(ErrorAccumulator, DroppedUnfinishedIsRecordedWhereverItLives) {
    const std::string none_lost = "quorbet::error::Accumulator dropped without being finished";
    const std::string one_lost = none_lost + ". 1 errors were lost.";
    const std::string two_lost = none_lost + ". 2 errors were lost.";
    // The message is held by reference, so the three strings above must outlive the table. The
    // lambdas capture nothing and therefore convert to plain function pointers.
    struct Case {
        const char* name;
        void (*drop)(Faults&);
        const std::string& message;
    };
    const Case cases[] = {
        {"local", [](Faults& f) { Accumulator acc(f); }, none_lost},
        {"local with errors",
         [](Faults& f) {
             Accumulator acc(f);
             acc.push(Error::custom("a"));
             acc.push(Error::custom("b"));
         },
         two_lost},
        {"Maybe reset",
         [](Faults& f) {
             // The braces matter: `held(Accumulator(f))` would declare a function taking a
             // parameter named `f`, and no accumulator would exist.
             Maybe<Accumulator> held(Accumulator{f});
             held->push(Error::custom("a"));
             held->push(Error::custom("b"));
             held.reset();
         },
         two_lost},
        {"Maybe destroyed", [](Faults& f) { Maybe<Accumulator> held(Accumulator{f}); }, none_lost},
        {"Vec destroyed after growing",
         [](Faults& f) {
             quorbet::Vec<Accumulator> held;
             // Growing the vector relocates its elements. The moved-from ones must not record a
             // drop, or the first message would report no lost errors instead of two.
             for (int i = 0; i < 5; ++i) held.push_back(Accumulator(f));
             // Finishing the first four leaves only the last one armed, so the two lost errors can
             // come from it alone.
             for (int i = 0; i < 4; ++i) (void)std::move(held[i]).finish();
             held.back().push(Error::custom("a"));
             held.back().push(Error::custom("b"));
         },
         two_lost},
        {"first of several kept",
         [](Faults& f) {
             quorbet::Vec<Accumulator> held;
             held.push_back(Accumulator(f));
             held.push_back(Accumulator(f));
             held[1].push(Error::custom("a"));
             // The remaining accumulator is dropped at the end of the lambda with no errors. Its
             // message must not replace the one recorded here, which counts one lost error.
             held.pop_back();  // the one with an error goes first
         },
         one_lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Faults faults;
        // The accumulators are gone when this returns, yet no abandonment has happened so far. It
        // comes only when raise() is called on the record.
        c.drop(faults);
        EXPECT_FALSE(faults.empty());
        EXPECT_ABANDON(faults.raise(), c.message);
    }
}

TEST(ErrorAccumulator, AccumulateFinishesOnEveryPath) {
    // accumulate() creates the accumulator, lends it to the routine and finishes it, wrapping the
    // returned value when no error was gathered.
    Result<int> clean = accumulate([](Accumulator&) { return 3; });
    ASSERT_TRUE(clean.ok());
    EXPECT_EQ(clean.value(), 3);

    Result<Unit> failed = accumulate([](Accumulator& errors) {
        errors.push(Error::custom("e1"));
        (void)errors.handle(Result<int>(Error::custom("e2")));
        // This value is discarded because errors were gathered; the caller receives those instead.
        return Unit{};
    });
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(emitted_messages(std::move(failed).take_error()),
              (quorbet::Vec<std::string>{"e1", "e2"}));

    // The gathering routine may not finish the accumulator it was lent.
    EXPECT_ABANDON((void)accumulate([](Accumulator& errors) { return std::move(errors).finish(); }),
                   "quorbet internal error: Accumulator accessed after defuse");
    // One it made itself and left unfinished abandons once the routine returns.
    EXPECT_ABANDON((void)accumulate([](Accumulator& errors) {
                       quorbet::Vec<Accumulator> nested;
                       // The nested accumulator shares the fault record of the lent one, which is
                       // how accumulate() learns of the drop after the routine returns.
                       nested.push_back(Accumulator(errors.faults()));
                       nested[0].push(Error::custom("lost"));
                       nested[0].push(Error::custom("lost too"));
                       return Unit{};
                   }),
                   "quorbet::error::Accumulator dropped without being finished. 2 errors were lost.");
}

// When an abandonment is already under way, armed accumulators are destroyed without recording a
// loss. The original message must reach the caller and not be replaced by one about dropped
// errors.
TEST(ErrorAccumulator, AbandonmentPassesThroughArmedAccumulators) {
    Faults faults;
    EXPECT_ABANDON(
        {
            Accumulator outer(faults);
            outer.push(Error::custom("lost"));
            Maybe<Accumulator> in_maybe(Accumulator{faults});
            quorbet::Vec<Accumulator> in_vec;
            in_vec.push_back(Accumulator(faults));
            abandon("Unexpected literal");
        },
        "Unexpected literal");
    // The accumulators held directly, in a Maybe and in a Vec have left no record.
    EXPECT_TRUE(faults.empty());
    // The return type is spelled out because the body has no return statement, and it would
    // otherwise be deduced as void.
    EXPECT_ABANDON((void)accumulate([](Accumulator& errors) -> Unit {
                       errors.push(Error::custom("lost"));
                       Maybe<Accumulator> nested(Accumulator{errors.faults()});
                       abandon("Unexpected literal");
                   }),
                   "Unexpected literal");
}

TEST(ErrorResult, WrongSideAbandons) {
    // Each accessor is valid for one state only: asking an ok result for its error abandons, and
    // so does asking a failed one for its value.
    Result<int> value(3);
    EXPECT_ABANDON((void)value.error(), "quorbet internal error: Result has no error");
    Result<int> error(Error::custom("e"));
    EXPECT_ABANDON((void)error.value(), "quorbet internal error: Result has no value");
}

// The value lives exactly while the result is ok, through every move and move
// assignment between an ok result and an error.
TEST(ErrorResult, ValueLivesExactlyWhileOk) {
    // Counts the Tracked objects alive. Each one is given this address, so the counter has to
    // outlive them.
    int live = 0;
    const auto make = [&live](bool ok, int v) {
        return ok ? Result<Tracked>(Tracked(&live, v)) : Result<Tracked>(Error::custom("e"));
    };
    // Covers the four pairings of old and new state, since assignment has to construct, replace or
    // destroy the stored value depending on both.
    for (const bool to_ok : {true, false}) {
        for (const bool from_ok : {true, false}) {
            SCOPED_TRACE(testing::Message() << "from " << from_ok << " to " << to_ok);
            {
                Result<Tracked> target = make(to_ok, 1);
                Result<Tracked> source = make(from_ok, 2);
                target = std::move(source);
                ASSERT_EQ(target.ok(), from_ok);
                if (from_ok) {
                    EXPECT_EQ(target.value().value, 2);
                }
                // After a move from an ok result the source is still ok and still holds a
                // moved-from object, so two are alive. After a move from an error the target's old
                // value must be gone and the source had none, which leaves zero.
                EXPECT_EQ(live, from_ok ? 2 : 0);
                Result<Tracked> moved_to = make(to_ok, 3);
                // Repeats the assignment from a target that was itself assigned to. The value must
                // still be 2, not the 3 it replaces.
                moved_to = std::move(target);
                ASSERT_EQ(moved_to.ok(), from_ok);
                if (from_ok) {
                    EXPECT_EQ(moved_to.value().value, 2);
                }
                // Move construction has no earlier value to replace, but must carry over either
                // state, including the error's message.
                Result<Tracked> move(std::move(moved_to));
                EXPECT_EQ(move.ok(), from_ok);
                if (!from_ok) {
                    EXPECT_EQ(move.error().to_string(), "e");
                }
            }
            // The inner block has ended, so its results are destroyed. A count above zero means a
            // value was leaked, and one below zero that it was destroyed twice.
            EXPECT_EQ(live, 0);
        }
    }
    Result<Tracked> result(Tracked(&live, 4));
    // Moves the value out of the result, so `taken` is an object of its own with the same number.
    const Tracked taken = std::move(result).take_value();
    EXPECT_EQ(taken.value, 4);
}

}  // namespace
}  // namespace quorbet::error
