// The simple player's chores that spend what the café earns: the cats' adoptions and level-ups, furniture, the
// lounge's hearts and the shop.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "playtest.h"
#include "simple_player.h"

namespace Purrlane {
namespace {

/// Fewer tokens than this buy no piece of furniture: the decor strip is not looked at.
constexpr int FewestTokensForAPiece = 15;

}  // namespace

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
            // A level that asks for items the cat lacks shows the gold button that offers them beside the level-up,
            // which would only be refused: that cat is passed by.
            if (Find("LevelUpSection/TopUpItemsButton")) {
                Look();
                if (!TapFound("CatInfoUI/Window/NextButton")) break;
                continue;
            }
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
    if (!asked && (_boughtInVisit || Tokens() < FewestTokensForAPiece || !Due(chore, 300))) return false;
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
    // Whether the tokens buy a piece of this tab that has not already found the café without room for it.
    bool affords = false;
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
        if (price >= 0 && price <= tokens && !_noRoom.contains(visible.Path)) affords = true;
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
        if (_boughtInVisit) {
            _noRoom.erase(piece.Path);
        } else {
            _noRoom.insert(piece.Path);
            if (++_decorViews % 4 == 0) _skipUntil[piece.Path] = Played() + 1800;
        }
    }
    if (!asked) _stripAffords[std::string(tab)] = affords;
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
// the rest for the cats' level-ups, unless the tokens pay for none of the decorations on offer. The cards that cost
// real money are passed by. The list is scrolled down a screen at a time to its end, and once more from the top when
// the coins bought tokens on the way.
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
    // The lowest price in tokens that the cards shown so far ask.
    int cheapestDecoration = std::numeric_limits<int>::max();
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
                // Tokens that pay for none of the decorations on offer, here or in the decor strip (where a piece that
                // found no room does not count), are short: then the coins buy tokens as far as they go, for the
                // level-ups can wait a day and the café cannot grow without them.
                for (const Visible& seen : _seen) {
                    if (!seen.Node || seen.Node->Name != "PriceText" || !seen.Path.starts_with("ShopUI/")) continue;
                    Ref<Node> card = seen.Node->Parent();
                    while (card && card->Name != "Card") card = card->Parent();
                    const int cost = NumberIn(seen.Text);
                    if (card && cost > 0 && currencyOf(*card) == "Token")
                        cheapestDecoration = std::min(cheapestDecoration, cost);
                }
                const bool tokensShort =
                    tokens < cheapestDecoration &&
                    (tokens < FewestTokensForAPiece ||
                     (!_stripAffords.empty() &&
                      std::ranges::none_of(_stripAffords, [](const auto& tab) { return tab.second; })));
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
                    const bool affordable =
                        cost > 0 &&
                        ((currency == "FishCoin" && (cost * 2 <= coins || (tokensShort && cost <= coins))) ||
                         (currency == "Token" && cost <= tokens) || (currency == "VirirOzav" && cost <= gems));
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

}  // namespace Purrlane
