/*
 * Turns the words of a script line into seconds, text patterns and JSON values, and tests them
 * against the running game. World checks go from WorldJson through ValueAt to Check, which leaves
 * all but `holds` to Holds. Text checks have two steps: WantedText builds a pattern and TextHolds
 * matches it. Bad words and failed checks end in a std::runtime_error, while TextHolds and Holds
 * return their verdict.
 */
#include "script_words.h"

#include <ctime>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "foundation/resources/localization_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"

namespace Purrlane::PlaytestWords {

double SecondsIn(const std::vector<std::string>& words, std::size_t index, double fallback) {
    const auto seconds = index < words.size() ? Strings::ParseDouble(words[index]) : fallback;
    // Written as !(x >= 0) rather than x < 0 so that NaN is refused too.
    if (!seconds || !(*seconds >= 0)) throw std::runtime_error("\"" + words[index] + "\" is not a number from 0 up");
    return *seconds;
}

std::string WantedText(const std::vector<std::string>& words, std::size_t first) {
    constexpr std::string_view KeyMark = "key:";
    std::vector<std::string> wanted;
    for (std::size_t word = first; word < words.size(); ++word) {
        if (!words[word].starts_with(KeyMark)) {
            wanted.push_back(words[word]);
            continue;
        }
        const std::string key = words[word].substr(KeyMark.size());
        const auto texts = Scenes::ProjectContainer().Resolve<LocalizationManager>();
        if (!texts->DoesKeyExisit(key) && !texts->DoesKeyExistInFallback(key))
            throw std::runtime_error("no text table has the key " + key);
        const std::string text = texts->GetString(key);
        // Places are counted from {0} up to the first gap, so a text with {0} and {2} counts as
        // one place.
        std::size_t places = 0;
        while (Strings::Contains(text, "{" + std::to_string(places) + "}")) ++places;
        // With the key at word 2 and two places, words 3 and 4 must exist, so the line needs at
        // least five words.
        if (word + places >= words.size()) throw std::runtime_error(Format("{0} has {1} places to fill", key, places));
        std::vector<FormatArgument> fills;
        fills.reserve(places);
        // Advancing `word` here keeps the outer loop from reading the fills again as wanted words.
        for (std::size_t place = 0; place < places; ++place) fills.emplace_back(words[++word]);
        wanted.push_back(FormatList(text, fills));
    }
    return Strings::Join(wanted, " ");
}

bool TextHolds(std::string_view text, std::string_view wanted) {
    std::size_t at = 0;
    // Pieces must come in order without overlapping, but may start anywhere: "a*c" is held by
    // "xabcx", while "ab*b" is not held by "ab".
    for (const std::string& piece : Strings::Split(wanted, '*')) {
        at = text.find(piece, at);
        if (at == std::string_view::npos) return false;
        at += piece.size();
    }
    return true;
}

Json WorldJson() {
    return ToJson(*Scenes::ProjectContainer().Resolve<WorldManager>()->WorldInstance);
}

Json ValueAt(Json json, const std::string& pointer) {
    for (const std::string& step : Strings::Split(pointer, '/')) {
        // Skipping empty steps makes the leading slash optional, and an empty pointer gives the
        // whole value.
        if (step.empty()) continue;
        const Json* next = json.Find(step);
        const int index = Strings::ParseInt(step).value_or(-1);
        if (json.IsArray() && index >= 0 && index < std::ssize(json.AsArray())) next = &json.AsArray()[index];
        if (!next) throw std::runtime_error("the world has no " + step + " there");
        // `next` points into `json`, so the child is copied out before the assignment replaces its
        // parent.
        json = Json(*next);
    }
    return json;
}

bool Holds(const Json& actual, const std::string& comparison, const Json& wanted) {
    if (comparison == "==" || comparison == "!=") return (actual == wanted) == (comparison == "==");
    // Two integers are compared as integers because doubles blur neighbours above 2^53; a mixed
    // pair is compared as doubles.
    const std::partial_ordering order = actual.IsInteger() && wanted.IsInteger()
                                            ? actual.AsInt64() <=> wanted.AsInt64()
                                            : actual.AsDouble() <=> wanted.AsDouble();
    if (comparison == "<") return order < 0;
    if (comparison == "<=") return order <= 0;
    if (comparison == ">") return order > 0;
    if (comparison == ">=") return order >= 0;
    throw std::runtime_error("there is no comparison " + comparison);
}

void Check(const Json& actual, const std::vector<std::string>& words) {
    // Needs at least two words, the pointer and the comparison; the others are rejoined so that a
    // value may contain spaces.
    const std::string rest = Strings::Join({words.begin() + 2, words.end()}, " ");
    if (words[1] == "holds") {
        if (!actual.IsString() || !Strings::Contains(actual.AsString(), rest)) {
            throw std::runtime_error("it is " + actual.ToString());
        }
        return;
    }
    if (!Holds(actual, words[1], Json::Parse(rest))) throw std::runtime_error("it is " + actual.ToString());
}

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace Purrlane::PlaytestWords
