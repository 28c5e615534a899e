/*
 * Converts a mission and its tasks to and from plain JSON objects; a mission's task list goes
 * through the task converters. The wrapping of the stored text in a JSON string is not done here.
 */
#include "game/services/mission.h"

#include "game/services/stored_field.h"

namespace Ruskel {

void to_json(Engine::Json& json, const MissionTask& task) {
    json = Engine::Json::object();
    json["name"] = task.name;
    json["action"] = task.action;
    json["value"] = task.value;
    json["progress"] = task.progress;
    json["rewards"] = task.rewards;
    json["claimed"] = task.claimed;
}

void from_json(const Engine::Json& json, MissionTask& task) {
    // A task is stored inside the mission, so its fields are read under the mission's key.
    ReadStoredField(json, Mission::Key, "name", task.name);
    ReadStoredField(json, Mission::Key, "action", task.action);
    ReadStoredField(json, Mission::Key, "value", task.value);
    ReadStoredField(json, Mission::Key, "progress", task.progress);
    ReadStoredList(json, Mission::Key, "rewards", task.rewards);
    ReadStoredField(json, Mission::Key, "claimed", task.claimed);
}

void to_json(Engine::Json& json, const Mission& mission) {
    json = Engine::Json::object();
    json["tasks"] = mission.tasks;
    json["rewards"] = mission.rewards;
    json["claimed"] = mission.claimed;
}

void from_json(const Engine::Json& json, Mission& mission) {
    // A task dropped here moves the later ones down by one, and with them the index by which they
    // are claimed.
    ReadStoredList(json, Mission::Key, "tasks", mission.tasks);
    ReadStoredList(json, Mission::Key, "rewards", mission.rewards);
    ReadStoredField(json, Mission::Key, "claimed", mission.claimed);
}

}  // namespace Ruskel
