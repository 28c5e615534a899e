#pragma once
// Key/value preferences kept in one SQLite file: table prefs(key, value), WAL journal with
// synchronous=NORMAL (no fsync per write; a process that dies never loses a finished write nor leaves a
// broken file), one prepared upsert per write, and a read cache in front of it.
//
// One store owns its file: while it is open it holds an exclusive lock on "<path>.lock" (released by the
// system when the process ends, however it ends), so a second store on the same file, in this process or
// another, is refused before it reads or writes anything; and SQLite runs in exclusive locking mode, so
// no other connection reads or writes the file meanwhile (which also spares the file-lock calls of
// every transaction). The cache is therefore never stale.
// Main thread only; the store starts no threads.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/prefs/text_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The file is held: by another store (another run of the program, most likely), or by a connection of
// another program that keeps the database locked (a reader in the middle of a read is enough).
class PreferenceStoreInUse : public std::runtime_error {
public:
    enum class Holder { AnotherStore, AnotherConnection };
    PreferenceStoreInUse(const std::string& message, Holder holder) : std::runtime_error(message), holder_(holder) {}
    Holder HeldBy() const { return holder_; }

private:
    Holder holder_;
};

// The file or its folder cannot be written (permissions, a read-only file system), or the disk fails
// (an I/O error, a full disk).
class PreferenceStoreReadOnly : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreferenceStore final : public TextStore {
public:
    // Opens or creates the store at `path` (":memory:" for a private one), creating missing folders.
    // A file that is not a database, fails `PRAGMA quick_check` or holds a "prefs" table of another shape is
    // renamed, untouched, to "<path>.corrupt-<unix time>" (with its -wal/-shm), a fresh store is started
    // and a warning names both paths. The write lock is taken before the constructor returns, so every
    // later write can be had. Throws PreferenceStoreInUse when another store or another connection holds
    // the file, PreferenceStoreReadOnly when the file or its folder cannot be written or the disk fails
    // (the file is left as it is in these cases), and std::runtime_error when even a fresh store cannot be
    // made.
    explicit PreferenceStore(std::string path);
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The first read of a key asks the database; later reads, and reads after writes, come from memory.
    std::optional<std::string> Get(std::string_view key) const override;
    bool Has(std::string_view key) const;
    // All stored keys, sorted.
    std::vector<std::string> Keys() const;

    // Writes throw std::runtime_error with SQLite's message when they fail; the cache then still holds what
    // the database holds. Values are any text (bytes are kept as given).
    void Set(std::string_view key, std::string_view value) override;
    // All entries in one transaction: after a failure or a crash either all of them are stored or none.
    void SetMany(const std::vector<std::pair<std::string, std::string>>& entries);
    void Remove(std::string_view key);

    // Keeps the value of `key` under "<key>.corrupt" ("<key>.corrupt.2", ... when taken) and removes `key`,
    // in one transaction. For a caller whose stored value fails to parse. Returns the key now holding the
    // value, or "" when `key` was not stored.
    std::string MoveAside(std::string_view key) override;
    // Copies the value of `key` to "<key>.corrupt" (or the next free name as above) and keeps `key` as it
    // is. For a caller that could read only part of a stored value. Returns the copy's key, or "".
    std::string CopyAside(std::string_view key) override;

    const std::string& Path() const { return path_; }
    // Where a damaged file found at opening was moved to; "" when the file was sound or new.
    const std::string& MovedAsideTo() const { return movedAsideTo_; }

private:
    struct TransparentHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    // Known absent keys are cached as nullopt.
    using Cache = std::unordered_map<std::string, std::optional<std::string>, TransparentHash, std::equal_to<>>;

    void Lock();
    void Unlock() noexcept;
    void Open();
    void Close() noexcept;
    std::string FreeAsideKey(std::string_view key) const;
    void Write(sqlite3_stmt* statement, std::string_view key, std::optional<std::string_view> value);
    void Execute(sqlite3_stmt* statement);
    void RollBack() noexcept;
    void Remember(std::string_view key, std::optional<std::string_view> value) const;
    std::optional<std::string> Load(std::string_view key) const;

    std::string path_;
    std::string movedAsideTo_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    mutable Cache cache_;
    int lockFd_ = -1;
};

// Where the game keeps its preferences: $RUSKEL_PREFS_PATH when set (a file path or ":memory:"), otherwise
// $XDG_DATA_HOME/<game>/prefs.db, otherwise ~/.local/share/<game>/prefs.db. The store creates the folder.
std::filesystem::path DefaultPreferencePath(std::string_view game);

}  // namespace Engine
