/*
 * Covers the text form of bools and the helpers that start a task without waiting for it and turn
 * its faults into log lines. Helper coroutines suspend on the task of a TaskCompletionSource; the
 * test checks the state so far, then SetResult resumes them. LogCapture is created before the work
 * starts, so it sees what the work writes.
 */
#include "framework/utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/task_completion_source.h"
#include "framework/task_extensions.h"

namespace {

struct BoolCase {
    const char* text;
    bool expected;
};

class ToBool : public ::testing::TestWithParam<BoolCase> {};

TEST_P(ToBool, OnlyExactTrue) { EXPECT_EQ(Ovra::Utils::ToBool(GetParam().text), GetParam().expected) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(Cases, ToBool,
                         ::testing::Values(BoolCase{"true", true}, BoolCase{"True", false}, BoolCase{"TRUE", false},
                                           BoolCase{"", false}, BoolCase{"false", false}, BoolCase{" true", false},
                                           BoolCase{"true ", false}, BoolCase{"1", false}));

// The pointer has to be tested before any conversion, as building a std::string from null is
// undefined.
TEST(Utils, ToBoolOfNoTextIsFalse) {
    const char* none = nullptr;
    EXPECT_FALSE(Ovra::Utils::ToBool(none));
    EXPECT_TRUE(Ovra::Utils::ToBool(std::string("true")));
}

TEST(Utils, ToStringOfBool) {
    EXPECT_EQ(Ovra::Utils::ToString(true), "true");
    EXPECT_EQ(Ovra::Utils::ToString(false), "false");
    EXPECT_TRUE(Ovra::Utils::ToBool(Ovra::Utils::ToString(true)));
}

// Filters by level so that lines of other levels cannot upset the counts.
std::vector<Engine::LogLine> Errors(const Engine::LogCapture& capture) {
    std::vector<Engine::LogLine> errors;
    for (const auto& line : capture.Lines())
        if (line.level == Engine::LogLevel::Error) errors.push_back(line);
    return errors;
}

// Takes the message by value, so the coroutine frame owns a copy that outlives the suspension.
Engine::Task<int> FailAfter(Engine::Task<> gate, std::string message) {
    co_await gate;
    throw std::runtime_error(message);
}

Engine::Task<int> Succeed(Engine::Task<> gate) {
    co_await gate;
    co_return 1;
}

TEST(Forget, FaultWritesMessageThenStackTrace) {
    Engine::LogCapture capture;
    Engine::TaskCompletionSource<> gate;
    Ovra::TaskExtensions::Forget(FailAfter(gate.GetTask(), "it broke"));
    EXPECT_TRUE(Errors(capture).empty());
    // Resumes the coroutine before returning, so the log can be read on the next line without
    // pumping frames.
    gate.SetResult();
    const auto errors = Errors(capture);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, "it broke");
    EXPECT_FALSE(errors[1].text.empty());
}

// An empty message still gets its own line, so a fault stays a pair: message, then stack trace.
TEST(Forget, EmptyMessageStillWritesTwoLines) {
    Engine::LogCapture capture;
    Ovra::TaskExtensions::Forget(FailAfter(Engine::CompletedTask(), ""));
    const auto errors = Errors(capture);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, "");
}

TEST(Forget, SuccessAndAbandonmentWriteNothing) {
    Engine::LogCapture capture;
    Ovra::TaskExtensions::Forget(Succeed(Engine::CompletedTask()));
    {
        // Leaving the block destroys the source while its task is unfinished, which must not count
        // as a fault.
        Engine::TaskCompletionSource<int> abandoned;
        Ovra::TaskExtensions::Forget(abandoned.GetTask());
    }
    EXPECT_TRUE(Errors(capture).empty());
}

TEST(NoAwait, StartsAtOnceAndLogsAFault) {
    Engine::LogCapture capture;
    Engine::TaskCompletionSource<> gate;
    bool started = false;
    Ovra::Utils::NoAwait([&] {
        started = true;
        return FailAfter(gate.GetTask(), "late fault");
    });
    EXPECT_TRUE(started);
    gate.SetResult();
    const auto errors = Errors(capture);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, "late fault");
}

TEST(NoAwait, FunctionThatThrowsIsLoggedNotRaised) {
    Engine::LogCapture capture;
    // This lambda contains no co_await or co_return, so it is a plain function that throws before
    // any task exists. NoAwait has to guard the call itself as well as the task.
    EXPECT_NO_THROW(Ovra::Utils::NoAwait([]() -> Engine::Task<bool> { throw std::runtime_error("sync fault"); }));
    const auto errors = Errors(capture);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, "sync fault");
    EXPECT_FALSE(errors[1].text.empty());
}

// A coroutine lambda's captures live in the lambda object, not in the coroutine frame, so NoAwait
// must keep that object until the task ends.
TEST(NoAwait, KeepsACapturingCoroutineLambdaAlive) {
    Engine::TaskCompletionSource<> gate;
    std::string seen;
    auto captured = std::make_shared<std::string>("captured value");
    Ovra::Utils::NoAwait([&seen, gateTask = gate.GetTask(), captured]() -> Engine::Task<> {
        co_await gateTask;
        seen = *captured;  // reads the lambda's captures after NoAwait has returned
    });
    // Drops the test's own reference, leaving the captured one to keep the string alive.
    captured.reset();
    gate.SetResult();
    EXPECT_EQ(seen, "captured value");
}

}  // namespace
