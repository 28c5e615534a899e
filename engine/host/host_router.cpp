#include "engine/host/host_router.h"

#include <utility>

#include "engine/host/async_request.h"
#include "engine/log/log.h"

namespace Engine {

HostRoute MakeAsyncRoute(AsyncHandler handler) {
    return [handler = std::move(handler)](HostContext& context, const HostCall& call) -> std::string {
        const std::optional<HostAsyncRequest> request = ParseHostAsyncRequest(call.message);
        if (!request) {
            Log::Warning("Simulated native host: \"" + call.tag + "\" expects an asynchronous request record, got: " +
                         call.message);
            return {};
        }
        AsyncAnswer answer = handler(context, request->message);
        context.SendLater(request->callbackTag, std::move(answer.reply), answer.delay);
        return {};
    };
}

void HostRouter::Add(std::string tag, HostRoute route) { exact_.insert_or_assign(std::move(tag), std::move(route)); }

void HostRouter::AddPrefix(std::string prefix, HostRoute route) {
    prefixes_.insert_or_assign(std::move(prefix), std::move(route));
}

const HostRoute* HostRouter::Find(std::string_view tag) const {
    if (const auto it = exact_.find(tag); it != exact_.end()) return &it->second;
    const HostRoute* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, route] : prefixes_) {
        if (prefix.size() >= bestLength && tag.starts_with(prefix)) {
            best = &route;
            bestLength = prefix.size();
        }
    }
    return best;
}

}  // namespace Engine
