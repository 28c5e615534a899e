/*
 * Keeps channels and sent notifications in memory and mirrors them as one JSON record in the text
 * store. The constructor loads the record once; after that the state in memory leads, and a change
 * to channels or entries rewrites the whole record through Save. There is no delivery event:
 * Status compares an entry's fire time with the clock whenever it is asked. Send needs a channel
 * that was registered in this run or read from the record. The opened intent is held apart from
 * all this and is not stored.
 */
#include "engine/notify/local_notifications.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/json/json.h"
#include "engine/json/json_read.h"
#include "engine/log/log.h"

namespace Engine {
namespace {

Json ChannelToJson(const NotificationChannel& channel) {
    Json json = Json::object();
    json["id"] = channel.id;
    json["name"] = channel.name;
    json["description"] = channel.description;
    json["importance"] = channel.importance;
    json["showBadge"] = channel.showBadge;
    json["enableLights"] = channel.enableLights;
    json["enableVibration"] = channel.enableVibration;
    json["canBypassDnd"] = channel.canBypassDnd;
    return json;
}

// Only a non-empty id is required. Another field that fails to read keeps the default of the fresh
// channel, so a text in "importance" gives 3.
bool ChannelFromJson(const Json& json, NotificationChannel& channel) {
    if (!ReadField(json, "id", channel.id) || channel.id.empty()) return false;
    ReadField(json, "name", channel.name);
    ReadField(json, "description", channel.description);
    ReadField(json, "importance", channel.importance);
    ReadField(json, "showBadge", channel.showBadge);
    ReadField(json, "enableLights", channel.enableLights);
    ReadField(json, "enableVibration", channel.enableVibration);
    ReadField(json, "canBypassDnd", channel.canBypassDnd);
    return true;
}

Json EntryToJson(const LocalNotifications::Entry& entry) {
    Json json = Json::object();
    json["id"] = entry.id;
    json["channel"] = entry.channelId;
    json["title"] = entry.notification.title;
    json["text"] = entry.notification.text;
    json["fireTime"] = entry.notification.fireTime;
    json["intentData"] = entry.notification.intentData;
    return json;
}

// An entry needs its id and fire time; the texts may be missing (empty).
bool EntryFromJson(const Json& json, LocalNotifications::Entry& entry) {
    if (!ReadField(json, "id", entry.id) || entry.id <= 0) return false;
    if (!ReadField(json, "fireTime", entry.notification.fireTime)) return false;
    ReadField(json, "channel", entry.channelId);
    ReadField(json, "title", entry.notification.title);
    ReadField(json, "text", entry.notification.text);
    ReadField(json, "intentData", entry.notification.intentData);
    return true;
}

}  // namespace

LocalNotifications::UnixClock LocalNotifications::SystemUnixClock() {
    return [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // floor rounds down before 1970 too: half a second before the epoch is -1, where a plain
        // cast would give 0.
        return static_cast<std::int64_t>(std::chrono::floor<std::chrono::seconds>(now).count());
    };
}

LocalNotifications::LocalNotifications(TextStore& store, UnixClock clock)
    : store_(store), clock_(std::move(clock)) {
    // Tests the member, since the parameter has already been moved from.
    if (!clock_) throw std::invalid_argument("LocalNotifications: the clock is null");
    Load();
}

// Absent or empty text leaves the defaults, and text that is not a JSON object ends the load with
// nothing known. Otherwise channels, entries and the next id are read piece by piece, with
// `partial` noting any loss.
void LocalNotifications::Load() {
    const std::optional<std::string> text = store_.Get(StoreKey);
    if (!text || text->empty()) return;
    const std::optional<Json> json = ParseJson(*text);
    if (!json || !json->is_object()) {
        std::string aside;
        try {
            aside = store_.MoveAside(StoreKey);
        } catch (const std::exception& error) {
            Log::Error(std::string("Could not keep the notification record aside: ") + error.what());
        }
        Log::Warning("The stored notification record cannot be read; it was kept under \"" + aside +
                     "\" and no notification is known");
        return;
    }
    // Unreadable channels and entries are dropped one by one; the rest is kept.
    bool partial = false;
    if (const Json* channels = FindField(*json, "channels"); channels != nullptr && !channels->is_array()) {
        partial = true;
    } else if (channels != nullptr) {
        for (const Json& element : *channels) {
            NotificationChannel channel;
            if (ChannelFromJson(element, channel)) {
                channels_.push_back(std::move(channel));
            } else {
                partial = true;
            }
        }
    }
    int highest = 0;
    if (const Json* entries = FindField(*json, "notifications"); entries != nullptr && !entries->is_array()) {
        partial = true;
    } else if (entries != nullptr) {
        for (const Json& element : *entries) {
            Entry entry;
            // Find searches the entries read so far, so of two with the same id the first stays
            // and the later one is dropped.
            if (!EntryFromJson(element, entry) || Find(entry.id) != nullptr) {
                partial = true;
                continue;
            }
            highest = std::max(highest, entry.id);
            entries_.push_back(std::move(entry));
        }
    }
    int next = 1;
    if (FindField(*json, "nextId") != nullptr && !ReadField(*json, "nextId", next)) partial = true;
    if (partial) {
        // The first save rewrites the record from what was read: keep the whole text first.
        std::string copy;
        try {
            copy = store_.CopyAside(StoreKey);
        } catch (const std::exception& error) {
            Log::Error(std::string("Could not keep a copy of the notification record: ") + error.what());
        }
        Log::Warning("The stored notification record was read in part; " +
                     (copy.empty() ? std::string("its text could not be kept") : "its text was kept under \"" + copy + "\""));
    }
    // The next id goes above the entries that were read, whatever the record says: a stored 4 with
    // a highest id of 9 gives 10. A highest of INT_MAX falls back to 1, because adding one would
    // overflow.
    nextId_ = std::max(next, highest == INT_MAX ? 1 : highest + 1);
    if (nextId_ < 1) nextId_ = 1;
}

void LocalNotifications::Save() {
    Json json = Json::object();
    json["nextId"] = nextId_;
    json["channels"] = Json::array();
    for (const NotificationChannel& channel : channels_) json["channels"].push_back(ChannelToJson(channel));
    json["notifications"] = Json::array();
    for (const Entry& entry : entries_) json["notifications"].push_back(EntryToJson(entry));
    // A failed write is logged and not passed on, so Send still answers its id.
    try {
        store_.Set(StoreKey, DumpJson(json));
    } catch (const std::exception& error) {
        // The state stays in memory and is written whole at the next change.
        Log::Error(std::string("Could not store the notifications: ") + error.what());
    }
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    if (channel.id.empty()) throw std::invalid_argument("A notification channel needs an id");
    auto found = std::find_if(channels_.begin(), channels_.end(),
                              [&](const NotificationChannel& known) { return known.id == channel.id; });
    if (found != channels_.end()) {
        *found = std::move(channel);
    } else {
        channels_.push_back(std::move(channel));
    }
    Save();
}

std::optional<NotificationChannel> LocalNotifications::FindChannel(std::string_view id) const {
    for (const NotificationChannel& channel : channels_) {
        if (channel.id == id) return channel;
    }
    return std::nullopt;
}

// The pointer leads into entries_ and holds only until that vector changes.
const LocalNotifications::Entry* LocalNotifications::Find(int id) const {
    for (const Entry& entry : entries_) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

int LocalNotifications::Send(const LocalNotification& notification, std::string_view channelId) {
    // Checked before anything changes, so a throw here leaves entries and ids as they were.
    if (!FindChannel(channelId)) {
        throw std::invalid_argument("No notification channel \"" + std::string(channelId) + "\" is registered");
    }
    // Room is made before the push: with 50 kept, one delivered entry goes and the count returns
    // to 50. ForgetOldestDelivered does not save; the Save below covers both changes.
    if (entries_.size() >= MaxKept) ForgetOldestDelivered();
    // Ids only grow; after the last int they start again from 1, skipping the ones still kept.
    while (Find(nextId_) != nullptr) nextId_ = nextId_ == INT_MAX ? 1 : nextId_ + 1;
    const int id = nextId_;
    // Moving on at once keeps a cancelled id from coming straight back: after ids 1 to 3,
    // cancelling 3 still makes the next one 4. Save stores this number too.
    nextId_ = nextId_ == INT_MAX ? 1 : nextId_ + 1;
    entries_.push_back(Entry{id, std::string(channelId), notification});
    Save();
    return id;
}

// Entries stand in the order they were sent, so the first due one is the one sent earliest, not
// the one with the earliest fire time. When all are still scheduled, nothing is removed.
void LocalNotifications::ForgetOldestDelivered() {
    const std::int64_t now = Now();
    auto oldest = std::find_if(entries_.begin(), entries_.end(),
                               [now](const Entry& entry) { return entry.notification.fireTime <= now; });
    if (oldest != entries_.end()) entries_.erase(oldest);
}

NotificationStatus LocalNotifications::Status(int id) const {
    const Entry* entry = Find(id);
    if (entry == nullptr) return NotificationStatus::Unknown;
    // A fire time equal to the clock counts as delivered, the same boundary as in
    // ForgetOldestDelivered.
    return entry->notification.fireTime > Now() ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

void LocalNotifications::Cancel(int id) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& entry) { return entry.id == id; });
    if (found == entries_.end()) return;
    entries_.erase(found);
    Save();
}

// Channels and nextId_ stay, so later sends go on counting from where they were.
void LocalNotifications::CancelAll() {
    if (entries_.empty()) return;
    entries_.clear();
    Save();
}

void LocalNotifications::SetOpenedIntent(std::optional<std::string> intentData) {
    openedIntent_ = std::move(intentData);
}

// The exchange empties the member; a plain move would leave the optional engaged with a moved-from
// string, and the next call would not answer none.
std::optional<std::string> LocalNotifications::TakeOpenedIntent() { return std::exchange(openedIntent_, std::nullopt); }

std::optional<std::string> OpenedNotificationIntent(int argc, const char* const* argv) {
    std::optional<std::string> intent;
    for (int i = 1; i < argc && argv != nullptr; ++i) {
        if (argv[i] == nullptr) continue;
        const std::string_view argument = argv[i];
        if (argument.starts_with(kOpenedNotificationOption)) {
            // An option with nothing after the equals sign gives an empty text, which is not the
            // same as none.
            intent = std::string(argument.substr(kOpenedNotificationOption.size()));
        }
    }
    return intent;
}

}  // namespace Engine
