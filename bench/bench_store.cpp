// One coin picked up in a level: IStoreManager::AddBalance("coin", 1) with its observer call and the
// write of the whole "store_manager" record to a real SQLite file (WAL, synchronous=NORMAL).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "framework/observer_handle.h"
#include "game/services/default_data_manager.h"
#include "game/services/default_store_manager.h"

namespace {

// `otherBalances` ids besides the coin make the record as long as a player's after a while.
void AddCoin(benchmark::State& state) {
    static const Bench::BenchDir dir("store");
    auto data = std::make_shared<Ruskel::DefaultDataManager>(dir.Fresh("store.db"));
    Ruskel::DefaultStoreManager store(data);
    if (!store.Initialize().Result()) {
        state.SkipWithError("the store did not start");
        return;
    }
    for (int i = 0; i < state.range(0); ++i) store.AddBalance("reward_" + std::to_string(i), 1);
    int seen = 0;
    Ovra::ObserverHandle handle;
    handle.Bind<Ruskel::StoreObserver>(store).AddObserver(
        Ruskel::StoreObserver{.OnItemBalanceChanged = [&seen](const std::string&, int balance, int) { seen = balance; }});

    for (auto _ : state) {
        store.AddBalance("coin", 1);
        benchmark::DoNotOptimize(seen);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AddCoin)->Arg(0)->Arg(8);

}  // namespace

BENCHMARK_MAIN();
