#include "simple_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "playtest.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"

namespace Purrlane {
namespace {

constexpr double TapSeconds = 0.07;
constexpr double Idle = 1;

/// Whether the path ends in these whole names.
bool EndsWith(std::string_view path, std::string_view tail) {
    if (!path.ends_with(tail)) return false;
    return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

/// The café's own figures from its saved world, for the day's line.
struct Figures {
    int Level = 0, Cats = 0, Furniture = 0;
    std::int64_t Coins = 0, Gems = 0, Tokens = 0;
};

Figures FiguresOfTheWorld() {
    const Json world = ToJson(*Scenes::ProjectContainer().Resolve<WorldManager>()->WorldInstance);
    const Json& inventory = world["InventoryInstance"];
    Figures figures{.Level = static_cast<int>(inventory["Level"].AsInt64()),
                    .Coins = inventory["SC"].AsInt64(),
                    .Gems = inventory["HC"].AsInt64(),
                    .Tokens = inventory["Tokens"].AsInt64()};
    figures.Cats = static_cast<int>(world["CatInstanceDB"]["Items"].AsArray().size());
    figures.Furniture = static_cast<int>(world["FurnitureInstanceDB"]["Items"].AsArray().size());
    for (const Json& stored : world["FurnitureStorageDB"]["Items"].AsArray()) {
        figures.Furniture += static_cast<int>(stored["Quantity"].AsInt64());
    }
    return figures;
}

}  // namespace

// Texts

int SimplePlayer::NumberIn(std::string_view text) {
    int number = -1;
    for (const char letter : text) {
        if (std::isdigit(static_cast<unsigned char>(letter))) {
            number = std::max(number, 0) * 10 + (letter - '0');
        } else if (number >= 0 && letter != ',' && letter != '.') {
            break;
        }
    }
    return number;
}

SimplePlayer::Ask SimplePlayer::AskOf(std::string_view description) {
    const std::pair<std::string_view, Ask> asks[] = {
        {"adopt", Ask::Cats},        {"Level up", Ask::Cats},
        {"level up", Ask::Cats},     {"hearts bar to see", Ask::Hearts},
        {"basket", Ask::Baskets},    {"wall", Ask::Wall},
        {"seat", Ask::Seat},         {"stairs", Ask::Lounge},
        {"lucky cat", Ask::Lounge},  {"feeding bowls", Ask::Lounge},
        {"Send a cat", Ask::Lounge}, {"lounge", Ask::Lounge},
        {"customer", Ask::Serve},    {"note", Ask::Serve},
        {"hearts", Ask::Serve},
    };
    for (const auto& [words, ask] : asks) {
        if (Strings::Contains(description, words)) return ask;
    }
    return Ask::None;
}

// Screen

void SimplePlayer::Look() {
    _seen = Targets::VisibleNodes();
}

const Targets::Visible* SimplePlayer::Find(std::string_view tail, bool touchable) const {
    const auto found = std::ranges::find_if(_seen, [&](const Visible& visible) {
        return (!touchable || visible.TakesTouches) && EndsWith(visible.Path, tail);
    });
    return found == _seen.end() ? nullptr : &*found;
}

std::string SimplePlayer::TextOf(std::string_view tail) const {
    const Visible* found = Find(tail, false);
    return found ? found->Text : std::string();
}

int SimplePlayer::Coins() const {
    return NumberIn(TextOf("StatusPanel/SC/SCText"));
}

bool SimplePlayer::Shows(std::string_view part) const {
    return std::ranges::any_of(_seen, [&](const Visible& visible) { return Strings::Contains(visible.Path, part); });
}

int SimplePlayer::Level() const {
    return NumberIn(TextOf("LevelIcon/LevelText"));
}

const Targets::Visible* SimplePlayer::FindHolding(std::string_view part) const {
    const auto found = std::ranges::find_if(
        _seen, [&](const Visible& visible) { return visible.TakesTouches && Strings::Contains(visible.Path, part); });
    return found == _seen.end() ? nullptr : &*found;
}

int SimplePlayer::Tokens() const {
    return NumberIn(TextOf("StatusPanel/Tokens/TokensText"));
}

int SimplePlayer::Gems() const {
    return NumberIn(TextOf("StatusPanel/HC/HCText"));
}

// The first name of the path of what takes touches on top.
std::string SimplePlayer::TopScreen() const {
    for (auto visible = _seen.rbegin(); visible != _seen.rend(); ++visible) {
        if (visible->TakesTouches) return Strings::Split(visible->Path, '/').front();
    }
    return "an empty screen";
}

// Fingers

// With PURRLANE_PLAYER_TRACE set, each touch is told on the standard error.
void SimplePlayer::Trace(const std::string& what) const {
    static const bool isTracing = std::getenv("PURRLANE_PLAYER_TRACE") != nullptr;
    if (isTracing) std::cerr << Format("{0:0.0} s: {1}\n", Played(), what);
}

bool SimplePlayer::TapNode(const Visible& visible) {
    if (!visible.Node || !visible.Node->IsActiveInHierarchy()) return false;
    Vec2 point;
    try {
        point = Targets::TouchPointOf(*visible.Node, visible.Path);
    } catch (const std::runtime_error& problem) {
        Trace(std::string("cannot tap: ") + problem.what());
        return false;
    }
    Trace("tap " + visible.Path);
    _playtest.Stroke(point, point, TapSeconds);
    Wait(0.4);
    return true;
}

bool SimplePlayer::TapFound(std::string_view tail) {
    const Visible* found = Find(tail);
    return found && TapNode(*found);
}

void SimplePlayer::TapAt(float x, float y) {
    Trace(Format("tap {0:0},{1:0}", x, y));
    const Vec2 point(x, Screen::Size().y - y);
    _playtest.Stroke(point, point, TapSeconds);
    Wait(0.4);
}

bool SimplePlayer::DragNode(const Visible& from, Vec2 to, double seconds) {
    if (!from.Node || !from.Node->IsActiveInHierarchy()) return false;
    Vec2 point;
    try {
        point = Targets::TouchPointOf(*from.Node, from.Path);
    } catch (const std::runtime_error& problem) {
        Trace(std::string("cannot drag: ") + problem.what());
        return false;
    }
    Trace(Format("drag {0} to {1:0},{2:0}", from.Path, to.x, Screen::Size().y - to.y));
    _playtest.Stroke(point, to, seconds);
    Wait(0.5);
    return true;
}

// The drop lands on the target's middle.
bool SimplePlayer::DragOnto(const Visible& from, const Visible& onto) {
    if (!onto.Node || !onto.Node->IsActiveInHierarchy()) return false;
    return DragNode(from, Targets::PointOf(*onto.Node), 1);
}

void SimplePlayer::Wait(double seconds) {
    _playtest.RunFor(seconds);
}

void SimplePlayer::Leave(std::string_view closeButton, double seconds) {
    Look();
    TapFound(closeButton);
    Wait(seconds);
}

bool SimplePlayer::WaitFor(std::string_view part, double seconds) {
    for (double waited = 0;; waited += 0.1) {
        Look();
        if (Shows(part)) return true;
        if (waited >= seconds) return false;
        Wait(0.1);
    }
}

double SimplePlayer::Played() const {
    return static_cast<double>(_playtest._framesPlayed) / Runtime::FramesPerSecond;
}

// A chore whose screen would not open is tried again at the next look.
bool SimplePlayer::Later(const std::string& chore) {
    _lastRun.erase(chore);
    return false;
}

bool SimplePlayer::Due(const std::string& chore, double every) {
    const auto last = _lastRun.find(chore);
    if (last != _lastRun.end() && Played() - last->second < every) return false;
    _lastRun[chore] = Played();
    return true;
}

// A visit

void SimplePlayer::Visit(double seconds) {
    const double end = Played() + seconds;
    _boughtInVisit = false;
    int acted = 0;
    std::string screen;
    while (Played() < end) {
        Look();
        screen = TopScreen();
        // While the tutorial card shows, it says what to do, besides serving and picking up.
        const bool inTutorial = !CardText().empty();
        const bool did = Answer() || FollowTutorial() || PickUp() || Serve() ||
                         (!inTutorial && (Baskets() || Goals() || Shop() || Cats() || Decorate("FurnitureTab") ||
                                          Decorate("RugTab") || Decorate("WallDecorTab") || Lounge()));
        if (did) {
            ++acted;
        } else if (CloseWhatCovers()) {
            // Only a window that went away is progress; one that stays is a dead end if nothing else can be done.
            Look();
            if (TopScreen() != screen) ++acted;
        } else if (!LookAround()) {
            Wait(Idle);
        }
    }
    if (acted == 0) throw std::runtime_error("the visit found nothing to do on " + screen);
}

std::string SimplePlayer::Day(int day) {
    const Figures now = FiguresOfTheWorld();
    const std::tuple<int, int, int> grown{now.Level, now.Cats, now.Furniture};
    const std::string line =
        Format("day {0}: level {1}, {2} cats, {3} pieces of furniture, {4} coins, {5} gems, {6} tokens", day, now.Level,
               now.Cats, now.Furniture, now.Coins, now.Gems, now.Tokens);
    const auto last = std::exchange(_lastDay, grown);
    if (last && std::get<0>(grown) <= std::get<0>(*last) && std::get<1>(grown) <= std::get<1>(*last) &&
        std::get<2>(grown) <= std::get<2>(*last)) {
        throw std::runtime_error(line + ": no new cat, level or piece of furniture since the day before");
    }
    return line;
}

// Chores

// What comes up by itself or after a tap: privacy terms, welcome and level cards, notices, recaps, offers of packs or
// gems (always declined), a basket's reveal, a minigame's window (left), tooltips.
bool SimplePlayer::Answer() {
    static constexpr std::string_view Answers[] = {
        "GDPRPrivacyPanel/Window/SubmitButton",
        "TestPurchaseUI/Window/CancelButton",
        "PurchaseMoreCurrencyPanel/Buttons/Deny",
        "RatePromptPanel/Buttons/Deny",
        "PopupPackPanel/CloseButton",
        "NoThanksButton",
        "DeliveryRewardUI/Rewards/Close",
        "FirstTimePanel/Buttons/Confirm",
        "LevelUpPanel/Container/Buttons/Confirm",
        "NotificationPanel/Buttons/Confirm",
        "TutorialRecapPanel/Buttons/Confirm",
        "CatLoungeIntroPanel/Buttons/Confirm",
        "GoalHelpPanel/Container/FakeCloseButton",
        "RegularEventPanel/FakeCloseButton",
        "DoubleRewardEventPanel/FakeCloseButton",
        "LuckyCatUI/LuckyCat/Overlay/LuckyCatBackdrop",
        "CloseAllTooltipsContainer",
        "CloseAllWindowsCanvas/CloseAllWindowsContainer",
        // The rack that a basket's reveal came back to.
        "DeliveryMenuUI/Rack/CloseButton",
    };
    for (const std::string_view answer : Answers) {
        if (TapFound(answer)) return true;
    }
    if (Shows("SwipeUpToOpen")) {
        const Vec2 from(360, Screen::Size().y - 1000), to(360, Screen::Size().y - 600);
        _playtest.Stroke(from, to, 0.3);
        Wait(2);
        return true;
    }
    if (Shows("AnimationCardHolder")) {
        TapAt(360, 640);
        Wait(1);
        return true;
    }
    if (Shows("MinigameUI") || Find("RatePromptPanelStage2", false)) {
        _playtest.Back({});
        Wait(1);
        return true;
    }
    return false;
}

// The tutorial card says what to do next; the chore that does it goes first.
bool SimplePlayer::FollowTutorial() {
    const std::string description = CardText();
    if (description.empty()) return false;
    switch (AskOf(description)) {
        case Ask::Cats: return Cats();
        case Ask::Hearts: return Due("hearts tip", 20) && TapFound("StatusPanel/Hearts/TooltipTarget");
        case Ask::Baskets: return Baskets();
        case Ask::Wall: return Decorate("WallTab");
        case Ask::Seat: return Decorate("FurnitureTab");
        case Ask::Lounge: return Lounge();
        case Ask::Serve:
        case Ask::None: return false;
    }
    return false;
}

// Thank-you notes and what else lies about to be picked up. Notes left on one seat lie in a heap, where only the top
// one takes the finger.
bool SimplePlayer::PickUp() {
    for (auto visible = _seen.rbegin(); visible != _seen.rend(); ++visible) {
        if (!visible->TakesTouches || !EndsWith(visible->Path, "Collectible")) continue;
        const Visible& note = *visible;
        if (!TapNode(note)) continue;
        // A note's thank-you card pops up where it lay and folds away by itself.
        Wait(0.4);
        Look();
        for (int waited = 0; waited < 40 && Shows("HeartCollectablePanel/Contents"); ++waited) {
            Wait(0.2);
            Look();
        }
        return true;
    }
    return false;
}

// The first customer whose wish star shows, or who asks for a tap, waits for a cat: a tap slides up the cats who may
// serve them, and the first card is pulled onto them.
bool SimplePlayer::Serve() {
    // A look while a guest is brought to the middle renews what is seen: the guests are gone through as first seen.
    const std::vector<Visible> seen = _seen;
    for (const Visible& visible : seen) {
        const auto at = visible.Path.find("/CustomersRoot/");
        if (at == std::string::npos ||
            (!Strings::Contains(visible.Path, "/LevelRenderer/") && !EndsWith(visible.Path, "TapHint/Caption")))
            continue;
        const auto nameEnd = visible.Path.find('/', at + 15);
        const std::string customer = visible.Path.substr(0, nameEnd);
        if (const auto skip = _skipUntil.find(customer); skip != _skipUntil.end() && Played() < skip->second) continue;
        const Visible* person = Find(customer);
        if (!person) continue;
        if (!TapNode(*person)) {
            // A guest at the edge of the view, or under a button of the HUD, is brought to the middle first.
            const float dx = (person->Area.Min.x + person->Area.Max.x) / 2 - 360;
            if (std::abs(dx) < 60) continue;
            const float y = Screen::Size().y - 760;
            _playtest.Stroke({360 + dx / 2, y}, {360 - dx / 2, y}, 0.4);
            Wait(0.8);
            Look();
            person = Find(customer);
            if (!person || !TapNode(*person)) {
                _skipUntil[customer] = Played() + 10;
                continue;
            }
        }
        WaitFor("CatSelectionUIPanel/Content/CAT_", 1.5);
        Wait(0.6);
        Look();
        const auto card = std::ranges::find_if(_seen, [](const Visible& seen) {
            return seen.TakesTouches && Strings::Contains(seen.Path, "CatSelectionUIPanel/Content/CAT_") &&
                   std::ranges::count(seen.Path.substr(seen.Path.find("Content/CAT_")), '/') == 1;
        });
        if (card == _seen.end()) {
            _skipUntil[customer] = Played() + 20;
            if (Shows("CatSelectionUIPanel")) _playtest.Back({});
            Wait(0.5);
            return true;
        }
        const Visible& cat = *card;
        const Visible* target = Find(customer);
        if (!target || !DragOnto(cat, *target)) {
            if (Shows("CatSelectionUIPanel")) _playtest.Back({});
            return true;
        }
        _skipUntil[customer] = Played() + 10;
        return true;
    }
    return false;
}

// The rack: what has arrived is opened, and a basket that waits is sent for. Its reveal is answered on the next looks.
bool SimplePlayer::Baskets() {
    const bool asked = Strings::Contains(CardText(), "basket");
    if (!asked && !Due("baskets", 60)) return false;
    // The free basket on the HUD, when it says it is ready, opens its reveal.
    if (!asked && Shows("BonusBasketsButton/Foreground/Contents/TapToCollectText") &&
        TapFound("LeftRail/BonusBasketsButton/Foreground")) {
        WaitFor("SwipeUpToOpen", 6);
        return true;
    }
    if (!TapFound("MenuBarPanel/DeliveryButton")) return Later("baskets");
    Wait(1.2);
    Look();
    // A basket that has arrived opens its reveal.
    for (const Visible& visible : _seen) {
        if (visible.TakesTouches && EndsWith(visible.Path, "BasketArrived") && TapNode(visible)) return true;
    }
    // A basket that waits turns over to its start button when tapped.
    for (const Visible& visible : std::vector(_seen)) {
        if (!EndsWith(visible.Path, "TapToConfirm") || !visible.Node) continue;
        // The card's front holds the tap line; the card is the slot's "DeliveryAvailable".
        Ref<Node> slot = visible.Node->Parent();
        while (slot && slot->Name != "DeliveryAvailable") slot = slot->Parent();
        const auto image = std::ranges::find_if(_seen, [&](const Visible& seen) {
            return seen.TakesTouches && slot && seen.Node && seen.Node->IsInside(*slot) &&
                   EndsWith(seen.Path, "DeliveryRoot/DeliveryImage");
        });
        if (image == _seen.end() || !TapNode(*image)) continue;
        Wait(0.6);
        Look();
        if (TapFound("StartDeliveryButton/Button")) break;
    }
    Look();
    if (Shows("DeliveryMenuUI")) TapFound("DeliveryMenuUI/Rack/CloseButton");
    Wait(0.6);
    return true;
}

// The day's goals: what is finished is collected.
bool SimplePlayer::Goals() {
    if (!Due("goals", 180)) return false;
    if (!TapFound("MenuBarPanel/ToDoButton")) return Later("goals");
    Wait(1.2);
    for (int collected = 0; collected < 5; ++collected) {
        Look();
        if (!TapFound("GoalCollectButtonHolder/CollectButton")) break;
        Wait(2.5);
    }
    Leave("HubPanel/CloseButton", 0.8);
    return true;
}

// A café grown wider than the screen hides some of its guests and notes: with nothing to do where the view is, it is
// moved along now and then, to and fro.
bool SimplePlayer::LookAround() {
    static constexpr std::string_view Cafe[] = {"MainCamera", "HUDUI",       "GameEntitiesRoot",   "MenuPanelCanvas",
                                                "Cafe",       "Collectible", "TutorialUIContainer"};
    if (std::ranges::find(Cafe, TopScreen()) == std::end(Cafe) || FindHolding("LoungeExit")) return false;
    if (!Due("look around", 8)) return false;
    const float y = Screen::Size().y - 760;
    const bool left = _lookArounds++ % 6 < 3;
    Trace(left ? "look to the left" : "look to the right");
    _playtest.Stroke({left ? 150.0f : 570.0f, y}, {left ? 570.0f : 150.0f, y}, 0.3);
    Wait(0.8);
    return true;
}

// A window that none of the chores opened is closed by its cross, or the back key.
bool SimplePlayer::CloseWhatCovers() {
    // The café, the lounge, the HUD, and what comes and goes by itself.
    static constexpr std::string_view Ours[] = {
        "MainCamera", "HUDUI", "GameEntitiesRoot",  "TutorialUIContainer", "Collectible",       "MenuPanelCanvas",
        "Lounge",     "Cafe",  "CollectableCanvas", "AchievementToastUI",  "InputBlockerPanel", "LoadingScreen",
        "LoginScene"};
    const std::string top = TopScreen();
    if (std::ranges::find(Ours, top) != std::end(Ours) || top == "an empty screen") return false;
    if (!Due("close " + top, 5)) return false;
    for (const std::string_view cross :
         {"CloseButton", "FakeCloseButton", "FauxCloseButton", "Close", "Deny", "CancelButton"}) {
        for (const Visible& visible : _seen) {
            if (visible.TakesTouches && visible.Path.starts_with(top + "/") && EndsWith(visible.Path, cross))
                return TapNode(visible);
        }
    }
    _playtest.Back({});
    Wait(0.5);
    return true;
}

}  // namespace Purrlane
