/*
 * Builds shelf entries from rows of the shelf's table and drives their icon, tag and scale. The
 * factory creates the component, attaches its row and picks at most one tag: a gift for
 * incentivised or social entries, a calendar text for the others. Both variants live under one tag
 * node, and setting either hides the other. Awake looks the child nodes up by name, and the
 * setters skip those that were not found. A tap comes back through ShowGame to the shelf's
 * controller, which answers by scaling the entry.
 */
#include "services/hub/shelf/shelf_game.h"

#include <string>

#include "foundation/data/data_manager.h"
#include "foundation/data/quillmoor_shelf_data.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "services/hub/shelf/quillmoor_game_shelf_controller.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/widgets/manual_content_fitter.h"

namespace Purrlane {

REGISTER_COMPONENT(ShelfGame);

namespace {

// Searches in table order: the first row of a type wins, and a type without a row gives null.
std::shared_ptr<QuillmoorShelfData> RowOf(const DataManager& data, ShelfItemType type) {
    for (const auto& row : data.QuillmoorShelfDataDB.Items) {
        if (row->ShelfItemType == type) return row;
    }
    return nullptr;
}

}  // namespace

// Making an entry

QuillmoorGame ShelfGame::Factory::GameCodeOf(ShelfItemType type) {
    switch (type) {
        case ShelfItemType::Wingdale: return QuillmoorGame::Wingdale;
        case ShelfItemType::Nightglen: return QuillmoorGame::Nightglen;
        case ShelfItemType::Reefmoor: return QuillmoorGame::Reefmoor;
        case ShelfItemType::Nestholm: return QuillmoorGame::Nestholm;
        default: return QuillmoorGame::Purrlane;
    }
}

Ref<ShelfGame> ShelfGame::Factory::Create(ShelfItemType type, bool isIncentivised) {
    const Ref<ShelfGame> game = Engine::Factory<ShelfGame>::Create();
    game->GetNode().Name = EnumName(type);
    game->_type = type;
    game->_data = RowOf(*_dataManager, type);
    // The tag is switched off first, so every early return below leaves an entry without one
    // unless a gift was set.
    game->SetTagActive(false);
    // Without a row the entry still has its name and type, but neither icon nor tag.
    if (!game->_data) return game;
    const QuillmoorShelfData& row = *game->_data;
    game->SetGameIcon(_resourceManager->GetShelfSprite(row.Icon));

    if (!row.Reward.empty() && (isIncentivised || row.IsSocialNetwork)) {
        // A code that does not read leaves the entry without a gift; the item service has said why.
        if (const auto items = _itemManager->CreateGiftItemInstanceList(row.Reward); items && !items->empty()) {
            // The tag has room for one item: of a reward that reads as two, only the first is
            // shown.
            game->SetTagGift(items->front());
        }
    }
    // These entries never get a calendar text, even when their reward was empty or could not be
    // read.
    if (row.IsSocialNetwork || isIncentivised) return game;

    switch (_platformSettingsManager->GetActiveEventTypeForGame(GameCodeOf(type))) {
        case CalendarEventType::Event: game->SetTagText(_localizationManager->GetString(EVENT_LOCALIZATION_KEY)); break;
        case CalendarEventType::Bonus:
            game->SetTagText(_localizationManager->GetString(SALE_LOCALIZATION_KEY) + "!");
            break;
        case CalendarEventType::None: break;
    }
    return game;
}

// The entry

void ShelfGame::Actions(ActionList& actions) {
    actions("ShowGame", this, &ShelfGame::ShowGame);
}

void ShelfGame::Awake() {
    Node& entry = GetNode();
    if (const Ref<Node> image = entry.Find("Image")) _image = image->GetComponent<Image>();
    _tag = entry.Find("Tag");
    // Without a tag node the rest stays unset, and IsTagActive then answers false whatever the
    // setters are told.
    if (!_tag) return;
    _textOnly = _tag->Find("TextOnly");
    if (_textOnly) {
        if (const Ref<Node> text = _textOnly->Find("Text")) _tagText = text->GetComponent<Text>();
    }
    _currencyAndText = _tag->Find("CurrencyAndText");
    if (const Ref<Node> layout = _currencyAndText ? _currencyAndText->Find("Layout") : Ref<Node>()) {
        _giftLayout = layout->GetComponent<ManualContentFitter>();
        if (const Ref<Node> image = layout->Find("Image")) _giftImage = image->GetComponent<Image>();
        if (const Ref<Node> amount = layout->Find("AmountText")) _amountText = amount->GetComponent<Text>();
    }
}

void ShelfGame::SetGameIcon(SpritePtr icon) {
    if (_image) _image->SetSprite(std::move(icon));
}

void ShelfGame::SetTagGift(const ItemInfoInstance& item) {
    if (_giftImage) {
        // The sprite is delivered through a callback, so the image is tested again when it comes.
        _resourceManager->GetSpriteForInfoItemInstanceAsync(item, {this, [this](SpritePtr sprite) {
                                                                       if (_giftImage) _giftImage->SetSprite(sprite);
                                                                   }});
    }
    if (_amountText) {
        _amountText->SetText(std::to_string(item.Quantity));
        // The order matters: the amount is set, its own width is fitted to the new digits, and
        // only then is the row laid out from the widths of its children.
        if (const auto fitter = _amountText->GetNode().GetComponent<ManualContentFitter>()) fitter->FitSelfWidth();
    }
    if (_giftLayout) _giftLayout->FitChildrenHorizontal();
    if (_currencyAndText) _currencyAndText->SetActive(true);
    if (_textOnly) _textOnly->SetActive(false);
    SetTagActive(true);
}

void ShelfGame::SetTagText(const std::string& text) {
    if (_tagText) _tagText->SetText(text);
    if (_textOnly) _textOnly->SetActive(true);
    if (_currencyAndText) _currencyAndText->SetActive(false);
    SetTagActive(true);
}

void ShelfGame::SetTagActive(bool active) {
    if (_tag) _tag->SetActive(active);
}

std::string ShelfGame::TagText() const {
    // The text widget keeps its last text when the gift variant takes over, so the nodes' active
    // state is tested before it is read.
    if (!IsTagActive() || !_textOnly || !_textOnly->IsActive() || !_tagText) return {};
    return _tagText->GetText();
}

void ShelfGame::SetOutlineActive(bool active) {
    // A tween still running from the last tap is stopped first; otherwise growing and shrinking
    // would both write the scale.
    _scale.Kill();
    _scale = Tween::Scale(GetNode(), active ? SelectedScale : 1.0f, ScaleSeconds).Ease(Ease::OutBack);
}

bool ShelfGame::IsSocialNetwork() const {
    // An entry without a row counts as no social network.
    return _data && _data->IsSocialNetwork;
}

bool ShelfGame::IsSignificantContentActive() const {
    // Hearthpals counts even when it has no tag.
    return IsTagActive() || _type == ShelfItemType::Hearthpals;
}

void ShelfGame::ShowGame() {
    _shelfController->ShowGame(this);
}

}  // namespace Purrlane
