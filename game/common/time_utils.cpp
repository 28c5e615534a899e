/*
 * Splits a count of seconds into clock fields and prints them as a short countdown text.
 */
#include "game/common/time_utils.h"

#include <cstdio>

namespace Ruskel::TimeUtils {

std::string GetTimeString(int seconds) {
    if (seconds < 0) seconds = 0;
    // 90061 seconds are 25 whole hours, and 25 % 24 leaves 1, so the text is "01:01:01".
    const int hours = seconds / 3600 % 24;
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;
    char text[16];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    }
    return text;
}

}  // namespace Ruskel::TimeUtils
