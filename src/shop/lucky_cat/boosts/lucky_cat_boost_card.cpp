/*
 * Fills a boost card, turns it over and handles its two ways of paying. RefreshCardDetails must
 * come first: it sets the boost ID, the screen and the recipe that the other methods rely on.
 * Needed counts, price and affordability are worked out from the current level and inventory each
 * time, not stored. Topping up buys the missing items and leaves the start to a separate tap;
 * activating spends the items, starts the boost and refills the cards, because they may draw on
 * the same stock.
 */
#include "shop/lucky_cat/boosts/lucky_cat_boost_card.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shop/lucky_cat/boost_manager.h"
#include "shop/lucky_cat/lucky_cat_ui.h"

namespace Purrlane {

REGISTER_COMPONENT(LuckyCatBoostCard);

void LuckyCatBoostCard::Fields(Archive& archive) {
    archive("cardBG", CardBGImage);
    archive("title", BoostTitleTextFont);
    archive("titleBack", BoostTitleTextBack);
    archive("icon", BoostIconImage);
    archive("costHolder", BoostItemCostHolder);
    archive("itemImage1", BoostUpgradeItemImage1);
    archive("itemText1", BoostUpgradeItemText1);
    archive("itemImage2", BoostUpgradeItemImage2);
    archive("itemText2", BoostUpgradeItemText2);
    archive("bonusBackingBack", BonusDetailBackingImageBACK);
    archive("bonusBacking", BonusDetailBackingImage);
    archive("bonusText", BonusDetailText);
    archive("bonusTextOutline", BonusDetailTextOutline);
    archive("description", BoostDescription);
    archive("cardHolder", CardHolder);
    archive("front", CardFrontHolder);
    archive("back", CardBackHolder);
    archive("topUpButton", TopUpButtonHolder);
    archive("activateButton", ActivateButtonHolder);
    archive("topUpCost", TopUpCostText);
    archive("activeLabel", ActiveLabelText);
}

void LuckyCatBoostCard::Actions(ActionList& actions) {
    actions("CardTapped", this, &LuckyCatBoostCard::cardTapped);
    actions("TopUpTapped", this, &LuckyCatBoostCard::TopUpButtonTapped);
    actions("ActivateTapped", this, &LuckyCatBoostCard::ActivateTapped);
}

// Looks the row up on each call and may return null, which callers have to check.
const std::shared_ptr<BoostInfoData> LuckyCatBoostCard::Data() const {
    return _dataManager->BoostInfoDB.GetByID(_boostID);
}

// Filling the card

void LuckyCatBoostCard::RefreshCardDetails(const std::string& boostID, Ref<LuckyCatUIBehaviour> luckyCatUIBehaviour) {
    _boostID = boostID;
    _luckyCatUIBehaviour = luckyCatUIBehaviour;
    const auto data = Data();
    if (!data) {
        Log::Warning("The boost card has no row for {0}", boostID);
        return;
    }
    // The cast drops any fraction: a bonus of 0.25 shows as 25, and 0.125 as 12.
    const int percentage = static_cast<int>(_boostManager->GetCurrentBonusAmountForBoostID(boostID) * 100.0f);
    const std::string bonus = Format(_localizationManager->GetString("BONUS_PERCENTAGE"), percentage);
    for (const auto& text : {BonusDetailText, BonusDetailTextOutline}) {
        if (text) text->SetText(bonus);
    }
    if (BonusDetailTextOutline) BonusDetailTextOutline->SetColor(data->DarkColor);
    if (BonusDetailText) BonusDetailText->OutlineColor = data->DarkColor;
    for (const auto& backing : {BonusDetailBackingImageBACK, BonusDetailBackingImage}) {
        if (backing) backing->SetColor(data->LightColor);
    }
    if (BoostDescription) BoostDescription->SetText(_localizationManager->GetString(data->Description));
    for (const auto& title : {BoostTitleTextFont, BoostTitleTextBack}) {
        if (title) title->SetText(_localizationManager->GetString(data->Name));
    }
    _resourceManager->GetSpriteFromBoostIntoImage(data->SpriteName, BoostIconImage);
    // Read once and kept. The list holds level 1 quantities, so a level gained later needs no new
    // list: getItemRequiredQuanties adds the growth on each call.
    if (_itemRequirements.empty()) _itemRequirements = data->GetBoostRecipeItemIDs();
    const auto [first, second] = getItemRequiredQuanties();
    if (_itemRequirements.size() >= 2) {
        _resourceManager->GetSpriteFromUpgradeItemIntoImage(_itemRequirements[0].itemID, BoostUpgradeItemImage1);
        _resourceManager->GetSpriteFromUpgradeItemIntoImage(_itemRequirements[1].itemID, BoostUpgradeItemImage2);
    }
    if (BoostUpgradeItemText1) BoostUpgradeItemText1->SetText(std::to_string(first));
    if (BoostUpgradeItemText2) BoostUpgradeItemText2->SetText(std::to_string(second));
    // Comes last, as it needs the boost ID and the recipe set above.
    RefreshCanAffordInformation();
}

// For a recipe of 5 and 3, a multiplier of 2 and level 3, the growth is 2 * 2 * 2 = 8, which gives
// 13 and 11. At level 1 the growth is 0. Without a row or a full recipe both counts are 0, so
// callers must check the recipe's size before they take 0 to mean that nothing is needed.
std::pair<int, int> LuckyCatBoostCard::getItemRequiredQuanties() {
    const auto data = Data();
    if (!data || _itemRequirements.size() < 2) return {0, 0};
    const int level = _boostManager->GetCurrenntLevelOfBoostID(_boostID);
    const int growth = (level - 1) * data->UpgradeMultiplier * data->UpgradeMultiplier;
    return {_itemRequirements[0].quantity + growth, _itemRequirements[1].quantity + growth};
}

bool LuckyCatBoostCard::HasEnoughOfBoth() {
    // An incomplete recipe counts as not affordable. Otherwise its counts of 0 would ask for
    // nothing, and the indexing below would run past the end of the list.
    if (_itemRequirements.size() < 2) return false;
    const auto [first, second] = getItemRequiredQuanties();
    return _inventoryManager->HasEnoughItems(_itemRequirements[0].itemID, first) &&
           _inventoryManager->HasEnoughItems(_itemRequirements[1].itemID, second);
}

// Puts the card in one of three states: running, with the label alone; affordable, with the
// activate button; or short of items, with the top-up button and its price.
void LuckyCatBoostCard::RefreshCanAffordInformation() {
    const bool running = _boostManager->IsBoostActive(_boostID);
    if (ActiveLabelText) ActiveLabelText->GetNode().SetActive(running);
    if (BoostItemCostHolder) BoostItemCostHolder->SetActive(!running);
    if (running) {
        if (TopUpButtonHolder) TopUpButtonHolder->SetActive(false);
        if (ActivateButtonHolder) ActivateButtonHolder->SetActive(false);
        return;
    }
    if (_itemRequirements.size() < 2) return;
    const auto [first, second] = getItemRequiredQuanties();
    const bool enoughFirst = _inventoryManager->HasEnoughItems(_itemRequirements[0].itemID, first);
    const bool enoughSecond = _inventoryManager->HasEnoughItems(_itemRequirements[1].itemID, second);
    const auto colourFor = [](bool enough) {
        return ColourReference::GetColour(enough ? ColourEnum::LightColourText : ColourEnum::UnaffordableRedLight);
    };
    if (BoostUpgradeItemText1) BoostUpgradeItemText1->SetColor(colourFor(enoughFirst));
    if (BoostUpgradeItemText2) BoostUpgradeItemText2->SetColor(colourFor(enoughSecond));
    // Both items are needed, so having plenty of one does not make up for the other. Exactly one
    // of the two buttons is shown from here on.
    const bool enough = enoughFirst && enoughSecond;
    if (ActivateButtonHolder) ActivateButtonHolder->SetActive(enough);
    if (TopUpButtonHolder) TopUpButtonHolder->SetActive(!enough);
    // The price matters only while the top-up button is visible, so it is not worked out
    // otherwise.
    if (enough || !TopUpCostText) return;
    const int price = calcCurrencyToTopUpItems();
    TopUpCostText->SetText(Format("{0:n0}", price));
    TopUpCostText->SetColor(ColourReference::GetColour(
        _inventoryManager->CanAfford(Currency::HC, price) ? ColourEnum::BrownColourText : ColourEnum::UnaffordableRed));
}

// Turning over

bool LuckyCatBoostCard::IsShowingBack() const {
    // A card without a back node counts as showing its front.
    return CardBackHolder && CardBackHolder->IsActive();
}

void LuckyCatBoostCard::FlipCard(bool toBack) {
    if (!CardHolder) return;
    // Stops a flip still under way, so that its callback cannot swap the sides after the new flip
    // has begun.
    _flip.Kill();
    const Ref<Node> wanted = toBack ? CardBackHolder : CardFrontHolder;
    if (wanted && wanted->IsActive()) return;
    // A flip stopped part-way leaves the holder at an angle; the new one starts from flat.
    CardHolder->SetTurn(0);
    // The holder turns to -90 degrees, where the card is edge-on, swaps its sides there so the
    // change is not seen, and turns back to 0. The whole flip takes two halves of 0.2 seconds, and
    // IsShowingBack changes only at the middle.
    _flip = Sequence(this)
                .Append(Tween::Turn(CardHolder, -90, FlipHalfSeconds).Ease(Ease::InQuad))
                .AppendCallback([this, toBack] {
                    if (CardBackHolder) CardBackHolder->SetActive(toBack);
                    if (CardFrontHolder) CardFrontHolder->SetActive(!toBack);
                })
                .Append(Tween::Turn(CardHolder, 0, FlipHalfSeconds).Ease(Ease::OutQuad));
}

void LuckyCatBoostCard::cardTapped() {
    Log::Info("cardTapped");
    // Noted before the screen unflips its cards, so that the choice rests on the side that was
    // tapped and not on what that call leaves behind.
    const bool showedBack = IsShowingBack();
    if (_luckyCatUIBehaviour) _luckyCatUIBehaviour->UnflipBoostCards();
    FlipCard(!showedBack);
}

// Paying

int LuckyCatBoostCard::calcCurrencyToTopUpItems() {
    // The loop below indexes two recipe entries, so a shorter recipe has to leave here, with a
    // price of 0.
    if (_itemRequirements.size() < 2) return 0;
    const auto [first, second] = getItemRequiredQuanties();
    int price = 0;
    const std::array required{first, second};
    for (std::size_t i = 0; i < required.size(); ++i) {
        const std::string& id = _itemRequirements[i].itemID;
        const auto row = _dataManager->UpgradeItemDB.GetByID(id);
        const auto owned = _inventoryManager->GetCatUpgradeItemQuantityForID(id);
        // Surplus counts as 0 missing, so it cannot lower the price of the other item. With 5 and
        // 3 needed, 2 and 4 owned and base prices of 10 and 20, 3 and 0 are missing and the price
        // is 30.
        const int missing = static_cast<int>(std::max<std::int64_t>(0, required[i] - owned));
        // An item without a row adds nothing to the price.
        price += (row ? row->BasePrice : 0) * missing;
    }
    return price;
}

// The first tap only arms the purchase and shows a hint; a tap while it is armed pays. Hint and
// armed state are given the same ConfirmSeconds.
void LuckyCatBoostCard::TopUpButtonTapped() {
    if (!topupConfirmUp) {
        topupConfirmUp = true;
        const Vec2 at = TopUpButtonHolder ? TopUpButtonHolder->Position() : GetNode().Position();
        _hurryConfirmFloatyText = _floatyTextFactory->Create("TOOLTIP_TAP_CONFIRM", at + Vec2(0, ConfirmTextRise),
                                                             ConfirmSeconds, {}, true, ConfirmTextDistance);
        _revertHurry = StartRoutine(WaitToRevertHurryStatus(ConfirmSeconds));
        return;
    }
    // Disarmed before the balance is checked, so a purchase that is refused needs two taps again.
    topupConfirmUp = false;
    if (_hurryConfirmFloatyText) Destroy(_hurryConfirmFloatyText->GetNode());
    _hurryConfirmFloatyText = nullptr;
    // Worked out again rather than remembered from the first tap, as the inventory may have
    // changed in between. It has to come before topUpItems, after which nothing is missing and the
    // price would be 0.
    const int price = calcCurrencyToTopUpItems();
    // Too few gems leads to the prompt, and neither gems nor items change.
    if (!_inventoryManager->CanAfford(Currency::HC, price)) {
        _modalDialogueManager->CreatePurchaseMoreCurrencyPrompt(Currency::HC);
        return;
    }
    _inventoryManager->ModifyCurrency(Currency::HC, -price);
    topUpItems();
    RefreshCardDetails(_boostID, _luckyCatUIBehaviour);
    // The screen's counters show the items bought, as they do the items spent.
    RefreshScreenCounters();
}

// Raises each recipe item to the count needed and no further: with 5 needed and 2 owned, 3 are
// added. An item already in sufficient supply is left alone.
void LuckyCatBoostCard::topUpItems() {
    const auto [first, second] = getItemRequiredQuanties();
    const std::array required{first, second};
    for (std::size_t i = 0; i < required.size() && i < _itemRequirements.size(); ++i) {
        const std::string& id = _itemRequirements[i].itemID;
        const auto missing =
            std::max<std::int64_t>(0, required[i] - _inventoryManager->GetCatUpgradeItemQuantityForID(id));
        if (missing > 0) _inventoryManager->ModifyItem(_dataManager->UpgradeItemDB.GetByID(id), missing);
    }
}

// Lets the confirmation lapse, so that a tap made much later arms the purchase again instead of
// paying at once.
Routine LuckyCatBoostCard::WaitToRevertHurryStatus(float seconds) {
    co_await Seconds(seconds);
    topupConfirmUp = false;
}

// Starting

void LuckyCatBoostCard::ActivateTapped() {
    // Another card asking for the same items may have spent them since this one was filled.
    if (!HasEnoughOfBoth()) {
        // Nothing is spent. The refill brings counts and buttons back in line with the inventory.
        RefreshAllCards();
        return;
    }
    const auto [first, second] = getItemRequiredQuanties();
    // HasEnoughOfBoth has already made sure that the recipe has two entries, so both indexes are
    // valid here and below.
    _inventoryManager->ModifyItem(_dataManager->UpgradeItemDB.GetByID(_itemRequirements[0].itemID), -first);
    _inventoryManager->ModifyItem(_dataManager->UpgradeItemDB.GetByID(_itemRequirements[1].itemID), -second);
    Log::Info("ActivateTapped");
    _boostManager->StartBoost(_boostID);
    // Follows StartBoost so that this card finds its boost running and hides its buttons, while
    // the others are judged by the reduced stock.
    RefreshAllCards();
    RefreshScreenCounters();
}

// The screen keeps its counters by rarity, so each recipe item is looked up to learn which counter
// to refresh. Without a screen there is nothing to do.
void LuckyCatBoostCard::RefreshScreenCounters() {
    if (!_luckyCatUIBehaviour) return;
    for (const auto& requirement : _itemRequirements) {
        if (const auto item = _dataManager->UpgradeItemDB.GetByID(requirement.itemID))
            _luckyCatUIBehaviour->RefreshUpgradeItemCountWithRarity(item->Rarity);
    }
}

void LuckyCatBoostCard::RefreshAllCards() {
    // The search starts at the screen, or at this card's parent when no screen was given. With
    // neither, the card refills itself alone.
    const Ref<Node> root = _luckyCatUIBehaviour ? Ref<Node>(&_luckyCatUIBehaviour->GetNode()) : GetNode().Parent();
    if (!root) {
        RefreshCardDetails(_boostID, _luckyCatUIBehaviour);
        return;
    }
    // Inactive cards are included, so that one shown later does not appear with old counts.
    for (const auto& card : root->GetComponentsInChildren<LuckyCatBoostCard>(Include::Inactive)) {
        // A card without a boost ID has not been filled yet and has no row to show.
        if (!card->_boostID.empty()) card->RefreshCardDetails(card->_boostID, _luckyCatUIBehaviour);
    }
}

}  // namespace Purrlane
