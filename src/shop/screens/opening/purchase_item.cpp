/*
 * Shows one item from a bought pack and flies it to the part of the HUD where such items are kept.
 * The factory places the item over the pack, looks up a destination from the kind of contents and
 * sets the picture. The caller then starts one of two animations: AnimateInToStorage pops the item
 * up from nothing first, AnimateToStorage begins with it at full size. Both end in
 * DoAnimateToStorage, which rests, flies, destroys the item and reports completion, so an item is
 * good for one flight only.
 */
#include "shop/screens/opening/purchase_item.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/currency/status_panel.h"
#include "shop/screens/opening/purchased_shop_pack.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {

REGISTER_COMPONENT(PurchaseItem);

// The factory

Ref<PurchaseItem> PurchaseItem::Factory::Create(std::shared_ptr<ItemInfoInstance> contents,
                                                const PurchasedShopPack& pack, Vec2 scale, SpritePtr defaultSprite) {
    // Made a sibling of the pack, and given its rectangle's size and its position, so that the
    // item starts exactly where the pack is.
    const Ref<PurchaseItem> item = Engine::Factory<PurchaseItem>::CreateUnder(pack.GetNode().Parent());
    Node& node = item->GetNode();
    node.SetSize(pack.PackRectangle().Size());
    node.SetPosition(pack.GetNode().Position());
    node.SetScale(scale);
    item->_defaultSprite = std::move(defaultSprite);
    // The contents must not be null, as they are dereferenced just below. They are stored first
    // because both the destination lookup and SetPicture read them from the item.
    item->_contents = std::move(contents);
    // With nothing of the HUD to go to, the item shrinks away where it is.
    item->_destination = FindDestination(*item->_contents).value_or(node.Position());
    item->SetPicture();
    return item;
}

// Gives no value when there is nothing to fly to. Create then uses the item's own position, while
// DoAnimateToStorage keeps the destination it already had.
std::optional<Vec2> PurchaseItem::Factory::FindDestination(const ItemInfoInstance& contents) const {
    const Ref<Node> target = DestinationNode(contents);
    if (!target) return std::nullopt;
    return target->Position();
}

// Picks the HUD node for the contents: currencies go to their counter, other items to the menu
// button where they belong. Buttons that are not shown are passed over in order, so furniture goes
// to the shop button when the furniture button is switched off, and nowhere when both are.
Ref<Node> PurchaseItem::Factory::DestinationNode(const ItemInfoInstance& contents) const {
    // A button of the other map's menu bar is there but switched off.
    const auto shown = [](const auto& button) -> Ref<Node> {
        if (!button || !button->GetNode().IsActiveInHierarchy()) return {};
        return button->GetNode();
    };
    const auto firstShown = [&](std::initializer_list<Ref<Node>> candidates) -> Ref<Node> {
        for (const Ref<Node>& candidate : candidates) {
            if (candidate) return candidate;
        }
        return {};
    };
    const Ref<StatusPanel> counters = _hudUIController ? _hudUIController->GetStatusPanel() : Ref<StatusPanel>();
    // Takes the counter as a pointer to a StatusPanel getter, so that a missing HUD or panel is
    // handled here once for all the cases below.
    const auto group = [&](Ref<Node> (StatusPanel::*part)() const) -> Ref<Node> {
        return counters ? (*counters.*part)() : Ref<Node>();
    };
    // Currencies are settled before the menu is looked at, so they find their counter even when
    // there is no menu manager.
    if (contents.ItemType == ItemType::GenericCurrency) {
        switch (contents.Currency) {
            case Currency::Tokens: return group(&StatusPanel::Furniture);
            case Currency::HC: return group(&StatusPanel::HC);
            case Currency::SC: return group(&StatusPanel::SC);
            case Currency::XP: return group(&StatusPanel::XP);
            default: return {};
        }
    }
    if (!_menuManager) return {};
    const MenuManager& menu = *_menuManager;
    switch (contents.ItemType) {
        case ItemType::UpgradeItem:
        case ItemType::Cats:
            return firstShown(
                {shown(menu.CatInventoryButton), shown(menu.StationInventoryButton), shown(menu.ShopButton)});
        case ItemType::Furniture: return firstShown({shown(menu.FurnitureButton), shown(menu.ShopButton)});
        case ItemType::Delivery:
            return firstShown({shown(menu.DeliveryButton), shown(menu.LuckyCatButton), shown(menu.ShopButton)});
        case ItemType::EventBooster: return group(&StatusPanel::XP);
        default: return {};
    }
}

// The item

void PurchaseItem::Fields(Archive& archive) {
    archive("AnimateInTime", AnimateInTime);
    archive("PauseDuration", PauseDuration);
    archive("AnimateToTargetTime", AnimateToTargetTime);
    archive("ScaleInSFX", ScaleInSFX);
    archive("ToStorageSFX", ToStorageSFX);
}

// The parts are found by child name. A part that is missing leaves its reference empty, and the
// code that uses it tests for that.
void PurchaseItem::Awake() {
    const auto child = [this](std::string_view name) { return GetNode().Find(name); };
    if (const Ref<Node> image = child("Image")) _itemImage = image->GetComponent<Image>();
    _quantityBadge = child("Quantity");
    // Inactive children are included so that the text is found even if it is switched off.
    if (_quantityBadge) _quantity = _quantityBadge->GetComponentInChildren<Text>(Include::Inactive);
    if (const Ref<Node> puff = child("CloudPuffParticleSystem")) {
        _cloudPuffParticleSystem = puff->GetComponent<ParticleSystem>();
    }
}

void PurchaseItem::SetPicture() {
    // The default goes in first because the requested picture may arrive later or not at all.
    if (_itemImage) _itemImage->SetSprite(_defaultSprite);
    const Ref<Image> image = _itemImage;
    const auto into = [image](const SpritePtr& sprite) {
        // An empty sprite is ignored, which leaves the default picture standing.
        if (image && sprite) image->SetSprite(sprite);
    };
    const ItemInfoInstance& contents = *_contents;
    switch (contents.ItemType) {
        case ItemType::Cats:
            if (const auto cat = _dataManager->CatsDB.GetByID(contents.ItemID)) {
                _resourceManager->GetCatPortraitAsync(cat->ResourceTag, {this, into});
            }
            break;
        case ItemType::Furniture:
            _resourceManager->GetPreviewOrDefaultCustomisationSprite(contents.ItemID, {this, into});
            break;
        case ItemType::GenericCurrency: into(_resourceManager->GetSpriteFromCurrency(contents.Currency)); break;
        case ItemType::UpgradeItem: into(_resourceManager->GetSpriteFromUpgradeItemID(contents.ItemID)); break;
        default: break;
    }
    // The badge is for more than one: a quantity of 3 shows it with "3", a quantity of 1 hides it,
    // though the text is still set.
    if (_quantityBadge) _quantityBadge->SetActive(contents.Quantity > 1);
    if (_quantity) _quantity->SetText(std::to_string(contents.Quantity));
}

void PurchaseItem::AnimateInToStorage(std::function<void()> onComplete) {
    // Replaces the sound read in Fields, since currencies have collect sounds of their own and
    // other items share one.
    ScaleInSFX = _contents && _contents->ItemType == ItemType::GenericCurrency
                     ? ResourceManager::GetAudioEventFromCollectCurrency(_contents->Currency)
                     : AudioEvent::CollectItem;
    StartRoutine(DoAnimateInToStorage(std::move(onComplete)));
}

void PurchaseItem::AnimateToStorage(std::function<void()> onComplete) {
    StartRoutine(DoAnimateToStorage(std::move(onComplete)));
}

Routine PurchaseItem::DoAnimateInToStorage(std::function<void()> onComplete) {
    _audioManager->PlaySFX(ScaleInSFX);
    // The scale given by the factory is the target of the pop, so it must be read before the node
    // is set to 0; read afterwards, the item would grow from 0 to 0 and stay invisible.
    const Vec2 scale = GetNode().Scale();
    GetNode().SetScale(0);
    if (_cloudPuffParticleSystem) _cloudPuffParticleSystem->Play();
    Tween::Scale(GetNode(), scale, AnimateInTime);
    // The tween is not awaited itself; waiting for the same time keeps the rest from starting
    // before the item has its full size.
    co_await Seconds(AnimateInTime);
    co_await DoAnimateToStorage(std::move(onComplete));
}

// The shared last stretch. From AnimateInToStorage the whole run lasts AnimateInTime,
// PauseDuration and AnimateToTargetTime together: with 0.3, 0.5 and 0.6 seconds, onComplete would
// come after about 1.4.
Routine PurchaseItem::DoAnimateToStorage(std::function<void()> onComplete) {
    co_await Seconds(PauseDuration);
    // Looked up again now: the HUD may have changed while the item rested.
    if (_contents) {
        if (const auto destination = _factory->FindDestination(*_contents)) _destination = *destination;
    }
    _audioManager->PlaySFX(ToStorageSFX);
    // Different eases bend the flight. At half time x has covered 87.5% of its way and y about
    // 29%, while the scale has lost only 12.5%, so the item stays easy to see until near the end.
    Tween::MoveX(GetNode(), _destination.x, AnimateToTargetTime).Ease(Ease::OutCubic);
    Tween::MoveY(GetNode(), _destination.y, AnimateToTargetTime).Ease(Ease::InSine);
    Tween::Scale(GetNode(), 0, AnimateToTargetTime).Ease(Ease::InCubic);
    co_await Seconds(AnimateToTargetTime);
    Destroy(GetNode());
    // The callback may be empty. It comes last, after the item has been handed to Destroy, so it
    // must not count on the item.
    if (onComplete) onComplete();
}

}  // namespace Purrlane
