// The commands that read the device's schedule of notifications, as the desktop keeps it.
#include <iostream>

#include "device/desktop/desktop_notifications.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "playtest.h"

namespace Purrlane {
namespace {

/// Half a frame either way.
constexpr double SecondsLeeway = 0.5;

// Needs the concrete class, as the list is read through DesktopNotifications and not through the
// interface. The cast gives null when another implementation is registered, which becomes a
// failure of the command. The list comes back by value, so callers walk their own copy.
std::vector<DesktopNotifications::Scheduled> Pending() {
    const auto service = Scenes::ProjectContainer().Resolve<ILocalNotifications>();
    const auto* desktop = dynamic_cast<const DesktopNotifications*>(&*service);
    if (!desktop) throw std::runtime_error("the notifications are not the desktop's");
    return desktop->Pending();
}

// Counted from the moment of scheduling and not from now, so a script may wait or go away before
// it checks. Something scheduled at 12:00:00 for 12:01:00 gives 60 whenever it is asked.
double DelayOf(const DesktopNotifications::Scheduled& scheduled) {
    return (scheduled.Notification.FireTime - scheduled.ScheduledAt).TotalSeconds();
}

/// True when the text could be the format filled in: its items `{n}` stand for any text.
bool Fills(std::string_view text, std::string_view format) {
    // The literal parts between the items, in order: "{0} misses you, {1}!" gives "", " misses
    // you, " and "!". An opening brace without a closing one stays literal in the last piece.
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t open = format.find('{', start);
        const std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
        if (close == std::string_view::npos) {
            pieces.push_back(format.substr(start));
            break;
        }
        pieces.push_back(format.substr(start, open - start));
        start = close + 1;
    }
    if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back())) return false;
    // Without items the text must be equal: beginning and end alone would let "ab, ab" pass for
    // "ab".
    if (pieces.size() == 1) return text == pieces.front();
    std::size_t at = pieces.front().size();
    // Taking the earliest place for each middle piece leaves the most room for those after it, so
    // no other choice needs trying.
    for (std::size_t piece = 1; piece + 1 < pieces.size(); ++piece) {
        at = text.find(pieces[piece], at);
        if (at == std::string_view::npos) return false;
        at += pieces[piece].size();
    }
    // The last piece may not overlap what is already matched. For "ab{0}ba" the text "aba" has the
    // right beginning and end, but 2 + 2 is more than 3, so it fails.
    return at + pieces.back().size() <= text.size();
}

bool IsKeyPrefix(const std::string& wanted) {
    // One space or lower-case letter makes it plain text: "CAT_" is a prefix, "Cat_" is not.
    return wanted.ends_with('_') && std::ranges::none_of(wanted, [](char c) { return c == ' ' || std::islower(c); });
}

/// A key prefix ending in "_" matches the English texts of every key that begins with it; anything else is a part of
/// the text.
bool Matches(const std::string& text, const std::string& wanted) {
    if (wanted.empty()) return true;
    if (!IsKeyPrefix(wanted)) return Strings::Contains(text, wanted);
    for (const auto& [key, format] : Scenes::ProjectContainer().Resolve<DataManager>()->LocalisedStringsFallback) {
        // A format that is nothing but an item has two empty pieces and fits every text, so a
        // prefix that covers such a key matches everything.
        if (key.starts_with(wanted) && Fills(text, format)) return true;
    }
    return false;
}

std::string WantedIn(const std::vector<std::string>& words, std::size_t first) {
    std::string wanted = Strings::Join({words.begin() + static_cast<std::ptrdiff_t>(first), words.end()}, " ");
    // The size check keeps a single quote mark, which is both beginning and end, from being cut to
    // an empty text that would match everything.
    if (wanted.size() >= 2 && wanted.starts_with('"') && wanted.ends_with('"'))
        wanted = wanted.substr(1, wanted.size() - 2);
    return wanted;
}

}  // namespace

void Playtest::ListNotifications(const Words&) {
    const auto pending = Pending();
    std::cout << pending.size() << " notifications scheduled\n";
    for (const auto& each : pending) {
        std::cout << "  after " << Format("{0:0.#}", DelayOf(each)) << " s on " << each.Channel << ": \""
                  << each.Notification.Title << "\" " << each.Notification.Text << "\n";
    }
}

void Playtest::ExpectNotifications(const Words& words) {
    // With no third word this is empty, and Matches then counts every pending notification.
    const std::string wanted = WantedIn(words, 2);
    const auto pending = Pending();
    const auto count =
        std::ranges::count_if(pending, [&](const auto& each) { return Matches(each.Notification.Text, wanted); });
    const auto number = Strings::ParseInt(words[1]);
    if (!number) throw std::runtime_error("\"" + words[1] + "\" is not a number");
    // One three-way result serves all six operators: with 3 found, ">= 2" gives greater, which
    // holds. An unknown operator throws instead of giving a value.
    const auto order = count <=> *number;
    const bool holds = words[0] == "=="   ? order == 0
                       : words[0] == "!=" ? order != 0
                       : words[0] == "<"  ? order < 0
                       : words[0] == "<=" ? order <= 0
                       : words[0] == ">"  ? order > 0
                       : words[0] == ">=" ? order >= 0
                                          : throw std::runtime_error("there is no comparison " + words[0]);
    if (!holds) throw std::runtime_error(Format("{0} are scheduled", count));
}

// One scheduled that many seconds after it was scheduled, whatever time has passed since.
void Playtest::ExpectNotification(const Words& words) {
    const auto seconds = Strings::ParseDouble(words[0]);
    if (!seconds) throw std::runtime_error("\"" + words[0] + "\" is not a number");
    const std::string wanted = WantedIn(words, 1);
    const auto pending = Pending();
    const bool found = std::ranges::any_of(pending, [&](const auto& each) {
        return std::abs(DelayOf(each) - *seconds) <= SecondsLeeway && Matches(each.Notification.Text, wanted);
    });
    if (found) return;
    // A second pass by text alone, to tell a wrong time from a wrong text in the failure. Each
    // entry brings its own leading space.
    std::string near;
    for (const auto& each : pending) {
        if (Matches(each.Notification.Text, wanted)) near += Format(" {0} s", DelayOf(each));
    }
    throw std::runtime_error(near.empty() ? "none is scheduled like that" : "those like it are after" + near);
}

}  // namespace Purrlane
