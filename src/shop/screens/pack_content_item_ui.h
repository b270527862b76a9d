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
class LocalizedText;
class ResourceManager;

/// One line of a timed offer's contents: an icon and "1,500 Fish coins".
class PackContentItemUI : public Component {
public:
    class Factory;

    const Purrlane::ItemInfoInstance& ItemInfoInstance() const { return _itemInfoInstance; }

protected:
    void Awake() override;

private:
    friend class Factory;
    void Fill(const Purrlane::ItemInfoInstance& item);

    Purrlane::ItemInfoInstance _itemInfoInstance;
    Ref<Text> _itemDescription;
    Ref<LocalizedText> _localizedItemDescription;
    Ref<Image> _currenyImage;

    Inject<ResourceManager> _resourceManager;
    Inject<IGEventManager> _iGEventManager{IfBound};
    Inject<DataManager> _dataManager;
};

/// Makes a content line, filled at once; its objects are called "ShopPackContentsItem".
class PackContentItemUI::Factory : public Engine::Factory<PackContentItemUI> {
public:
    using Engine::Factory<PackContentItemUI>::Factory;

    Ref<PackContentItemUI> Create(const Purrlane::ItemInfoInstance& item, NodeRef parent);
};

}  // namespace Purrlane
