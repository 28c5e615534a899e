#pragma once
// The framework's native side over a scripted host, for the bridge ads: a recording logger, a fresh
// shared displayer, and the bridge messages of a scenario as readable lines.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ads/mediation_manager.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "tests/framework/native/native_test_fixture.h"

namespace OvraTest {

class RecordingLogger : public Ovra::Internal::ILogger {
public:
    void Debug(std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

class BridgeAdTest : public NativeTest {
protected:
    BridgeAdTest() {
        Start();
        Ovra::Internal::MediationManager::ResetForTests();
        bridge = Ovra::Internal::PluginManager::Bridge();
        Mark();
    }
    ~BridgeAdTest() override { Ovra::Internal::MediationManager::ResetForTests(); }

    // Forget the messages so far: Messages() lists only what comes after.
    void Mark() { mark = host->Messages().All().size(); }
    // "call <tag> <message>" and "callback <tag> <message>" since the last Mark(), in order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        const auto all = host->Messages().All();
        for (std::size_t i = mark; i < all.size(); ++i) {
            const auto& m = all[i];
            if (m.kind == Engine::HostMessageKind::Call) out.push_back("call " + m.tag + " " + m.message);
            if (m.kind == Engine::HostMessageKind::Callback) out.push_back("callback " + m.tag + " " + m.message);
        }
        return out;
    }
    void Send(const std::string& tag, const std::string& message = "",
              Engine::ReplyThread thread = Engine::ReplyThread::Inline) {
        host->Send(tag, message, thread);
    }
    std::shared_ptr<Ovra::Internal::AdDisplayer> Displayer() const {
        return Ovra::Internal::MediationManager::Instance().AdDisplayer();
    }

    std::shared_ptr<Ovra::Internal::IMessageBridge> bridge;
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::size_t mark = 0;
};

}  // namespace OvraTest
