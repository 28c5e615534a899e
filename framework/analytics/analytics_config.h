#pragma once
// The analytics mapping: how library events ("ovra_...") become the events the analytics SDK sees.
// The configuration is one JSON object:
//
//   {
//     "mappers": { "<mapper>": { "<key>": "<text>", ... }, ... },            (optional)
//     "events": [                                                           (optional)
//       { "from": { "name": "ad", "parameters": { "result": "completed" } },  name and parameters optional
//         "to":   { "name": "<format>", "parameters": { "<key>": "<format>", ... } } }
//     ]
//   }
//
// A "from" name is written without the "ovra_" prefix; without a name the rule matches every library
// event, and each "from" parameter must be present in the event as exactly that text. Every matching
// rule, in array order, yields one event whose name and (text) parameters are formats evaluated for
// the event. A format is a text with tokens in braces:
//   {event.name}                        the event's name
//   {event.parameters.<key>}            the event's parameter <key> (the 11 characters after "event." are
//                                       skipped unread, so "parameters." is expected there)
//   {mappers.<mapper>[event....]}       the text under the value of the event expression in the mapper
//   {anything else}                     the inner text itself
// Values are written as texts (AnalyticsValueToText).
//
// Errors while reading (the constructor of the analytics service fails): std::invalid_argument when the
// text is not JSON, when a member has the wrong kind, or when a mapper key is not an event
// expression; std::out_of_range when "from", "to" or a "to" name is missing, or an event path is
// neither "name" nor 11 characters long. Errors while mapping one event: std::out_of_range for a
// parameter, mapper or mapper key that is not there; std::invalid_argument when a mapper key's value is
// not a text or is none.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/analytics/analytics_event.h"

namespace Ovra {

class AnalyticsConfig {
public:
    static AnalyticsConfig Parse(std::string_view text);

    // The events the library event becomes (empty when no rule matches). Any error leaves no partial
    // list: it is thrown before anything is answered.
    std::vector<AnalyticsEventImpl> Map(const IAnalyticsEvent& event) const;
    std::size_t RuleCount() const;

    struct Rules;

private:
    explicit AnalyticsConfig(std::shared_ptr<const Rules> rules);
    std::shared_ptr<const Rules> rules_;
};

}  // namespace Ovra
