/*
 * Reads the recorded solutions out of a level's JSON text and checks them strictly. ReadSolutions
 * finds the optional "solutions" member and passes each known entry to ReadSolution, which reads
 * the swipes and both counts. Every problem these functions detect goes through Fail, so the
 * caller gets a SolutionError naming the file and, where one is being read, the solution.
 */
#include "game/world/replay/level_solutions.h"

#include <nlohmann/json.hpp>

namespace Ruskel::Replay {

namespace {

using Json = nlohmann::json;

// Builds messages such as: level.json: solution "finish": "stars" is missing. An empty `where`
// leaves out the solution part. Callers use their iterators right after a failed check, so this
// must never return.
[[noreturn]] void Fail(std::string_view file, std::string_view where, const std::string& reason) {
    std::string message(file);
    if (!where.empty()) message += ": solution \"" + std::string(where) + "\"";
    throw SolutionError(message + ": " + reason);
}

int ReadCount(const Json& solution, const char* key, std::string_view file, std::string_view name) {
    const auto it = solution.find(key);
    if (it == solution.end()) Fail(file, name, std::string("\"") + key + "\" is missing");
    // Only JSON integers pass, so 3.0 is refused. The upper limit of 1,000,000 is itself accepted
    // and keeps the cast to int below from overflowing.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1'000'000)
        Fail(file, name, std::string("\"") + key + "\" must be a whole number of at least 0");
    return static_cast<int>(it->get<long long>());
}

LevelSolution ReadSolution(const Json& json, std::string_view file, std::string_view name) {
    if (!json.is_object()) Fail(file, name, "must be an object with \"swipes\", \"stars\" and \"coins\"");
    // Unknown members are refused before the required ones are read, so a misspelt "star" is
    // reported by its own name and not as a missing "stars".
    for (const auto& [key, value] : json.items()) {
        if (key != "swipes" && key != "stars" && key != "coins")
            Fail(file, name, "unknown member \"" + key + "\" (a solution has \"swipes\", \"stars\" and \"coins\")");
    }
    LevelSolution solution;
    const auto swipes = json.find("swipes");
    if (swipes == json.end() || !swipes->is_array()) Fail(file, name, "\"swipes\" must be a list of swipes");
    for (std::size_t i = 0; i < swipes->size(); ++i) {
        const Json& swipe = (*swipes)[i];
        if (!swipe.is_string()) Fail(file, name, "swipe " + std::to_string(i + 1) + " is not a text such as \"R\"");
        try {
            solution.swipes.push_back(ParseSwipe(swipe.get<std::string>()));
        } catch (const SwipeError& e) {
            // Swipes are counted from 1 in messages, so index 0 is reported as swipe 1. The
            // parser's error is rethrown as a SolutionError that adds the file, solution and
            // position.
            Fail(file, name, "swipe " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    solution.stars = ReadCount(json, "stars", file, name);
    solution.coins = ReadCount(json, "coins", file, name);
    return solution;
}

}  // namespace

LevelSolutions ReadSolutions(std::string_view levelText, std::string_view file) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // reports the same way as a root that is not an object.
    const Json root = Json::parse(levelText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) Fail(file, "", "not a JSON object");
    LevelSolutions solutions;
    const auto member = root.find("solutions");
    // A level without solutions is valid and gives the default result; a "solutions" member of the
    // wrong type is an error.
    if (member == root.end()) return solutions;
    if (!member->is_object()) Fail(file, "", "\"solutions\" must be an object with \"finish\" and \"all_stars\"");
    for (const auto& [key, value] : member->items()) {
        if (key == "finish") {
            solutions.finish = ReadSolution(value, file, key);
        } else if (key == "all_stars") {
            solutions.allStars = ReadSolution(value, file, key);
        } else {
            Fail(file, "", "unknown solution \"" + key + "\" (known: \"finish\", \"all_stars\")");
        }
    }
    return solutions;
}

}  // namespace Ruskel::Replay
