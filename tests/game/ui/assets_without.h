#pragma once
// The game's packaged resources less one file, made the resource root while it lives: every top-level
// folder of the real root is linked, except the one holding the missing file, which is copied without
// it. For tests of what a package with a missing table does.
#include <filesystem>
#include <string>

#include "engine/core/resources.h"
#include "tests/support/temp_dir.h"

namespace Ruskel::Testing {

class AssetsWithout {
public:
    // `file` relative to the root, with its extension ("Configs/chest_manager.json").
    explicit AssetsWithout(const std::filesystem::path& file) {
        namespace fs = std::filesystem;
        const fs::path real = Engine::Resources::Root();
        const fs::path top = *file.begin();
        for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
            const fs::path target = dir_.Path() / entry.path().filename();
            if (entry.path().filename() == top) fs::copy(entry.path(), target, fs::copy_options::recursive);
            else fs::create_symlink(entry.path(), target);
        }
        fs::remove(dir_.Path() / file);
        Engine::Resources::SetRoot(dir_.Path());
    }
    ~AssetsWithout() { Engine::Resources::SetRoot({}); }
    AssetsWithout(const AssetsWithout&) = delete;
    AssetsWithout& operator=(const AssetsWithout&) = delete;

private:
    Engine::Testing::TempDir dir_;
};

}  // namespace Ruskel::Testing
