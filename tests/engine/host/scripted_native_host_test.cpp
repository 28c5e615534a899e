/*
 * Checks a host whose replies and callbacks are scripted per tag before Call is made. The fixture
 * registers one handler that appends each delivery to seen, together with whether it ran on the
 * main thread. A script names the thread for a delivery: inline ones are there when Call returns,
 * main-thread ones wait for RunPosted, and worker ones need WaitForWorkers before seen is read.
 */
#include "engine/host/scripted_native_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/task_scheduler.h"

namespace {

using Engine::ReplyThread;
using Engine::ScriptedNativeHost;

struct Seen {
    std::string tag;
    std::string message;
    bool onMain;
};

class ScriptedNativeHostTest : public ::testing::Test {
protected:
    ScriptedNativeHostTest() {
        // The constructing thread becomes the main thread before a message can arrive, because the
        // handler below asks IsMainThread() for each delivery.
        Engine::TaskScheduler::Current().SetMainThread();
        host->InitializeMessageBridge([this](const std::string& tag, const std::string& message) {
            seen.push_back({tag, message, Engine::TaskScheduler::Current().IsMainThread()});
        });
    }
    ~ScriptedNativeHostTest() override { Engine::TaskScheduler::Current().Reset(); }

    std::shared_ptr<ScriptedNativeHost> host = std::make_shared<ScriptedNativeHost>();
    std::vector<Seen> seen;  // written by one thread at a time: the tests join workers before reading
};

// The envelope of an asynchronous request: callback_tag is the tag its answer goes out on, and
// message is the inner text that PendingRequests reports as "m".
const std::string kRequest = R"({"callback_tag":"Ask0","message":"m"})";

TEST_F(ScriptedNativeHostTest, ScriptedRepliesArriveWhereTheTestSays) {
    host->SetAsyncReply("Ask", "inline", ReplyThread::Inline);
    host->Call("Ask", kRequest);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, "inline");

    host->SetAsyncReply("Ask", "main", ReplyThread::MainThread);
    host->Call("Ask", kRequest);
    EXPECT_EQ(seen.size(), 1u);  // not before the next drain
    Engine::TaskScheduler::Current().RunPosted();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].onMain);

    host->SetAsyncReply("Ask", "worker", ReplyThread::Worker);
    host->Call("Ask", kRequest);
    host->WaitForWorkers();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].message, "worker");
    EXPECT_FALSE(seen[2].onMain);
}

TEST_F(ScriptedNativeHostTest, UnscriptedRequestsAreHeldUntilAnswered) {
    host->SetReply("Ask", "sync");
    // The direct reply and the asynchronous answer are independent. Call returns "sync" at once,
    // and the request is still held because no asynchronous reply was scripted for "Ask".
    EXPECT_EQ(host->Call("Ask", kRequest), "sync");
    const auto pending = host->PendingRequests();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].callbackTag, "Ask0");
    EXPECT_EQ(pending[0].message, "m");
    EXPECT_TRUE(seen.empty());

    host->Answer("Ask0", "late", ReplyThread::Inline);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].tag, "Ask0");
    EXPECT_TRUE(host->PendingRequests().empty());
    // Answering removes the request, so a second answer on the same callback tag finds nothing
    // pending and throws.
    EXPECT_THROW(host->Answer("Ask0", "again", ReplyThread::Inline), std::invalid_argument);
}

TEST_F(ScriptedNativeHostTest, AScriptedFailureThrowsFromCall) {
    host->SetCallFailure("Ask", "no bridge");
    EXPECT_THROW(host->Call("Ask", kRequest), std::runtime_error);
    // The message carried a callback tag, yet a call that throws leaves no request behind to be
    // answered.
    EXPECT_TRUE(host->PendingRequests().empty());
}

TEST_F(ScriptedNativeHostTest, CallbacksOnATagGoOutInline_NextFrameOrFromAWorker) {
    host->SetCallbacks("Ad_load_1", {{"Ad_onLoaded_1", "a", ReplyThread::Inline},
                                     {"Ad_onClicked_1", "b", ReplyThread::MainThread},
                                     {"Ad_onClosed_1", "c", ReplyThread::Worker}});
    host->SetReply("Ad_load_1", "ok");
    EXPECT_EQ(host->Call("Ad_load_1", ""), "ok");
    // Waiting here fixes the order in seen: the worker's message is in before RunPosted adds the
    // main-thread one, although the script lists them the other way round.
    host->WaitForWorkers();
    ASSERT_EQ(seen.size(), 2u);  // inline and worker; the main-thread one waits for the next drain
    EXPECT_EQ(seen[0].tag, "Ad_onLoaded_1");
    EXPECT_TRUE(seen[0].onMain);
    EXPECT_EQ(seen[1].tag, "Ad_onClosed_1");
    EXPECT_FALSE(seen[1].onMain);
    Engine::TaskScheduler::Current().RunPosted();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].tag, "Ad_onClicked_1");
    EXPECT_EQ(seen[2].message, "b");

    // The record holds the call and then what it sent inline, in order.
    const auto all = host->Messages().All();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].kind, Engine::HostMessageKind::Call);
    EXPECT_EQ(all[0].tag, "Ad_load_1");
    EXPECT_EQ(all[0].reply, "ok");
    EXPECT_EQ(all[1].kind, Engine::HostMessageKind::Callback);
    EXPECT_EQ(all[1].tag, "Ad_onLoaded_1");
}

TEST_F(ScriptedNativeHostTest, QueuedCallbacksAnswerOneCallEachBeforeTheStandingOnes) {
    host->SetCallbacks("Ad_load_1", {{"Ad_onLoaded_1", "", ReplyThread::Inline}});
    host->QueueCallbacks("Ad_load_1", {{"Ad_onFailedToLoad_1", "first", ReplyThread::Inline}});
    host->QueueCallbacks("Ad_load_1", {});  // the second call sends nothing
    // An empty list is a queued answer in its own right and counts as one, which lets a test
    // silence a single call.
    EXPECT_EQ(host->QueuedCallbacks("Ad_load_1"), 2u);
    host->Call("Ad_load_1", "");
    host->Call("Ad_load_1", "");
    host->Call("Ad_load_1", "");
    // Three calls give two messages: the first takes the queued failure, the second the empty
    // list, and the third finds the queue used up and falls back to the standing callback.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tag, "Ad_onFailedToLoad_1");
    EXPECT_EQ(seen[1].tag, "Ad_onLoaded_1");
    EXPECT_EQ(host->QueuedCallbacks("Ad_load_1"), 0u);

    // An empty standing list replaces the earlier one, so the fourth call leaves seen at two
    // messages.
    host->SetCallbacks("Ad_load_1", {});
    host->Call("Ad_load_1", "");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ScriptedNativeHostTest, AFailingCallSendsNoCallbacksAndKeepsTheQueue) {
    host->QueueCallbacks("Ad_show_1", {{"Ad_onClosed_1", "true", ReplyThread::Inline}});
    host->SetCallFailure("Ad_show_1", "native crash");
    EXPECT_THROW(host->Call("Ad_show_1", ""), std::runtime_error);
    EXPECT_TRUE(seen.empty());
    // A queued entry is used up by a call that succeeds, not by an attempt. The count stays at 1
    // through the throw, and the same entry answers the call made after ClearCallFailure.
    EXPECT_EQ(host->QueuedCallbacks("Ad_show_1"), 1u);
    host->ClearCallFailure("Ad_show_1");
    host->Call("Ad_show_1", "");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].tag, "Ad_onClosed_1");
}

}  // namespace
