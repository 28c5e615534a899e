#pragma once
// Sends the player's feedback text as one GET to the feedback endpoint, without waiting for or reading
// the answer:
//   <base>/sendFeedback?name=$<name>&feedback=$<text>&star=$0&platform=$android
// Each value after its "$" is percent-encoded; the rest is sent as written. The base address is the
// setting RUSKEL_FEEDBACK_ENDPOINT (environment), read at each send; without one nothing is sent and one
// line is logged. The request travels on a worker thread with a time-out of a few seconds.
#include <string>
#include <string_view>

namespace Ruskel {

class FeedbackSender {
public:
    static constexpr std::string_view EndpointSetting = "RUSKEL_FEEDBACK_ENDPOINT";
    static constexpr std::string_view GameName = "Quorvane";

    // The full address for one feedback text.
    static std::string BuildUrl(std::string_view base, std::string_view name, std::string_view feedback);

    // Queues the request; answers whether one was queued (false without an endpoint or for a base that is
    // not an http or https address).
    static bool Send(std::string_view feedback);

    // Waits until every queued request has been sent or has failed (tests).
    static void Flush();
};

}  // namespace Ruskel
