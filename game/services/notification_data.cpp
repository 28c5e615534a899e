/*
 * Converts the notification state to and from JSON. Both directions use the same name table, so an
 * id of 12 for Inactive3Days is stored as "Inactive3Days": 12 and stays readable if the enum's
 * numbers change.
 */
#include "game/services/notification_data.h"

#include "game/services/stored_field.h"

namespace Ruskel {

void to_json(Engine::Json& json, const NotificationData& data) {
    json = Engine::Json::object();
    json["enabled"] = data.enabled;
    json["identifierDictionary"] =
        Engine::EnumKeyedObject(data.identifierDictionary, Engine::EnumNames<NotifyType>(kNotifyTypeNames));
}

void from_json(const Engine::Json& json, NotificationData& data) {
    ReadStoredField(json, NotificationData::Key, "enabled", data.enabled);
    ReadStoredEnumKeyed(json, NotificationData::Key, "identifierDictionary",
                        Engine::EnumNames<NotifyType>(kNotifyTypeNames), data.identifierDictionary);
}

}  // namespace Ruskel
