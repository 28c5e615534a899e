/*
 * Keeps texts by key in the preference store and holds in memory those not stored yet. A write
 * goes straight to the store when nothing waits; inside a transaction, or after a refused write,
 * it joins the pending list, which Flush stores together. Reads look at that list first, so
 * callers see their latest write either way.
 */
#include "game/services/default_data_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/log/log.h"
#include "engine/tasks/completed_task.h"

namespace Ruskel {

DefaultDataManager::DefaultDataManager() : DefaultDataManager(Engine::DefaultPreferencePath(GameFolder).string()) {}

DefaultDataManager::DefaultDataManager(std::string path) : store_(std::move(path)) {}

DefaultDataManager::~DefaultDataManager() {
    // Flush does nothing while a transaction is open, so without this reset the writes of an
    // unfinished one would be dropped.
    transactionDepth_ = 0;
    Flush();
}

std::optional<std::string> DefaultDataManager::GetText(std::string_view key) {
    const auto held = std::find_if(pending_.begin(), pending_.end(), [key](const auto& entry) { return entry.first == key; });
    std::optional<std::string> text = held != pending_.end() ? std::optional<std::string>(held->second) : store_.Get(key);
    // An empty text reads as no value, whether it is pending or stored.
    if (text && text->empty()) return std::nullopt;
    return text;
}

void DefaultDataManager::Hold(std::string_view key, std::string_view text) {
    const auto held = std::find_if(pending_.begin(), pending_.end(), [key](const auto& entry) { return entry.first == key; });
    if (held != pending_.end()) {
        held->second.assign(text);
    } else {
        pending_.emplace_back(std::string(key), std::string(text));
    }
}

void DefaultDataManager::SetText(std::string_view key, std::string_view text) {
    // A new write must not overtake pending ones: stored directly, it could later be overwritten
    // by an older value held for the same key. Inside a transaction the Flush below returns at
    // once.
    if (transactionDepth_ > 0 || !pending_.empty()) {
        Hold(key, text);
        Flush();
        return;
    }
    // The common case, one write and nothing waiting: no copies.
    try {
        store_.Set(key, text);
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not store \"" + std::string(key) + "\" (it will be tried again at the next save): " +
                           error.what());
        Hold(key, text);
    }
}

void DefaultDataManager::Flush() noexcept {
    if (transactionDepth_ > 0 || pending_.empty()) return;
    try {
        if (pending_.size() == 1) {
            store_.Set(pending_.front().first, pending_.front().second);
        } else {
            store_.SetMany(pending_);
        }
        // A throw from the store skips this, so the list stays whole for the next attempt.
        pending_.clear();
    } catch (const std::exception& error) {
        std::string keys;
        for (const auto& entry : pending_) keys += (keys.empty() ? "\"" : ", \"") + entry.first + "\"";
        Engine::Log::Error("Could not store " + keys + " (tried again at the next save): " + error.what());
    }
}

void DefaultDataManager::BeginTransaction() { ++transactionDepth_; }

void DefaultDataManager::CommitTransaction() {
    if (transactionDepth_ == 0) return;
    // Transactions nest by count: at depth 2 the first commit stores nothing and the second
    // flushes. A commit without a begin is ignored above.
    if (--transactionDepth_ == 0) Flush();
}

// An empty answer means the move failed; the error is logged and not passed on.
std::string DefaultDataManager::KeepAside(std::string_view key) {
    try {
        return store_.MoveAside(key);
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not keep \"" + std::string(key) + "\" aside: " + error.what());
        return "";
    }
}

std::string DefaultDataManager::KeepCopy(std::string_view key) {
    try {
        return store_.CopyAside(key);
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not keep a copy of \"" + std::string(key) + "\": " + error.what());
        return "";
    }
}

std::optional<std::string> DefaultDataManager::TakeDamagedFileNotice() {
    // The flag lives in memory, so the notice is given once per service object.
    if (damageNoticeTaken_ || store_.MovedAsideTo().empty()) return std::nullopt;
    damageNoticeTaken_ = true;
    return store_.MovedAsideTo();
}

// The constructor has already set up the store, so there is nothing to wait for.
Engine::Task<bool> DefaultDataManager::Initialize() { return Engine::FromResult(true); }

}  // namespace Ruskel
