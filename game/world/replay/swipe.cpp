/*
 * Converts swipes between their written form and Swipe values. ParseSwipe and ParseSwipes share
 * ReadSwipe, which moves a common index forward, so they differ only in what they allow around a
 * swipe. Malformed input leaves through Fail as a SwipeError; the Format functions go the other
 * way.
 */
#include "game/world/replay/swipe.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Ruskel::Replay {

namespace {

std::optional<MoveDirection> DirectionOf(char letter) {
    // Lower case is accepted too. The cast matters because toupper is undefined for negative char
    // values.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'L': return MoveDirection::Left;
        case 'R': return MoveDirection::Right;
        case 'U': return MoveDirection::Up;
        case 'D': return MoveDirection::Down;
        default: return std::nullopt;
    }
}

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }

// Takes a position counted from 0 and reports it counted from 1.
[[noreturn]] void Fail(std::size_t position, std::string_view text, const std::string& reason) {
    throw SwipeError("swipe " + std::to_string(position + 1) + " of \"" + std::string(text) + "\": " + reason);
}

// Reads one swipe from text[i]; advances i past it.
Swipe ReadSwipe(std::string_view text, std::size_t& i, std::size_t index) {
    // Needs i to be inside the text; both callers make sure of that first.
    const std::optional<MoveDirection> direction = DirectionOf(text[i]);
    if (!direction) {
        std::string reason = "\"?\" is not L, R, U or D";
        // Puts the offending character in place of the question mark.
        reason[1] = text[i];
        Fail(index, text, reason);
    }
    Swipe swipe{*direction, std::nullopt};
    ++i;
    if (i < text.size() && text[i] == '@') {
        ++i;
        std::size_t end = i;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
        double seconds = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + end, seconds);
        // The scan takes any run of digits and dots, so the checks decide: "@" alone has no
        // digits, and in "@1.2.3" the number ends before the second dot, short of end. A minus
        // sign stops the scan at once, so a time is never negative.
        if (end == i || ec != std::errc() || ptr != text.data() + end || !std::isfinite(seconds))
            Fail(index, text, "\"@\" must be followed by a time in seconds, such as \"@1.5\"");
        swipe.atSeconds = seconds;
        i = end;
    }
    return swipe;
}

}  // namespace

Swipe ParseSwipe(std::string_view token) {
    std::size_t i = 0;
    if (token.empty()) Fail(0, token, "empty");
    Swipe swipe = ReadSwipe(token, i, 0);
    // One swipe only: "RU" fails with "U" left over.
    if (i != token.size()) Fail(0, token, "unexpected \"" + std::string(token.substr(i)) + "\" after the swipe");
    return swipe;
}

std::vector<Swipe> ParseSwipes(std::string_view text) {
    std::vector<Swipe> swipes;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        swipes.push_back(ReadSwipe(text, i, swipes.size()));
    }
    return swipes;
}

char DirectionLetter(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return 'L';
        case MoveDirection::Right: return 'R';
        case MoveDirection::Up: return 'U';
        case MoveDirection::Down: return 'D';
    }
    return '?';
}

std::string FormatSwipe(const Swipe& swipe) {
    std::string text(1, DirectionLetter(swipe.direction));
    if (swipe.atSeconds) {
        char buffer[32];
        // The shortest plain decimal that reads back as the same double (the reader takes no exponent).
        const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, *swipe.atSeconds, std::chars_format::fixed);
        text += '@';
        text.append(buffer, ec == std::errc() ? ptr : buffer);
    }
    return text;
}

std::string FormatSwipes(std::span<const Swipe> swipes) {
    std::string text;
    for (const Swipe& swipe : swipes) {
        if (!text.empty()) text += ' ';
        text += FormatSwipe(swipe);
    }
    return text;
}

}  // namespace Ruskel::Replay
