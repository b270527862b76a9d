/*
 * Builds the shop's cards, sorts them into sections, hangs them in rows, then scales the rows and
 * sizes the scroll area to fit. `Build` makes the non-store offers straight away and starts a
 * routine that adds the store packs once purchasing is available; both end in `Refresh`, which
 * lays out whatever `_shopCards` holds at that moment. `EnsureFirstRun` does the subscriptions,
 * the tick registration and the first build once, whether `Start`, `AnimateIn` or the controller
 * gets there first. `Tick` keeps the reset countdown current while the screen shows.
 */
#include "shop/screens/shop_ui_behaviour.h"

#include <algorithm>
#include <climits>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/widgets/stacked_rows_layout.h"
#include "shop/membership/plush_manager.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/shop_section_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/shop_row.h"

namespace Purrlane {

REGISTER_COMPONENT(ShopUIBehaviour);

// `PlaceCards` reads this with `at`, which throws for a type that has no entry, so a new kind of
// pack needs a line here before a card of that kind can be placed.
const std::map<ShopPackType, std::string> ShopUIBehaviour::ShopPackLabelLocalalisationKeys = {
    {ShopPackType::StarterPack, "SHOP_PACK_TITLE_SPECIAL_DEAL"},
    {ShopPackType::Item, "REWARD_ITEM_DESCRIPTION"},
    {ShopPackType::Customisation, "CUSTOMISATION_PLURAL"},
    {ShopPackType::Delivery, "DELIVERY_PLURAL"},
    {ShopPackType::VirirOzav, "HC"},
    {ShopPackType::Fish, "FISH"},
    {ShopPackType::Tokens, "TOKEN_PLURAL"},
    {ShopPackType::Other, "MORE"},
    {ShopPackType::TieredIAP, "SHOP_PACK_TITLE_SPECIAL_DEAL"},
    {ShopPackType::Plush, ""},
    {ShopPackType::Event, "EVENT_PACK_SHOP_TITLE"},
    {ShopPackType::SurveyOffer, "OFFERS"},
};

void ShopUIBehaviour::Fields(Archive& archive) {
    // Only the layout numbers are archived; the node references are looked up in `Awake`.
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
    archive("bottomPadding", BottomPadding);
    archive("rowMaxWidthFactor", RowMaxWidthFactor);
}

void ShopUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &ShopUIBehaviour::TriggerOnRequestCloseUI);
}

void ShopUIBehaviour::Awake() {
    _stackedRowsLayout = GetNode().GetComponentInChildren<StackedRowsLayout>(Include::Inactive);
    _scrollRect = GetNode().GetComponentInChildren<ScrollRect>(Include::Inactive);
    if (const Ref<Node> reset = GetNode().FindInDepth("ResetTextTimer")) _resetText = reset->GetComponent<Text>();
}

void ShopUIBehaviour::Start() {
    EnsureFirstRun();
}

// The screen's first run can come from the controller's loaded callback, which runs before the content's first
// frame: whichever comes first builds, so that the section asked for applies to a screen that has its cards.
void ShopUIBehaviour::EnsureFirstRun() {
    // The flag is set before any of the work below, so a second call, even one made during the
    // first, returns here and nothing is subscribed or registered twice.
    if (std::exchange(_hasRun, true)) return;
    _startableManager->RegisterForTickUpdates(Ref<IGameTickable>(this));
    _plushManager->OnPlushEnded.Subscribe(this, [this] { Build(); });
    _plushManager->OnPlushStatusChanged.Subscribe(this, [this](PlushState state) {
        if (state == PlushState::Member) Build();
    });
    // The base version is called by name to skip this class's override, which would also add the
    // input blocking layer; that layer comes later, with `AnimateIn`.
    UIBehaviour::ShowMenu();
    if (!_shopManager->PurchasingAvailable()) _shopManager->InitialisePurchasing();
    Build();
    if (_scrollRect) _scrollRect->SetVerticalPosition(ScrollTop);
}

void ShopUIBehaviour::OnDestroy() {
    // Registration happens in the first run, so a screen destroyed before it has nothing to
    // unregister.
    if (_hasRun) _startableManager->UnregisterForTickUpdates(Ref<IGameTickable>(this));
    UIBehaviour::OnDestroy();
}

// Drops each card that passes the test and destroys its node; empty references are dropped
// untested. The test is a plain function pointer, so a lambda passed here cannot capture anything.
void ShopUIBehaviour::RemoveCardsWhere(bool (*test)(const ShopCard& card)) {
    std::erase_if(_shopCards, [test](const Ref<ShopCard>& card) {
        if (!card) return true;
        if (!test(*card)) return false;
        Destroy(Ref<Node>(card->GetNode()));
        return true;
    });
}

void ShopUIBehaviour::Build() {
    // Only cards that carry a shop item instance go here. Store pack cards from an earlier build
    // stay in the list until `BuildStorePacks` has replacements to make.
    RemoveCardsWhere([](const ShopCard& card) { return card.ShopItemInstance() != nullptr; });
    const Ref<Node> holder = _scrollRect ? _scrollRect->Content : Ref<Node>(GetNode());
    for (const auto& offer : _shopManager->GetNonIAPInstances()) {
        if (const Ref<ShopCard> card = _shopCardFactory->Create(offer, true, holder)) _shopCards.push_back(card);
    }
    // Without this stop, a rebuild during the wait for the store would leave two routines waiting
    // to add the same packs.
    _storePacks.Stop();
    _storePacks = StartRoutine(BuildStorePacks());
    Refresh();
}

// Store packs wait for the store, which can take a while to answer; the daily offers show meanwhile.
Routine ShopUIBehaviour::BuildStorePacks() {
    while (!_shopManager->PurchasingAvailable()) co_await NextFrame();
    // Removal comes after the wait, so the old store cards are not taken away while the store is
    // still silent, and before the loop, so no pack gets two cards.
    RemoveCardsWhere([](const ShopCard& card) {
        const auto pack = card.ShopPackData();
        return pack && pack->IsIAP();
    });
    const Ref<Node> holder = _scrollRect ? _scrollRect->Content : Ref<Node>(GetNode());
    for (const std::string& id : _shopManager->GetActiveAndAvailableIAPPacks(false)) {
        const auto pack = _dataManager->ShopPackDB.GetByID(id);
        // A pop-up-only offer is sold from its pop-up and side button alone.
        if (!pack || pack->PopupType == 2) continue;
        if (const Ref<ShopCard> card = _shopCardFactory->Create(id, true, holder)) _shopCards.push_back(card);
    }
    Refresh();
}

void ShopUIBehaviour::Refresh() {
    if (!_stackedRowsLayout) return;
    const Ref<Node> holder = _scrollRect ? _scrollRect->Content : Ref<Node>(GetNode());
    // Empty references must go first, because the steps below dereference every card. The cards
    // are then hung back on the holder before the rows are cleared.
    std::erase_if(_shopCards, [](const Ref<ShopCard>& card) { return !card; });
    for (const auto& card : _shopCards) card->GetNode().SetParent(holder, Keep::Local);
    _stackedRowsLayout->RemoveAll();
    SortCards();
    PlaceCards();
    // Scaling precedes fitting, since the content height is worked out from the rows' scale and
    // `_uiScale`.
    ScaleRowsToScreen();
    FitScrollContent();
}

void ShopUIBehaviour::SortCards() {
    const auto& sections = _dataManager->ShopSectionDB.Items;
    const auto sortKey = [&sections](const ShopCard& card) -> std::pair<int, int> {
        const auto pack = card.ShopPackData();
        const auto section =
            std::ranges::find_if(sections, [&card](const auto& row) { return row->ShopPackType == card.PackType(); });
        // The content check requires a section for every kind of pack; one that slips through goes last.
        if (section == sections.end()) return {INT_MAX, pack ? pack->Order : 0};
        // An index of -1 means the section does not list the pack. In a section with display order
        // 3, a card listed at 2 sorts as {3, 2}, an unlisted pack with order 7 as {3, 7}, and an
        // unlisted card without pack data as {3, -1}, ahead of both. Equal keys keep their earlier
        // order.
        const int listed = (*section)->GetPackDisplayOrderByID(card.ShopPackID());
        return {(*section)->DisplayOrder, listed != -1 || !pack ? listed : pack->Order};
    };
    std::ranges::stable_sort(_shopCards, {}, [&sortKey](const Ref<ShopCard>& card) { return sortKey(*card); });
}

void ShopUIBehaviour::PlaceCards() {
    ShopPackType previousType = ShopPackType::StarterPack;
    for (const auto& card : _shopCards) {
        const ShopPackType type = card->PackType();
        const bool newType = type != previousType;
        // This is still the row before any break, so it learns whether the card that follows it
        // opens another section.
        if (const auto row = _stackedRowsLayout->CurrentRow()) row->newSection = newType;
        if (newType) _stackedRowsLayout->Break();
        // A card that neither changes type nor opens a row matches neither title branch below, so
        // the row keeps the visibility it had. The count test exempts the very first row, which
        // can open without a type change when the list starts with a `StarterPack`.
        const bool newRow = _stackedRowsLayout->Add(card->GetNode());
        const Ref<ShopRow> row = _stackedRowsLayout->CurrentRow()->GetNode().GetComponent<ShopRow>();
        // Updated before the skip below, so that a row without a `ShopRow` still counts when the
        // next card's type is compared.
        previousType = type;
        if (!row) continue;
        row->SetLocalisedTitle(ShopPackLabelLocalalisationKeys.at(type));
        // The first row of a section shows its title; the rows that continue it do not.
        if (newRow && _stackedRowsLayout->Count() != 1) {
            row->SetTitleVisible(false);
        } else if (newType != newRow) {
            row->SetTitleVisible(true);
        }
        if (const Ref<ShopCardComplex> timed = card->GetNode().GetComponent<ShopCardComplex>()) {
            row->SetTitleVisible(true);
            const auto record = timed->TimedShopPackInstance();
            if (!record) {
                Log::Warning("timedCard.TimedShopPackInstance is null");
            } else {
                row->AddTimer(timed->ExpiryTime());
            }
        } else if (type == ShopPackType::Item || type == ShopPackType::Customisation) {
            row->AddTimer(NextLocalMidnight());
        }
    }
}

void ShopUIBehaviour::ScaleRowsToScreen() {
    Node& rows = _stackedRowsLayout->GetNode();
    const Ref<Canvas> canvas = GetNode().GetComponentInParent<Canvas>();
    if (!canvas) return;
    const float width = rows.Size().x * rows.Scale().x;
    const float allowed = canvas->GetNode().Size().x * RowMaxWidthFactor;
    // Rows are only ever shrunk. On a canvas 1000 wide with a factor of 0.9, 900 is allowed; rows
    // 1200 wide give a scale of 0.75, and rows 800 wide are left alone.
    if (width <= 0 || width / allowed <= 1) return;
    _uiScale = allowed / width;
    rows.SetScale(rows.Scale() * _uiScale);
}

void ShopUIBehaviour::FitScrollContent() {
    if (!_scrollRect || !_scrollRect->Content) return;
    const Node& rows = _stackedRowsLayout->GetNode();
    Node& content = *_scrollRect->Content;
    // Rows 2000 high at scale 0.75, anchored at -50, with a padding of 120, give 1500 + 50 + 90 =
    // 1640.
    const float height = rows.Size().y * rows.Scale().y - rows.AnchoredPosition().y + BottomPadding * _uiScale;
    content.SetSize({content.Size().x, height});
}

DateTime ShopUIBehaviour::NextLocalMidnight() const {
    return TimeManager::Midnight(_timeManager->GetLocalisedTime(), 1);
}

void ShopUIBehaviour::Tick() {
    // Ticks keep coming while the loaded screen is hidden, so the text work is skipped then.
    if (!IsActive || !GetNode().IsActiveInHierarchy() || !_resetText) return;
    const TimeSpan left = NextLocalMidnight() - _timeManager->GetLocalisedTime();
    _resetText->SetText(Format("{0}", TimeManager::GetFriendlyTimeString(left, true)));
}

void ShopUIBehaviour::ScrollToSection(ShopPackType type) {
    if (!_scrollRect || type == ShopPackType::Delivery) return;
    _scrollRect->StopMovement();
    // Every type except `VirirOzav` and the already excluded `Delivery` lands at the bottom of the
    // list.
    _scrollRect->SetVerticalPosition(type == ShopPackType::VirirOzav ? ScrollVirirOzav : ScrollBottom);
}

void ShopUIBehaviour::ShowMenu() {
    UIBehaviour::ShowMenu();
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::World, false, false, {}, true);
}

void ShopUIBehaviour::HideMenu() {
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::World, BlockerFadeSeconds);
    UIBehaviour::HideMenu();
}

Routine ShopUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    EnsureFirstRun();
    ShowMenu();
    _audioManager->PlaySFX(AudioEvent::SlideInLong);
    Node& screen = GetNode();
    screen.SetAnchoredPosition({screen.AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(screen, OnScreenPosition, SlideSeconds).Ease(Ease::OutCirc);
}

Routine ShopUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    co_await Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds).Ease(Ease::InCirc);
    // Hiding waits for the slide to end; done earlier, it would lift the world's input block while
    // the screen is still moving.
    HideMenu();
}

}  // namespace Purrlane
