#include "simple_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <span>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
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

/// The first whole number in a text such as "1,005" or "3/10"; -1 when it has none.
int NumberIn(std::string_view text) {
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

/// What a tutorial card asks, by the words of its description, and the chore that does it.
enum class Ask { None, Cats, Serve, Hearts, Baskets, Wall, Seat, Lounge };

Ask AskOf(std::string_view description) {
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
        TapFound("HUDUI/BonusBasketsButton/Foreground")) {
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

// The album: from its first card, the details go from cat to cat; each that can be adopted or levelled for the coins
// there are, is.
bool SimplePlayer::Cats() {
    const bool asked = AskOf(CardText()) == Ask::Cats;
    if (!asked && !Due("cats", 240)) return false;
    if (!TapFound("MenuBarPanel/CatInventoryButton")) return Later("cats");
    if (!WaitFor("CatInventoryCard/OpenButton", 2)) return true;
    Wait(0.6);
    Look();
    TapFound("CatInventoryCard/OpenButton");
    if (WaitFor("CatInfoUI/Window/NamePanel", 2) || WaitFor("CatInfoUI/Window/CloseButton", 1)) {
        std::set<std::string> met;
        for (int cat = 0; cat < 40; ++cat) {
            Wait(0.4);
            Look();
            if (Answer()) Look();
            const std::string name = TextOf("CatInfoUI/Window/NamePanel/Name");
            if (name != "? ? ?" && !met.insert(name).second) break;
            const int cost = NumberIn(TextOf("LevelUpButton/Face/Cost/CostValue"));
            if (Find("LevelUpSection/LevelUpButton") && cost >= 0 && cost <= Coins()) {
                TapFound("LevelUpSection/LevelUpButton");
                Wait(3);
                Look();
                while (Answer()) Look();
            }
            Look();
            if (!TapFound("CatInfoUI/Window/NextButton")) break;
        }
    }
    for (int tries = 0; tries < 4; ++tries) {
        Look();
        if (Answer()) continue;
        if (!TapFound("CatInfoUI/Window/CloseButton") && !TapFound("CatInventoryPanel/BG/CloseButton")) break;
        Wait(0.8);
    }
    return true;
}

// The decor strip's tab: the cheapest piece that the tokens buy is pulled onto the floor and bought.
bool SimplePlayer::Decorate(std::string_view tab) {
    const std::string description = CardText();
    const Ask ask = AskOf(description);
    const bool asked = (ask == Ask::Wall && tab == "WallTab") || (ask == Ask::Seat && tab == "FurnitureTab");
    // One new piece a visit is enough for a café that grows a little each time.
    const std::string chore = "decor " + std::string(tab);
    if (!asked && (_boughtInVisit || Tokens() < 15 || !Due(chore, 300))) return false;
    // Where the last piece found no room, the view moves along the café first.
    if (!asked && _decorViews % 4 != 0) {
        const float y = Screen::Size().y - 700;
        const bool left = _decorViews % 4 != 2;
        _playtest.Stroke({left ? 100.0f : 600.0f, y}, {left ? 600.0f : 100.0f, y}, 0.3);
        Wait(0.8);
        Look();
    }
    if (!TapFound("MenuBarPanel/FurnitureButton")) return Later(chore);
    if (!WaitFor("FurnitureModeUIPanel/RectBody/Tabs/" + std::string(tab), 2)) return true;
    Wait(0.5);
    Look();
    TapFound("Tabs/" + std::string(tab));
    Wait(1);
    Look();
    // A piece in store is placed for nothing; the tutorial's gift shows no price; else the cheapest that the tokens
    // buy.
    const int tokens = Tokens();
    const Visible* cheapest = nullptr;
    int lowest = tokens + 1;
    for (const Visible& visible : _seen) {
        const auto at = visible.Path.find("/RectBody/Content/FURN_");
        if (!visible.TakesTouches || at == std::string::npos ||
            visible.Path.find('/', at + std::string_view("/RectBody/Content/").size()) != std::string::npos)
            continue;
        if (Shows(visible.Path + "/LockImage")) continue;
        if (const auto skip = _skipUntil.find(visible.Path); skip != _skipUntil.end() && Played() < skip->second)
            continue;
        const int cost = NumberIn(TextOf(visible.Path + "/CostArea/CostText"));
        const bool inStore = Shows(visible.Path + "/Quantity/QuantityText");
        const int price = asked ? (cost < 0 && !inStore ? 0 : inStore ? 1 : cost + 1) : (inStore ? 0 : cost);
        if (price < 0 || price >= lowest) continue;
        cheapest = &visible;
        lowest = price;
    }
    if (cheapest) {
        const Visible piece = *cheapest;
        // Walls and floors cover the room wherever they are let go; wall art goes on the wall; the rest on the floor,
        // at the first of a few spots where it fits.
        const bool onWall = tab == "WallTab" || tab == "WallDecorTab" || tab == "FloorTab";
        static constexpr std::pair<float, float> FloorSpots[] = {{160, 620}, {560, 640}, {260, 760}, {470, 780},
                                                                 {360, 560}, {120, 780}, {640, 760}, {360, 700}};
        static constexpr std::pair<float, float> WallSpots[] = {{200, 330}, {520, 330}, {360, 250}};
        const auto spots = onWall ? std::span<const std::pair<float, float>>(WallSpots)
                                  : std::span<const std::pair<float, float>>(FloorSpots);
        const std::string inStore = TextOf(piece.Path + "/Quantity/QuantityText");
        for (const auto& [x, y] : spots) {
            Look();
            const Visible* card = Find(piece.Path);
            if (!card || !DragNode(*card, Vec2(x, Screen::Size().y - y), 1.2)) break;
            // A piece that was bought costs tokens, one from the store leaves one fewer there; either may bring a
            // notice.
            const bool noticed = WaitFor("NotificationPanel/Buttons/Confirm", 1.5);
            if (noticed) TapFound("NotificationPanel/Buttons/Confirm");
            // The counter runs down to what is left.
            Wait(2);
            Look();
            if (noticed || Tokens() < tokens || TextOf(piece.Path + "/Quantity/QuantityText") != inStore) {
                _boughtInVisit = true;
                break;
            }
        }
        // Taken nowhere in this view: the next try looks elsewhere in the café, and after four views that piece waits
        // a while.
        if (!_boughtInVisit && ++_decorViews % 4 == 0) _skipUntil[piece.Path] = Played() + 1800;
    }
    Leave("MenuBarPanel/FurnitureButton", 1);
    return true;
}

// The lounge, once its stairs are open: hearts are collected, the lucky cat is asked for a draw while the hearts last,
// and cats that rest go to the stations.
bool SimplePlayer::Lounge() {
    const bool asked = AskOf(CardText()) == Ask::Lounge;
    const bool inLounge = FindHolding("LoungeExit") || FindHolding("LoungeStations");
    // The lounge's sign says it opens at level 5.
    if (!asked && !inLounge && (Level() < 5 || !Due("lounge", 600))) return false;
    const auto pan = [this](float from, float to) {
        const float y = Screen::Size().y - 700;
        _playtest.Stroke({from, y}, {to, y}, 0.3);
        Wait(0.5);
    };
    if (!inLounge) {
        pan(100, 700);
        pan(100, 700);
        Look();
        if (!TapFound("LoungeEntrance/Stairs")) return Later("lounge");
        Wait(3);
        for (int tries = 0; tries < 20 && Shows("LoadingScreen/Cover"); ++tries) {
            Wait(0.5);
            Look();
        }
        Wait(1);
        Look();
        while (Answer()) Look();
    }
    // The hearts that the stations have earned.
    for (int hearts = 0; hearts < 6; ++hearts) {
        Look();
        if (!TapFound("HeartButton")) break;
    }
    // Draws at the lucky cat.
    Look();
    if (TapFound("MenuBarPanel/LuckyCatButton") && WaitFor("StatueHolder/BellyButton", 3)) {
        for (int draw = 0; draw < 5; ++draw) {
            Look();
            if (!TapFound("StatueHolder/BellyButton")) break;
            if (!WaitFor("LuckyCat/Overlay/TapToContinue", 6)) break;
            Wait(1);
            Look();
            TapFound("LuckyCat/Overlay/LuckyCatBackdrop");
            Wait(1.5);
        }
        Leave("LuckyCatUI/LuckyCat/CloseButton", 1);
    }
    // A station with room takes a cat from the strip; an upgrade that the tutorial asks for is made.
    for (const std::string_view side : {"left", "right"}) {
        Look();
        for (const Visible& visible : std::vector(_seen)) {
            if (!visible.TakesTouches || !Strings::Contains(visible.Path, "LoungeStations/STATION_")) continue;
            if (std::ranges::count(visible.Path.substr(visible.Path.find("STATION_")), '/') > 1) continue;
            if (!TapNode(visible)) continue;
            Wait(0.8);
            Look();
            if (const Visible* upgrade = Find("UpgradeSection/Buttons/UpgradeButton")) {
                TapNode(*upgrade);
                Wait(1);
                Leave("StationInfoPanel/Window/CloseButton", 0.8);
                Look();
            }
            const auto card = std::ranges::find_if(_seen, [](const Visible& seen) {
                return seen.TakesTouches && Strings::Contains(seen.Path, "CatSelectionUIPanel/Content/CAT_") &&
                       std::ranges::count(seen.Path.substr(seen.Path.find("Content/CAT_")), '/') == 1;
            });
            if (card != _seen.end()) {
                const Visible& cat = *card;
                DragOnto(cat, visible);
                Wait(1);
            }
            Look();
            for (int closes = 0; closes < 3; ++closes) {
                if (!TapFound("StationQueuePanel/Panel/CloseButton") &&
                    !TapFound("StationInfoPanel/Window/CloseButton") &&
                    !TapFound("StationInventoryPanel/BG/CloseButton"))
                    break;
                Wait(0.6);
                Look();
            }
            if (Shows("CatSelectionUIPanel")) _playtest.Back({});
            Wait(0.5);
        }
        pan(side == "left" ? 200 : 600, side == "left" ? 600 : 200);
    }
    if (asked) return true;
    // Back to the café.
    Look();
    // The door out may be off the screen or under a button of the HUD: the view is moved until a finger reaches it.
    const auto leave = [this] {
        Look();
        for (const Visible& visible : std::vector(_seen)) {
            if (visible.TakesTouches && Strings::Contains(visible.Path, "LoungeExit") && TapNode(visible)) return true;
        }
        return false;
    };
    for (const auto& [from, to] : {std::pair(600.0f, 100.0f), std::pair(600.0f, 100.0f), std::pair(100.0f, 400.0f),
                                   std::pair(100.0f, 400.0f), std::pair(600.0f, 100.0f)}) {
        if (leave()) break;
        pan(from, to);
    }
    Wait(3);
    return true;
}

// The shop, once a visit: each card priced in coins, tokens or gems is bought once, in the order the cards stand, while
// the counter under its icon holds the price; coins are spent only while a price is at most half of them, which keeps
// the rest for the cats' level-ups. The cards that cost real money are passed by. The list is scrolled down a screen at
// a time to its end, and once more from the top when the coins bought tokens on the way.
bool SimplePlayer::Shop() {
    if (!Due("shop", 1200)) return false;
    if (!TapFound("MenuBarPanel/ShopButton")) return Later("shop");
    if (!WaitFor("ShopUI/Shop/Viewport", 2)) return true;
    Wait(1.5);
    // The icon beside a card's price says which counter pays.
    const auto currencyOf = [](Node& card) -> std::string {
        const Ref<Node> icon = card.FindInDepth("PriceCurrencyImage", Include::Active);
        const Ref<Engine::Image> image = icon ? icon->GetComponent<Engine::Image>() : Ref<Engine::Image>();
        return image && image->GetSprite() ? image->GetSprite()->Name : std::string();
    };
    std::set<const Node*> tried;
    Look();
    const int tokensAtStart = Tokens();
    for (int sweep = 0; sweep < 2; ++sweep) {
        if (sweep == 1) {
            // Tokens that the coins bought further down go on the decorations higher up: back to the top once.
            Look();
            if (Tokens() <= tokensAtStart || !Shows("ShopUI/Shop/Viewport")) break;
            for (int up = 0; up < 12; ++up) {
                _playtest.Stroke({360, Screen::Size().y - 500}, {360, Screen::Size().y - 950}, 0.3);
                Wait(0.5);
            }
            Wait(1);
        }
        for (int page = 0; page < 10; ++page) {
            bool bought = true;
            while (bought) {
                bought = false;
                Look();
                const int coins = Coins(), tokens = Tokens(), gems = Gems();
                for (const Visible& visible : std::vector(_seen)) {
                    if (!visible.TakesTouches || !visible.Node || !visible.Path.starts_with("ShopUI/") ||
                        !visible.Path.ends_with("Background") || !Strings::Contains(visible.Path, "/ShopCard/Card/"))
                        continue;
                    const Ref<Node> card = visible.Node->Parent();
                    if (!card || tried.contains(card.Get())) continue;
                    const auto price = std::ranges::find_if(_seen, [&](const Visible& seen) {
                        return seen.Node && seen.Node->Name == "PriceText" && seen.Node->IsInside(*card);
                    });
                    if (price == _seen.end()) continue;
                    const int cost = NumberIn(price->Text);
                    const std::string currency = currencyOf(*card);
                    const bool affordable = cost > 0 && ((currency == "FishCoin" && cost * 2 <= coins) ||
                                                         (currency == "Token" && cost <= tokens) ||
                                                         (currency == "VirirOzav" && cost <= gems));
                    Trace(Format("shop card: {0} {1}", cost, currency));
                    if (!affordable) continue;
                    tried.insert(card.Get());
                    if (!TapNode(visible)) continue;
                    if (!WaitFor("ShopCardInfoPanel/SizeAndScale/BuyButton", 2)) break;
                    Wait(0.8);
                    Look();
                    // Gems ask a second tap.
                    for (int tap = 0; tap < 2 && Find("ShopCardInfoPanel/SizeAndScale/BuyButton"); ++tap) {
                        TapFound("ShopCardInfoPanel/SizeAndScale/BuyButton");
                        Wait(1);
                        Look();
                        if (Coins() != coins || Tokens() != tokens || Gems() != gems) break;
                    }
                    Wait(4);
                    Look();
                    while (Answer()) Look();
                    TapFound("ShopCardInfoPanel/SizeAndScale/FauxCloseButton");
                    Wait(1);
                    bought = true;
                    break;
                }
            }
            // A screen further down; at the end of the list the cards stay where they were.
            Look();
            if (!Shows("ShopUI/Shop/Viewport")) break;
            const auto firstCard = std::ranges::find_if(_seen, [](const Visible& seen) {
                return Strings::Contains(seen.Path, "/ShopCard/Card/") && seen.Node;
            });
            const float before = firstCard == _seen.end() ? 0 : firstCard->Area.Min.y;
            const Node* firstNode = firstCard == _seen.end() ? nullptr : firstCard->Node.Get();
            _playtest.Stroke({360, Screen::Size().y - 950}, {360, Screen::Size().y - 500}, 0.5);
            Wait(1.2);
            Look();
            const auto again =
                std::ranges::find_if(_seen, [&](const Visible& seen) { return seen.Node.Get() == firstNode; });
            if (firstNode && again != _seen.end() && std::abs(again->Area.Min.y - before) < 4) break;
        }
    }
    Look();
    while (Answer()) Look();
    TapFound("ShopCardInfoPanel/SizeAndScale/FauxCloseButton");
    Look();
    TapFound("ShopUI/Shop/CloseButton");
    Wait(1);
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
