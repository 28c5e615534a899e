#pragma once
#include <string>

namespace Engine {
// The calling thread's stack as text, one frame a line (demangled where possible),
// leaving out the innermost `skip` frames besides this function itself.
std::string CurrentStackTrace(int skip = 0);
}  // namespace Engine
