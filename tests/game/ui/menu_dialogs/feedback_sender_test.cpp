/*
 * Checks how feedback text becomes a GET request and when no request is made. The endpoint comes
 * from an environment variable, which the tests point at a local server, at an unsupported scheme
 * or at nothing.
 */
#include "game/ui/menu_dialogs/feedback_sender.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "tests/support/local_http_server.h"

namespace Ruskel {
namespace {

// Sets the endpoint for one test and removes it afterwards.
class Endpoint {
public:
    // The variable belongs to the whole process; the destructor clears it even when a failed
    // assertion leaves the test early.
    explicit Endpoint(const std::string& base) { setenv("RUSKEL_FEEDBACK_ENDPOINT", base.c_str(), 1); }
    ~Endpoint() { unsetenv("RUSKEL_FEEDBACK_ENDPOINT"); }
};

TEST(FeedbackSender, BuildsTheQueryWithADollarBeforeEachEncodedValue) {
    // Encoding keeps the "&" of the text, sent as %26, from ending the parameter. The "$" before
    // each value stays literal.
    EXPECT_EQ(FeedbackSender::BuildUrl("https://fn.example/base/", "Quorvane", "too hard & slow"),
              "https://fn.example/base/sendFeedback?name=$Quorvane&feedback=$too%20hard%20%26%20slow&star=$0"
              "&platform=$android");
}

TEST(FeedbackSender, SendsTheExactRequestLineToTheEndpoint) {
    Engine::Testing::LocalHttpServer server;
    Endpoint endpoint(server.Base());
    ASSERT_TRUE(FeedbackSender::Send("Level 3 is great!\n$5=?"));
    ASSERT_TRUE(server.WaitFor(1));
    // Flushing before counting lets a duplicate request show up.
    FeedbackSender::Flush();
    ASSERT_EQ(server.Lines().size(), 1u);
    // A "$" typed by the player becomes %24, unlike the literal one in front.
    EXPECT_EQ(server.Lines()[0],
              "GET /sendFeedback?name=$Quorvane&feedback=$Level%203%20is%20great%21%0A%245%3D%3F&star=$0"
              "&platform=$android HTTP/1.1");
}

TEST(FeedbackSender, WithoutAnEndpointNothingIsSentAndOneLineIsLogged) {
    unsetenv("RUSKEL_FEEDBACK_ENDPOINT");
    // Must exist before the send to catch its log line.
    Engine::LogCapture log;
    EXPECT_FALSE(FeedbackSender::Send("hello"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no feedback endpoint"));
}

TEST(FeedbackSender, AnEndpointThatIsNotHttpSendsNothing) {
    Endpoint endpoint("file:///tmp");
    EXPECT_FALSE(FeedbackSender::Send("hello"));
}

}  // namespace
}  // namespace Ruskel
