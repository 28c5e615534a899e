#pragma once
// The crash-log service when there is none: lines are dropped.
#include <string>

#include "engine/tasks/completed_task.h"
#include "framework/null_service.h"
#include "framework/sdk/log_manager.h"

namespace Ovra {

class NullLogManager : public ILogManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    void Log(const std::string& /*message*/, const std::string& /*memberName*/, const std::string& /*sourceFilePath*/,
             int /*sourceLineNumber*/) override {}
};

template <>
struct NullServiceOf<ILogManager> {
    using type = NullLogManager;
};

}  // namespace Ovra
