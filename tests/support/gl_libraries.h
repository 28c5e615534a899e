#pragma once
// Window tests under Xvfb: SDL loads the GL stack (libGL, Mesa's GLX and its software driver) for a
// window and unloads it when the window closes. Mesa's driver keeps blocks only its own globals point
// to, which LeakSanitizer then reports as leaks it cannot attribute, and its exit-time scan can trip
// over the unloaded libraries' threads. Sanitizer builds keep the GL stack loaded for the whole run.
#include <dlfcn.h>

namespace Engine::Testing {

inline void KeepGlLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    for (const char* lib : {"libGL.so.1", "libGLX_mesa.so.0", "libGLX.so.0", "libGLdispatch.so.0"})
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    for (const char* path : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib64/dri/swrast_dri.so",
                             "/usr/lib/dri/swrast_dri.so"})
        if (dlopen(path, RTLD_NOW | RTLD_NODELETE) != nullptr) break;
#endif
}

}  // namespace Engine::Testing
