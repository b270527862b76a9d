#pragma once

#include <string>
#include <vector>
#include "engine/core/container.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class LocalizationManager;

/// What the two localised labels share: a key, shown by the `Text` or `TextMesh` on the same node.
class LocalizedLabel : public Component {
public:
    void Fields(Archive& archive) override;

    /// Applies the language's font and fitting rules.
    void UpdateLanguageSettings();
    void LocalizeLabel();

    std::string Key;
    /// Keeps best fit in the languages that otherwise go without.
    bool ForceSingleLineForJPCH = false;

protected:
    void Show(std::string text);

    Inject<LocalizationManager> _localizationManager;

private:
    bool languageSettingsProcessed = false;
};

/// A label that shows its key's text from its first frame.
class InstantLocalizedText : public LocalizedLabel {
protected:
    void Start() override { LocalizeLabel(); }
};

/// A label whose owner chooses its key or fills in its text.
class LocalizedText : public LocalizedLabel {
public:
    void Fields(Archive& archive) override;

    void UpdateLabel() { LocalizeLabel(); }
    void SetKeyAndUpdate(std::string key);
    void SetLabelText(std::string finalText) { Show(std::move(finalText)); }
    /// A key, then the arguments for its text. An argument that is itself a key is localised.
    void FormatLabel(const std::vector<std::string>& keyAndArguments);
    bool DoesKeyExisit(const std::string& key) const;
    bool DoesKeyExistInFallback(const std::string& key) const;

    bool InstantLocalize = false;
    /// Code sets the text, so the first frame leaves it alone.
    bool IsDynamic = false;

protected:
    void Start() override;
};

}  // namespace Purrlane
