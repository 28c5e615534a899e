#pragma once
// SQLite's file layer for a child process that is to be killed at an exact write of its preference
// store: it wraps the default layer, counts the transactions committed to write-ahead logs and, once
// armed, kills the process (SIGKILL: nothing flushed, no destructors) at the first log write after a
// given number of further commits. Install it before the store opens its file.
//
//   DyingSqliteFiles::Install();
//   ... open the store, set things up ...
//   DyingSqliteFiles::Arm(1);  // the first commit from now lands; the process dies at the next one
//   ... the operation ...
#include <sqlite3.h>

#include <csignal>
#include <cstdint>
#include <cstring>

#include <unistd.h>

namespace Engine::Testing {

class DyingSqliteFiles {
public:
    static void Install() {
        State& state = Get();
        if (state.installed) return;
        state.real = sqlite3_vfs_find(nullptr);
        state.vfs = *state.real;
        state.vfs.zName = "dying";
        state.vfs.pNext = nullptr;
        state.vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
        state.vfs.xOpen = &Open;
        sqlite3_vfs_register(&state.vfs, 1);
        state.installed = true;
    }
    // Lets `commits` more commits land and kills the process at the first log write after them.
    static void Arm(int commits) {
        State& state = Get();
        state.armed = true;
        state.killAt = state.commits + commits;
    }
    // Commits seen so far.
    static int Commits() { return Get().commits; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    struct State {
        bool installed = false;
        sqlite3_vfs* real = nullptr;
        sqlite3_vfs vfs{};
        sqlite3_io_methods methods{};
        bool armed = false;
        int killAt = 0;
        int commits = 0;
        bool commitFrame = false;  // the last write was the header of a commit frame
    };
    static State& Get() {
        static State state;
        return state;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    // Write-ahead log frames are written as a 24-byte header and then the page; the header of the frame
    // that ends a transaction holds the database size (non-zero) in its bytes 4..7.
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        State& state = Get();
        if (state.armed && state.commits >= state.killAt) ::kill(::getpid(), SIGKILL);
        const int rc = Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
        if (state.commitFrame) {
            ++state.commits;
            state.commitFrame = false;
        }
        if (amount == 24 && offset >= 32) {
            std::uint32_t size = 0;
            std::memcpy(&size, static_cast<const char*>(data) + 4, sizeof size);
            state.commitFrame = size != 0;
        }
        return rc;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        State& state = Get();
        if ((flags & SQLITE_OPEN_WAL) == 0) return state.real->xOpen(state.real, name, file, flags, outFlags);
        auto* wrapped = reinterpret_cast<File*>(file);
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        wrapped->base.pMethods = nullptr;
        const int rc = state.real->xOpen(state.real, name, wrapped->real, flags, outFlags);
        if (wrapped->real->pMethods == nullptr) return rc;
        state.methods = *wrapped->real->pMethods;
        state.methods.xWrite = &Write;
        state.methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        state.methods.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), d, n, o); };
        state.methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); };
        state.methods.xSync = [](sqlite3_file* f, int s) { return Real(f)->pMethods->xSync(Real(f), s); };
        state.methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); };
        state.methods.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        state.methods.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
        state.methods.xCheckReservedLock = [](sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); };
        state.methods.xFileControl = [](sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); };
        state.methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        state.methods.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
        // A log file has no shared memory nor memory map of its own.
        state.methods.iVersion = 1;
        wrapped->base.pMethods = &state.methods;
        return rc;
    }
};

}  // namespace Engine::Testing
