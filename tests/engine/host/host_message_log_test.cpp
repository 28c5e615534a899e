/*
 * Checks a message log with a fixed capacity and the positions that Add hands out. A caller keeps
 * the position from Add and later passes it to SetReply, so the tests look at what an old position
 * does once its entry has been pushed out or cleared. The last test sees the same log filled by a
 * simulated host's Call.
 */
#include "engine/host/host_message_log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/host/simulated_native_host.h"

namespace {

using Engine::HostMessage;
using Engine::HostMessageKind;
using Engine::HostMessageLog;

HostMessage CallTo(std::string tag) { return {HostMessageKind::Call, std::move(tag), {}, {}}; }

TEST(HostMessageLog, KeepsOnlyTheLatestMessagesAndTheirReplies) {
    HostMessageLog log(3);
    const std::size_t first = log.Add(CallTo("a"));
    log.Add(CallTo("b"));
    const std::size_t third = log.Add(CallTo("c"));
    log.Add(CallTo("d"));
    const std::size_t fifth = log.Add(CallTo("e"));
    // Positions count from zero over what was added, not over what is kept: the fifth message gets
    // 4, and 5 - 3 = 2 messages were dropped.
    EXPECT_EQ(fifth, 4u);
    EXPECT_EQ(log.Dropped(), 2u);
    log.SetReply(first, "lost");  // no longer kept: nothing happens
    log.SetReply(third, "kept");
    const auto all = log.All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].tag, "c");
    EXPECT_EQ(all[0].reply, "kept");
    EXPECT_EQ(all[2].tag, "e");
}

TEST(HostMessageLog, ClearedPositionsAreNotReused) {
    HostMessageLog log;
    const std::size_t old = log.Add(CallTo("a"));
    log.Clear();
    log.Add(CallTo("b"));
    log.SetReply(old, "late");
    // The new message stands at index 0, where the cleared one stood, so the empty reply shows
    // that the old position did not land on it.
    EXPECT_EQ(log.All().at(0).reply, "");
}

TEST(HostMessageLog, TheSimulatedHostsRecordIsBoundedUnlessATestAsksForAll) {
    Engine::SimulatedNativeHost bounded;
    Engine::SimulatedNativeHost whole;
    whole.Messages().SetCapacity(HostMessageLog::kUnbounded);
    const std::size_t calls = HostMessageLog::kDefaultCapacity + 10;
    for (std::size_t i = 0; i < calls; ++i) {
        bounded.Call("Platform_getVersionName", "");
        whole.Call("Platform_getVersionName", "");
    }
    EXPECT_EQ(bounded.Messages().All().size(), HostMessageLog::kDefaultCapacity);
    EXPECT_EQ(whole.Messages().Count(HostMessageKind::Call, "Platform_getVersionName"), calls);
}

}  // namespace
