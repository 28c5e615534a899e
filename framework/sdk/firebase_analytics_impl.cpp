/*
 * Converts analytics events into the SDK's C form and sends them. An event with parameters goes
 * through SdkParameters, which owns the cut texts that the SDK elements point to. Without an SDK
 * table each call returns at once, so analytics is silently skipped.
 */
#include "framework/sdk/firebase_analytics_impl.h"

#include <type_traits>
#include <variant>

#include "framework/sdk/text_truncation.h"

namespace Ovra::Internal {

SdkParameters::SdkParameters(const AnalyticsParameters& parameters) {
    // Room for a key and at most one text per pair, so 3 pairs reserve 6 strings. Growing past
    // this would move the strings and leave the pointers taken from them dangling.
    texts_.reserve(parameters.size() * 2);
    values_.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        ovra_sdk_value element{};
        element.key = texts_.emplace_back(TruncateUtf16(key, kMaxParameterKeyLength)).c_str();
        // Stays in force for a value that matches none of the branches below, which sends the key
        // with no value.
        element.type = OVRA_SDK_VALUE_NONE;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool>) {
                    element.type = OVRA_SDK_VALUE_INT;
                    element.int_value = v ? 1 : 0;
                } else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>) {
                    element.type = OVRA_SDK_VALUE_INT;
                    element.int_value = v;
                } else if constexpr (std::is_floating_point_v<V>) {
                    element.type = OVRA_SDK_VALUE_DOUBLE;
                    element.double_value = static_cast<double>(v);
                } else if constexpr (std::is_same_v<V, std::string>) {
                    element.type = OVRA_SDK_VALUE_TEXT;
                    element.text_value = texts_.emplace_back(TruncateUtf16(v, kMaxParameterTextLength)).c_str();
                }
            },
            value);
        values_.push_back(element);
    }
}

FirebaseAnalyticsImpl::FirebaseAnalyticsImpl(const SdkApi* api) : api_(api) {}

void FirebaseAnalyticsImpl::SetCurrentScreen(const std::optional<std::string>& screenName,
                                             const std::optional<std::string>& screenClass) {
    if (api_ == nullptr) return;
    // A missing name goes out as a null pointer, which keeps it distinct from an empty text.
    api_->setCurrentScreen(screenName ? screenName->c_str() : nullptr, screenClass ? screenClass->c_str() : nullptr);
}

void FirebaseAnalyticsImpl::LogEvent(const std::string& name) {
    if (api_ == nullptr) return;
    api_->logEvent(name.c_str(), nullptr, 0);
}

void FirebaseAnalyticsImpl::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (api_ == nullptr) return;
    // Both locals must outlive the call below, as the SDK gets pointers into them.
    const SdkParameters converted(parameters);
    const std::string cut = TruncateUtf16(name, kMaxEventNameLength);
    api_->logEvent(cut.c_str(), converted.data(), converted.size());
}

}  // namespace Ovra::Internal
