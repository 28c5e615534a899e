#pragma once
#include <string>

namespace Ruskel::TimeUtils {

// A countdown text: "HH:MM:SS" when at least an hour is left, else "MM:SS". Whole days are dropped
// (a day and five seconds reads "00:05"); a negative count reads as "00:00".
std::string GetTimeString(int seconds);

}  // namespace Ruskel::TimeUtils
