/*
 * Turns a feedback text into one GET address and queues it on a sender shared by Send and Flush,
 * provided the environment names an endpoint.
 */
#include "game/ui/menu_dialogs/feedback_sender.h"

#include <cstdlib>
#include <string>

#include "engine/http/http_get_sender.h"
#include "engine/log/log.h"

namespace Ruskel {
namespace {

// Built on first use and shared, so Flush waits on the same queue that Send fills.
Engine::HttpGetSender& Sender() {
    static Engine::HttpGetSender sender;
    return sender;
}

}  // namespace

std::string FeedbackSender::BuildUrl(std::string_view base, std::string_view name, std::string_view feedback) {
    // Trailing slashes go first because the path below brings its own; a base with or without them
    // gives the same address.
    std::string url(base);
    while (url.ends_with('/')) url.pop_back();
    url += "/sendFeedback?name=$" + Engine::PercentEncode(name);
    url += "&feedback=$" + Engine::PercentEncode(feedback);
    url += "&star=$" + Engine::PercentEncode("0");
    url += "&platform=$" + Engine::PercentEncode("android");
    return url;
}

bool FeedbackSender::Send(std::string_view feedback) {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy.
    const char* base = std::getenv(std::string(EndpointSetting).c_str());
    if (base == nullptr || *base == '\0') {
        Engine::Log::Info("FeedbackSender: no feedback endpoint is set (RUSKEL_FEEDBACK_ENDPOINT); nothing sent");
        return false;
    }
    return Sender().Send(BuildUrl(base, GameName, feedback));
}

void FeedbackSender::Flush() { Sender().Flush(); }

}  // namespace Ruskel
