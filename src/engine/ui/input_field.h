#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Engine {

/// One line of text that is typed or pasted while the field is selected.
class InputField : public Selectable, public IDeselectHandler {
public:
    void Fields(Archive& archive) override;

    const std::string& GetText() const { return _text; }
    /// Drops control characters, and what is beyond the limit.
    void SetText(std::string_view text);
    bool IsFocused() const;

    /// In letters; 0 for none.
    int CharacterLimit = 0;
    Event<const std::string&> OnValueChanged;
    /// On Enter, and when the field is left.
    Event<const std::string&> OnEndEdit;

private:
    void OnEnable() override;
    void Update() override;
    void OnDeselect(PointerEvent& event) override { OnEndEdit.Raise(_text); }
    void Refresh();

    std::string _text;
    Ref<Text> _label;
    Ref<Node> _placeholder, _caret;
};

}  // namespace Engine
