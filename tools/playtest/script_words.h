#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "foundation/lib/prelude.h"

// What the playtest's commands share: how long they wait and press, and how they read numbers and the world's values
// from a script's line.
namespace Purrlane::PlaytestWords {

/// No limit on a command's words.
constexpr std::size_t Many = 1000;
constexpr double DefaultPatience = 30;
constexpr double DefaultDragSeconds = 0.4;
constexpr double TapSeconds = 0.07;

/// The word at the index as seconds, or the fallback when the line is shorter. Throws when it is no number from 0 up.
double SecondsIn(const std::vector<std::string>& words, std::size_t index, double fallback = 0);
/// The saved world as it stands in the game now.
Json WorldJson();
/// The member at the JSON pointer. Throws when there is none.
Json ValueAt(Json json, const std::string& pointer);
/// Whether `actual OP wanted` holds, for ==, !=, <, <=, > and >=.
bool Holds(const Json& actual, const std::string& comparison, const Json& wanted);
/// Throws unless the value meets the words' comparison: `POINTER OP VALUE`, or `POINTER holds TEXT` for a text.
void Check(const Json& actual, const std::vector<std::string>& words);
/// What `expect-text` and `until-text` look for, from their words from `first` on: the words as written, but for each
/// `key:NAME`, the text of that key in the player's language, with its places ({0}, {1}, ...) filled by the words after
/// it, a `*` filling one with anything; so that one check holds in every language. Throws for a key no table has.
std::string WantedText(const std::vector<std::string>& words, std::size_t first);
/// Whether the text holds what `WantedText` gave, where each `*` is any text.
bool TextHolds(std::string_view text, std::string_view wanted);
/// The time this thread has spent on a CPU.
double ThreadCpuMilliseconds();

}  // namespace Purrlane::PlaytestWords
