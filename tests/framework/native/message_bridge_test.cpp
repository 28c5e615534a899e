/*
 * Runs a MessageBridge over a scripted host and checks the request protocol from both ends.
 * CallAsync makes a callback tag from the request's tag and a running number, keeps a handler
 * under it and sends tag and message to the host as one JSON record; a message coming back under
 * that tag completes the task. Inline replies are handled inside the host's call, while worker
 * replies wait in the main-thread dispatcher until Runtime::RunFrame. The dispatcher is set up by
 * Thread::Initialize, which the tests call with a runtime alive and undo with
 * Thread::ResetForTests.
 */
#include "framework/native/message_bridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/host/scripted_native_host.h"
#include "engine/log/log.h"
#include "engine/tasks/broken_promise.h"
#include "framework/thread.h"

namespace {

using Engine::HostMessageKind;
using Engine::ReplyThread;
using Ovra::Internal::MessageBridge;
using Ovra::Internal::Thread;

class MessageBridgeTest : public ::testing::Test {
protected:
    MessageBridgeTest() {
        Thread::ResetForTests();
        Thread::Initialize();
    }
    // Waits for the workers before the reset, so that no scripted reply is still on its way to the
    // dispatcher when it goes. The members are destroyed after this body, the bridge first and the
    // runtime last.
    ~MessageBridgeTest() override {
        host->WaitForWorkers();
        Thread::ResetForTests();
    }

    std::vector<Engine::HostMessage> Calls(const std::string& tag) const {
        return host->Messages().Of(HostMessageKind::Call, tag);
    }

    // The order of these three matters: the bridge takes the host in its initializer, and all of
    // them exist before the constructor body calls Thread::Initialize.
    Engine::Runtime runtime;
    std::shared_ptr<Engine::ScriptedNativeHost> host = std::make_shared<Engine::ScriptedNativeHost>();
    MessageBridge bridge{host};
};

TEST_F(MessageBridgeTest, RegistersItsCallbackWithTheHost) { EXPECT_TRUE(host->HasMessageCallback()); }

TEST_F(MessageBridgeTest, TheAsyncRequestRecordHasItsKeysInFieldOrder) {
    const std::string message = R"({"host_name":"example.com","time_out":2.5})";
    const auto first = bridge.CallAsync("Platform_testConnection", message);
    // The counter is shared by all tags, so this request gets number 1 although it is the first
    // one for its own tag.
    const auto second = bridge.CallAsync("AdMob_initialize", "");

    const auto sent = Calls("Platform_testConnection");
    ASSERT_EQ(sent.size(), 1u);
    // The message travels as a JSON string inside the record, not as a nested object, hence the
    // escaped quotes.
    EXPECT_EQ(sent[0].message,
              R"({"callback_tag":"Platform_testConnection0","message":"{\"host_name\":\"example.com\",\"time_out\":2.5}"})");
    ASSERT_EQ(Calls("AdMob_initialize").size(), 1u);
    EXPECT_EQ(Calls("AdMob_initialize")[0].message, R"({"callback_tag":"AdMob_initialize1","message":""})");
    EXPECT_TRUE(bridge.HasHandler("Platform_testConnection0"));
    EXPECT_TRUE(bridge.HasHandler("AdMob_initialize1"));
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
}

TEST_F(MessageBridgeTest, AReplyCompletesTheTaskOnceAndRemovesItsHandler) {
    const auto task = bridge.CallAsync("Platform_testConnection", "m");
    host->Answer("Platform_testConnection0", "true", ReplyThread::Inline);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "true");
    EXPECT_FALSE(bridge.HasHandler("Platform_testConnection0"));

    Engine::LogCapture log;
    // The first reply took the handler away, so a second one under the same tag finds none: it is
    // logged and the result stays as it was.
    host->Send("Platform_testConnection0", "again", ReplyThread::Inline);
    EXPECT_TRUE(log.Contains("Failed to call handler: Platform_testConnection0"));
    EXPECT_EQ(task.Result(), "true");
}

TEST_F(MessageBridgeTest, AReplyArrivingInsideTheCallCompletesBeforeCallAsyncReturns) {
    // The reply comes while the bridge is still inside the host's Call, so the handler has to be
    // registered before the request is sent; otherwise this reply would find nobody.
    host->SetAsyncReply("Platform_testConnection", "true", ReplyThread::Inline);
    const auto task = bridge.CallAsync("Platform_testConnection", "m");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "true");
    EXPECT_FALSE(bridge.HasHandler("Platform_testConnection0"));
}

TEST_F(MessageBridgeTest, AReplyFromAWorkerIsHandledOnTheMainThreadAtTheNextFrame) {
    const auto task = bridge.CallAsync("Platform_testConnection", "m");
    host->Answer("Platform_testConnection0", "false", ReplyThread::Worker);
    // Once the worker is done, an incomplete task can only mean that the reply is queued, not that
    // it is late.
    host->WaitForWorkers();
    EXPECT_FALSE(task.IsCompleted());  // queued for the dispatcher
    runtime.RunFrame(1.0f / 60);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "false");
}

TEST_F(MessageBridgeTest, AFailingOutgoingCallFailsTheTaskAndLeavesNoHandler) {
    host->SetCallFailure("Platform_testConnection", "the host is gone");
    const auto task = bridge.CallAsync("Platform_testConnection", "m");
    // The host's exception does not leave CallAsync; it is stored in the task and thrown again by
    // Result().
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_FALSE(bridge.HasHandler("Platform_testConnection0"));
    // The number was used; the next call gets the next one.
    EXPECT_EQ(bridge.CallbackCounter(), 1u);
}

TEST_F(MessageBridgeTest, AMessageThatCannotBeWrittenFailsTheTask) {
    const auto task = bridge.CallAsync("Tag", std::string("\xff\xfe", 2));  // not UTF-8
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::invalid_argument);
    EXPECT_FALSE(bridge.HasHandler("Tag0"));
    // The record fails while it is being written, before the host is called, so the host sees no
    // message.
    EXPECT_TRUE(Calls("Tag").empty());
}

TEST_F(MessageBridgeTest, ACallbackTagStillWaitingIsNeverHandedOutTwice) {
    const auto a1 = bridge.CallAsync("A1", "");  // A10
    // Uses up the numbers 1 to 9 (B1 to B9), so the next number is 10. "A" + "10" equals "A1" +
    // "0", the tag still waiting from the first call, so the bridge has to skip to 11.
    for (int i = 0; i < 9; ++i) bridge.CallAsync("B", "");
    const auto a = bridge.CallAsync("A", "");  // would be A10 too
    ASSERT_EQ(Calls("A").size(), 1u);
    EXPECT_EQ(Calls("A")[0].message, R"({"callback_tag":"A11","message":""})");
    EXPECT_FALSE(a.IsFaulted());
    // Each answer must reach its own task; with a shared tag one reply would end up at the wrong
    // request.
    host->Answer("A10", "one", ReplyThread::Inline);
    host->Answer("A11", "other", ReplyThread::Inline);
    EXPECT_EQ(a1.Result(), "one");
    EXPECT_EQ(a.Result(), "other");
}

TEST_F(MessageBridgeTest, RegisteringATagTwiceFailsAndKeepsTheFirstHandler) {
    std::vector<std::string> got;
    bridge.RegisterHandler([&](const std::string& m) { got.push_back("first " + m); }, "AdMob_onLoaded_x");
    // Caught by hand rather than with EXPECT_THROW, because the text of the error is checked too.
    try {
        bridge.RegisterHandler([&](const std::string& m) { got.push_back("second " + m); }, "AdMob_onLoaded_x");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Failed to register handler: AdMob_onLoaded_x");
    }
    host->Send("AdMob_onLoaded_x", "1", ReplyThread::Inline);
    EXPECT_EQ(got, std::vector<std::string>{"first 1"});
}

TEST_F(MessageBridgeTest, DeregisteringAnUnknownTagFails) {
    try {
        bridge.DeregisterHandler("Nope");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Failed to deregister handler: Nope");
    }
    // A direct CallCpp reports an unknown tag by throwing, while the same failure for a message
    // sent by the host is only logged.
    EXPECT_THROW(bridge.CallCpp("Nope", ""), std::invalid_argument);
}

TEST_F(MessageBridgeTest, AFailingHandlerIsLoggedAndLaterMessagesStillArrive) {
    int calls = 0;
    bridge.RegisterHandler(
        [&](const std::string& m) {
            ++calls;
            if (m == "bad") throw std::runtime_error("handler broke");
        },
        "Tag");
    Engine::LogCapture log;
    host->Send("Tag", "bad", ReplyThread::Worker);
    // Waiting between the two sends fixes their order in the queue: "bad" first, then "good". The
    // single frame below then handles both, so the count of 2 shows that the exception stopped
    // only its own message.
    host->WaitForWorkers();
    host->Send("Tag", "good", ReplyThread::Worker);
    host->WaitForWorkers();
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains("handler broke"));
}

TEST_F(MessageBridgeTest, SynchronousCallsReturnTheHostsReply) {
    host->SetReply("Platform_getVersionName", "1.2.3");
    EXPECT_EQ(bridge.Call("Platform_getVersionName", ""), "1.2.3");
    // A tag without a scripted reply gives an empty string, not an error.
    EXPECT_EQ(bridge.Call("Unknown", "x"), "");
}

// Does its own set-up instead of using the fixture, since here the bridge has to be destroyed
// while host, runtime and dispatcher live on.
TEST(MessageBridgeLifetime, MessagesForABridgeThatIsGoneAreDropped) {
    Thread::ResetForTests();
    Engine::Runtime runtime;
    Thread::Initialize();
    auto host = std::make_shared<Engine::ScriptedNativeHost>();
    {
        MessageBridge bridge(host);
        bridge.RegisterHandler([](const std::string&) { FAIL() << "a handler of a destroyed bridge ran"; }, "Tag");
    }
    // The host still holds the callback of the destroyed bridge. Both ways in are tried: straight
    // through, and queued for the next frame.
    host->Send("Tag", "x", ReplyThread::Inline);
    host->Send("Tag", "y", ReplyThread::Worker);
    host->WaitForWorkers();
    runtime.RunFrame(1.0f / 60);
    Thread::ResetForTests();
}

}  // namespace

namespace {

TEST_F(MessageBridgeTest, AClosedBridgeAbandonsItsRequestsAndTakesNoMoreWork) {
    int handled = 0;
    bridge.RegisterHandler([&](const std::string&) { ++handled; }, "Ad_onClosed");
    const auto pending = bridge.CallAsync("Platform_testConnection", "m");
    bridge.Close();
    EXPECT_TRUE(bridge.IsClosed());
    EXPECT_FALSE(pending.IsCompleted());
    // An abandoned request never counts as completed, yet asking for its result throws
    // BrokenPromise instead of waiting.
    EXPECT_THROW(pending.Result(), Engine::BrokenPromise);
    EXPECT_FALSE(bridge.HasHandler("Ad_onClosed"));

    Engine::LogCapture log;
    host->Send("Ad_onClosed", "late", ReplyThread::Inline);  // dropped without a word
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(log.Lines().size(), 0u);
    // Removing a handler stays allowed after Close, even though the handler is gone already, so an
    // owner that cleans up late gets no error. On an open bridge the same call would throw.
    EXPECT_NO_THROW(bridge.DeregisterHandler("Ad_onClosed"));
    EXPECT_THROW(bridge.Call("Platform_getVersionName", ""), std::logic_error);
    // Here CallAsync itself throws; it does not return a faulted task as it does when the host's
    // call fails.
    EXPECT_THROW((void)bridge.CallAsync("Platform_testConnection", "m"), std::logic_error);
    EXPECT_THROW(bridge.RegisterHandler([](const std::string&) {}, "Other"), std::logic_error);
}

}  // namespace
