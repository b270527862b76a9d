#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/item_info_instance.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Purrlane {

class DataManager;
class IGEventManager;
class ItemManager;
class LocalizedText;
class ResourceManager;

/// One thing in a pop-up offer: its picture on a plate of its rarity's colour, its name and how many.
class PopupPackItemCard : public Component {
public:
    /// Makes cards from the template "PopupPackItemCard", named "PopupPackItemCard".
    class Factory : public Engine::Factory<PopupPackItemCard> {
    public:
        using Engine::Factory<PopupPackItemCard>::Factory;

        Ref<PopupPackItemCard> Create(const ItemInfoInstance& contents, Ref<Node> parent);
    };

    void Fields(Archive& archive) override;
    void SetData(const ItemInfoInstance& contents);

    const ItemInfoInstance& Contents() const { return _contents; }

private:
    Ref<Image> _imgIcon;
    Ref<Image> _imgRarity;
    Ref<Text> _txtAmount;
    Ref<Text> _txtName;
    Ref<Node> _nodeName;
    Ref<Node> _nodeQuantity;
    Ref<LocalizedText> _txtLocalizedName;
    ItemInfoInstance _contents;

    Inject<ItemManager> _itemManager;
    Inject<ResourceManager> _resourceManager;
    /// The running event names the booster's currency; rooms without events show the booster's plain name.
    Inject<IGEventManager> _iGEventManager{IfBound};
    Inject<DataManager> _dataManager;
};

}  // namespace Purrlane
