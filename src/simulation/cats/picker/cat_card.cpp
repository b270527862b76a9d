/*
 * Builds a cat's picker card, fills it from the bound cat and its table row, and hands the cat
 * over when the card is pulled out. The factory ties a card to a row first; a cat may be bound at
 * once or later, and RefreshCardFields must run after each binding to show it. Pulling the card
 * out goes from RemoveCard through PickUpCat to GetCat, which finds or creates the cat's body and
 * lets it follow the pointer.
 */
#include "simulation/cats/picker/cat_card.h"

#include "foundation/data/data_manager.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/strips/scroll_rect_container.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CatCard);

namespace {

// A need of zero or less counts as met and avoids a division by zero. The result is not capped: 6
// owned of 4 gives 1.5.
float Share(std::int64_t owned, std::int64_t needed) {
    return needed <= 0 ? 1.0f : static_cast<float>(owned) / static_cast<float>(needed);
}

}  // namespace

Ref<CatCard> CatCard::Factory::Create(const std::string& id, Ref<Node> parent) {
    const Ref<CatCard> card = CreateUnder(parent);
    // The data manager is read from the new card itself, so the card must be injected by the time
    // CreateUnder returns. If the row comes back empty, RefreshCardFields does nothing.
    card->ReferencedCatData = card->_dataManager->CatsDB.GetByID(id);
    card->GetNode().Name = id;
    return card;
}

Ref<CatCard> CatCard::Factory::Create(std::shared_ptr<CatInstance> cat, Ref<Node> parent) {
    const Ref<CatCard> card = Create(cat->ItemID, parent);
    // The move comes after the ID was read from the cat above. The cat must not be null, and the
    // caller still has to refresh the card.
    card->SetItemInstance(std::move(cat));
    return card;
}

void CatCard::Awake() {
    // The paths must match the card's template: the node found is used at once, without a check.
    const auto image = [this](std::string_view path) { return GetNode().Find(path)->GetComponent<Image>(); };
    const auto text = [this](std::string_view path) { return GetNode().Find(path)->GetComponent<Text>(); };
    _portrait = image("CardHolder/Portrait");
    _trait = image("CardHolder/TraitAndLevelHolder/Trait/Trait1");
    _bgOutline = image("CardHolder/BGOutline");
    _levelText = text("CardHolder/TraitAndLevelHolder/LevelHolder/Level/LevelText");
    _nameText = text("CardHolder/Name/NameText");
    _localizedName = GetNode().Find("CardHolder/Name/NameText")->GetComponent<LocalizedText>();
    _matchHolder = GetNode().Find("DetailBarHolder");
    _match1 = image("DetailBarHolder/Match1");
    _match2 = image("DetailBarHolder/Match2");
    _match3 = image("DetailBarHolder/Match3");
    _giveXPOnMatchImage = GetNode().Find("CardHolder/GiveXPOnMatchImage");
}

// Gives null while no instance is bound or when the bound item is not a cat, so callers test it
// before use.
std::shared_ptr<CatInstance> CatCard::Cat() const {
    return std::dynamic_pointer_cast<CatInstance>(ItemInstance);
}

void CatCard::RefreshCardFields() {
    const auto cat = Cat();
    if (!cat || !ReferencedCatData) return;
    // A cat at level 0 gets no card. CatSelectionUIBehaviour reads the node's active state after
    // the refresh to leave such a card out of its count.
    if (cat->Level == 0) {
        GetNode().SetActive(false);
        return;
    }
    const CatInfoData& row = *ReferencedCatData;
    SetPortrait();
    _bgOutline->SetColor(ColourReference::GetColourFromItemRarity(row.Rarity));
    _levelText->SetText(std::to_string(cat->Level));
    // Only the first trait has a place on the card, the same one that a picky customer's wish is
    // compared with.
    if (!row.Traits.empty()) _resourceManager->GetSpriteFromCatTraitIntoImage(row.Traits.front(), _trait);
    _localizedName->SetKeyAndUpdate(row.Name);
    SetUpgradeBar();
    _giveXPOnMatchImage->SetActive(cat->GiveXPForNextMatch && _catManager->MatchXPUnlocked());
}

// A dark shape holds the place until the portrait arrives.
void CatCard::SetPortrait() {
    _portrait->SetColor(Color::Black());
    const Ref<Image> portrait = _portrait;
    _resourceManager->GetCatPortraitAsync(ReferencedCatData->ResourceTag,
                                          {this, [portrait](SpritePtr sprite) {
                                               // The sprite may arrive late or not at all. If the
                                               // image is gone or the sprite is empty, nothing
                                               // changes and the dark shape stays.
                                               if (!portrait || !sprite) return;
                                               portrait->SetColor(Color::White());
                                               portrait->SetSprite(std::move(sprite));
                                               // The size is taken from the sprite, so this must
                                               // follow SetSprite; the scale then shrinks the
                                               // result to 0.55.
                                               portrait->SetNativeSize();
                                               portrait->GetNode().SetScale(PortraitScale);
                                           }});
}

void CatCard::SetUpgradeBar() {
    // Used without a null check, since RefreshCardFields calls this only once it has found both
    // cat and row.
    const auto cat = Cat();
    const auto requirements = _catManager->GetItemRequirementsToUpgradeForCatInstance(*cat);
    const Color complete = ColourReference::GetColour(ColourEnum::CompleteBar);
    for (int index = static_cast<int>(requirements.size()) - 1; index >= 0; --index) {
        const UpgradeItemProxy& requirement = requirements[static_cast<std::size_t>(index)];
        const std::int64_t owned = _inventoryManager->GetCatUpgradeItemQuantityForID(requirement.id);
        const float share = Share(owned, requirement.amount);
        const bool isComplete = owned >= requirement.amount;
        // Owning 3 of 4 gives 0.36 + 0.75 * 0.28 = 0.57. Requirements after the second have no
        // segment and are passed over.
        if (index == 1) SetSegment(_match2, SecondSegmentStart + share * SecondSegmentLength, isComplete, complete);
        if (index == 0) SetSegment(_match1, share * FirstSegmentLength, isComplete, complete);
    }
    const std::int64_t needed =
        _catManager->GetHeartRequirementsToUpgradeForRarityAndLevel(ReferencedCatData->Rarity, cat->Level);
    const std::int64_t hearts = cat->HeartsForLevel();
    // With 30 hearts of 40 the fill is 0.68 + 0.75 * 0.32 = 0.92, still in the incomplete colour;
    // at 40 it reaches 1 and turns pink.
    SetSegment(_match3, HeartSegmentStart + Share(hearts, needed) * HeartSegmentLength, hearts >= needed,
               ColourReference::GetColour(ColourEnum::HeartPink));
}

void CatCard::SetSegment(const Ref<Image>& segment, float fill, bool isComplete, Color completeColour) {
    segment->SetFillAmount(fill);
    segment->SetColor(isComplete ? completeColour : ColourReference::GetColour(ColourEnum::IncompleteBar));
}

// Segments count from 1 to 3, as in the node names; any other number would read outside the array.
float CatCard::SegmentFill(int segment) const {
    const Ref<Image> images[] = {_match1, _match2, _match3};
    return images[segment - 1]->FillAmount();
}

Color CatCard::SegmentColour(int segment) const {
    const Ref<Image> images[] = {_match1, _match2, _match3};
    return images[segment - 1]->GetColor();
}

void CatCard::RemoveCard(PointerEvent& event) {
    ScrollRectCard::RemoveCard(event);
    PickUpCat(event);
}

void CatCard::PickUpCat(PointerEvent& event) {
    GetCat(event);
    // The hints manager is bound only in some setups, so it is tested first.
    if (_hintsManager) _hintsManager->HideDragHint();
}

// A cat already walking in the room is lifted where it is; one that is elsewhere comes into the world first.
void CatCard::GetCat(PointerEvent& event) {
    const auto cat = Cat();
    if (!cat) return;
    // A cat marked as in the world but without a body falls through to the creation below.
    if (cat->IsInWorld) {
        if (const auto body = cat->Behaviour.As<CatBehaviour>()) {
            body->PickUp(event, this);
            return;
        }
    }
    const auto created = _catManager->CreateCatInWorldFromInstance(cat);
    const auto body = created ? created->Behaviour.As<CatBehaviour>() : nullptr;
    if (!body) return;
    body->PickUp(event, this);
    // Only a newly created cat meows; one lifted from the room has returned above.
    body->Meow();
}

}  // namespace Purrlane
