/*
 * Turns the calling thread's stack into text. CurrentStackTrace collects up to 64 frames and
 * passes their symbol lines through demangleLine, which gives a line back unchanged when it finds
 * no C++ name to decode.
 */
#include "engine/log/stack_trace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace Engine {
namespace {

// "binary(mangled+0x1f) [0x...]" -> "binary(demangled+0x1f) [0x...]"
std::string demangleLine(const char* line) {
    std::string text(line);
    auto open = text.find('(');
    auto plus = text.find('+', open == std::string::npos ? 0 : open);
    // "app(_Z3foov+0x1f)" has open 3 and plus 11, so the seven characters between are decoded;
    // "app(+0x1f)" holds no name and stays as is.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return text;
    std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || !demangled) return text;
    return text.substr(0, open + 1) + demangled.get() + text.substr(plus);
}

}  // namespace

std::string CurrentStackTrace(int skip) {
    void* frames[64];
    int count = backtrace(frames, 64);
    // backtrace_symbols allocates one block for the whole array, so the strings are not freed one
    // by one.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string out;
    for (int i = 1 + skip; i < count; ++i) {
        out += "  at ";
        out += symbols ? demangleLine(symbols.get()[i]) : std::string("?");
        out += '\n';
    }
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace Engine
