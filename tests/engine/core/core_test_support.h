#pragma once
// Shared helpers for the engine core tests: a runtime on a virtual clock and a component that records
// its lifecycle calls.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/tasks/clock.h"

namespace Engine::Testing {

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : runtime(std::make_unique<Runtime>(RuntimeOptions{true, &clock, 0.1f, 60})) {}
    // Declared before the runtime: its teardown still writes lifecycle calls here.
    std::vector<std::string> journal;
    VirtualClock clock;
    std::unique_ptr<Runtime> runtime;
};

// Appends "<tag>.<Hook>" to a shared journal for each lifecycle call.
class Probe : public Component {
public:
    Probe(std::vector<std::string>& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}
    const std::string& Tag() const { return tag_; }
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) { journal_->push_back(tag_ + "." + hook); }

private:
    std::vector<std::string>* journal_;
    std::string tag_;
};

}  // namespace Engine::Testing
