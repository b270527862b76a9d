/*
 * Draws the club's strip in the shop and hands out the daily reward. `Awake` finds the child
 * nodes, `Start` paints the strip for the first time, and from then on the club manager's three
 * events lead to `Refresh`, which repaints everything from the current state. A claim turns the
 * unclaimed rewards into collectibles and then moves the claimed date; the event raised by that
 * move comes back through `Refresh` and covers the button. The strip keeps no membership state of
 * its own beyond the last number of days shown.
 */
#include "shop/membership/plush_shop_area.h"

#include "engine/core/format.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/graphics_extensions.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "platform/client/platform_server.h"
#include "shell/app/world_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shop/album/cat_inventory_card.h"
#include "shop/membership/mirrowen_club_member_controller.h"
#include "shop/membership/plush_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {

using Quillmoor::SceneObjectExtension::ComponentAt;

REGISTER_COMPONENT(PlushShopArea);

namespace {

// Lets callers pass a node that `Awake` did not find; nothing happens then.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

using Quillmoor::AlphaExtensions::SetAlpha;

}  // namespace

void PlushShopArea::Fields(Archive& archive) {
    archive("claimCollectibleOffset", _claimCollectibleOffset);
    archive("catCard", _item0CatCard);
}

// Ties the two action names to their handlers; a name changed here must be changed wherever the
// action is referred to.
void PlushShopArea::Actions(ActionList& actions) {
    actions("ClaimCurrency", this, &PlushShopArea::HandleClaimCurrencyButtonPressed);
    actions("OpenMembership", this, &PlushShopArea::HandleNopeBackingClicked);
}

void PlushShopArea::OnInjected() {
    _plushManager->OnCurrencyRewardStatusUpdated.Subscribe(this, &PlushShopArea::Refresh);
    // The day count and the new state are ignored: neither event carries the rewards that
    // `Refresh` needs, so these are fetched again.
    _plushManager->OnPlushDayTickOver.Subscribe(this, [this](std::int32_t) { RefreshWithUnclaimedRewards(); });
    _plushManager->OnPlushStatusChanged.Subscribe(this, [this](PlushState) { RefreshWithUnclaimedRewards(); });
}

// The subscriptions hold a bare `this`, so all three must go before the component does, or a later
// event would call into a destroyed object.
void PlushShopArea::OnDestroy() {
    _plushManager->OnCurrencyRewardStatusUpdated.Unsubscribe(this);
    _plushManager->OnPlushDayTickOver.Unsubscribe(this);
    _plushManager->OnPlushStatusChanged.Unsubscribe(this);
}

void PlushShopArea::Awake() {
    Node& area = GetNode();
    _memberYes = area.Find("MemberYES");
    _memberNope = area.Find("MemberNOPE");
    // A missing parent leaves an empty reference instead of being searched, and the code that uses
    // these nodes tests them first.
    _claimButton = _memberYes ? _memberYes->Find("ClaimButton") : Ref<Node>();
    _claimCover = _claimButton ? _claimButton->Find("Cover") : Ref<Node>();
    for (int reward = 0; reward < Rewards; ++reward) {
        // The nodes are numbered from 1 and the arrays from 0: index 0 takes
        // `ClaimArea/Rewards/Reward1/Image`.
        const std::string path = Format("ClaimArea/Rewards/Reward{0}/", reward + 1);
        _rewardImages[reward] = ComponentAt<Image>(_memberYes, path + "Image");
        _rewardTexts[reward] = ComponentAt<Text>(_memberYes, path + "Quantity");
    }
    _daysLeftText = ComponentAt<Text>(_memberYes, "DaysLeft/Text");
    _dailyRewardStatus = ComponentAt<LocalizedText>(_memberYes, "DailyRewardStatus");
    _catPortrait = ComponentAt<Image>(_memberNope, "ImagesRoot/CatPortrait");
    _plushLabelText = ComponentAt<LocalizedText>(_memberNope, "PlushLabel/LabelText");
    _currencyRoot = _memberNope ? _memberNope->Find("ImagesRoot/CurrencyRoot") : Ref<Node>();
}

void PlushShopArea::Start() {
    RefreshWithUnclaimedRewards();
}

void PlushShopArea::RefreshWithUnclaimedRewards() {
    Refresh(_plushManager->GetUnclaimedCurrencyRewards());
}

// Takes the quantities from its argument and everything else from the managers, so the list passed
// in should be the current one. It can run any number of times, since each call sets both sides of
// the strip afresh.
void PlushShopArea::Refresh(const std::vector<ItemInfoInstance>& rewards) {
    const PlushState state = _plushManager->GetCurrentPlushState();
    Show(_memberYes, state == PlushState::Member);
    Show(_memberNope, state != PlushState::Member);
    if (_dailyRewardStatus) {
        const bool ready = _plushManager->GetNumDaysBonusCurrencyLeftUnclaimed() > 0;
        _dailyRewardStatus->SetKeyAndUpdate(ready ? "Plush_CURRENCY_READY" : "Plush_CURRENCY_UNAVAILABLE");
    }
    _plushDaysLeft = _plushManager->GetPortionalDaysOfMembershipRemaining();
    if (_daysLeftText)
        _daysLeftText->SetText(Format(_localizationManager->GetString("DAYS_LEFT_FORMATTABLE"), _plushDaysLeft));

    if (_catPortrait) _catPortrait->GetNode().SetActive(false);
    // A member gets no label text, because the label sits under the branch that was hidden above.
    if (_plushLabelText && state == PlushState::NonMember) _plushLabelText->SetKeyAndUpdate("EXCLUSIVE");
    if (_plushLabelText && state == PlushState::AwaitingRenewal) _plushLabelText->SetKeyAndUpdate("SPECIAL_DEAL");
    const bool catOwned = _worldManager->HasPlayerUnlockedCat(_plushManager->RewardCatID);
    if (_item0CatCard) _item0CatCard->GetNode().SetActive(!catOwned);
    if (!catOwned) SetCatPrize(_plushManager->RewardCatID);
    if (_currencyRoot) {
        const Vec2 at = _currencyRoot->LocalPosition();
        // Once the cat is owned its card is hidden and the currency row moves to x 0; until then
        // the row stands at 22.25 to leave the card its place. The height is kept.
        _currencyRoot->SetLocalPosition({catOwned ? 0 : CurrencyRowBesideCatX, at.y});
    }

    SetRewardAlpha(1);
    bool anyDue = false;
    // Bounded by the list and by the three places on the strip, so a longer list of rewards is cut
    // off here without harm to the arrays.
    for (std::size_t index = 0; index < rewards.size() && index < Rewards; ++index) {
        if (_rewardTexts[index]) _rewardTexts[index]->SetText(ToString(rewards[index].Quantity, "n0"));
        if (_rewardImages[index])
            _resourceManager->GetCurrencySpriteIntoImage(rewards[index].Currency, _rewardImages[index]);
        anyDue = anyDue || rewards[index].Quantity > 0;
    }
    if (anyDue) {
        SetClaimCovered(false);
        // Full opacity and the due amounts are already in place, so the dimmed version below is
        // skipped.
        return;
    }
    // Nothing is due, so the zeros written above are replaced by one day's amounts, by default 10,
    // 50 and 100, at half opacity: the player sees what the next day brings.
    SetRewardAlpha(UnavailableAlpha);
    for (std::size_t index = 0; index < _plushManager->DailyRewards.size() && index < Rewards; ++index) {
        if (_rewardTexts[index]) _rewardTexts[index]->SetText(ToString(_plushManager->DailyRewards[index].Quantity));
    }
    SetClaimCovered(true);
}

void PlushShopArea::SetCatPrize(const std::string& catID) {
    const auto row = _dataManager->CatsDB.GetByID(catID);
    // An unknown cat leaves the card and the portrait with the pictures they had.
    if (!row) return;
    if (_item0CatCard) _item0CatCard->DirectShowCard(row);
    if (_catPortrait) _resourceManager->GetCatPortraitIntoImage(row->ResourceTag, _catPortrait);
}

void PlushShopArea::SetRewardAlpha(float alpha) {
    for (int reward = 0; reward < Rewards; ++reward) {
        SetAlpha(_rewardImages[reward], alpha);
        SetAlpha(_rewardTexts[reward], alpha);
    }
}

// The cover lies over the button, and the button itself stops taking taps while it shows.
void PlushShopArea::SetClaimCovered(bool covered) {
    Show(_claimCover, covered);
    // The button component is looked up on each call, and a strip without one still gets its cover
    // switched.
    if (const auto button = _claimButton ? _claimButton->GetComponent<CustomButton>() : Ref<CustomButton>())
        button->SetInteractable(!covered);
}

void PlushShopArea::HandleClaimCurrencyButtonPressed() {
    // The order matters: the claim reads the unclaimed amounts, and the update then brings them to
    // 0 and raises the event that repaints the strip. The other way round, nothing would be paid.
    ClaimBonusCurrency();
    _plushManager->UpdateCurrencyClaimedDate();
}

void PlushShopArea::ClaimBonusCurrency() {
    const auto rewards = _plushManager->GetUnclaimedCurrencyRewards();
    const Vec2 fallback = _claimButton ? _claimButton->Position() : GetNode().Position();
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const Ref<Image> image = index < Rewards ? _rewardImages[index] : Ref<Image>();
        // Each pickup starts at its own reward picture, shifted by the offset. A reward beyond the
        // third, or one whose picture is missing, starts at the claim button, or at the strip
        // itself if there is no button.
        const Vec2 at = image ? image->GetNode().Position() + _claimCollectibleOffset : fallback;
        const auto pickup =
            _collectibleManager->CreateCollectible(rewards[index].Currency, rewards[index].Quantity, at, true);
        if (pickup) {
            // The flag and the text are both switched off, so the pickup shows no amount of its
            // own.
            pickup->ShouldShowAmountText = false;
            pickup->SetAmountTextActive(false);
        }
    }
}

void PlushShopArea::HandleNopeBackingClicked() {
    // The server is optional, and without one the player counts as offline. Offline, only a member
    // can open the panel.
    const bool online = _platformServer && _platformServer->IsOnline();
    if (online || _plushManager->GetCurrentPlushState() == PlushState::Member) _membershipController->ShowUI();
}

}  // namespace Purrlane
