/*
 * Checks the static Platform calls and the helpers of PlatformImplNative that read and write their
 * JSON. Tests on the fixture script the host's replies and call Start(), after which Platform
 * calls go over the bridge to that host. TestConnection races the bridge's reply against a timer,
 * and both move only when the test moves the virtual clock and runs frames, so the times can be
 * checked exactly. The JSON and clamping tests need neither host nor runtime.
 */
#include "framework/native/platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/scripted_native_host.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin_manager.h"
#include "tests/framework/native/native_test_fixture.h"

namespace {

using Engine::HostMessageKind;
using Engine::ReplyThread;
using Ovra::Platform;
using Ovra::ViewSize;
using Ovra::Internal::PlatformImplNative;

using PlatformTest = OvraTest::NativeTest;

// Needs the start-up done, as Bridge() throws before it. HasHandler is asked of the concrete
// MessageBridge, hence the cast; a bridge of another type counts as having no handler.
bool BridgeHasHandler(const std::string& tag) {
    auto bridge = std::dynamic_pointer_cast<Ovra::Internal::MessageBridge>(Ovra::Internal::PluginManager::Bridge());
    return bridge && bridge->HasHandler(tag);
}

TEST(PlatformBeforeStartUp, IsAClearError) {
    // A plain TEST has no fixture to reset the static state, so anything an earlier test left is
    // cleared here.
    OvraTest::ResetNativeSide();
    EXPECT_THROW(Platform::GetVersionName(), std::logic_error);
    // The error is thrown by the call itself, not stored in a returned task.
    EXPECT_THROW(Platform::TestConnection("h", 1.0f), std::logic_error);
}

TEST_F(PlatformTest, VersionsComeFromTheHostUnchanged) {
    host->SetReply("Platform_getVersionName", "1.0.0-beta");
    host->SetReply("Platform_getVersionCode", "");
    Start();
    EXPECT_EQ(Platform::GetVersionName(), "1.0.0-beta");
    EXPECT_EQ(Platform::GetVersionCode(), "");
}

TEST(PlatformViewSize, MissingOrMistypedFieldsReadAsZero) {
    struct Case {
        const char* reply;
        ViewSize expected;
    };
    // Numbers are taken only when they are whole and fit: 320.5 and 4294967296 (2^32) read as 0,
    // while 320.0 counts as 320. Negative values pass through, and a reply that is valid JSON but
    // no object gives zeros for both fields.
    const std::vector<Case> cases{
        {R"({"width":320,"height":480})", {320, 480}},
        {R"({"width":320})", {320, 0}},
        {R"({"height":480})", {0, 480}},
        {R"({})", {0, 0}},
        {R"({"width":"320","height":true})", {0, 0}},
        {R"({"width":320.5,"height":4294967296})", {0, 0}},
        {R"({"width":320.0,"height":-1})", {320, -1}},
        {R"([320,480])", {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlatformImplNative::ReadViewSize(c.reply), c.expected) << c.reply;
}

TEST(PlatformViewSize, AReplyThatIsNotJsonFails) {
    // An empty reply is not JSON either, so it fails rather than reading as a size of zero.
    EXPECT_THROW(PlatformImplNative::ReadViewSize(""), std::runtime_error);
    EXPECT_THROW(PlatformImplNative::ReadViewSize("{width:1}"), std::runtime_error);
}

TEST_F(PlatformTest, ViewSizeAsksTheHostEachTime) {
    host->SetReply("Platform_getViewSize", R"({"width":640})");
    Start();
    EXPECT_EQ(Platform::GetViewSize(), (ViewSize{640, 0}));
    EXPECT_EQ(Platform::GetViewSize(), (ViewSize{640, 0}));
    // Two reads make two requests: the size is not cached, so a change on the host shows at the
    // next call.
    EXPECT_EQ(host->Messages().Count(HostMessageKind::Call, "Platform_getViewSize"), 2u);
}

TEST(PlatformRequest, WritesHostNameThenTimeOut) {
    EXPECT_EQ(PlatformImplNative::WriteTestConnectionRequest("example.com", 2.5f),
              R"({"host_name":"example.com","time_out":2.5})");
    // The float must be written in its short form: widened to double, 0.1f would print as
    // 0.10000000149011612. A whole number keeps its ".0", as the next case shows.
    EXPECT_EQ(PlatformImplNative::WriteTestConnectionRequest("a\"b", 0.1f), R"({"host_name":"a\"b","time_out":0.1})");
    EXPECT_EQ(PlatformImplNative::WriteTestConnectionRequest("h", 3.0f), R"({"host_name":"h","time_out":3.0})");
}

TEST(PlatformTimeOut, IsClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float in;
        float out;
    };
    // The range is 0 to 3600 seconds with both ends allowed. NaN has no order, so a plain
    // comparison would let it through; it has to become 0.
    const std::vector<Case> cases{{2.5f, 2.5f}, {0.0f, 0.0f},   {-1.0f, 0.0f},      {nan, 0.0f},
                                  {-inf, 0.0f}, {inf, 3600.0f}, {1e30f, 3600.0f}, {3600.0f, 3600.0f}};
    for (const Case& c : cases) EXPECT_EQ(Platform::ClampTimeOut(c.in), c.out) << c.in;
}

// The connection test races the reply against a timer on the virtual clock.
TEST_F(PlatformTest, ConnectionTestRace) {
    struct Case {
        const char* name;
        float timeOut;
        std::int64_t replyAtMs;  // < 0: never
        const char* reply;
        std::int64_t answeredAtMs;  // a reply sent at t reaches the bridge in the frame that ends at t + 10
        bool expected;
    };
    // With a reply at 1000, the answer is given before the frame that moves the clock to 1010, so
    // the task ends at 1010. Without one the 2.5 s timer ends it at 2500 with false, and a reply
    // at 3000 can no longer change that. Only the exact text "true" counts as success.
    const std::vector<Case> cases{
        {"false before the time-out", 2.5f, 1000, "false", 1010, false},
        {"true before the time-out", 2.5f, 1000, "true", 1010, true},
        {"case matters", 2.5f, 100, "TRUE", 110, false},
        {"no reply", 2.5f, -1, "", 2500, false},
        {"reply after the time-out", 2.5f, 3000, "true", 2500, false},
    };
    Start();
    for (const Case& c : cases) {
        const std::int64_t start = clock.NowMs();
        const auto task = Platform::TestConnection("example.com", c.timeOut);
        const auto pending = host->PendingRequests();
        // All cases share one start-up, so each must leave no request open, or the next one would
        // find two here.
        ASSERT_EQ(pending.size(), 1u) << c.name;
        const std::string callbackTag = pending[0].callbackTag;
        std::int64_t answeredAt = -1;
        // Runs on past the longest time-out and the latest reply, so that a late reply is also
        // delivered inside the loop.
        for (std::int64_t t = 0; t <= 3100; t += 10) {
            if (c.replyAtMs >= 0 && t == c.replyAtMs) host->Answer(callbackTag, c.reply, ReplyThread::MainThread);
            Advance(10);
            if (answeredAt < 0 && task.IsCompleted()) answeredAt = clock.NowMs() - start;
        }
        ASSERT_TRUE(task.IsCompleted()) << c.name;
        EXPECT_EQ(task.Result(), c.expected) << c.name;
        EXPECT_EQ(answeredAt, c.answeredAtMs) << c.name;
        // A late reply is still taken off its callback tag; without one the handler waits.
        EXPECT_EQ(BridgeHasHandler(callbackTag), c.replyAtMs < 0) << c.name;
        if (c.replyAtMs < 0) host->Answer(callbackTag, "late", ReplyThread::Inline);  // clean up for the next case
    }
}

TEST_F(PlatformTest, AnInlineReplyWithoutTimeLeftLosesToTheTimer) {
    host->SetAsyncReply("Platform_testConnection", "true", ReplyThread::Inline);
    Start();
    // With a time-out of 0 the timer has run out already, and it wins even though the reply came
    // during the call. The same reply wins below, where a second is left.
    const auto task = Platform::TestConnection("example.com", 0.0f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());

    const auto inTime = Platform::TestConnection("example.com", 1.0f);
    ASSERT_TRUE(inTime.IsCompleted());
    EXPECT_TRUE(inTime.Result());
}

TEST_F(PlatformTest, ABadTimeOutIsSentAndTimedClamped) {
    Start();
    const auto negative = Platform::TestConnection("h", -5.0f);
    ASSERT_TRUE(negative.IsCompleted());  // a time-out of 0 has passed already
    EXPECT_FALSE(negative.Result());
    const auto nan = Platform::TestConnection("h", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(nan.IsCompleted());
    const auto huge = Platform::TestConnection("h", 1e30f);
    const auto sent = host->Messages().Of(HostMessageKind::Call, "Platform_testConnection");
    ASSERT_EQ(sent.size(), 3u);
    // The request is a string inside the bridge's record, so its quotes arrive escaped and the
    // search text contains the backslashes.
    EXPECT_NE(sent[0].message.find(R"(\"time_out\":0.0)"), std::string::npos) << sent[0].message;
    EXPECT_NE(sent[1].message.find(R"(\"time_out\":0.0)"), std::string::npos) << sent[1].message;
    EXPECT_NE(sent[2].message.find(R"(\"time_out\":3600.0)"), std::string::npos) << sent[2].message;
    // 3600 s are 3,600,000 ms. The clock jumps to 10 ms before that in one step, since Advance
    // would need 359,999 frames; the Advance below then reaches the limit exactly.
    clock.AdvanceMs(3599990);
    runtime.RunFrame(0.0f);
    EXPECT_FALSE(huge.IsCompleted());
    Advance(10);
    ASSERT_TRUE(huge.IsCompleted());
    EXPECT_FALSE(huge.Result());
}

TEST_F(PlatformTest, AFailedRequestFailsTheTest) {
    host->SetCallFailure("Platform_testConnection", "bridge down");
    Start();
    const auto task = Platform::TestConnection("h", 2.5f);
    // A request that could not be sent is an error, not a "false": the fault passes through the
    // race at once, without waiting for the timer.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(PlatformTest, TrackingAuthorizationAnswersOtherAtOnce) {
    Start();
    const auto task = Platform::RequestTrackingAuthorization();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), Ovra::AuthorizationStatus::Other);
    // The number is pinned as well as the name, so moving the enumerators about would fail here.
    EXPECT_EQ(static_cast<int>(task.Result()), 4);
}

}  // namespace
