#include "engine/prefs/preference_store.h"

#include "engine/log/log.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMemory = ":memory:";

// A failure while opening, with SQLite's result code so the constructor can tell a bad file (moved
// aside) from a file another process holds (left alone).
struct OpenError : std::runtime_error {
    OpenError(int result, const std::string& message) : std::runtime_error(message), code(result) {}
    int code;
};

std::string ErrorText(sqlite3* db, std::string_view doing) {
    std::string text(doing);
    text += ": ";
    text += db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    return text;
}

bool IsLocked(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The disk rather than the file: reading or writing failed (an I/O error, a full disk, a file system
// without large files or locks). Such a file is sound as far as anyone knows.
bool IsStorageFault(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_NOLFS || primary == SQLITE_PROTOCOL;
}

// Failures that say nothing about the file's contents: it is left where it is.
bool IsNotDamage(int code) {
    const int primary = code & 0xff;
    return IsLocked(code) || IsStorageFault(code) || primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_PERM || primary == SQLITE_AUTH || primary == SQLITE_NOMEM;
}

bool IsPermissionError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

[[noreturn]] void ThrowReadOnly(const std::string& path, const std::string& reason) {
    throw PreferenceStoreReadOnly("the game cannot save its progress in '" + FolderOf(path) + "' ('" + path +
                                  "' " + reason + "); the file was left as it is");
}

// An opening that failed for a reason other than the file's contents; the file is left as it is.
[[noreturn]] void ThrowNotDamage(const std::string& path, int code, const std::string& what) {
    if ((code & 0xff) == SQLITE_READONLY) ThrowReadOnly(path, "is read-only: " + what);
    if (IsStorageFault(code)) ThrowReadOnly(path, "cannot be read or written: " + what);
    if (IsLocked(code)) {
        throw PreferenceStoreInUse("'" + path + "' is locked by another connection (" + what + ")",
                                   PreferenceStoreInUse::Holder::AnotherConnection);
    }
    throw std::runtime_error(path + ": " + what);
}

// Runs one statement during opening and returns the first column of every row.
std::vector<std::string> Query(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) throw OpenError(rc, ErrorText(db, sql));
    std::vector<std::string> rows;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) {
        OpenError error(rc, ErrorText(db, sql));
        sqlite3_finalize(statement);
        throw error;
    }
    sqlite3_finalize(statement);
    return rows;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) throw OpenError(rc, ErrorText(db, sql));
    return statement;
}

// An empty string_view may have a null data pointer, which SQLite would bind as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data() != nullptr ? text.data() : "", text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

// Renames the file and its companions to "<path>.corrupt-<unix time>[-n]"; returns the new main path, or ""
// when there was nothing to move.
std::string MoveFileAside(const std::string& path) {
    constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};
    std::error_code ignored;
    bool any = false;
    for (const char* suffix : kCompanions) any = any || fs::exists(path + suffix, ignored);
    if (!any) return {};

    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stem = path + ".corrupt-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::string aside = stem;
    for (int n = 2; fs::exists(aside, ignored) || fs::exists(aside + "-wal", ignored); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    for (const char* suffix : kCompanions) {
        const std::string from = path + suffix;
        if (!fs::exists(from, ignored)) continue;
        std::error_code error;
        fs::rename(from, aside + suffix, error);
        if (error) throw std::runtime_error("cannot move aside " + from + ": " + error.message());
    }
    return aside;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    const bool file = path_ != kMemory && !path_.empty();
    if (file) {
        const fs::path parent = fs::path(path_).parent_path();
        std::error_code error;
        if (!parent.empty()) fs::create_directories(parent, error);
        // Whatever the reason (permissions, a file where a folder should be, ...), the game cannot use it.
        if (error) ThrowReadOnly(path_, "cannot be created: " + error.message());
        Lock();
    }
    try {
        try {
            Open();
            return;
        } catch (const OpenError& error) {
            Close();
            if (!file || IsNotDamage(error.code)) ThrowNotDamage(path_, error.code, error.what());
            const std::string aside = MoveFileAside(path_);
            if (aside.empty()) throw std::runtime_error(path_ + ": " + error.what());
            Log::Warning("Preferences at '" + path_ + "' could not be read (" + error.what() +
                         "); moved the file to '" + aside + "' and started a fresh one");
            movedAsideTo_ = aside;
        }
        try {
            Open();
        } catch (const OpenError& error) {
            Close();
            ThrowNotDamage(path_, error.code, error.what());
        }
    } catch (...) {
        Unlock();
        throw;
    }
}

void PreferenceStore::Lock() {
    // Writing needs the folder (for the -wal and -shm files) and the file itself to be writable; a file
    // that cannot be written is not a damaged one and must not be moved aside. Checked before anything is
    // created.
    std::error_code ignored;
    if (::access(FolderOf(path_).c_str(), W_OK) != 0) {
        const int error = errno;
        ThrowReadOnly(path_, std::string("is in a folder that cannot be written: ") + std::strerror(error));
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = path_ + suffix;
        if (fs::exists(file, ignored) && ::access(file.c_str(), W_OK) != 0) {
            const int error = errno;
            ThrowReadOnly(path_, "cannot be written (" + file + ": " + std::strerror(error) + ")");
        }
    }
    const std::string lockPath = path_ + ".lock";
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) {
        const int error = errno;
        if (IsPermissionError(error)) ThrowReadOnly(path_, std::string("cannot be locked: ") + std::strerror(error));
        throw std::runtime_error(lockPath + ": " + std::strerror(error));
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        Unlock();
        if (error == EWOULDBLOCK) {
            throw PreferenceStoreInUse("'" + path_ + "' is in use by another run of the game",
                                       PreferenceStoreInUse::Holder::AnotherStore);
        }
        throw std::runtime_error(lockPath + ": cannot lock: " + std::strerror(error));
    }
}

void PreferenceStore::Unlock() noexcept {
    if (lockFd_ < 0) return;
    ::close(lockFd_);  // releases the lock
    lockFd_ = -1;
}

PreferenceStore::~PreferenceStore() {
    Close();
    Unlock();
}

void PreferenceStore::Open() {
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) throw OpenError(rc, ErrorText(db_, "open"));
    sqlite3_busy_timeout(db_, 1000);
    // Until the file has proved sound, closing must not fold the write-ahead log into it and delete the log:
    // a file moved aside keeps its log as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Check before changing anything in the file: a file moved aside must be moved as it was found.
    const std::vector<std::string> check = Query(db_, "PRAGMA quick_check");
    if (check.size() != 1 || check.front() != "ok") {
        throw OpenError(SQLITE_CORRUPT, "quick_check: " + (check.empty() ? std::string("no answer") : check.front()));
    }
    // A sound database whose "prefs" table has another shape is not ours to change either.
    if (Query(db_, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'") != std::vector<std::string>{"0"}) {
        try {
            Query(db_, "SELECT key, value FROM prefs LIMIT 0");
            sqlite3_finalize(Prepare(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
        } catch (const OpenError& error) {
            throw OpenError(SQLITE_CORRUPT, std::string("the prefs table has another shape: ") + error.what());
        }
    }
    // The file is ours alone while the store is open (see Lock): SQLite keeps its locks instead of taking
    // and dropping them around every transaction, a third of the cost of a small write.
    Query(db_, "PRAGMA locking_mode=EXCLUSIVE");
    // A file made just now holds nothing: it takes its write-ahead-log form and its table without waiting
    // for the disk (six syncs otherwise, tens of milliseconds on a slow disk at a player's first start).
    // Should the process die meanwhile, the next start finds the file unreadable or empty, and an
    // unreadable one is moved aside for a fresh one: nothing is lost either way.
    const bool fresh = Query(db_, "PRAGMA page_count") == std::vector<std::string>{"0"};
    if (fresh) Query(db_, "PRAGMA synchronous=OFF");
    const std::vector<std::string> mode = Query(db_, "PRAGMA journal_mode=WAL");
    if (path_ != kMemory && (mode.empty() || mode.front() != "wal")) {
        Log::Warning("Preferences at '" + path_ + "' cannot use a write-ahead log; journal mode is " +
                     (mode.empty() ? std::string("unknown") : mode.front()));
    }
    if (!fresh) Query(db_, "PRAGMA synchronous=NORMAL");
    Query(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    if (fresh) Query(db_, "PRAGMA synchronous=NORMAL");
    // Take the write lock now and keep it (exclusive locking mode): a connection of another program that
    // reads the file, even an idle one in the middle of a read, would otherwise refuse every later write
    // of the run. An empty write transaction changes nothing in the file.
    Query(db_, "BEGIN IMMEDIATE");
    Query(db_, "COMMIT");

    select_ = Prepare(db_, "SELECT value FROM prefs WHERE key = ?1");
    upsert_ = Prepare(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    delete_ = Prepare(db_, "DELETE FROM prefs WHERE key = ?1");
    keys_ = Prepare(db_, "SELECT key FROM prefs ORDER BY key");
    begin_ = Prepare(db_, "BEGIN IMMEDIATE");
    commit_ = Prepare(db_, "COMMIT");
    rollback_ = Prepare(db_, "ROLLBACK");
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferenceStore::Close() noexcept {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &keys_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::optional<std::string> PreferenceStore::Get(std::string_view key) const {
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;
    std::optional<std::string> value = Load(key);
    Remember(key, value);
    return value;
}

bool PreferenceStore::Has(std::string_view key) const {
    if (auto found = cache_.find(key); found != cache_.end()) return found->second.has_value();
    std::optional<std::string> value = Load(key);
    Remember(key, value);
    return value.has_value();
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
        keys.emplace_back(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(keys_, 0)));
    }
    std::string error = rc == SQLITE_DONE ? std::string() : ErrorText(db_, "list preferences");
    sqlite3_reset(keys_);
    if (!error.empty()) throw std::runtime_error(error);
    return keys;
}

void PreferenceStore::Set(std::string_view key, std::string_view value) {
    Write(upsert_, key, value);
    Remember(key, value);
}

void PreferenceStore::SetMany(const std::vector<std::pair<std::string, std::string>>& entries) {
    if (entries.empty()) return;
    Execute(begin_);
    try {
        for (const auto& [key, value] : entries) Write(upsert_, key, value);
        Execute(commit_);
    } catch (...) {
        RollBack();
        throw;
    }
    for (const auto& [key, value] : entries) Remember(key, value);
}

void PreferenceStore::Remove(std::string_view key) {
    Write(delete_, key, std::nullopt);
    Remember(key, std::nullopt);
}

std::string PreferenceStore::FreeAsideKey(std::string_view key) const {
    const std::string base = std::string(key) + ".corrupt";
    std::string target = base;
    for (int n = 2; Has(target); ++n) target = base + "." + std::to_string(n);
    return target;
}

std::string PreferenceStore::CopyAside(std::string_view key) {
    const std::optional<std::string> value = Get(key);
    if (!value) return {};
    const std::string target = FreeAsideKey(key);
    Set(target, *value);
    return target;
}

std::string PreferenceStore::MoveAside(std::string_view key) {
    const std::optional<std::string> value = Get(key);
    if (!value) return {};
    const std::string target = FreeAsideKey(key);

    Execute(begin_);
    try {
        Write(upsert_, target, *value);
        Write(delete_, key, std::nullopt);
        Execute(commit_);
    } catch (...) {
        RollBack();
        throw;
    }
    Remember(target, *value);
    Remember(key, std::nullopt);
    return target;
}

void PreferenceStore::Write(sqlite3_stmt* statement, std::string_view key, std::optional<std::string_view> value) {
    BindText(statement, 1, key);
    if (value) BindText(statement, 2, *value);
    const int rc = sqlite3_step(statement);
    std::string error = rc == SQLITE_DONE ? std::string() : ErrorText(db_, "write preference '" + std::string(key) + "'");
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!error.empty()) throw std::runtime_error(error);
}

void PreferenceStore::Execute(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    std::string error = rc == SQLITE_DONE ? std::string() : ErrorText(db_, sqlite3_sql(statement));
    sqlite3_reset(statement);
    if (!error.empty()) throw std::runtime_error(error);
}

void PreferenceStore::RollBack() noexcept {
    // SQLite may already have rolled the transaction back after a failed write (disk full, ...).
    if (sqlite3_get_autocommit(db_)) return;
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
}

void PreferenceStore::Remember(std::string_view key, std::optional<std::string_view> value) const {
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        cache_.emplace(std::string(key), value ? std::optional<std::string>(*value) : std::nullopt);
    } else if (!value) {
        found->second.reset();
    } else if (found->second) {
        found->second->assign(*value);
    } else {
        found->second.emplace(*value);
    }
}

std::optional<std::string> PreferenceStore::Load(std::string_view key) const {
    BindText(select_, 1, key);
    const int rc = sqlite3_step(select_);
    std::optional<std::string> value;
    std::string error;
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        value.emplace(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
    } else if (rc != SQLITE_DONE) {
        error = ErrorText(db_, "read preference '" + std::string(key) + "'");
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (!error.empty()) throw std::runtime_error(error);
    return value;
}

std::filesystem::path DefaultPreferencePath(std::string_view game) {
    if (const char* setting = std::getenv("RUSKEL_PREFS_PATH"); setting != nullptr && *setting != '\0') {
        return setting;
    }
    fs::path data;
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
        data = xdg;
    } else {
        fs::path home;
        if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
            home = env;
        } else if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
            home = user->pw_dir;
        }
        data = home / ".local" / "share";
    }
    return data / fs::path(game) / "prefs.db";
}

}  // namespace Engine
