/*
 * Makes ads on the native side through the message bridge and keeps one guarded wrapper per ad id.
 * A request first looks in ads_; only an unknown id leads to a create message, and a banner then
 * needs a readable size reply before its creator runs. An entry is written as the last step, so a
 * refused or failed creation leaves no trace and the next request starts again. The free functions
 * build requests, read replies and turn a plugin's start into a task.
 */
#include "framework/ads/networks/bridge_ad_cache.h"

#include <cstdint>
#include <limits>

#include "engine/json/json.h"
#include "engine/log/log.h"
#include "framework/ads/guarded_banner_ad.h"
#include "framework/ads/guarded_full_screen_ad.h"
#include "framework/utils.h"

namespace Ovra::Internal {

namespace {

// Returns false only for a value that is present but unusable; an absent key succeeds with 0, so
// {"width": 320} reads as 320 by 0. A fraction such as 320.0 is no integer and is refused.
bool ReadDimension(const Engine::Json& object, const char* key, int& out) {
    const auto found = object.find(key);
    if (found == object.end()) {
        out = 0;
        return true;
    }
    if (!found->is_number_integer()) return false;
    // Unsigned values are compared as 64-bit unsigned first: read as signed, 18446744073709551615
    // would become -1 and pass the range check below. Here 2147483647 is accepted and 2147483648
    // is refused.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<int>(value);
        return true;
    }
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

}  // namespace

std::optional<std::pair<int, int>> ReadBannerSize(std::string_view reply) {
    const auto json = Engine::ParseJson(reply);
    if (!json || !json->is_object()) return std::nullopt;
    std::pair<int, int> size;
    if (!ReadDimension(*json, "width", size.first) || !ReadDimension(*json, "height", size.second)) {
        return std::nullopt;
    }
    return size;
}

std::string WriteCreateBannerAdRequest(const std::string& adId, int adSize) {
    Engine::Json json = Engine::Json::object();
    json["adId"] = adId;
    json["adSize"] = adSize;
    return Engine::DumpJson(json);
}

std::optional<std::pair<int, int>> AskBannerSize(IMessageBridge& bridge, std::string_view pluginName,
                                                 const std::string& sizeMessage, int adSize) {
    // The size number travels as plain decimal text, such as "3", not as a JSON record like the
    // create request.
    const std::string reply = bridge.Call(sizeMessage, std::to_string(adSize));
    auto size = ReadBannerSize(reply);
    if (!size) {
        Engine::Log::Error(std::string(pluginName) + ": the banner size reply is not a size record, no banner: " +
                           reply);
    }
    return size;
}

BridgeAdCache::BridgeAdCache(std::string pluginName, std::shared_ptr<IMessageBridge> bridge,
                             std::shared_ptr<ILogger> logger)
    : pluginName_(std::move(pluginName)), bridge_(std::move(bridge)), logger_(std::move(logger)) {}

// Only the log is affected: the caller returns the cached ad whatever the kinds are, and the entry
// keeps the kind it was first made with.
void BridgeAdCache::WarnKind(const std::string& adId, const Entry& entry, const std::string& kind) const {
    if (entry.kind == kind) return;
    Engine::Log::Warning(pluginName_ + ": the ad id " + adId + " was made as " + entry.kind + " and is asked as " +
                         kind + ": the cached ad answers");
}

std::shared_ptr<IBannerAd> BridgeAdCache::CreateBannerAd(const BannerRequest& request, const std::string& adId,
                                                         const BannerCreator& creator) {
    if (const auto found = ads_.find(adId); found != ads_.end()) {
        // The cast yields null when the id belongs to a full-screen ad, and that null is what the
        // caller gets; the cached entry stays as it was.
        auto banner = std::dynamic_pointer_cast<IBannerAd>(found->second.ad);
        if (banner) {
            WarnKind(adId, found->second, request.kind);
        } else {
            Engine::Log::Warning(pluginName_ + ": the ad id " + adId + " was made as " + found->second.kind +
                                 ", not a banner: no ad");
        }
        return banner;
    }
    if (!Utils::ToBool(bridge_->Call(request.createMessage, WriteCreateBannerAdRequest(adId, request.adSize)))) {
        return nullptr;
    }
    const auto size = AskBannerSize(*bridge_, pluginName_, request.sizeMessage, request.adSize);
    // The native side has already accepted the create message here, but with nothing cached a
    // later request for this id sends that message again.
    if (!size) return nullptr;
    auto wrapper = std::make_shared<GuardedBannerAd>(creator(*size));
    ads_[adId] = Entry{wrapper, request.kind};
    return wrapper;
}

std::shared_ptr<IFullScreenAd> BridgeAdCache::CreateFullScreenAd(const std::string& handlerId, const std::string& kind,
                                                                 const std::string& adId,
                                                                 const FullScreenCreator& creator) {
    logger_->Debug(pluginName_ + ": CreateFullScreenAd: id = " + adId);
    if (const auto found = ads_.find(adId); found != ads_.end()) {
        auto ad = std::dynamic_pointer_cast<IFullScreenAd>(found->second.ad);
        if (ad) {
            WarnKind(adId, found->second, kind);
        } else {
            Engine::Log::Warning(pluginName_ + ": the ad id " + adId + " was made as " + found->second.kind +
                                 ", not a full-screen ad: no ad");
        }
        return ad;
    }
    // Unlike a banner, a full-screen ad has no size to ask for, so the creator runs as soon as the
    // native side agrees.
    if (!Utils::ToBool(bridge_->Call(handlerId, adId))) return nullptr;
    auto wrapper = std::make_shared<GuardedFullScreenAd>(creator());
    ads_[adId] = Entry{wrapper, kind};
    return wrapper;
}

bool BridgeAdCache::DestroyAd(const std::string& destroyMessage, const std::string& adId) {
    logger_->Debug(pluginName_ + ": DestroyAd: id = " + adId);
    const auto found = ads_.find(adId);
    if (found == ads_.end()) return false;
    // A refusal keeps the entry, so the id goes on being answered from the cache. After a success
    // only the cache's reference goes; a caller still holding the wrapper keeps that object alive.
    if (!Utils::ToBool(bridge_->Call(destroyMessage, adId))) return false;
    ads_.erase(found);
    return true;
}

// Taking the task by value moves it into the coroutine frame, so it lives until the await is over
// even when the caller passed a temporary.
Engine::Task<> IgnoreResult(Engine::Task<bool> task) {
    co_await task;
}

namespace {

Engine::Task<bool> IsTrue(Engine::Task<std::string> reply) { co_return Utils::ToBool(co_await reply); }

}  // namespace

// The waiting coroutine holds no bridge: a request never answered would otherwise keep the bridge,
// which keeps the request, alive for ever.
Engine::Task<bool> CallAsyncForTrue(std::shared_ptr<IMessageBridge> bridge, std::string tag, std::string message) {
    // The request is made here, outside the coroutine, and IsTrue receives nothing but the reply
    // task; this function's own reference to the bridge ends when it returns.
    return IsTrue(bridge->CallAsync(tag, message));
}

}  // namespace Ovra::Internal
