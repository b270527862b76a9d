#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "customers/looks/customer_component_instance.h"
#include "customers/looks/customer_parts_data.h"
#include "customers/looks/mix_and_match.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/data/data_provider.h"
#include "foundation/data/part_type_to_mixes_data.h"
#include "shell/app/startable_manager.h"

namespace Quillmoor {
class AssetBundleManager;
}

namespace Purrlane {

class PartController;
class ResourceManager;
class SimpleCustomerAnimator;

/// The designer's own copy of the part catalogue, read from the built-in tables when the viewer opens.
class CustomerPartData : public Component {
public:
    DataProvider<CustomerPartsData> CustomerPartsDB;
    DataProvider<PartTypeToMixesData> PartTypeToMixesDB;

    /// In catalogue order.
    Rows<CustomerPartsData> PartsOfType(std::string_view type) const;

private:
    void Awake() override;
};

/// The viewer's assembler: the game's, over the viewer's own catalogue, all parts in one step and a longer wait.
class ViewerMixAndMatch : public MixAndMatch {
public:
    static constexpr int LoadFramesInViewer = 20000;

    ViewerMixAndMatch(Ref<AnimatorBase> customerAnimator, Ref<CustomerPartData> customerPartData,
                      ResourceManager* resourceManager)
        : MixAndMatch(nullptr, customerAnimator, resourceManager), _customerPartData(customerPartData) {}

    void SetCustomerRenderersEnabled(bool enabled);

protected:
    std::shared_ptr<CustomerPartsData> FindPart(std::string_view partID) const override;
    std::shared_ptr<PartTypeToMixesData> FindMixes(std::string_view partType) const override;
    bool WaitsBetweenParts() const override { return false; }
    int LoadFrames() const override { return LoadFramesInViewer; }
    void OnAssemblyStarted() override;
    void OnSkinShown() override;

private:
    Ref<CustomerPartData> _customerPartData;
};

/// Binds the viewer's own services: it runs outside the café, with nothing of the game's wiring.
class CustomerViewerInstaller : public Installer {
public:
    void Fields(Archive& archive) override { archive("startableManager", _startableManager); }
    void InstallBindings(Container& container) override;

private:
    /// The viewer's customer never registers with it, but animators ask for one.
    Ref<StartableManager> _startableManager;
};

/// A designer's room: one customer, a row of controls for each part type, the clashes between the parts worn, a
/// field into which a part list can be pasted, and buttons for an animation, the part list and the way out.
class CustomerViewerManager : public Component {
public:
    static const std::vector<std::string>& AnimationPool();

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void OnPartValueChanged(const PartController& row);
    void UpdateComponents();
    /// Wears a pasted part list, in the form `LogCustomerDNA` writes. Parts the catalogue lacks are left off.
    void UpdateComponents(std::string text);
    void UpdateClashList();
    void DoRandomCustomerAnimation();
    /// The worn list as text, which `UpdateComponents(text)` reads back.
    std::string LogCustomerDNA();
    void ExitCustomerViewer();
    void OnPartSetDisplay(const std::string& partType, bool shown) {}

    const std::vector<std::shared_ptr<CustomerComponentInstance>>& CurrentComponents() const {
        return _currentComponents;
    }
    const std::vector<Ref<PartController>>& PartRows() const { return _partControllers; }
    Ref<PartController> RowOfType(std::string_view type) const;
    std::vector<std::string> ClashLines() const;
    ViewerMixAndMatch& Assembler() { return *_mixAndMatch; }
    bool IsAssembling() const { return _assembly.IsRunning(); }

    Ref<Node> ControllerContents;
    Ref<Node> ClashContents;
    Ref<SimpleCustomerAnimator> ViewCustomer;
    Ref<Purrlane::CustomerPartData> CustomerPartData;

private:
    void Awake() override;
    void Start() override;
    void Apply();

    std::unique_ptr<ViewerMixAndMatch> _mixAndMatch;
    std::vector<std::shared_ptr<CustomerComponentInstance>> _currentComponents;
    std::vector<Ref<PartController>> _partControllers;
    std::vector<std::vector<std::string>> _clashList;
    std::map<std::string, std::vector<std::vector<std::string>>> _partNamesToClashes;
    Ref<Text> _clashText;
    RoutineHandle _assembly;
    Inject<ResourceManager> _resourceManager;
    Inject<AssetBundleManager> _assetBundleManager;
};

/// An arrow of a part row: a touch steps the row by its amount.
class ChangePartButton : public Component, public IPointerDownHandler {
public:
    void Fields(Archive& archive) override { archive("amount", PartChangeAmount); }
    void OnPointerDown(PointerEvent& event) override { OnPartChanged.Raise(PartChangeAmount); }

    Event<int> OnPartChanged;
    int PartChangeAmount = 1;
};

/// One row of the viewer: steps through the parts of its type, or switches the type off.
class PartController : public Component {
public:
    static const std::vector<std::string>& InitiallyDisabledPartTypes();

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void HandlePartChanged(int delta);
    void HandleTogglePart();
    void SetPartActive(bool active, bool shouldUpdateComponents);
    void SetHideButtonImageActive(bool active);
    void SetStoredAndCurrentIndex(int index);
    void UpdatePartDescription();
    bool IsPartActive() const { return _partIsActive; }
    /// Null while the type is off.
    std::shared_ptr<CustomerPartsData> CurrentPart() const;
    std::string Description() const { return _partDescription ? _partDescription->GetText() : ""; }

    std::string SlavePartType;
    int PartIndex = 0;
    /// Set by the viewer, which finds its rows.
    Ref<CustomerViewerManager> ViewerManager;
    Ref<Purrlane::CustomerPartData> CustomerPartData;

private:
    void Start() override;

    int _storedIndex = 0;
    Ref<ChangePartButton> _LArrow, _RArrow;
    Ref<Image> _hideButtonImage;
    Ref<Text> _partDescription;
    Ref<Text> _typeLabel;
    Purrlane::Rows<CustomerPartsData> _slaveParts;
    bool _partIsActive = true;
};

/// Marks the customer that the viewer shows.
class ViewableCustomer : public Component {};

/// The field into which a part list is pasted, and its button.
class ProvidedParts : public Component {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void HandleApplyButtonClicked();

    Ref<CustomerViewerManager> ViewerManager;

private:
    Ref<InputField> _inputField;
};

}  // namespace Purrlane
