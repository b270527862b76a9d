#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localized_text.h"
#include "shell/economy/currency.h"
#include "shell/economy/item_rarity.h"
#include "shell/economy/item_type.h"

// What the basket's reveal and its summary cards share: how they find the parts of their templates, and how a reward
// is framed and named.
namespace Purrlane::RewardLook {

constexpr float MultiplierPunchDegrees = 15;
constexpr int MultiplierPunchVibrato = 10;

template <class T>
inline Ref<T> Part(NodeRef parent, std::string_view path) {
    return parent ? Quillmoor::SceneObjectExtension::SearchForNamedChild<T>(parent, path) : Ref<T>();
}

inline Ref<Node> Part(NodeRef parent, std::string_view path) {
    return parent ? Quillmoor::SceneObjectExtension::SearchForNamedChild(parent, path) : Ref<Node>();
}

inline void Show(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

template <class T>
Ref<LocalizedText> LabelOf(const Ref<T>& text) {
    return text ? text->GetNode().template GetComponent<LocalizedText>() : Ref<LocalizedText>();
}

/// Common cards wear the ink of the text; the others the colour of their rarity.
inline Color RarityFrame(ItemRarity rarity) {
    if (rarity == ItemRarity::Common || rarity == ItemRarity::CommonTrait)
        return ColourReference::GetColour(ColourEnum::BrownColourText);
    return ColourReference::GetColourFromItemRarity(rarity);
}

struct CurrencyLook {
    const char* Name;
    const char* Description;
};

inline CurrencyLook LookOf(Currency currency) {
    switch (currency) {
        case Currency::HC: return {"HC", "HC_DESCRIPTION"};
        case Currency::Tokens: return {"TOKEN", "TOKEN_DESCRIPTION"};
        case Currency::EventCurrency: return {"", "EVENT_CURRENCY_DESCRIPTION"};
        default: return {"FISH", "SC_DESCRIPTION"};
    }
}

/// The summary card's kind, under which a modifier is noted.
inline std::optional<ItemType> MultiplierKindOf(Currency currency) {
    switch (currency) {
        case Currency::SC: return ItemType::SC;
        case Currency::Tokens: return ItemType::FC;
        case Currency::EventCurrency: return ItemType::EC;
        default: return std::nullopt;
    }
}

}  // namespace Purrlane::RewardLook
