/*
 * Shows a key's localised text on the label of the same node, in a font that suits the language.
 * Starting, changing the key and formatting with arguments all lead to `Show`, which applies the
 * language settings before it sets the text. The strings and the font choice come from
 * `LocalizationManager`.
 */
#include "foundation/resources/localized_text.h"

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "foundation/resources/localization_manager.h"
#include "simulation/widgets/shadowed_text_mesh.h"

namespace Purrlane {

REGISTER_COMPONENT(LocalizedText);
REGISTER_COMPONENT(InstantLocalizedText);

void LocalizedLabel::Fields(Archive& archive) {
    archive("Key", Key);
    archive("ForceSingleLineForJPCH", ForceSingleLineForJPCH);
}

void LocalizedLabel::UpdateLanguageSettings() {
    const Ref<Text> label = GetNode().GetComponent<Text>();
    if (!label || !_localizationManager || languageSettingsProcessed) return;

    // Labels other than a `TextMesh` are set up once, and the flag makes later calls return early.
    // A `TextMesh` leaves the flag unset, so its font and shadow are applied again on each call.
    if (!label.As<TextMesh>()) {
        if (!ForceSingleLineForJPCH && label->Wraps() && _localizationManager->GetShouldDisableBestFit()) {
            label->SetMinFontSize(0);
        }
        languageSettingsProcessed = true;
    }
    label->SetFontFamily(
        _localizationManager->GetSpecialFontForLanguage(_localizationManager->Language(), label->FontFamily()));
    // A world label's shadow speaks the same language.
    if (const Ref<ShadowedTextMesh> shadowed = GetNode().GetComponent<ShadowedTextMesh>()) {
        shadowed->SetShadowFont(label->FontFamily());
    }
}

void LocalizedLabel::LocalizeLabel() {
    Show(_localizationManager->GetString(Key));
}

void LocalizedLabel::Show(std::string text) {
    UpdateLanguageSettings();
    if (const Ref<Text> label = GetNode().GetComponent<Text>()) label->SetText(std::move(text));
}

void LocalizedText::Fields(Archive& archive) {
    LocalizedLabel::Fields(archive);
    archive("InstantLocalize", InstantLocalize);
    archive("IsDynamic", IsDynamic);
}

void LocalizedText::Start() {
    UpdateLanguageSettings();
    // `IsDynamic` overrules `InstantLocalize`, so a text set by code before the first frame isn't
    // overwritten.
    if (InstantLocalize && !IsDynamic) LocalizeLabel();
}

void LocalizedText::SetKeyAndUpdate(std::string key) {
    Key = std::move(key);
    LocalizeLabel();
}

void LocalizedText::FormatLabel(const std::vector<std::string>& keyAndArguments) {
    // At least the key is required: `at` throws on an empty list, before `subspan(1)` could go out
    // of range. The key is kept, so a later `UpdateLabel` shows its text without the arguments.
    Key = keyAndArguments.at(0);
    std::vector<FormatArgument> arguments;
    for (const std::string& argument : std::span(keyAndArguments).subspan(1)) {
        // Testing for empty first avoids the warning that the lookups log for an empty key. An
        // argument such as "3" that is no key in either table passes through unchanged.
        const bool isKey = !argument.empty() && (DoesKeyExisit(argument) || DoesKeyExistInFallback(argument));
        arguments.emplace_back(isKey ? _localizationManager->GetString(argument) : argument);
    }
    SetLabelText(FormatList(_localizationManager->GetString(Key), arguments));
}

bool LocalizedText::DoesKeyExisit(const std::string& key) const {
    return _localizationManager->DoesKeyExisit(key);
}

bool LocalizedText::DoesKeyExistInFallback(const std::string& key) const {
    return _localizationManager->DoesKeyExistInFallback(key);
}

}  // namespace Purrlane
