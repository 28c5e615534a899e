#pragma once
// Strict reading of the game's configuration texts. Every complaint names the text and the field:
//
//   Configs/booster_config: boosters[1].levels must not be empty
//
// and is thrown as ConfigError while the configuration is loaded, so a hole in a table never turns
// into a failure later in play.
#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"

namespace Ruskel {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of a parsed configuration text with its path from the top ("boosters[1].levels").
// Cheap to copy: the nodes of one text share the parsed document.
class ConfigNode {
public:
    // The top of the text; `source` names the text in complaints ("Configs/level_config").
    // Throws ConfigError when the text is not one JSON value.
    static ConfigNode Parse(std::string_view text, std::string source);

    // A member that must be there (this node must be an object).
    ConfigNode Field(std::string_view name) const;
    // A member that may be missing.
    std::optional<ConfigNode> OptionalField(std::string_view name) const;
    // The elements of an array.
    std::vector<ConfigNode> Elements() const;
    // The members of an object, in text order.
    std::vector<std::pair<std::string, ConfigNode>> Members() const;

    // A whole number within [min, max] (2.0 counts as 2; 2.5, true and "2" do not).
    int Int(int min = INT_MIN, int max = INT_MAX) const;
    // Any finite number.
    double Number() const;
    std::string String() const;
    bool Bool() const;

    // Throws ConfigError "<source>: <path> <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

    const std::string& Path() const { return path_; }
    const std::string& Source() const { return *source_; }

private:
    ConfigNode(std::shared_ptr<const Engine::Json> root, const Engine::Json* value,
               std::shared_ptr<const std::string> source, std::string path);
    void Expect(bool condition, std::string_view kind) const;

    std::shared_ptr<const Engine::Json> root_;
    const Engine::Json* value_;
    std::shared_ptr<const std::string> source_;
    std::string path_;
};

}  // namespace Ruskel
