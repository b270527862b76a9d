#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customers/looks/customer_component_instance.h"
#include "customers/looks/customer_parts_data.h"
#include "engine/core/routine.h"
#include "engine/rig/rig.h"
#include "foundation/data/part_type_to_mixes_data.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class AnimatorBase;
class PartLookupManager;
class ResourceManager;

/// Dresses a customer's skeleton: loads the sprites of every worn part, puts each into the place the template skin
/// "1" keeps for its slot and key, and shows the result as the skeleton's skin. The parts' sprites already share one
/// atlas, so the finished skin draws with one material without being packed anew.
class MixAndMatch {
public:
    static constexpr const char* TemplateSkinName = "1";
    static constexpr int LoadFramesInGame = 2000;

    MixAndMatch(const PartLookupManager* partLookupManager, Ref<AnimatorBase> customerAnimator,
                ResourceManager* resourceManager);
    /// Dresses a bare skeleton, such as the one a thank-you note takes its picture of.
    MixAndMatch(const PartLookupManager* partLookupManager, Ref<Rig> skeleton, ResourceManager* resourceManager);
    virtual ~MixAndMatch() = default;

    /// Back to the template skin, forgetting the last assembly.
    virtual void Reset();
    /// Step-wise: one part a frame unless `instant`, after all the sprites have come or the wait has run out.
    Routine Apply(bool instant);
    void CleanUp();

    /// The largest side, in pixels, of the texture a customer is drawn from on this device.
    static int MaximumAtlasSize();

    std::vector<std::shared_ptr<CustomerComponentInstance>> Components;

    const RigSkin* RepackedSkin() const { return _repackedSkin.get(); }
    bool IsCollaredShirt() const { return _collaredShirt; }
    int LoadingAssetCount() const { return static_cast<int>(_loadingAssets->size()); }

protected:
    virtual std::shared_ptr<CustomerPartsData> FindPart(std::string_view partID) const;
    virtual std::shared_ptr<PartTypeToMixesData> FindMixes(std::string_view partType) const;
    /// The parts are put together a frame apart in the game, and all at once in the viewer.
    virtual bool WaitsBetweenParts() const { return true; }
    virtual int LoadFrames() const { return LoadFramesInGame; }
    virtual void OnAssemblyStarted() {}
    virtual void OnSkinShown() {}
    void LoadSprites(CustomerComponentInstance& component, const CustomerPartsData& part);
    Ref<Rig> Skeleton() const;

    bool _repack = true;
    std::string _templateAttachmentSkin = TemplateSkinName;
    Ref<AnimatorBase> _customerAnimator;
    Ref<Rig> _skeleton;
    const PartLookupManager* _partLookupManager;
    ResourceManager* _resourceManager;
    std::shared_ptr<RigSkin> _customSkin;
    std::shared_ptr<RigSkin> _repackedSkin;
    bool _collaredShirt = false;
    std::shared_ptr<std::vector<std::string>> _loadingAssets = std::make_shared<std::vector<std::string>>();
};

}  // namespace Purrlane
