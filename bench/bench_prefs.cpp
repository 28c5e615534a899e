// One preference write: PreferenceStore::Set against a bare prepared SQLite upsert on the same table with
// the same settings (exclusive locking mode, WAL, synchronous=NORMAL), each on its own file in a temp
// folder; and the bare upsert in SQLite's default (normal) locking mode, which takes and drops its file
// locks around every transaction, for what the exclusive mode saves. The "Same" cases
// write the value a key already holds, which SQLite turns into no page write at all; the "Changing"
// cases write a new value every time, as the game does (a coin balance).
#include "engine/prefs/preference_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

const Bench::BenchDir& Dir() {
    static const Bench::BenchDir dir("prefs");
    return dir;
}

constexpr int kKeys = 64;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("Ruskel.Progress.Level" + std::to_string(i));
    return keys;
}

const std::string kValue(200, 'v');

void BM_PreferenceStoreSet(benchmark::State& state) {
    Engine::PreferenceStore store(Dir().Fresh("store.db"));
    const auto keys = Keys();
    for (const auto& key : keys) store.Set(key, kValue);
    std::size_t i = 0;
    for (auto _ : state) {
        store.Set(keys[i++ % kKeys], kValue);
    }
}
BENCHMARK(BM_PreferenceStoreSet);

void Check(sqlite3* db, int rc, int expected) {
    if (rc != expected) throw std::runtime_error(sqlite3_errmsg(db));
}

void BM_PreferenceStoreSetChanging(benchmark::State& state) {
    Engine::PreferenceStore store(Dir().Fresh("changing.db"));
    const auto keys = Keys();
    for (const auto& key : keys) store.Set(key, kValue);
    std::string value = kValue;
    std::size_t i = 0;
    for (auto _ : state) {
        value[i % value.size()] = static_cast<char>('a' + i % 26);
        store.Set(keys[i++ % kKeys], value);
    }
}
BENCHMARK(BM_PreferenceStoreSetChanging);

void BM_BareSqliteUpsert(benchmark::State& state) {
    const std::string path = Dir().Fresh("bare.db");
    sqlite3* db = nullptr;
    Check(db, sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr),
          SQLITE_OK);
    const bool exclusive = state.range(1) != 0;
    if (exclusive) Check(db, sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Check(db,
          sqlite3_exec(db,
                       "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                       "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
                       nullptr, nullptr, nullptr),
          SQLITE_OK);
    sqlite3_stmt* upsert = nullptr;
    Check(db,
          sqlite3_prepare_v2(db,
                             "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                             -1, &upsert, nullptr),
          SQLITE_OK);
    const auto keys = Keys();
    std::string value = kValue;
    auto write = [&](const std::string& key) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        Check(db, sqlite3_step(upsert), SQLITE_DONE);
        sqlite3_reset(upsert);
    };
    for (const auto& key : keys) write(key);
    const bool changing = state.range(0) != 0;
    std::size_t i = 0;
    for (auto _ : state) {
        if (changing) value[i % value.size()] = static_cast<char>('a' + i % 26);
        write(keys[i++ % kKeys]);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
// First argument 0: the same value again, 1: a new value every time. Second argument 1: exclusive locking
// mode as the store opens its file (like for like), 0: SQLite's default locking mode.
BENCHMARK(BM_BareSqliteUpsert)->ArgNames({"changing", "exclusive"})->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0});

void BM_PreferenceStoreCachedGet(benchmark::State& state) {
    Engine::PreferenceStore store(Dir().Fresh("get.db"));
    const auto keys = Keys();
    for (const auto& key : keys) store.Set(key, kValue);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Get(keys[i++ % kKeys]));
    }
}
BENCHMARK(BM_PreferenceStoreCachedGet);

void BM_PreferenceStoreSetMany(benchmark::State& state) {
    Engine::PreferenceStore store(Dir().Fresh("batch.db"));
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& key : Keys()) entries.emplace_back(key, kValue);
    entries.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        store.SetMany(entries);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PreferenceStoreSetMany)->Arg(8)->Arg(64);

}  // namespace

// Opening the store on a file made just now (a player's first start) and on one made before (every later
// start); each iteration opens, reads one key and closes.
void BM_PreferenceStoreOpen(benchmark::State& state) {
    const bool fresh = state.range(0) == 1;
    const std::string path = Dir().Fresh("open.db");
    if (!fresh) Engine::PreferenceStore(path).Set("key", kValue);
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            Dir().Fresh("open.db");
            state.ResumeTiming();
        }
        Engine::PreferenceStore store(path);
        benchmark::DoNotOptimize(store.Get("key"));
    }
    state.SetLabel(fresh ? "a fresh file" : "an existing file");
}
BENCHMARK(BM_PreferenceStoreOpen)->Arg(1)->Arg(0);

BENCHMARK_MAIN();
