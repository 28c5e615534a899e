/*
 * Copies a partly readable record's text aside and tallies dropped fields.
 */
#include "framework/data_manager.h"

namespace Ovra {

std::string IDataManager::KeepCopy(std::string_view key) {
    const std::optional<std::string> text = GetText(key);
    if (!text) return "";
    std::string copy = std::string(key) + ".corrupt";
    SetText(copy, *text);
    return copy;
}

void NoteUnreadableField() noexcept { ++Internal::UnreadableFieldCount(); }

namespace Internal {

int& UnreadableFieldCount() noexcept {
    // Get compares this before and after reading, so another thread's reads must not move it.
    thread_local int count = 0;
    return count;
}

}  // namespace Internal
}  // namespace Ovra
