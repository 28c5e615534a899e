// Cost of advancing many tweens and sequences per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"

namespace {

using namespace Engine;

// Measures TweenRunner::Update at 60 frames a second with 100 or 1000 endless animations, and
// separately the cost of making a tween and running it out. The endless loops keep the load
// constant, since no tween finishes while the clock runs.
void BM_ValueTweens(benchmark::State& state) {
    TweenRunner runner;
    // Sized once: the lambdas hold references to the elements, which a reallocation would leave
    // dangling.
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (float& v : values)
        Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetRunner(runner);
    for (auto _ : state) {
        runner.Update(1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ValueTweens)->Arg(100)->Arg(1000);

void BM_Sequences(benchmark::State& state) {
    TweenRunner runner;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    int calls = 0;
    for (float& v : values) {
        // One cycle lasts 0.5 + 0.5 + 0.2 = 1.2 seconds, or 72 updates, with the callback between
        // the second tween and the pause.
        Sequence::Create()
            .Append(Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.3f, 0.5f).SetEase(Ease::InOutSine))
            .Append(Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f).SetEase(Ease::InOutSine))
            .AppendCallback([&calls] { ++calls; })
            .AppendInterval(0.2f)
            .SetLoops(-1)
            .SetRunner(runner);
    }
    for (auto _ : state) {
        runner.Update(1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    // An item here is a whole sequence, not one of its two tweens.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sequences)->Arg(100)->Arg(1000);

void BM_CreateAndFinish(benchmark::State& state) {
    TweenRunner runner;
    float v = 0;
    for (auto _ : state) {
        // With duration 0 the single update that follows already reaches the end.
        Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.0f).SetRunner(runner);
        runner.Update(1.0f / 60);
    }
    TweenRunner::Default().DropAll();
}
BENCHMARK(BM_CreateAndFinish);

}  // namespace

BENCHMARK_MAIN();
