/*
 * Stores the two ends from which each bridge tag is joined on request.
 */
#include "framework/native/message_helper.h"

#include <utility>

namespace Ovra::Internal {

MessageHelper::MessageHelper(std::string prefix, std::string adId) : prefix_(std::move(prefix)), adId_(std::move(adId)) {}

}  // namespace Ovra::Internal
