#pragma once
// The analytics SDK's side of the analytics service.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/analytics_value.h"
#include "framework/sdk/sdk_library.h"

namespace Ovra::Internal {

class IFirebaseAnalyticsImpl {
public:
    virtual ~IFirebaseAnalyticsImpl() = default;
    // nullopt: no screen (or no class).
    virtual void SetCurrentScreen(const std::optional<std::string>& screenName,
                                  const std::optional<std::string>& screenClass) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

// Limits of the SDK, in UTF-16 units.
inline constexpr std::size_t kMaxEventNameLength = 40;
inline constexpr std::size_t kMaxParameterKeyLength = 40;
inline constexpr std::size_t kMaxParameterTextLength = 100;

// The SDK's form of the parameters, one element per pair in order: keys cut to 40 units; booleans as
// the integers 1 and 0, 32- and 64-bit integers as integers, floats and doubles as doubles, texts cut to
// 100 units, none as an empty element. The elements point into this object.
class SdkParameters {
public:
    explicit SdkParameters(const AnalyticsParameters& parameters);
    SdkParameters(const SdkParameters&) = delete;
    SdkParameters& operator=(const SdkParameters&) = delete;

    const ovra_sdk_value* data() const { return values_.data(); }
    std::size_t size() const { return values_.size(); }
    const std::vector<ovra_sdk_value>& Values() const { return values_; }

private:
    std::vector<std::string> texts_;  // keys and text values, reserved up front so pointers stay put
    std::vector<ovra_sdk_value> values_;
};

// Over the bound SDK functions. Screen names and names logged by name go uncut; an event with
// parameters has its name cut to 40 units.
class FirebaseAnalyticsImpl : public IFirebaseAnalyticsImpl {
public:
    explicit FirebaseAnalyticsImpl(const SdkApi* api);
    void SetCurrentScreen(const std::optional<std::string>& screenName,
                          const std::optional<std::string>& screenClass) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    const SdkApi* api_;
};

}  // namespace Ovra::Internal
