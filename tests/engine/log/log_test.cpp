/*
 * Checks that a live LogCapture collects what any thread logs, minus what the threshold drops, and
 * that a stack trace is non-empty text containing "at ".
 */
#include "engine/log/log.h"
#include "engine/log/stack_trace.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(LogCapture, RecordsLevelsAndTextWhileAlive) {
    Engine::Log::Info("before");
    Engine::LogCapture capture;
    Engine::Log::Warning("careful");
    Engine::Log::Error("broken");
    std::thread worker([] { Engine::Log::Debug("from a worker"); });
    // Joined first, so the worker's line is in the capture before the lines are copied and
    // counted.
    worker.join();
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "broken");
    EXPECT_TRUE(capture.Contains("worker"));
    EXPECT_FALSE(capture.Contains("before"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
}

TEST(LogCapture, ThresholdDropsLowerLevels) {
    Engine::LogCapture capture;
    Engine::Log::SetThreshold(Engine::LogLevel::Warning);
    Engine::Log::Info("dropped");
    Engine::Log::Error("kept");
    // The threshold is set on Log, not on the capture, so it is opened up again for later tests.
    Engine::Log::SetThreshold(Engine::LogLevel::Verbose);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(StackTrace, NamesTheCallingFrames) {
    std::string trace = Engine::CurrentStackTrace();
    EXPECT_FALSE(trace.empty());
    EXPECT_NE(trace.find("at "), std::string::npos);
}

}  // namespace
