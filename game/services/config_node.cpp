/*
 * Implements the strict reader: Parse turns a text into one shared document, and each node is a
 * pointer into it plus the path that led there. Field, OptionalField, Elements and Members step to
 * child nodes and extend the path; Int, Number, String and Bool read the value. A failed check on
 * a node ends in Fail, which builds the message from source and path.
 */
#include "game/services/config_node.h"

#include "engine/json/json_read.h"

namespace Ruskel {

// The value must point into the document that root owns; holding root in each node keeps that
// pointer valid after the top node is gone.
ConfigNode::ConfigNode(std::shared_ptr<const Engine::Json> root, const Engine::Json* value,
                       std::shared_ptr<const std::string> source, std::string path)
    : root_(std::move(root)), value_(value), source_(std::move(source)), path_(std::move(path)) {}

ConfigNode ConfigNode::Parse(std::string_view text, std::string source) {
    auto name = std::make_shared<const std::string>(std::move(source));
    std::shared_ptr<const Engine::Json> root;
    try {
        root = std::make_shared<const Engine::Json>(Engine::ParseJsonText(text));
    } catch (const Engine::JsonTextError& error) {
        throw ConfigError(*name + ": the text is " + error.what());
    }
    // Taken before root is moved into the node, because the moved-from pointer is empty.
    const Engine::Json* top = root.get();
    return ConfigNode(std::move(root), top, std::move(name), "");
}

void ConfigNode::Fail(std::string_view problem) const {
    // The top node has an empty path, so its complaint reads "Configs/level_config: the text must
    // be an object".
    throw ConfigError(*source_ + ": " + (path_.empty() ? std::string("the text") : path_) + " " +
                      std::string(problem));
}

void ConfigNode::Expect(bool condition, std::string_view kind) const {
    if (!condition) Fail("must be " + std::string(kind));
}

std::optional<ConfigNode> ConfigNode::OptionalField(std::string_view name) const {
    Expect(value_->is_object(), "an object");
    const Engine::Json* member = Engine::FindField(*value_, name);
    if (member == nullptr) return std::nullopt;
    return ConfigNode(root_, member, source_, path_.empty() ? std::string(name) : path_ + "." + std::string(name));
}

ConfigNode ConfigNode::Field(std::string_view name) const {
    std::optional<ConfigNode> member = OptionalField(name);
    if (!member) {
        // This node exists only to carry the missing member's path into the message, as in
        // "boosters[0].name is missing". Its value is the parent's and is not read.
        ConfigNode(root_, value_, source_, path_.empty() ? std::string(name) : path_ + "." + std::string(name))
            .Fail("is missing");
    }
    return *member;
}

std::vector<ConfigNode> ConfigNode::Elements() const {
    Expect(value_->is_array(), "an array");
    std::vector<ConfigNode> elements;
    elements.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) {
        // Points at the element inside the shared document instead of copying it; the second
        // element of boosters gets the path "boosters[1]".
        elements.push_back(ConfigNode(root_, &(*value_)[i], source_, path_ + "[" + std::to_string(i) + "]"));
    }
    return elements;
}

std::vector<std::pair<std::string, ConfigNode>> ConfigNode::Members() const {
    Expect(value_->is_object(), "an object");
    std::vector<std::pair<std::string, ConfigNode>> members;
    members.reserve(value_->size());
    for (const auto& [key, member] : value_->items()) {
        members.emplace_back(key, ConfigNode(root_, &member, source_, path_.empty() ? key : path_ + "." + key));
    }
    return members;
}

int ConfigNode::Int(int min, int max) const {
    int number = 0;
    Expect(Engine::TryGet(*value_, number), "a whole number");
    if (number < min || number > max) {
        std::string range = "from " + std::to_string(min);
        // An open upper end is left out of the message: Int(0) on -5 says "from 0, not -5", while
        // Int(0, 100) on 120 says "from 0 to 100, not 120".
        if (max != INT_MAX) range += " to " + std::to_string(max);
        Fail("must be a whole number " + range + ", not " + std::to_string(number));
    }
    return number;
}

double ConfigNode::Number() const {
    double number = 0;
    Expect(Engine::TryGet(*value_, number), "a number");
    return number;
}

double ConfigNode::Number(double min, double max) const {
    const double number = Number();
    if (number < min || number > max) {
        Fail("must be a number from " + Engine::DumpJson(Engine::Json(min)) + " to " + Engine::DumpJson(Engine::Json(max)) +
             ", not " + Engine::DumpJson(Engine::Json(number)));
    }
    return number;
}

std::string ConfigNode::String() const {
    std::string text;
    Expect(Engine::TryGet(*value_, text), "a string");
    return text;
}

bool ConfigNode::Bool() const {
    bool flag = false;
    Expect(Engine::TryGet(*value_, flag), "true or false");
    return flag;
}

}  // namespace Ruskel
