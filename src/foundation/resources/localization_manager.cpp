/*
 * Finds the text of a key in the current language, then in the fallback, and expands the
 * references inside it. `Resolve` and `ResolveReferences` call each other for nested texts and
 * share a list of open keys, which stops loops. The texts stay in `DataManager` and the language
 * comes from `DeviceManager`, so nothing is cached here. The font questions are answered from a
 * fixed table.
 */
#include "foundation/resources/localization_manager.h"

#include <algorithm>
#include <map>
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/data/data_manager.h"
#include "shell/app/device_manager.h"

namespace Purrlane {

namespace {

// The limit applies to one text at a time. A text that is pulled in by a reference has five of its
// own.
constexpr std::size_t MaxReferences = 5;

/// What stands in for the game's own font, whose letters are Latin.
const std::map<SystemLanguage, std::string> FontsForLanguage{
    {SystemLanguage::Japanese, "Noto Sans CJK JP:bold"},
    {SystemLanguage::Russian, "Noto Sans:bold"},
    {SystemLanguage::ChineseSimplified, "Noto Sans CJK SC:bold"},
    {SystemLanguage::ChineseTraditional, "Noto Sans CJK TC:bold"},
    {SystemLanguage::Korean, "Noto Sans CJK KR:bold"},
    {SystemLanguage::Vietnamese, "Noto Sans:bold"},
    {SystemLanguage::Turkish, "Noto Sans:bold"},
    {SystemLanguage::Greek, "Noto Sans:bold"},
    {SystemLanguage::Thai, "Noto Sans Thai:bold"},
};

// An empty key counts as absent, whatever the table holds, and is warned about.
bool HasKey(const DataManager::Texts& texts, const std::string& key) {
    if (key.empty()) Log::Warning("Null key passed to localisation manager!");
    return !key.empty() && texts.contains(key);
}

}  // namespace

SystemLanguage LocalizationManager::Language() const {
    return _deviceManager->GetCurrentLanguage();
}

std::string LocalizationManager::GetString(const std::string& key) const {
    std::vector<std::string> open;
    return Resolve(key, open);
}

// Turns the two characters backslash and n, as typed in a table, into a real line break.
std::string LocalizationManager::FixLineReturns(std::string_view text) {
    return Strings::Replace(text, "\\n", "\n");
}

std::string LocalizationManager::ProcessAnySubstrings(const std::string& text) const {
    std::vector<std::string> open;
    return ResolveReferences(text, open);
}

std::vector<std::string> LocalizationManager::ReferencesIn(std::string_view text) {
    std::vector<std::string> keys;
    while (keys.size() < MaxReferences) {
        const std::size_t close = text.find('>');
        if (close == std::string_view::npos) break;
        // Searches back from the closing bracket for the nearest opening one, so "1 < 2 <HP>"
        // gives "HP". A closing bracket without a partner is skipped and doesn't count towards the
        // limit.
        const std::size_t start = text.rfind('<', close);
        if (start != std::string_view::npos) keys.emplace_back(text.substr(start + 1, close - start - 1));
        text.remove_prefix(close + 1);
    }
    return keys;
}

std::string LocalizationManager::Resolve(const std::string& key, std::vector<std::string>& open) const {
    const DataManager::Texts* texts = &_dataManager->LocalisedStrings;
    if (!texts->contains(key)) {
        Log::Warning("Key: {0} not found for System Language {1}. Falling back to language: {2}", key, Language(),
                     FallbackLanguage);
        texts = &_dataManager->LocalisedStringsFallback;
        // A key missing from both tables gives a visible message instead of an empty text.
        if (!texts->contains(key)) return Format("Key not found: {0}", key);
    }
    // The key stays open while its text is expanded. If A is "x <B>" and B is "y <A>", then A
    // resolves to "x y <A>": the inner reference finds A open and is left as written. Removing the
    // key afterwards lets a sibling text refer to it again.
    open.push_back(key);
    std::string text = ResolveReferences(FixLineReturns(texts->at(key)), open);
    open.pop_back();
    return text;
}

std::string LocalizationManager::ResolveReferences(std::string text, std::vector<std::string>& open) const {
    // The keys are copied out before any replacement, so `text` can be reassigned inside the loop.
    // References within a replacement were already handled by the nested `Resolve`.
    for (const std::string& key : ReferencesIn(text)) {
        if (std::ranges::find(open, key) == open.end())
            text = Strings::Replace(text, Format("<{0}>", key), Resolve(key, open));
    }
    return text;
}

bool LocalizationManager::DoesKeyExisit(const std::string& key) const {
    return HasKey(_dataManager->LocalisedStrings, key);
}

bool LocalizationManager::DoesKeyExistInFallback(const std::string& key) const {
    return HasKey(_dataManager->LocalisedStringsFallback, key);
}

bool LocalizationManager::HasSpecialFontForLanguage(SystemLanguage language, const std::string& fontName) const {
    // A label with some other font keeps it. The substitutes don't begin with "Quicksand" either,
    // so applying the rule twice changes nothing more.
    return FontsForLanguage.contains(language) && (fontName.empty() || fontName.starts_with("Quicksand"));
}

std::string LocalizationManager::GetSpecialFontForLanguage(SystemLanguage language, const std::string& fontName) const {
    return HasSpecialFontForLanguage(language, fontName) ? FontsForLanguage.at(language) : fontName;
}

bool LocalizationManager::GetShouldDisableBestFit() const {
    using enum SystemLanguage;
    const SystemLanguage language = Language();
    return language == Japanese || language == Chinese || language == ChineseSimplified ||
           language == ChineseTraditional;
}

}  // namespace Purrlane
