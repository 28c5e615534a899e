/*
 * Counts and logs a stored field that could not be read.
 */
#include "game/services/stored_field.h"

#include "framework/data_manager.h"

namespace Ruskel::Detail {

void WarnUnreadableField(std::string_view recordKey, std::string_view field, const Engine::Json& value) {
    Ovra::NoteUnreadableField();
    // `replace` substitutes invalid UTF-8 in the damaged value, where the default handler would
    // throw and abort the load; -1 keeps the dump on one line.
    Engine::Log::Warning("The stored \"" + std::string(recordKey) + "\" has an unreadable " + std::string(field) +
                         " (" + value.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) + "); what could be read is kept");
}

}  // namespace Ruskel::Detail
