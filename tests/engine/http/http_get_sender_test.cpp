/*
 * Checks percent-encoding and a sender that performs HTTP GET requests in the background. Send
 * accepts or refuses a URL at once, Flush waits for the accepted ones, and Finished counts them. A
 * local server records the request lines, so the tests compare what really went over the
 * connection.
 */
#include "engine/http/http_get_sender.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "tests/support/local_http_server.h"

namespace Engine {
namespace {

// Encoding works on bytes, not characters: the two UTF-8 bytes C3 A9 become "%C3%A9".
TEST(PercentEncode, KeepsUnreservedAndEncodesEverythingElse) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"Abc-09._~", "Abc-09._~"},
        {"a b", "a%20b"},
        {"x&y=z?#/+$%", "x%26y%3Dz%3F%23%2F%2B%24%25"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"line\nnext", "line%0Anext"},
    };
    for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

// The sender must not encode again: "$" stays as it is and "%20" does not turn into "%2520".
TEST(HttpGetSender, SendsTheRequestLineAsWritten) {
    Testing::LocalHttpServer server;
    HttpGetSender sender;
    ASSERT_TRUE(sender.Send(server.Base() + "/sendFeedback?name=$Q&feedback=$a%20b"));
    ASSERT_TRUE(server.WaitFor(1));
    // The server can see the request before the sender has finished with it, so the count is read
    // only after Flush.
    sender.Flush();
    ASSERT_EQ(server.Lines().size(), 1u);
    EXPECT_EQ(server.Lines()[0], "GET /sendFeedback?name=$Q&feedback=$a%20b HTTP/1.1");
    EXPECT_EQ(sender.Finished(), 1u);
}

TEST(HttpGetSender, RefusesOtherSchemesAndSendsNothing) {
    LogCapture log;
    HttpGetSender sender;
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "127.0.0.1/x"}) {
        EXPECT_FALSE(sender.Send(url)) << url;
    }
    sender.Flush();
    EXPECT_EQ(sender.Finished(), 0u);
    EXPECT_TRUE(log.Contains("not http or https"));
}

TEST(HttpGetSender, AnUnreachableHostIsLoggedAndTheSenderGoesOn) {
    LogCapture log;
    Testing::LocalHttpServer server;
    HttpGetSender sender(std::chrono::milliseconds(1500));
    // Port 9 on the loopback (discard) has no listener here: the connection is refused at once.
    ASSERT_TRUE(sender.Send("http://127.0.0.1:9/x"));
    ASSERT_TRUE(sender.Send(server.Base() + "/after"));
    sender.Flush();
    // A failed request counts as finished too, so 2 covers the refused connection and the one
    // after it.
    EXPECT_EQ(sender.Finished(), 2u);
    EXPECT_TRUE(log.Contains("the request failed"));
    ASSERT_EQ(server.Lines().size(), 1u);
    EXPECT_EQ(server.Lines()[0], "GET /after HTTP/1.1");
}

TEST(HttpGetSender, DestroyingWithRequestsQueuedEndsPromptly) {
    Testing::LocalHttpServer server;
    {
        HttpGetSender sender;
        for (int i = 0; i < 20; ++i) sender.Send(server.Base() + "/n" + std::to_string(i));
    }
    // Only an upper bound holds, since how many requests go out before destruction depends on
    // timing.
    EXPECT_LE(server.Lines().size(), 20u);
}

// libcurl (and the libraries it pulls in) is not part of a process that has sent nothing. Checked in a
// fresh process: the other tests of this program open it.
TEST(HttpGetSenderDeathTest, LibcurlIsOpenedOnlyForTheFirstRequest) {
    // The threadsafe style runs the child by starting the test program anew, so libraries opened
    // by earlier tests are not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // RTLD_NOLOAD gives a handle only if the library is already loaded, so the probe does not load
    // it. The child exits with 0 only if libcurl was absent before, present after, and one request
    // arrived.
    EXPECT_EXIT(
        {
            const bool loadedAtStart = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr;
            Testing::LocalHttpServer server;
            HttpGetSender sender;
            sender.Send(server.Base() + "/first");
            sender.Flush();
            const bool loadedAfter = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr;
            std::exit(!loadedAtStart && loadedAfter && server.Lines().size() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Engine
