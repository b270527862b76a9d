/*
 * Keeps the value that each counter shows apart from the wallet's balance, and moves the first
 * toward the second. OnInjected finds the widgets and subscribes to events; Start then reads the
 * balances and builds tables of functions, keyed by currency, that draw a counter at first, during
 * a count and at its end. A receipt reaches ChangeCurrency at once or after its feedback, joins
 * the pending list of its currency's count-up, and is completed when that count ends. Basket shows
 * and level-up cards start from completion, so they wait for the numbers. The remaining code
 * follows the map, the heart hint and snapshot mode.
 */
#include "shop/currency/status_panel.h"

#include <cmath>
#include <stdexcept>

#include "customers/baskets/delivery_feedback_ui.h"
#include "customers/baskets/delivery_manager.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/core/task_runner.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "progression/events/level_up_modal.h"
#include "progression/events/player_level_up_reward_displayable.h"
#include "progression/player_level_data.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/widgets/animated_progress_bar.h"
#include "shop/currency/currency_feedback_manager.h"
#include "shop/currency/currency_tooltip.h"
#include "shop/membership/plush_manager.h"
#include "shop/offers/shop_manager.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(StatusPanel);

namespace {

/// How a counter shows that it grew, and how long it counts: log to `LogBase` of the change, so that big sums take
/// a little longer but never long.
struct CounterRow {
    Currency Currency;
    // A node name for Scenes::FindNode, not a path below this panel as in OnInjected.
    const char* PopTarget;
    const char* Backing;  // none for the XP bar
    Color Flash;
    // Must be above 1, since CountSeconds divides by its logarithm. A larger base gives a shorter
    // count: a change of 2500 takes 2 seconds at base 50 but about 3.4 at base 10.
    double LogBase;
};

// A currency without a row here is ignored by ChangeCurrency, so a new counter needs a row as well
// as its entries in InitaliseIncrementers. Hearts and cat hearts flash the same backing, because
// both meters are drawn in one group.
const CounterRow Rows[] = {
    {Currency::HC, "HCImage", "HCCurrencyBacking", {0.6039f, 0.702f, 0.3255f, 1}, 25},
    {Currency::SC, "SCImage", "SCCurrencyBacking", {0.702f, 0.5765f, 0.3255f, 1}, 50},
    {Currency::Tokens, "TokensImage", "TokensBacking", {0.3255f, 0.5922f, 0.702f, 1}, 50},
    {Currency::Hearts, "HeartsImage", "HeartsCurrencyBacking", {0.6364f, 0.3435f, 0.2579f, 1}, 10},
    {Currency::CatHearts, "CatHeartsImage", "HeartsCurrencyBacking", {0.6364f, 0.3435f, 0.2579f, 1}, 10},
    {Currency::XP, "LevelIcon", nullptr, {}, 10},
};

// Null means that the currency has no counter on this panel.
const CounterRow* RowOf(Currency currency) {
    for (const CounterRow& row : Rows) {
        if (row.Currency == currency) return &row;
    }
    return nullptr;
}

// The floor matters for a change of 1, whose logarithm is 0 and which would otherwise get no time
// at all.
constexpr float ShortestCount = 0.1f;
constexpr float PopScale = 1.5f;
constexpr float PopSeconds = 0.25f;
constexpr float FlashInSeconds = 0.1f;
constexpr float FlashOutSeconds = 0.7f;
constexpr float XPBarSeconds = 1;
constexpr float HintDelay = 8;
constexpr float HintFadeSeconds = 0.25f;
constexpr float HintBob = 15;
constexpr float HintBobSeconds = 1;
/// The level-up card's description, which is not shown and not translated.
constexpr const char* LevelUpDescription = "You've leveled up!";

// The sign is dropped, so spending counts as long as earning. With base 25, a change of 625 gives
// log 625 / log 25 = 2 seconds, and a change of 5 gives 0.5. Zero is answered first because its
// logarithm is minus infinity.
float CountSeconds(std::int64_t delta, double logBase) {
    if (delta == 0) return ShortestCount;
    const auto seconds = static_cast<float>(std::log(std::fabs(static_cast<double>(delta))) / std::log(logBase));
    return std::max(ShortestCount, seconds);
}

// Gives an empty Ref when the path leads nowhere, so a layout may leave a widget out; the code
// that draws tests its Refs before use.
template <class T>
Ref<T> ComponentAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

}  // namespace

// Of the public fields, HeartsText and FurnitureText are left out because OnInjected finds them by
// path, and backingColor because it keeps its default from the header unless code sets it.
void StatusPanel::Fields(Archive& archive) {
    archive("TapHeartIconHintImage", TapHeartIconHintImage);
    archive("OffscreenPosition", OffscreenPosition);
    archive("OnscreenPosition", OnscreenPosition);
}

void StatusPanel::OnInjected() {
    _inventoryManager->OnCurrencyModified.Subscribe(this, &StatusPanel::HandleCurrencyModified);
    _currencyFeedbackManager->OnCurrencyFeedback.Subscribe(this, &StatusPanel::HandleCurrencyFeedback);
    _currencyFeedbackManager->OnNewDeliveryFeedbackComplete.Subscribe(this, &StatusPanel::HandleNewDeliveryFeedback);
    // An opened basket can take the rack below its limit, and a change of membership can move that
    // limit. Neither comes with a hearts receipt, so the MAX text has to be worked out again here.
    if (_deliveryManager)
        _deliveryManager->OnEarnedDeliveryOpened.Subscribe(this,
                                                           [this](const DeliveryEventArgs&) { UpdateHeartsCounter(); });
    if (_plushManager)
        _plushManager->OnPlushStatusChanged.Subscribe(this, [this](PlushState) { UpdateHeartsCounter(); });
    if (_mapContextSwitchableManager) _mapContextSwitchableManager->RegisterForMapContextSwitching(this, 0);

    Node& panel = GetNode();
    _hc = panel.Find("HC");
    _sc = panel.Find("SC");
    _hearts = panel.Find("Hearts");
    _catHearts = panel.Find("CatHearts");
    _furniture = panel.Find("Tokens");
    _xp = panel.Find("XP");
    _hcText = ComponentAt<Text>(panel, "HC/HCText");
    _scText = ComponentAt<Text>(panel, "SC/SCText");
    HeartsText = ComponentAt<Text>(panel, "Hearts/HeartsText");
    // The cat-hearts text and image sit inside the Hearts group, beside the café's own.
    // RefreshMapSpecificUI decides which of the two sets is seen.
    _catHeartsText = ComponentAt<Text>(panel, "Hearts/CatHeartsText");
    FurnitureText = ComponentAt<Text>(panel, "Tokens/TokensText");
    _levelText = ComponentAt<Text>(panel, "LevelIcon/LevelText");
    _HeartsImage = ComponentAt<Image>(panel, "Hearts/HeartsImage");
    _CatHeartsImage = ComponentAt<Image>(panel, "Hearts/CatHeartsImage");
    _basketImage = ComponentAt<Image>(panel, "Hearts/Basket");
    _luckyCatImage = ComponentAt<Image>(panel, "Hearts/LuckyCat");
    _HeartsToolTipTarget = ComponentAt<CurrencyTooltipTarget>(panel, "Hearts/TooltipTarget");
    _playerXPBar = ComponentAt<AnimatedProgressBar>(panel, "XP");
    _xpText = ComponentAt<Text>(panel, "XP/XPText");
    // The XP text starts hidden, yet IntialXPBarSetup goes on writing the current figures to it.
    if (_xpText) _xpText->GetNode().SetActive(false);
    // Slide moves the parent, so whatever else hangs under it travels with the panel.
    _rootRect = panel.Parent();
    if (TapHeartIconHintImage) TapHeartIconHintImage->GetNode().SetActive(false);
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Subscribe(this, &StatusPanel::ShiftDown);
        _snapshotModeUIController->OnHidden.Subscribe(this, &StatusPanel::ShiftUp);
    }
}

// The order matters: RefreshFields calls the functions that InitaliseIncrementers stores, and
// calling an empty std::function throws.
void StatusPanel::Start() {
    InitaliseIncrementers();
    RefreshFields();
}

void StatusPanel::OnDestroy() {
    UIBehaviour::OnDestroy();
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Unsubscribe(this);
        _snapshotModeUIController->OnHidden.Unsubscribe(this);
    }
    if (_mapContextSwitchableManager) _mapContextSwitchableManager->DeregisterForMapContextSwitching(this);
}

std::optional<std::int64_t> StatusPanel::ShownValue(Currency currency) const {
    const auto shown = _currencyIncrementers.find(currency);
    if (shown == _currencyIncrementers.end()) return std::nullopt;
    return shown->second;
}

// Needs the labels from OnInjected, since the lambdas below capture each Ref as it is at this
// moment. Filling _currencyIncrementers also opens the panel to changes: until then ChangeCurrency
// drops every receipt, and the balances read here already stand for whatever came before.
void StatusPanel::InitaliseIncrementers() {
    const auto inventory = _worldManager->GetInventory();
    for (const Currency currency :
         {Currency::Hearts, Currency::CatHearts, Currency::Tokens, Currency::HC, Currency::SC, Currency::XP}) {
        _currencyIncrementers[currency] = inventory->GetCurrency(currency);
    }
    // Reads the wallet itself, for the first drawing, when nothing is counting. The update
    // functions below read the value of the running count instead.
    const auto walletNumber = [this](Ref<Text> label, Currency currency) {
        return [this, label, currency](std::int64_t, bool) {
            if (label) label->SetText(ToString(_inventoryManager->GetCurrency(currency), "n0"));
        };
    };
    // The empty receipt means that no gain is being shown, so the meter gives its plain figures.
    _currencyInitialFunctions[Currency::Hearts] = [this](std::int64_t, bool) { RecalculateHeartsCounter({}, true); };
    _currencyInitialFunctions[Currency::CatHearts] = [this](std::int64_t, bool) { ShowCatHearts(); };
    _currencyInitialFunctions[Currency::Tokens] = walletNumber(FurnitureText, Currency::Tokens);
    _currencyInitialFunctions[Currency::HC] = walletNumber(_hcText, Currency::HC);
    _currencyInitialFunctions[Currency::SC] = walletNumber(_scText, Currency::SC);
    _currencyInitialFunctions[Currency::XP] = [this](std::int64_t delta, bool animate) {
        IntialXPBarSetup(delta, animate);
    };

    const auto shownNumber = [this](Ref<Text> label, Currency currency) {
        return [this, label, currency](const Receipt&) {
            if (label) label->SetText(ToString(_currencyIncrementers[currency], "n0"));
        };
    };
    _currencyUpdateFunctions[Currency::Hearts] = [this](const Receipt& receipt) {
        RecalculateHeartsCounter(receipt, false);
    };
    _currencyUpdateFunctions[Currency::CatHearts] = [this](const Receipt&) { ShowCatHearts(); };
    _currencyUpdateFunctions[Currency::Tokens] = shownNumber(FurnitureText, Currency::Tokens);
    _currencyUpdateFunctions[Currency::HC] = shownNumber(_hcText, Currency::HC);
    _currencyUpdateFunctions[Currency::SC] = shownNumber(_scText, Currency::SC);
    // Nothing to draw on each step, because ChangeCurrency has already started the bar's own
    // animation. The count still runs for XP, since its end is what brings the level-up cards.
    _currencyUpdateFunctions[Currency::XP] = [](const Receipt&) {};

    // Only these two have something to do at the end. FireOnComplete passes over a currency that
    // has no entry here.
    _currencyCompleteFunctions[Currency::Hearts] = [this](const Receipt& receipt) { CompleteHeartsBar(receipt); };
    _currencyCompleteFunctions[Currency::XP] = [this](const Receipt& receipt) { CompleteXPBar(receipt); };
}

// A delta of 0 without animation puts every counter straight at its value. Without a map context
// manager the panel takes the café's look.
void StatusPanel::RefreshFields() {
    for (const Currency currency :
         {Currency::HC, Currency::SC, Currency::Tokens, Currency::XP, Currency::Hearts, Currency::CatHearts}) {
        _currencyInitialFunctions[currency](0, false);
    }
    if (_levelText) _levelText->SetText(std::to_string(_worldManager->GetInventory()->Level));
    RefreshMapSpecificUI(_mapContextManager ? _mapContextManager->CurrentMapContext() : MapID::Cafe);
}

// This handler and HandleCurrencyFeedback split the receipts between them by WaitForFeedback. One
// that waits is skipped here and counted when its feedback arrives, so the counter does not move
// ahead of the feedback and a receipt heard through both events is counted once.
void StatusPanel::HandleCurrencyModified(const Receipt& receipt) {
    const auto& feedback = receipt->TransactionFeedbackInstance;
    if (feedback && feedback->WaitForFeedback) return;
    ChangeCurrency(receipt);
}

void StatusPanel::HandleCurrencyFeedback(const Receipt& receipt) {
    const auto& feedback = receipt->TransactionFeedbackInstance;
    if (feedback && feedback->WaitForFeedback) ChangeCurrency(receipt);
}

// Starts a count-up, or redirects the running one, for the currency of the receipt. The wallet has
// the new balance by now; only the display is still to follow.
void StatusPanel::ChangeCurrency(const Receipt& receipt) {
    const Currency currency = receipt->TransactionInstance->Currency;
    const CounterRow* row = RowOf(currency);
    if (!row || !_currencyIncrementers.contains(currency)) return;
    const std::int64_t delta = receipt->TransactionInstance->Delta;
    // The bar and the level text move at once, ahead of the count-up, whose completion shows the
    // cards.
    if (currency == Currency::XP) IntialXPBarSetup(delta, true);

    // One count-up a counter: a change that comes while one runs carries on from what the counter shows to the
    // balance of now, and takes over the older change's completion, so the counter always ends on the balance.
    // It takes no less than what the older one had left, so that a small tip does not rush a big sum.
    CountUp& countUp = _countUps[currency];
    float seconds = CountSeconds(delta, row->LogBase);
    // If a big sum has 2 seconds left and a tip of 1 arrives, the tip alone would ask for 0.1
    // seconds; the larger value, 2, is kept. EndsAt must therefore be read before it is
    // overwritten below.
    if (!countUp.Count.IsDone()) seconds = std::max(seconds, static_cast<float>(countUp.EndsAt - Time::Now()));
    countUp.Count.Kill();
    countUp.Pending.push_back(receipt);
    countUp.EndsAt = Time::Now() + seconds;
    countUp.Count = Tween::To(
                        this, [this, currency] { return _currencyIncrementers[currency]; },
                        [this, currency](std::int64_t shown) {
                            // Stored before drawing, because the update functions read the shown
                            // value from this map.
                            _currencyIncrementers[currency] = shown;
                            const auto pending = _countUps.find(currency);
                            if (pending != _countUps.end() && !pending->second.Pending.empty()) {
                                // The newest receipt stands for the whole count while it runs; the
                                // older ones matter again only at completion.
                                ShowCountedValue(currency, pending->second.Pending.back());
                            }
                        },
                        _inventoryManager->GetCurrency(currency), seconds)
                        .OnComplete(this, [this, currency] { FireOnComplete(currency); });
    // A loss counts down without pop or flash.
    if (delta >= 1) PopAndFlash(currency);
}

void StatusPanel::ShowCountedValue(Currency currency, const Receipt& receipt) {
    const auto update = _currencyUpdateFunctions.find(currency);
    if (update != _currencyUpdateFunctions.end()) update->second(receipt);
}

// The list is taken out before anything else. That empties it even for currencies without a
// completion function, and a receipt that arrives while the completions run goes into a fresh list
// instead of changing the one being walked.
void StatusPanel::FireOnComplete(Currency currency) {
    const std::vector<Receipt> finished = std::exchange(_countUps[currency].Pending, {});
    const auto complete = _currencyCompleteFunctions.find(currency);
    if (complete == _currencyCompleteFunctions.end()) return;
    // The levels of a gain are those that it reached, below the ones that the later gains of this count-up reached.
    _levelsGainedSince = 0;
    for (const Receipt& receipt : finished) _levelsGainedSince += receipt->BarFills;
    for (const Receipt& receipt : finished) {
        // Subtracted before the call, so that the receipt sees only the levels gained after it,
        // not its own.
        _levelsGainedSince -= receipt->BarFills;
        complete->second(receipt);
    }
    _levelsGainedSince = 0;
}

void StatusPanel::PopAndFlash(Currency currency) {
    // The row is certain to exist, as ChangeCurrency returns early without one; another caller
    // would have to check first.
    const CounterRow& row = *RowOf(currency);
    if (const Ref<Node> icon = Scenes::FindNode(row.PopTarget)) {
        // Ends a pop that is still under way. The new one goes back to a scale of exactly 1, not
        // to the scale it started from, so quick gains cannot leave the icon enlarged.
        Tween::KillAll(icon);
        Sequence(this)
            .Append(Tween::Scale(icon, PopScale, PopSeconds).Ease(Ease::InSine))
            .Append(Tween::Scale(icon, 1, PopSeconds).Ease(Ease::OutSine));
    }
    if (!row.Backing) return;
    const Ref<Node> backing = Scenes::FindNode(row.Backing);
    const Ref<Image> image = backing ? backing->GetComponentInChildren<Image>() : Ref<Image>();
    if (!image) return;
    Tween::KillAll(image);
    // Returns to the fixed backingColor for the same reason: a flash cut short by the next one
    // leaves no tint behind.
    Sequence(this)
        .Append(Tween::Tint(image, row.Flash.WithAlpha(1), FlashInSeconds))
        .Append(Tween::Tint(image, backingColor, FlashOutSeconds).Ease(Ease::OutQuad));
}

// Three cases, in order of precedence: a full rack reads MAX whatever the count; a receipt that
// filled the bar reads as full while allowWrap is false; otherwise the shown hearts stand over the
// hearts needed now.
void StatusPanel::RecalculateHeartsCounter(const Receipt& receipt, bool allowWrap) {
    if (!HeartsText) return;
    if (IsBasketRackFull()) {
        HeartsText->SetText(_localizationManager->GetString("MAX"));
        return;
    }
    // After a fill, the need for the next basket may differ from the one just met, so the text
    // uses GetHeartsNeeded(-1) on both sides. If that gives 20, the meter stays at 20/20 through
    // the count, until a call with allowWrap brings the plain figures back.
    if (receipt && receipt->BarFills >= 1 && !allowWrap) {
        const std::string filled = std::to_string(_inventoryManager->GetHeartsNeeded(-1));
        HeartsText->SetText(filled + "/" + filled);
        return;
    }
    HeartsText->SetText(std::to_string(_currencyIncrementers[Currency::Hearts]) + "/" +
                        std::to_string(_inventoryManager->GetHeartsNeeded(0)));
}

bool StatusPanel::IsBasketRackFull() const {
    return _deliveryManager && _deliveryManager->EarnedDeliveryLimitReached();
}

void StatusPanel::UpdateHeartsCounter() {
    if (HeartsText && IsBasketRackFull()) HeartsText->SetText(_localizationManager->GetString("MAX"));
    // These events can come before Start. Reading the map with [] would then insert a zero, and
    // ShownValue and ChangeCurrency would take the counter for a prepared one.
    if (!_currencyIncrementers.contains(Currency::Hearts)) return;
    RecalculateHeartsCounter({}, true);
}

void StatusPanel::HandleNewDeliveryFeedback() {
    RecalculateHeartsCounter({}, true);
}

void StatusPanel::ShowCatHearts() {
    if (!_catHeartsText) return;
    _catHeartsText->SetText(Format("{0}/{1}", _currencyIncrementers[Currency::CatHearts],
                                   _inventoryManager->GetCatHeartsNeededForNextRoll()));
}

void StatusPanel::IntialXPBarSetup(std::int64_t delta, bool animate) {
    const auto inventory = _worldManager->GetInventory();
    const std::int64_t xp = inventory->XP;
    const std::int64_t required = _inventoryManager->GetXPRequiredForNextLevel();
    // A negative requirement stands for no further level: the bar is set full and there is no
    // ratio to work out.
    if (required < 0) {
        if (_xpText) _xpText->SetText(_localizationManager->GetString("MAX"));
        if (_playerXPBar) _playerXPBar->SkipAnimation(1);
    } else {
        if (_xpText) _xpText->SetText(std::to_string(xp) + "/" + std::to_string(required));
        const float to = static_cast<float>(xp) / static_cast<float>(required);
        if (_playerXPBar && animate) {
            // The wallet already includes the gain, so the start is found by taking it off again.
            // With 60 XP after a gain of 20 and 100 required, the bar runs from 0.4 to 0.6.
            const float from = static_cast<float>(xp - delta) / static_cast<float>(required);
            StartRoutine(_playerXPBar->AnimateProgressBarOverTime(from, to, XPBarSeconds));
        } else if (_playerXPBar) {
            _playerXPBar->SkipAnimation(to);
        }
    }
    if (_levelText) _levelText->SetText(std::to_string(inventory->Level));
}

// One show for a receipt, however many times it filled the bar.
void StatusPanel::CompleteHeartsBar(const Receipt& receipt) {
    if (receipt->BarFills < 1) return;
    // The show's end raises OnNewDeliveryFeedbackComplete, which brings the counter back from full.
    if (_deliveryFeedbackUIController) _deliveryFeedbackUIController->ShowUI();
}

void StatusPanel::CompleteXPBar(const Receipt& receipt) {
    const int gained = receipt->BarFills;
    if (gained < 1) return;
    // GetPlayerLevel gives the level of now, after all gains, so the levels of later receipts come
    // off first. If receipts of 2 levels and 1 level complete together at level 8, the first has
    // _levelsGainedSince 1 and shows 6 and 7; the second has 0 and shows 8.
    const int level = static_cast<int>(std::floor(_inventoryManager->GetPlayerLevel())) - _levelsGainedSince;
    for (int reached = level - gained + 1; reached <= level; ++reached) ShowLevelUpDialogue(reached);
}

// Builds the card from the table row of the level reached, with the rewards of the following level
// as a preview. A level that has no row gets no card.
void StatusPanel::ShowLevelUpDialogue(int level) {
    const auto rowOf = [this](int wanted) -> std::shared_ptr<PlayerLevelData> {
        for (const auto& row : _dataManager->PlayerLevelDB.Items) {
            if (row->Level == wanted) return row;
        }
        return nullptr;
    };
    const auto rewardsOf = [this](const PlayerLevelData& row) {
        std::array rewards{PlayerLevelUpRewardDisplayable(0, _resourceManager, _dataManager),
                           PlayerLevelUpRewardDisplayable(1, _resourceManager, _dataManager),
                           PlayerLevelUpRewardDisplayable(2, _resourceManager, _dataManager)};
        rewards[0].SetRewardString(row.Reward1);
        rewards[1].SetRewardString(row.Reward2);
        // Only the third reward has an alternate; the inventory manager decides by its ID which of
        // the two strings is shown.
        rewards[2].SetRewardString(_inventoryManager->ShouldAlternateRewardBeUsed(row.Reward3ID) ? row.Reward3Alternate
                                                                                                 : row.Reward3Type);
        return rewards;
    };
    // An empty description gives an empty text without asking for a translation. A quantity is
    // written only above 1, so three of an item read "3 " and its name, while a single one reads
    // as the name alone.
    const auto textOf = [this](const PlayerLevelUpRewardDisplayable& reward, bool withQuantity) {
        if (reward.itemDescription.empty()) return std::string();
        const std::string name = _localizationManager->GetString(reward.itemDescription);
        return withQuantity && reward.itemQuantity > 1 ? std::to_string(reward.itemQuantity) + " " + name : name;
    };

    const auto reached = rowOf(level);
    if (!reached) return;
    const auto rewards = rewardsOf(*reached);
    // These stay empty when the table has no row after this level, and the card is made all the
    // same.
    std::array<SpritePtr, 3> nextSprites;
    std::array<std::string, 3> nextTexts;
    if (const auto next = rowOf(level + 1)) {
        const auto nextRewards = rewardsOf(*next);
        for (std::size_t i = 0; i < nextRewards.size(); ++i) {
            nextSprites[i] = nextRewards[i].itemSprite;
            // The preview leaves quantities out.
            nextTexts[i] = textOf(nextRewards[i], false);
        }
    }
    _modalDialogueManager->CreateLevelUpDialogue(std::make_shared<LevelUpModalBase>(
        std::to_string(level), LevelUpDescription, rewards[0].itemSprite, textOf(rewards[0], true),
        rewards[1].itemSprite, textOf(rewards[1], true), rewards[2].itemSprite, textOf(rewards[2], true),
        nextSprites[0], nextTexts[0], nextSprites[1], nextTexts[1], nextSprites[2], nextTexts[2],
        ModalDialogueType::LevelUp, OnDialogueDismissedHandler(this, [this](bool) {
            // The new level may open starter and tiered offers.
            if (_shopManager) _shopManager->GetActiveAndAvailableIAPPacks(false);
        })));
}

// Any map but the café gets the cat-hearts meter. HeartsText is hidden by its alpha alone, so the
// component stays enabled and its text is kept up to date while out of sight.
void StatusPanel::RefreshMapSpecificUI(MapID map) {
    const bool cafe = map == MapID::Cafe;
    if (HeartsText) HeartsText->SetColor(HeartsText->GetColor().WithAlpha(cafe ? 1.0f : 0.0f));
    if (_HeartsImage) _HeartsImage->SetEnabled(cafe);
    if (_catHeartsText) _catHeartsText->SetEnabled(!cafe);
    if (_CatHeartsImage) _CatHeartsImage->SetEnabled(!cafe);
    // Cat hearts buy draws, not baskets: past the price the meter reads as a draw to be had, not a bar overfilled.
    if (_basketImage) _basketImage->GetNode().SetActive(cafe);
    if (_luckyCatImage) _luckyCatImage->GetNode().SetActive(!cafe);
    // The one tooltip target serves both meters, so its currency has to change along with them.
    if (_HeartsToolTipTarget) _HeartsToolTipTarget->Currency = cafe ? Currency::Hearts : Currency::CatHearts;
}

// The image is active at once but transparent: s1 waits 8 seconds and then fades it in, while s2
// bobs it from the start, 15 up and back in 2 seconds.
void StatusPanel::ShowHeartIconHint() {
    if (!TapHeartIconHintImage) return;
    const Ref<Image> hint = TapHeartIconHintImage;
    hint->SetColor(hint->GetColor().WithAlpha(0));
    hint->GetNode().SetActive(true);
    s1 = Sequence(this).AppendInterval(HintDelay).Append(Tween::Fade(hint, 1, HintFadeSeconds));
    const float restY = hint->GetNode().AnchoredPosition().y;
    s2 = Sequence(this)
             .Append(Tween::AnchorMoveY(hint->GetNode(), restY + HintBob, HintBobSeconds))
             .Append(Tween::AnchorMoveY(hint->GetNode(), restY, HintBobSeconds))
             .Loops(Tween::Forever);
}

// s2 has no end of its own, so it has to be killed here. The exchange leaves both handles empty,
// and nothing holds on to a finished hint.
void StatusPanel::StopHeartIconHint() {
    std::exchange(s1, {}).Kill();
    std::exchange(s2, {}).Kill();
    if (TapHeartIconHintImage) TapHeartIconHintImage->GetNode().SetActive(false);
}

// Snapshot mode calls this when it is shown, and the panel leaves for OffscreenPosition; ShiftUp
// brings it back when the mode is hidden. The empty controller is enough, since AnimateOut and
// AnimateIn ignore it.
void StatusPanel::ShiftDown() {
    TaskRunner::Run(this, AnimateOut({}));
}

void StatusPanel::ShiftUp() {
    TaskRunner::Run(this, AnimateIn({}));
}

// The target is taken by value, so the coroutine keeps its own copy while it is suspended. Without
// a parent node it finishes at once.
Routine StatusPanel::Slide(Vec2 to) {
    if (_rootRect) co_await Tween::AnchorMove(_rootRect, to, ANIMATION_DURATION);
}

Routine StatusPanel::AnimateOut(Ref<UIMenuController>) {
    return Slide(OffscreenPosition);
}

Routine StatusPanel::AnimateIn(Ref<UIMenuController>) {
    return Slide(OnscreenPosition);
}

// Throws, as ShowMenu does, so code that handles menus through UIMenuController must not open or
// close this one.
void StatusPanelController::HideMenu() {
    throw std::logic_error("The status panel hides with the HUD");
}

void StatusPanelController::ShowMenu() {
    throw std::logic_error("The status panel shows with the HUD");
}

}  // namespace Purrlane
