#pragma once
// Single-flight operations: many callers join one pending operation (an ad's load or show) until a
// native callback resolves it.
//
//   Engine::Task<bool> Load() {
//       return loader_.Process([this] { bridge_.Send("load"); }, [this](const bool& ok) { loaded_ = ok; });
//   }
//   void OnLoadCallback(bool ok) { loader_.Resolve(ok); }
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace Ovra {

template <class T>
class IAsyncHelper {
public:
    using Processor = std::function<void()>;
    using Finalizer = std::function<void(const T&)>;

    virtual ~IAsyncHelper() = default;
    virtual bool IsProcessing() const = 0;
    // Idle: starts an operation (keeps the finalizer, runs the processor) and answers its task.
    // Processing: drops both arguments and answers the pending operation's task.
    virtual Engine::Task<T> Process(Processor processor, Finalizer finalizer) = 0;
    // Ends the pending operation with the result; does nothing while idle.
    virtual void Resolve(T result) = 0;
};

// The helper is idle again, and its finalizer has run, before any caller resumes: a caller may start
// the next operation straight from its continuation. A processor that throws fails the pending
// operation (every joiner sees the fault) and leaves the helper idle; so does a finalizer that throws.
// Main thread only; no lock. Destroying the helper with an operation pending abandons that task.
template <class T>
class AsyncHelper : public IAsyncHelper<T> {
public:
    using typename IAsyncHelper<T>::Processor;
    using typename IAsyncHelper<T>::Finalizer;

    bool IsProcessing() const override { return source_.has_value(); }

    Engine::Task<T> Process(Processor processor, Finalizer finalizer) override {
        if (source_) return task_;
        source_.emplace();
        task_ = source_->GetTask();
        finalizer_ = std::move(finalizer);
        const std::uint64_t operation = ++operation_;
        // Answer this operation's task even when the processor resolves it before returning.
        Engine::Task<T> task = task_;
        try {
            if (processor) processor();
        } catch (...) {
            if (source_ && operation_ == operation) {
                Finish().SetException(std::current_exception());
            } else {
                // The operation was resolved before the processor failed: nobody is left to tell.
                LogLateFault(std::current_exception());
            }
        }
        return task;
    }

    void Resolve(T result) override {
        if (!source_) return;
        Finalizer finalizer = std::move(finalizer_);
        Engine::TaskCompletionSource<T> source = Finish();
        try {
            if (finalizer) finalizer(result);
        } catch (...) {
            source.SetException(std::current_exception());
            return;
        }
        source.SetResult(std::move(result));
    }

private:
    // Back to idle; answers the pending source, to be completed last.
    Engine::TaskCompletionSource<T> Finish() {
        Engine::TaskCompletionSource<T> source = std::move(*source_);
        source_.reset();
        finalizer_ = nullptr;
        task_ = {};
        return source;
    }

    static void LogLateFault(const std::exception_ptr& fault) {
        try {
            std::rethrow_exception(fault);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("AsyncHelper: the processor failed after its operation ended: ") + e.what());
        } catch (...) {
            Engine::Log::Error("AsyncHelper: the processor failed after its operation ended");
        }
    }

    std::optional<Engine::TaskCompletionSource<T>> source_;
    Engine::Task<T> task_;
    Finalizer finalizer_;
    std::uint64_t operation_ = 0;
};

}  // namespace Ovra
