#include "simulation/widgets/shadowed_text_mesh.h"

namespace Purrlane {

REGISTER_COMPONENT(ShadowedTextMesh);

void ShadowedTextMesh::Fields(Archive& archive) {
    archive("shadowColor", ShadowColor);
    archive("shadowOffset", ShadowTextOffset);
}

void ShadowedTextMesh::Awake() {
    Setup();
}

// Also on first use, since a label that starts hidden is not yet awake when its owner names it.
void ShadowedTextMesh::Setup() {
    if (_shadowText) return;
    _baseText = GetNode().GetComponent<TextMesh>();
    const Ref<Node> shadow = Node::Create("ShadowText", GetNode());
    _shadowText = shadow->AddComponent<TextMesh>();
    _shadowText->Align = _baseText->Align;
    _shadowText->SetFontFamily(_baseText->FontFamily());
    _shadowText->SetFontSize(_baseText->FontSize());
    _shadowText->SetMinFontSize(_baseText->MinFontSize());
    _shadowText->SetLineSpacing(_baseText->LineSpacing());
    _shadowText->SetWraps(_baseText->Wraps());
    // One step behind the base, on its layer: a child would otherwise draw in front.
    _baseText->SetSortingLayer(_baseText->SortingLayer());
    _baseText->SetSortingOrder(_baseText->SortingOrder());
    _shadowText->SetSortingLayer(_baseText->SortingLayer());
    _shadowText->SetSortingOrder(_baseText->SortingOrder() - 1);
    BaseColor = _baseText->GetColor();
    _shadowText->SetText(_baseText->GetText());
    _shadowText->SetColor(ShadowColor);
    shadow->SetLocalPosition(ShadowTextOffset);
    shadow->SetScale(GetNode().Scale());
}

void ShadowedTextMesh::SetText(const std::string& text) {
    Setup();
    _baseText->SetText(text);
    _shadowText->SetText(text);
}

void ShadowedTextMesh::SetBaseColor(Color colour) {
    Setup();
    BaseColor = colour;
    _baseText->SetColor(colour);
}

void ShadowedTextMesh::SetShadowColor(Color colour) {
    Setup();
    ShadowColor = colour;
    _shadowText->SetColor(colour);
}

void ShadowedTextMesh::SetShadowFont(const std::string& family) {
    Setup();
    _shadowText->SetFontFamily(family);
}

}  // namespace Purrlane
