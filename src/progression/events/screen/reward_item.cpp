/*
 * Builds and updates the two repeated pieces of the event panel, the tier's row and the prize
 * tile. Their factories create a piece under a given parent, and the panel then fills, marks and
 * colours it. Neither piece judges whether a reward is due: a row shows the state it is told and
 * passes its click on, and the panel does the checking. Both read the panel's static
 * SharedColours, which must be filled before UpdateColors or UpdateColor is called.
 */
#include "progression/events/screen/reward_item.h"

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "engine/ui/layout.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/screen/regular_event_ui.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {

REGISTER_COMPONENT(RewardItem);
REGISTER_COMPONENT(HighlightedReward);

namespace {

// Gives a null reference when the node is missing, which the methods below test for before use.
Ref<Image> ImageAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<Image>() : Ref<Image>();
}

Ref<Text> TextAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<Text>() : Ref<Text>();
}

void Paint(const Ref<Image>& image, Color colour) {
    if (image) image->SetColor(colour);
}

}  // namespace

// The reward row

Ref<RewardItem> RewardItem::Factory::Create(Ref<Node> parent) {
    // The qualified name is needed because this Create hides the one in the base class.
    const Ref<RewardItem> row = Engine::Factory<RewardItem>::Create();
    row->GetNode().SetParent(parent, Keep::Local);
    return row;
}

void RewardItem::Fields(Archive& archive) {
    archive("BottomMargin", _BottomMargin);
    archive("ButtonImageMiddle", _ButtonImageMiddle);
    archive("ButtonImageFront", _ButtonImageFront);
    archive("ClaimedTextColor", ClaimedTextColor);
}

void RewardItem::Actions(ActionList& actions) {
    actions("Claim", this, &RewardItem::ClaimClick);
}

void RewardItem::Awake() {
    Node& row = GetNode();
    _rewardDescription = TextAt(row, "RewardDescription");
    _bg = ImageAt(row, "BG");
    _claimButton = row.Find("ClaimButton");
    _buttonBacking = ImageAt(row, "ClaimButton/ButtonBacking");
    _buttonText = TextAt(row, "ClaimButton/ButtonText");
    // Kept as a member because MarkClaimable and MarkUnclaimable put the label back to this
    // colour.
    _defaultTextColor = ColourReference::GetColour(ColourEnum::BrownColourText);
    SetLabelColour(_defaultTextColor);
    if (_buttonText) _buttonText->SetColor(_defaultTextColor);
}

// Chooses a localisation key from the id: furniture first, then cats, and any other id is treated
// as a basket and named by its rarity. Without a basket the label keeps its text.
void RewardItem::SetupWithReward(const std::shared_ptr<DeliveryInstance>& basket) {
    if (!basket || !_rewardDescription) return;
    const std::string& id = basket->DeliveryID;
    std::string key;
    if (id.find("FURN") != std::string::npos) {
        if (const auto furniture = _dataManager->FurnitureDB.GetByID(id)) key = furniture->Name;
    } else if (id.find("CAT") != std::string::npos) {
        if (const auto cat = _dataManager->CatsDB.GetByID(id)) key = cat->Name;
    } else {
        // A basket without its info row is named as rarity 0.
        const int rarity = basket->DeliveryInfoData ? basket->DeliveryInfoData->Rarity : 0;
        key = ResourceManager::GetLocalizationKeyFromBasketRarity(rarity);
    }
    // The key stays empty when a furniture or cat id has no row; the label is then blanked and no
    // lookup is made.
    _rewardDescription->SetText(key.empty() ? std::string() : _localizationManager->GetString(key));
}

// The one state in which both the backing and the claim button are shown.
void RewardItem::MarkClaimable() {
    if (_bg) _bg->GetNode().SetActive(true);
    SetLabelColour(_defaultTextColor);
    if (_claimButton) _claimButton->SetActive(true);
    if (_buttonText) _buttonText->SetText(_localizationManager->GetString("CLAIM"));
}

void RewardItem::MarkClaimed() {
    if (_bg) _bg->GetNode().SetActive(false);
    SetLabelColour(ClaimedTextColor);
    if (_claimButton) _claimButton->SetActive(false);
}

// Hides the same parts as MarkClaimed; the two differ in the label colour they set.
void RewardItem::MarkUnclaimable() {
    if (_bg) _bg->GetNode().SetActive(false);
    SetLabelColour(_defaultTextColor);
    if (_claimButton) _claimButton->SetActive(false);
}

// Sets the label's colour whatever the row's state, so the later of this call and a Mark call
// decides it.
void RewardItem::UpdateColors() {
    const EventColours& colours = RegularEventUIBehaviour::SharedColours;
    Paint(_BottomMargin, colours.ProgressRewardDividerColor);
    SetLabelColour(colours.DescTextColor);
    Paint(_bg, colours.ProgressRewardBackingColor);
    Paint(_ButtonImageMiddle, colours.ButtonFillColor);
    Paint(_ButtonImageFront, colours.ButtonLineColor);
    if (_buttonText) _buttonText->SetColor(colours.ButtonTextColor);
}

void RewardItem::ClaimClick() {
    // The row passes itself so that the listener can read its RewardIndex. The flag is worked out
    // at the click: no completed ladder gives false, one or more gives true.
    OnClaimButtonClicked.Raise(*this, _igEventManager->NumCompletions() > 0);
}

void RewardItem::SetMinimumHeight(float height) {
    // An existing layout element is reused, so repeated calls do not add a second one.
    Ref<LayoutElement> element = GetNode().GetComponent<LayoutElement>();
    if (!element) element = GetNode().AddComponent<LayoutElement>();
    element->Min.y = height;
}

bool RewardItem::IsClaimButtonShown() const {
    return _claimButton && _claimButton->IsActive();
}

void RewardItem::SetLabelColour(Color colour) {
    if (_rewardDescription) _rewardDescription->SetColor(colour);
}

// The highlighted tile

Ref<HighlightedReward> HighlightedReward::Factory::Create(Ref<Node> parent) {
    const Ref<HighlightedReward> tile = Engine::Factory<HighlightedReward>::Create();
    tile->GetNode().SetParent(parent, Keep::Local);
    // Called here so that the image and overlay are already found when the panel sets the picture
    // and the earned state.
    tile->Initialize();
    return tile;
}

void HighlightedReward::Fields(Archive& archive) {
    archive("BackingImage", _BackingImage);
}

void HighlightedReward::Initialize() {
    Node& tile = GetNode();
    _rewardImage = ImageAt(tile, "RewardImage");
    _overlay = tile.Find("Overlay");
    _tick = ImageAt(tile, "Overlay/Tick");
    // A new tile starts as not earned, whatever the template's overlay was set to.
    SetRewardEarned(false);
}

void HighlightedReward::SetRewardEarned(bool earned) {
    // The tick is a child of the overlay, so this one switch shows or hides both.
    if (_overlay) _overlay->SetActive(earned);
}

void HighlightedReward::UpdateColor() {
    const EventColours& colours = RegularEventUIBehaviour::SharedColours;
    Paint(_BackingImage, colours.BoostOfferBackingColor);
    Paint(_tick, colours.FillColor);
}

void HighlightedReward::SetPicture(SpritePtr sprite) {
    if (_rewardImage) _rewardImage->SetSprite(std::move(sprite));
}

bool HighlightedReward::IsEarnedShown() const {
    return _overlay && _overlay->IsActive();
}

}  // namespace Purrlane
