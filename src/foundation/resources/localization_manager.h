#pragma once

#include <string>
#include <vector>
#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "shell/app/system_language.h"

namespace Purrlane {

class DataManager;
class DeviceManager;

/// Gives the text of a key in the player's language, or else in English. A text may refer to others as `<KEY>`.
class LocalizationManager : public Object {
public:
    static constexpr SystemLanguage FallbackLanguage = SystemLanguage::English;

    SystemLanguage Language() const;
    std::string GetString(const std::string& key) const;
    static std::string FixLineReturns(std::string_view text);
    /// Resolves the first five references. One that is malformed or leads back to itself stays as written.
    std::string ProcessAnySubstrings(const std::string& text) const;
    /// The keys of the references that `ProcessAnySubstrings` resolves, repeats included.
    static std::vector<std::string> ReferencesIn(std::string_view text);

    bool DoesKeyExisit(const std::string& key) const;
    bool DoesKeyExistInFallback(const std::string& key) const;

    /// Whether the language needs letters that the font lacks. An empty name is the game's own font.
    bool HasSpecialFontForLanguage(SystemLanguage language, const std::string& fontName) const;
    std::string GetSpecialFontForLanguage(SystemLanguage language, const std::string& fontName) const;
    bool GetShouldDisableBestFit() const;

    Event<> OnLocalizedStringsLoaded;

private:
    /// `open` holds the keys whose texts are being resolved further out.
    std::string Resolve(const std::string& key, std::vector<std::string>& open) const;
    std::string ResolveReferences(std::string text, std::vector<std::string>& open) const;

    Inject<DeviceManager> _deviceManager;
    Inject<DataManager> _dataManager;
};

}  // namespace Purrlane
