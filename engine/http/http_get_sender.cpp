#include "engine/http/http_get_sender.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "engine/log/log.h"

namespace Engine {
namespace {

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The body of the answer is not read: it is dropped as it arrives.
std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

bool IsHttpAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Sends one GET and logs its outcome.
void Perform(const std::string& url, std::chrono::milliseconds timeout) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        Log::Warning("HttpGetSender: cannot create a request");
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        Log::Debug("HttpGetSender: sent, status " + std::to_string(status));
    } else {
        Log::Warning(std::string("HttpGetSender: the request failed: ") + curl_easy_strerror(result));
    }
    curl_easy_cleanup(curl);
}

}  // namespace

HttpGetSender::HttpGetSender(std::chrono::milliseconds timeout) : timeout_(timeout) {}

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
    GlobalInitOnce();
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        queue_.push_back(std::move(url));
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return true;
}

void HttpGetSender::Flush() {
    std::unique_lock lock(mutex_);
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
        if (stopping_) break;
        std::string url = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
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
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

}  // namespace Engine
