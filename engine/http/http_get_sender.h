#pragma once
// Fire-and-forget HTTP GETs on one worker thread (libcurl, opened at the first request), for requests
// whose answer nobody reads.
//
//   Engine::HttpGetSender sender;                    // starts its worker lazily, at the first Send
//   sender.Send("http://host/path?x=1");             // returns at once
//
// Each request has a time-out (connect and whole transfer); its outcome is written to the engine log
// (one debug line on success, one warning on a failure) and not reported otherwise. The destructor
// waits for the request in flight (at most its time-out) and drops the ones still queued. Only http and
// https addresses are sent; any other scheme is refused with a warning. Without libcurl on the system
// every request fails with a warning that says so. Thread-safe.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

class HttpGetSender {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{4000};

    explicit HttpGetSender(std::chrono::milliseconds timeout = DefaultTimeout);
    ~HttpGetSender();
    HttpGetSender(const HttpGetSender&) = delete;
    HttpGetSender& operator=(const HttpGetSender&) = delete;

    // Queues one GET of the address. Answers false (and sends nothing) when the address is not an
    // absolute http or https address.
    bool Send(std::string url);

    // Blocks until every request queued so far has been sent or has failed (tests, shutdown).
    void Flush();

    // Requests finished (sent or failed) so far.
    std::size_t Finished() const;

private:
    void Run();

    std::chrono::milliseconds timeout_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::size_t finished_ = 0;
    std::thread worker_;
};

// Percent-encodes a value for a URL query: every byte other than the unreserved characters
// A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex), so a blank is %20 and UTF-8 is encoded byte by byte.
std::string PercentEncode(std::string_view text);

}  // namespace Engine
