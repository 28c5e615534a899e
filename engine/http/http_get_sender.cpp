/*
 * Sends queued GET requests one after another from a single worker thread. Send checks the
 * address, appends it to queue_ and wakes Run, which takes the addresses in order and hands each
 * to Perform outside the lock. Perform reaches libcurl through the function table that TheCurl
 * fills on its first use. mutex_ guards the queue, the flags and the counter; wake_ tells the
 * worker of work or of the stop, idle_ tells Flush that a request is done.
 */
#include "engine/http/http_get_sender.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>
#include <string>
#include <utility>

#include "engine/log/log.h"

namespace Engine {
namespace {

// libcurl, opened the first time a request is sent rather than linked: a request goes out only when a
// player sends feedback, and a linked libcurl with its TLS, Kerberos and LDAP libraries would be loaded
// by every start of the program (25 libraries, about 5 MiB resident). Opened once and kept.
struct Curl {
    // decltype only reads the signatures from curl.h, so the calls are type-checked without
    // linking the library.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    std::string unavailable;  // why no request can be sent; empty when libcurl is there
};

template <class F>
bool Bind(void* handle, const char* name, F& out) {
    // The usual POSIX way from a symbol to a function pointer.
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

// The static's initialiser runs once, at the first call, and other threads wait for it. A failure
// is kept as well: later requests report the same reason and do not try again.
const Curl& TheCurl() {
    static const Curl curl = [] {
        Curl c;
        // RTLD_NOW makes unresolved symbols fail here and not in the middle of a request. The
        // handle stays open because the pointers taken from it remain in use.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = dlerror();
            c.unavailable = std::string("cannot open libcurl: ") + (why ? why : "unknown error");
            return c;
        }
        const bool bound = Bind(handle, "curl_global_init", c.globalInit) &&
                           Bind(handle, "curl_easy_init", c.easyInit) &&
                           Bind(handle, "curl_easy_setopt", c.easySetopt) &&
                           Bind(handle, "curl_easy_perform", c.easyPerform) &&
                           Bind(handle, "curl_easy_getinfo", c.easyGetinfo) &&
                           Bind(handle, "curl_easy_strerror", c.easyStrerror) &&
                           Bind(handle, "curl_easy_cleanup", c.easyCleanup);
        if (!bound) {
            // Drops the pointers bound so far: a Curl has either all its functions or a reason in
            // unavailable.
            c = Curl{};
            c.unavailable = "libcurl lacks a function this program needs";
            return c;
        }
        if (c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            c = Curl{};
            c.unavailable = "libcurl cannot be initialised";
        }
        return c;
    }();
    return curl;
}

// The body of the answer is not read: it is dropped as it arrives.
std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

bool IsHttpAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Sends one GET and logs its outcome.
void Perform(const std::string& url, std::chrono::milliseconds timeout) {
    const Curl& c = TheCurl();
    if (!c.unavailable.empty()) {
        Log::Warning("HttpGetSender: the request failed: " + c.unavailable);
        return;
    }
    CURL* curl = c.easyInit();
    if (curl == nullptr) {
        Log::Warning("HttpGetSender: cannot create a request");
        return;
    }
    c.easySetopt(curl, CURLOPT_URL, url.c_str());
    c.easySetopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for its time-outs, which does not go well with several
    // threads.
    c.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    c.easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    c.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    c.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status is what gets logged.
    c.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Without a write function libcurl would print the body to standard output. DiscardBody
    // reports every byte as taken, since a smaller number would abort the transfer.
    c.easySetopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    const CURLcode result = c.easyPerform(curl);
    // CURLE_OK means an answer arrived, whatever its status: a 404 is logged as sent too.
    if (result == CURLE_OK) {
        long status = 0;
        c.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        Log::Debug("HttpGetSender: sent, status " + std::to_string(status));
    } else {
        Log::Warning(std::string("HttpGetSender: the request failed: ") + c.easyStrerror(result));
    }
    c.easyCleanup(curl);
}

}  // namespace

HttpGetSender::HttpGetSender(std::chrono::milliseconds timeout) : timeout_(timeout) {}

// stopping_ is set under the lock so that Run cannot miss it between testing its condition and
// falling asleep. The lock is released before the join, because Run needs it to leave its loop.
// Without any Send there is no thread to join.
HttpGetSender::~HttpGetSender() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool HttpGetSender::Send(std::string url) {
    if (!IsHttpAddress(url)) {
        Log::Warning("HttpGetSender: refused an address that is not http or https");
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        queue_.push_back(std::move(url));
        // Started under the lock, so two first Sends at once cannot both create a worker.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return true;
}

void HttpGetSender::Flush() {
    std::unique_lock lock(mutex_);
    // busy_ is needed because the queue is already empty while its last request is still being
    // sent. Requests that other threads add during the wait are waited for too.
    idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || stopping_; });
}

std::size_t HttpGetSender::Finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

void HttpGetSender::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Tested before the queue, so a stop wins over waiting requests.
        if (stopping_) break;
        std::string url = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Sending can take as long as the time-out; with the lock released, Send and Finished need
        // not wait for it.
        lock.unlock();
        Perform(url, timeout_);
        lock.lock();
        busy_ = false;
        ++finished_;
        idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // As a plain char, a byte above 0x7F could be negative, and the shift below would then
        // give a negative index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        // Spelled out because isalnum depends on the locale. '%' is not in the set, so encoding a
        // text twice changes it again: "%20" becomes "%2520".
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            // The high half comes first: byte 0xC3 gives 12 and 3, hence "%C3".
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

}  // namespace Engine
