#pragma once

#include <memory>
#include <string>

#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/strips/scroll_rect_card.h"

namespace Purrlane {

class CatManager;
class DataManager;
class HintsManager;
class InventoryManager;
class LocalizedText;
class MapContextManager;
class ResourceManager;
class WorldManager;
struct CatInfoData;
struct CatInstance;

/// The card of one cat in the picker: its portrait in a frame of its rarity, its level, personality and name, and a
/// bar of what its next level still needs. Pulled up out of the strip, it puts the cat under the finger.
class CatCard : public ScrollRectCard {
public:
    /// Makes cards from the template "CatCard".
    class Factory : public Engine::Factory<CatCard> {
    public:
        using Engine::Factory<CatCard>::Factory;
        /// A card of the row with no cat bound yet.
        Ref<CatCard> Create(const std::string& id, Ref<Node> parent = {});
        Ref<CatCard> Create(std::shared_ptr<CatInstance> cat, Ref<Node> parent = {});
    };

    static constexpr float PortraitScale = 0.55f;
    // The bar's three segments share one track: the first item fills up to 0.31, the second from 0.36 to 0.64 and
    // the hearts from 0.68 to the end. A stock beyond the need runs past its share.
    static constexpr float FirstSegmentLength = 0.31f;
    static constexpr float SecondSegmentStart = 0.36f;
    static constexpr float SecondSegmentLength = 0.28f;
    static constexpr float HeartSegmentStart = 0.68f;
    static constexpr float HeartSegmentLength = 0.32f;

    void RemoveCard(PointerEvent& event) override;
    void RefreshCardFields() override;
    void PickUpCat(PointerEvent& event);
    void GetCat(PointerEvent& event);

    std::shared_ptr<CatInstance> Cat() const;
    /// The fill of "Match1", "Match2" and "Match3", for the checks.
    float SegmentFill(int segment) const;
    Color SegmentColour(int segment) const;

    std::shared_ptr<CatInfoData> ReferencedCatData;

protected:
    void Awake() override;

private:
    void SetPortrait();
    void SetUpgradeBar();
    void SetSegment(const Ref<Image>& segment, float fill, bool isComplete, Color completeColour);

    Ref<Image> _portrait;
    Ref<Image> _trait;
    Ref<Image> _bgOutline;
    Ref<Text> _levelText;
    Ref<Text> _nameText;
    Ref<LocalizedText> _localizedName;
    Ref<Node> _matchHolder;
    Ref<Image> _match1;
    Ref<Image> _match2;
    Ref<Image> _match3;
    Ref<Node> _giveXPOnMatchImage;

    Inject<CatManager> _catManager;
    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<ResourceManager> _resourceManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<MapContextManager> _mapContextManager;
    Inject<HintsManager> _hintsManager{IfBound};
};

}  // namespace Purrlane
