#pragma once
// Values kept as JSON texts under fixed keys (one record a key). Get<T>/Set<T> turn T into its stored
// JSON form and back (to_json / from_json of T, read with the strict getters of engine/json/json_read.h);
// an implementation only moves texts, so a test double is a map of strings.
//
//   auto data = dataManager.Get<StoreData>("store_manager", StoreData{});
//   dataManager.Set("store_manager", data);
//
// Stored forms: compact JSON, record fields in declaration order, enums as numbers, enum-keyed maps by
// member names, whole floats with ".0"; an int or a string stored alone is a bare number or a quoted
// string.
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/json.h"
#include "engine/json/json_read.h"
#include "engine/log/log.h"
#include "framework/service.h"

namespace Ovra {

struct IDataManager : virtual IService {
    static constexpr std::string_view ServiceName = "OvraIDataManager";

    // The text stored under the key; nullopt when nothing is stored. An empty text counts as nothing.
    virtual std::optional<std::string> GetText(std::string_view key) = 0;
    // Replaces the text under the key.
    virtual void SetText(std::string_view key, std::string_view text) = 0;
    // Keeps the text under the key aside, where nothing reads it, and removes the key; answers where the
    // text went ("" when nothing was stored). For a stored text that cannot be read.
    virtual std::string KeepAside(std::string_view key) = 0;
    // Keeps a copy of the text under the key where nothing reads it and leaves the key as it is; answers
    // where the copy went ("" when nothing was stored). For a stored text of which only a part could be
    // read: the first save will overwrite the rest. The default copies to "<key>.corrupt".
    virtual std::string KeepCopy(std::string_view key);

    // Writes made between BeginTransaction() and the matching CommitTransaction() are held back and
    // stored together when the outermost transaction ends: a process killed meanwhile leaves all of
    // them stored or none. Reads inside see the held-back texts. Transactions nest. Use DataTransaction.
    // The defaults (an implementation without transactions) store each write at once.
    virtual void BeginTransaction() {}
    virtual void CommitTransaction() {}

    // The value stored under the key, read over a copy of defaultValue (a record's fields missing from the
    // text, or of the wrong type, keep the default's values; the rest of the record is kept). Nothing
    // stored: defaultValue. A text that is not JSON, or not of the kind of T (an array for a record, a
    // string for an int, ...), is logged, kept aside and read as defaultValue.
    template <class T>
    T Get(std::string_view key, T defaultValue);

    // Stores the value's JSON form under the key. Throws std::invalid_argument for a value JSON cannot
    // hold (NaN, infinity, a string that is not UTF-8); nothing is written then.
    template <class T>
    void Set(std::string_view key, const T& value);
};

// Writes several keys as one: `DataTransaction batch(dataManager); ... Set ... Set ...` stores them when
// `batch` goes out of scope, also when an exception leaves the scope (the services' state in memory has
// changed by then, and the store should hold what memory holds).
class DataTransaction {
public:
    explicit DataTransaction(IDataManager& dataManager) : dataManager_(dataManager) { dataManager_.BeginTransaction(); }
    ~DataTransaction() { dataManager_.CommitTransaction(); }
    DataTransaction(const DataTransaction&) = delete;
    DataTransaction& operator=(const DataTransaction&) = delete;

private:
    IDataManager& dataManager_;
};

// Called by a record's from_json when it drops a field (or entries of one) that it cannot read; Get then
// keeps a copy of the stored text before anything overwrites it.
void NoteUnreadableField() noexcept;

namespace Internal {

// Unreadable fields noted on this thread so far.
int& UnreadableFieldCount() noexcept;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A whole stored value: records, scalars, enums and lists of them.
template <class T>
bool ReadStoredValue(const Engine::Json& json, T& out) {
    if constexpr (IsVector<T>::value) {
        return Engine::TryGetList(json, out) || json.is_array();
    } else {
        return Engine::TryGet(json, out);
    }
}

}  // namespace Internal

template <class T>
T IDataManager::Get(std::string_view key, T defaultValue) {
    const std::optional<std::string> text = GetText(key);
    if (!text || text->empty()) return defaultValue;
    if (const std::optional<Engine::Json> json = Engine::ParseJson(*text)) {
        T value = defaultValue;
        const int unreadableBefore = Internal::UnreadableFieldCount();
        if (Internal::ReadStoredValue(*json, value)) {
            if (Internal::UnreadableFieldCount() != unreadableBefore) {
                const std::string copy = KeepCopy(key);
                Engine::Log::Warning("The stored value under \"" + std::string(key) + "\" was read in part; " +
                                     (copy.empty() ? std::string("its text could not be kept")
                                                   : "its text was kept under \"" + copy + "\""));
            }
            return value;
        }
    }
    const std::string aside = KeepAside(key);
    Engine::Log::Warning("The stored value under \"" + std::string(key) + "\" cannot be read (" + *text + "); " +
                         (aside.empty() ? std::string("it could not be kept aside")
                                        : "it was kept under \"" + aside + "\"") +
                         " and the default is used");
    return defaultValue;
}

template <class T>
void IDataManager::Set(std::string_view key, const T& value) {
    const Engine::Json json = value;
    SetText(key, Engine::DumpJson(json));
}

}  // namespace Ovra
