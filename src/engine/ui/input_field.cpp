/*
 * Edits one line of text by building a new string each frame from the old one, the typed and
 * pasted text and a backspace, and giving it to `SetText`. There it is filtered, cut and shown,
 * and the event is raised if it changed. The selection kept by `Input` decides the focus.
 */
#include "engine/ui/input_field.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/os/application.h"

namespace Engine {
namespace {

constexpr double BlinkSeconds = 1;

bool StartsLetter(char byte) {
    // Bytes of the form 10xxxxxx continue a UTF-8 letter; é has two bytes and counts once.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Fields(Archive& archive) {
    Selectable::Fields(archive);
    archive("text", _text);
    archive("limit", CharacterLimit);
    archive("label", _label);
    archive("placeholder", _placeholder);
    archive("caret", _caret);
}

bool InputField::IsFocused() const {
    return Input::Selected() == Ref<Node>(GetNode()) && IsInteractable();
}

void InputField::SetText(std::string_view text) {
    std::string kept;
    int letters = 0;
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) < ' ' || byte == '\x7F') continue;
        // Counting stops at a letter's first byte, so the limit cannot cut a letter in half.
        if (StartsLetter(byte) && ++letters > CharacterLimit && CharacterLimit > 0) break;
        kept += byte;
    }
    const bool isChange = std::exchange(_text, kept) != kept;
    Refresh();
    if (isChange) OnValueChanged.Raise(_text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::Update() {
    if (!IsFocused()) return Refresh();
    std::string text = _text + Input::TypedText();
    if (Input::WasPressed(Key::Paste)) text += Application::ClipboardText();
    if (Input::WasPressed(Key::Backspace) && !text.empty()) {
        // Erases from the first byte of the last letter, so that the whole letter goes. The search
        // stops short of the string's first byte, which is taken if nothing else was found.
        text.erase(std::find_if(text.rbegin(), text.rend() - 1, StartsLetter).base() - 1, text.end());
    }
    SetText(text);
    if (Input::WasPressed(Key::Enter)) Input::Select(nullptr);
}

void InputField::Refresh() {
    if (_placeholder) _placeholder->SetActive(_text.empty() && !IsFocused());
    if (!_label) return;
    _label->SetText(_text);
    if (!_caret) return;
    _caret->SetActive(IsFocused() && std::fmod(Time::Now(), BlinkSeconds) < BlinkSeconds * 0.6);
    const Rect written = _label->LocalBounds();
    _caret->SetPosition(_label->GetNode().ToWorld({written.Max.x + _caret->Size().x, written.Center().y}));
}

}  // namespace Engine
