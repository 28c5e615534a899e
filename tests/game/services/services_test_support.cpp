/*
 * Writes one configuration text as a JSON file under the temporary root's `Configs` folder,
 * replacing any earlier text.
 */
#include "tests/game/services/services_test_support.h"

#include <fstream>

namespace Ruskel::Testing {

void ConfigRoot::Write(const std::string& name, const std::string& text) const {
    std::ofstream file(dir_.Path() / "Configs" / (name + ".json"), std::ios::binary | std::ios::trunc);
    file << text;
}

}  // namespace Ruskel::Testing
