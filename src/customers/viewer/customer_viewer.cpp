/*
 * Dresses a single customer part by part and lists the worn parts that clash. Each row holds an
 * index into the catalogue's parts of one type, and a change to a row makes the viewer rebuild the
 * worn list from all rows, hand it to the assembler and write the clash lines anew. A pasted JSON
 * list goes the other way: it sets the worn list first, and the rows are then moved to match it.
 * The catalogue has to be loaded, and the rows given their links to it and to the viewer, before
 * any Start runs, because the Start methods already look parts up.
 */
#include "customers/viewer/customer_viewer.h"

#include <algorithm>

#include "customers/body/customer_animator.h"
#include "customers/looks/part_lookup_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/task_runner.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/json_helper.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resource_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomerPartData);
REGISTER_COMPONENT(CustomerViewerInstaller);
REGISTER_COMPONENT(CustomerViewerManager);
REGISTER_COMPONENT(ChangePartButton);
REGISTER_COMPONENT(PartController);
REGISTER_COMPONENT(ProvidedParts);
REGISTER_COMPONENT(ViewableCustomer);

namespace {

constexpr float DimmedAlpha = 0.3f;

using TagSets = std::vector<std::vector<std::string>>;

// Tests one clash set, which counts as met only when the part carries each of its tags. A part
// tagged "a" and "b" meets the set {a}, but not {a, c}. An empty set is met by any part.
bool HasAllTags(const CustomerPartsData& part, const std::vector<std::string>& set) {
    const auto tags = part.TagList();
    return std::ranges::all_of(set, [&](const std::string& tag) { return std::ranges::count(tags, tag) > 0; });
}

}  // namespace

// The catalogue ------------------------------------------------------------------------------------------------------

void CustomerPartData::Awake() {
    // Loaded in Awake because both the viewer and its rows query these tables from their Start
    // methods.
    CustomerPartsDB.SetItems(DataManager::LoadDataBlobFromResources<CustomerPartsData>("CustomerData/CustomerPartsData"));
    PartTypeToMixesDB.SetItems(DataManager::LoadDataBlobFromResources<PartTypeToMixesData>("CustomerData/PartTypesToMixes"));
}

// Keeps the catalogue's order. A row's PartIndex is a position in this result, so filtering or
// sorting it differently here would make the same index mean another part.
Purrlane::Rows<CustomerPartsData> CustomerPartData::PartsOfType(std::string_view type) const {
    Rows<CustomerPartsData> parts;
    for (const auto& part : CustomerPartsDB.Items) {
        if (part->Type == type) parts.push_back(part);
    }
    return parts;
}

// The assembler --------------------------------------------------------------------------------------------------------

std::shared_ptr<CustomerPartsData> ViewerMixAndMatch::FindPart(std::string_view partID) const {
    // Null both when there is no catalogue and when the catalogue gives no part for the ID.
    return _customerPartData ? _customerPartData->CustomerPartsDB.GetByID(partID) : nullptr;
}

// The first row for the type wins, and an unknown type gives null.
std::shared_ptr<PartTypeToMixesData> ViewerMixAndMatch::FindMixes(std::string_view partType) const {
    if (!_customerPartData) return nullptr;
    for (const auto& row : _customerPartData->PartTypeToMixesDB.Items) {
        if (row->PartType == partType) return row;
    }
    return nullptr;
}

// Inactive children are included, so renderers on nodes that are switched off at this moment
// follow the change too.
void ViewerMixAndMatch::SetCustomerRenderersEnabled(bool enabled) {
    if (!_customerAnimator) return;
    for (const Ref<Renderer>& renderer : _customerAnimator->GetNode().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        renderer->SetEnabled(enabled);
    }
}

// Hides the customer while it is being dressed, so that a half-finished outfit is not seen;
// OnSkinShown brings it back. The collar flag is cleared so that it does not carry over from the
// previous outfit.
void ViewerMixAndMatch::OnAssemblyStarted() {
    _collaredShirt = false;
    SetCustomerRenderersEnabled(false);
}

void ViewerMixAndMatch::OnSkinShown() {
    // Advancing by zero seconds leaves the animation where it is in time. It comes before the
    // renderers are enabled, so the skeleton has been processed once when the customer reappears.
    if (const Ref<Rig> skeleton = Skeleton()) skeleton->Advance(0);
    SetCustomerRenderersEnabled(true);
}

void CustomerViewerInstaller::InstallBindings(Container& container) {
    container.BindInstance(_startableManager);
    container.Bind<AssetBundleManager>();
    container.Bind<ResourceManager>();
}

// The viewer -----------------------------------------------------------------------------------------------------------

const std::vector<std::string>& CustomerViewerManager::AnimationPool() {
    static const std::vector<std::string> pool{"Floor_Sit",    "Level_Up", "Pair_Succes", "Stand_Hold",
                                               "Stand_Pick_Up", "Tap_Wait", "Walk"};
    return pool;
}

void CustomerViewerManager::Fields(Archive& archive) {
    archive("controllerContents", ControllerContents);
    archive("clashContents", ClashContents);
    archive("customer", ViewCustomer);
    archive("partData", CustomerPartData);
}

void CustomerViewerManager::Actions(ActionList& actions) {
    actions("RandomAnimation", this, [this] { DoRandomCustomerAnimation(); });
    actions("LogParts", this, [this] { LogCustomerDNA(); });
    actions("Exit", this, [this] { ExitCustomerViewer(); });
}

void CustomerViewerManager::Awake() {
    _mixAndMatch = std::make_unique<ViewerMixAndMatch>(Ref<AnimatorBase>(ViewCustomer), CustomerPartData,
                                                       &*_resourceManager);
    TaskRunner::Run(this, _assetBundleManager->RegisterBundleManifestFromStreamingAssets());
    // Inactive rows are collected as well; they take part in the worn list like the others.
    if (ControllerContents) _partControllers = ControllerContents->GetComponentsInChildren<PartController>(Include::Inactive);
    for (const Ref<PartController>& row : _partControllers) {
        // The row needs both links early: its Start reads the catalogue, and its arrows and toggle
        // call back into the viewer.
        row->ViewerManager = Ref<CustomerViewerManager>(this);
        row->CustomerPartData = CustomerPartData;
    }
    _clashList.clear();
    _partNamesToClashes.clear();
    if (ClashContents) {
        if (const Ref<Node> clash = ClashContents->Find("Clash")) _clashText = clash->GetComponent<Text>();
    }
}

// Builds the first outfit straight from the rows' starting indices. The clash text is only a
// template for cloning, so it is switched off here.
void CustomerViewerManager::Start() {
    ViewCustomer->SetupSimpleAnimator();
    _mixAndMatch->Components = _currentComponents;
    ViewCustomer->SetAnimation("Idle");
    if (_clashText) _clashText->GetNode().SetActive(false);
    for (const Ref<PartController>& row : _partControllers) {
        const auto& disabled = PartController::InitiallyDisabledPartTypes();
        // These rows set their own index to -1 in their Start, which may not have run yet.
        // Skipping them by type keeps the first outfit independent of the order in which the Start
        // methods run.
        if (std::ranges::find(disabled, row->SlavePartType) != disabled.end()) continue;
        if (const auto part = row->CurrentPart()) {
            _currentComponents.push_back(std::make_shared<CustomerComponentInstance>(part->ID));
        }
    }
    Apply();
}

void CustomerViewerManager::Apply() {
    _mixAndMatch->Components = _currentComponents;
    // An assembly may still be under way from an earlier change. It is stopped first so that two
    // routines do not dress the same customer at once.
    _assembly.Stop();
    _assembly = StartRoutine(_mixAndMatch->Apply(true));
    UpdateClashList();
}

// Gives the first row of the type, or an empty reference that the caller must test for.
Ref<PartController> CustomerViewerManager::RowOfType(std::string_view type) const {
    for (const Ref<PartController>& row : _partControllers) {
        if (row->SlavePartType == type) return row;
    }
    return {};
}

// The row must have stored its new PartIndex before calling this, because the rebuild that follows
// reads the index of each row and not the event's delta.
void CustomerViewerManager::OnPartValueChanged(const PartController& row) {
    std::erase_if(_currentComponents, [&](const auto& component) {
        const auto part = CustomerPartData->CustomerPartsDB.GetByID(component->PartID);
        return part && part->Type == row.SlavePartType;
    });
    UpdateComponents();
}

// Rebuilds the worn list from the rows alone, so anything in it that no row stands for is lost. A
// row at -1 is switched off and adds nothing, as does one whose index lies outside its parts.
void CustomerViewerManager::UpdateComponents() {
    _mixAndMatch->Reset();
    _currentComponents.clear();
    for (const Ref<PartController>& row : _partControllers) {
        if (row->PartIndex == -1) continue;
        if (const auto part = row->CurrentPart()) {
            _currentComponents.push_back(std::make_shared<CustomerComponentInstance>(part->ID));
        }
    }
    Apply();
}

void CustomerViewerManager::UpdateComponents(std::string text) {
    // Wraps a bare array in an object: [x] becomes {"Items": [x]}.
    if (!text.empty() && (text.front() == '/' || text.front() == '[')) text = "{\"Items\": " + text + "}";
    Log::Info("Displaying parts: {0}", text);
    std::vector<std::shared_ptr<CustomerComponentInstance>> parsed;
    try {
        if (auto read = JsonHelper::FromJson<CustomerComponentInstance>(text)) parsed = std::move(*read);
    } catch (const JsonError& error) {
        Log::Warning("The pasted parts cannot be read: {0}", error.what());
    }
    // Unreadable or empty input ends here, before the reset, and leaves the present outfit
    // untouched. The test counts entries, not known parts: a list that names only unknown parts
    // goes on and leaves the customer with none.
    if (parsed.empty()) return;

    _mixAndMatch->Reset();
    _currentComponents.clear();
    std::vector<std::string> types;
    for (const auto& component : parsed) {
        // A list from another version of the catalogue may name a part this one lacks: that part is left off.
        const auto part = CustomerPartData->CustomerPartsDB.GetByID(component->PartID);
        if (!part) {
            Log::Warning("There is no customer part {0}, so it is left off", component->PartID);
            continue;
        }
        types.push_back(part->Type);
        const Ref<PartController> row = RowOfType(part->Type);
        // A part whose type has no row is not worn, since the worn list is filled only below this
        // point.
        if (!row) continue;
        const auto ofType = CustomerPartData->PartsOfType(part->Type);
        // Compares pointers, not IDs, so it relies on both lookups handing out the same row
        // objects. The third part of its type gets index 2.
        const auto at = std::ranges::find(ofType, part);
        row->SetStoredAndCurrentIndex(static_cast<int>(at - ofType.begin()));
        row->UpdatePartDescription();
        _currentComponents.push_back(std::make_shared<CustomerComponentInstance>(component->PartID));
    }
    Apply();
    for (const Ref<PartController>& row : _partControllers) {
        // Rows whose type was not pasted are switched off but remember their index. The second
        // argument is false because the outfit has already been applied; true would rebuild it
        // from the rows once for each row, while some of them are still unset.
        row->SetPartActive(std::ranges::find(types, row->SlavePartType) != types.end(), false);
    }
}

void CustomerViewerManager::UpdateClashList() {
    _clashList.clear();
    _partNamesToClashes.clear();
    if (ClashContents) {
        for (const Ref<Node>& child : ClashContents->Children()) {
            // The template has to survive, as new lines are cloned from it.
            if (child->Name == "Clash") continue;
            // Gone from the list at once, though the node itself goes at the end of the frame.
            child->Name = "OldClashLine";
            child->SetActive(false);
            Destroy(child);
        }
    }
    Purrlane::Rows<CustomerPartsData> worn;
    for (const auto& component : _currentComponents) {
        if (const auto part = CustomerPartData->CustomerPartsDB.GetByID(component->PartID)) worn.push_back(part);
    }
    // All sets are gathered before any part is compared, because a part can meet a set that
    // belongs to one later in the list. Sets are grouped by alias, so parts that share an alias
    // share one group.
    for (const auto& part : worn) {
        for (const auto& set : part->ClashArrays()) {
            _clashList.push_back(set);
            _partNamesToClashes[part->Alias].push_back(set);
        }
    }
    // Without a template the clash tables are still filled, but no lines are written.
    if (!_clashText) return;
    for (const auto& part : worn) {
        for (const auto& [alias, sets] : _partNamesToClashes) {
            for (const auto& set : sets) {
                // Each set that is met gives its own line. If A has the sets {x} and {y} and B is
                // tagged with both, "B clashed with A" appears twice.
                if (!HasAllTags(*part, set)) continue;
                const Ref<Node> line = _clashText->GetNode().Clone(ClashContents);
                line->Name = "ClashLine";
                line->SetScale({1, 1});
                line->GetComponent<Text>()->SetText(part->Alias + " clashed with " + alias);
                // The clone comes from a template that Start switched off, so it is switched on
                // explicitly.
                line->SetActive(true);
            }
        }
    }
}

// Reads the lines back from the scene by node name, which leaves out the template and the lines
// already renamed for removal.
std::vector<std::string> CustomerViewerManager::ClashLines() const {
    std::vector<std::string> lines;
    if (!ClashContents) return lines;
    for (const Ref<Node>& child : ClashContents->Children()) {
        if (child->Name == "ClashLine") lines.push_back(child->GetComponent<Text>()->GetText());
    }
    return lines;
}

void CustomerViewerManager::DoRandomCustomerAnimation() {
    const auto& pool = AnimationPool();
    ViewCustomer->PlayAnimationOneShot(pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))]);
    // Queued behind the one-shot, so the customer returns to its resting animation instead of
    // staying at the end of the random one.
    ViewCustomer->QueueAnimation("Idle");
}

// When part 197 is missing, it and part 196 are added to the worn list itself, not just to the
// logged text. Apply is not called here, and the next rebuild from the rows drops them again
// unless rows have them selected.
std::string CustomerViewerManager::LogCustomerDNA() {
    const bool hasCup = std::ranges::any_of(_currentComponents, [](const auto& c) { return c->PartID == "197"; });
    if (!hasCup) {
        _currentComponents.push_back(std::make_shared<CustomerComponentInstance>("197"));
        _currentComponents.push_back(std::make_shared<CustomerComponentInstance>("196"));
    }
    const std::string text = JsonHelper::ToJson(_currentComponents);
    Log::Info("Current parts:");
    Log::Info("{0}", text);
    return text;
}

void CustomerViewerManager::ExitCustomerViewer() {
    Scenes::Load("MainScene");
}

// A row ---------------------------------------------------------------------------------------------------------------

const std::vector<std::string>& PartController::InitiallyDisabledPartTypes() {
    // Both Start methods use this list: the viewer to leave these types out of the first outfit,
    // the row to switch itself off. The names must match SlavePartType exactly.
    static const std::vector<std::string> types{"Beards", "Skirts", "Hats", "Socks", "Glasses", "Belts", "Bracelets"};
    return types;
}

void PartController::Fields(Archive& archive) {
    archive("type", SlavePartType);
    archive("left", _LArrow);
    archive("right", _RArrow);
    archive("hideButtonImage", _hideButtonImage);
    archive("description", _partDescription);
    archive("typeLabel", _typeLabel);
}

void PartController::Actions(ActionList& actions) {
    actions("TogglePart", this, [this] { HandleTogglePart(); });
}

void PartController::Start() {
    _slaveParts = CustomerPartData->PartsOfType(SlavePartType);
    if (_slaveParts.empty()) Log::Warning("No parts found of type: {0}", SlavePartType);
    if (_typeLabel) _typeLabel->SetText(SlavePartType);
    if (_LArrow) _LArrow->OnPartChanged.Subscribe(this, &PartController::HandlePartChanged);
    if (_RArrow) _RArrow->OnPartChanged.Subscribe(this, &PartController::HandlePartChanged);
    const auto& disabled = InitiallyDisabledPartTypes();
    if (std::ranges::find(disabled, SlavePartType) != disabled.end()) {
        // The stored index is left alone here, so the first toggle or arrow press shows the part
        // it points to.
        SetHideButtonImageActive(false);
        _partIsActive = false;
        PartIndex = -1;
    }
    UpdatePartDescription();
}

std::shared_ptr<CustomerPartsData> PartController::CurrentPart() const {
    // Asks the catalogue afresh instead of using _slaveParts, which is filled only in Start; the
    // viewer's Start may call this earlier than that.
    const auto parts = CustomerPartData ? CustomerPartData->PartsOfType(SlavePartType) : Purrlane::Rows<CustomerPartsData>{};
    if (PartIndex < 0 || PartIndex >= static_cast<int>(parts.size())) return nullptr;
    return parts[static_cast<std::size_t>(PartIndex)];
}

// Steps through the parts and wraps at both ends: with 5 parts, index 4 and delta 1 give 5 and so
// 0, while index 0 and delta -1 give -1 and so 4. A row without parts returns early, as wrapping
// would have no valid index to land on.
void PartController::HandlePartChanged(int delta) {
    const int count = static_cast<int>(_slaveParts.size());
    if (count == 0) return;
    int index;
    if (_partIsActive) {
        index = PartIndex + delta;
        if (index >= count) index = 0;
        if (index < 0) index = count - 1;
    } else {
        // On a row that is off, the press only brings back the remembered part; the delta is
        // ignored until the next press.
        index = _storedIndex;
        _partIsActive = true;
    }
    PartIndex = index;
    SetHideButtonImageActive(true);
    UpdatePartDescription();
    ViewerManager->OnPartValueChanged(*this);
}

void PartController::HandleTogglePart() {
    SetPartActive(!_partIsActive, true);
}

// Switching on always takes the stored index, which arrow steps do not update. Calling this with
// true on a row that is already on would therefore undo those steps, unless
// SetStoredAndCurrentIndex was called first, as the pasted list does.
void PartController::SetPartActive(bool active, bool shouldUpdateComponents) {
    if (active) {
        SetHideButtonImageActive(true);
        PartIndex = _storedIndex;
    } else {
        SetHideButtonImageActive(false);
        // The guard keeps a second switch-off from storing -1. A row at 3 stores 3 and goes to -1;
        // switched off again it still stores 3, and switching it on returns to 3.
        if (PartIndex != -1) _storedIndex = PartIndex;
        PartIndex = -1;
    }
    _partIsActive = active;
    UpdatePartDescription();
    if (shouldUpdateComponents) ViewerManager->UpdateComponents();
}

void PartController::SetHideButtonImageActive(bool active) {
    if (_hideButtonImage) _hideButtonImage->SetColor(_hideButtonImage->GetColor().WithAlpha(active ? 1.0f : DimmedAlpha));
}

// Sets both values so that a following SetPartActive(true) keeps this index instead of going back
// to an older one.
void PartController::SetStoredAndCurrentIndex(int index) {
    PartIndex = index;
    _storedIndex = index;
}

void PartController::UpdatePartDescription() {
    if (!_partDescription) return;
    const auto part = PartIndex == -1 ? nullptr : CurrentPart();
    // The text is cleared when the row is off or its index has no part, so no description of an
    // earlier part stays behind.
    _partDescription->SetText(part ? Format("ID: {0}  (In Type: {1})\n{2}", part->ID, part->IdInType, part->Alias) : "");
}

// The pasted list -------------------------------------------------------------------------------------------------------

void ProvidedParts::Fields(Archive& archive) {
    archive("viewer", ViewerManager);
    archive("inputField", _inputField);
}

void ProvidedParts::Actions(ActionList& actions) {
    actions("ApplyParts", this, [this] { HandleApplyButtonClicked(); });
}

// Passes the text on as typed; wrapping, parsing and the handling of unreadable input happen in
// the viewer.
void ProvidedParts::HandleApplyButtonClicked() {
    ViewerManager->UpdateComponents(_inputField->GetText());
}

}  // namespace Purrlane
