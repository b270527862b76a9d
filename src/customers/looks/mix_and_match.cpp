/*
 * Turns a list of worn parts into one finished skin on a customer's skeleton. Apply, a routine
 * that spans many frames, looks up each part and its slots, asks for the sprites, waits for them,
 * and then fills a working skin from the template skin's attachments before showing a copy of it.
 * The sprite requests report back only through the shared list of outstanding bundle IDs, which
 * Apply polls once a frame. Components has to be filled before Apply starts, and CleanUp belongs
 * after the dressed skeleton has served its purpose.
 */
#include "customers/looks/mix_and_match.h"

#include "customers/visits/customer_behaviour.h"

#include <algorithm>

#include "customers/looks/part_lookup_manager.h"
#include "engine/core/log.h"
#include "engine/os/preferences.h"
#include "foundation/resources/resource_manager.h"
#include "simulation/animation/animator_base.h"

namespace Purrlane {

MixAndMatch::MixAndMatch(const PartLookupManager* partLookupManager, Ref<AnimatorBase> customerAnimator,
                         ResourceManager* resourceManager)
    : _customerAnimator(customerAnimator), _partLookupManager(partLookupManager), _resourceManager(resourceManager) {}

MixAndMatch::MixAndMatch(const PartLookupManager* partLookupManager, Ref<Rig> skeleton,
                         ResourceManager* resourceManager)
    : _skeleton(skeleton), _partLookupManager(partLookupManager), _resourceManager(resourceManager) {}

// A skeleton given at construction wins. Otherwise it is searched for below the animator on each
// call, inactive nodes included, so the result can be null and callers must check it.
Ref<Rig> MixAndMatch::Skeleton() const {
    if (_skeleton) return _skeleton;
    return _customerAnimator ? _customerAnimator->GetNode().GetComponentInChildren<Rig>(Include::Inactive) : Ref<Rig>{};
}

// The skeleton goes back to the template first, because Apply handed it the very skin object that
// is emptied below.
void MixAndMatch::Reset() {
    if (const Ref<Rig> skeleton = Skeleton()) skeleton->SetSkin(_templateAttachmentSkin);
    if (_customSkin) _customSkin->Attachments.clear();
    if (_repackedSkin) _repackedSkin->Attachments.clear();
}

// Unlike Reset, this leaves the skeleton's skin setting alone. The skeleton was given the same
// repacked skin object, not a copy, so call this only once the skeleton no longer has to be drawn.
void MixAndMatch::CleanUp() {
    if (_customSkin) _customSkin->Attachments.clear();
    if (_repackedSkin) _repackedSkin->Attachments.clear();
    _customSkin.reset();
    _repackedSkin.reset();
}

int MixAndMatch::MaximumAtlasSize() {
    return Preferences::GetInt("LowGraphicsMode", 0) == 1 ? 512 : 1024;
}

// Without a lookup manager every part counts as unknown, and Apply leaves it off with a warning.
std::shared_ptr<CustomerPartsData> MixAndMatch::FindPart(std::string_view partID) const {
    return _partLookupManager ? _partLookupManager->GetPartDataForID(partID) : nullptr;
}

std::shared_ptr<PartTypeToMixesData> MixAndMatch::FindMixes(std::string_view partType) const {
    return _partLookupManager ? _partLookupManager->GetResourcesForPartType(partType) : nullptr;
}

// Pairs by position: the part's resource i goes into the component's mix i, so Apply must have
// built the mixes first. With 3 mixes and 2 resources, the third mix gets no sprite and a warning
// is logged.
void MixAndMatch::LoadSprites(CustomerComponentInstance& component, const CustomerPartsData& part) {
    for (std::size_t i = 0; i < component.Mixes.size(); ++i) {
        if (i >= part.Resources.size()) {
            Log::Warning("Component Overflow on: {0}", part.Alias);
            continue;
        }
        // An empty name means the part has nothing for this slot, so nothing is waited for.
        if (part.Resources[i].empty()) continue;
        // Listed before the request is made, so that an answer that comes at once still finds its
        // entry.
        _loadingAssets->push_back(ResourceManager::GetCustomerPartBundleID(part.Path, part.Resources[i]));
        // The list outlives this assembler, should the customer go before its last sprite comes.
        _resourceManager->GetCustomerPartIntoCustomerPartMixInstance(
            part.Path, part.Resources[i], component.Mixes[i],
            {_customerAnimator ? static_cast<Object*>(_customerAnimator.Get()) : _skeleton.Get(),
             [loading = _loadingAssets](const std::string& loaded) {
                 const auto found = std::ranges::find(*loading, loaded);
                 // Erases a single entry, so a bundle asked for twice has to arrive twice before
                 // the list is empty.
                 if (found != loading->end()) loading->erase(found);
             }});
    }
}

Routine MixAndMatch::Apply(bool instant) {
    const Ref<Rig> skeleton = Skeleton();
    if (!skeleton || !skeleton->Data()) co_return;
    const std::shared_ptr<const RigData> rig = skeleton->Data();
    const std::shared_ptr<const RigSkin> pattern = rig->FindSkin(_templateAttachmentSkin);
    // Without the template there is no place to put any sprite, so the routine ends before
    // OnAssemblyStarted and the skeleton keeps what it wears.
    if (!pattern) {
        Log::Error("The customer skeleton {0} has no skin \"{1}\"", rig->Name, _templateAttachmentSkin);
        co_return;
    }
    OnAssemblyStarted();
    // A save may name a part that the catalogue has since lost: that part is left off, and the customer still comes.
    std::vector<std::shared_ptr<CustomerComponentInstance>> worn;
    for (const auto& component : Components) {
        // Slots from an earlier assembly are dropped, even for a part that is then left off.
        component->Mixes.clear();
        const auto part = FindPart(component->PartID);
        if (!part) {
            Log::Warning("The customer part {0} is no longer in the catalogue, and is left off", component->PartID);
            continue;
        }
        const auto mixes = FindMixes(part->Type);
        if (!mixes) {
            Log::Warning("No slots are given for customer parts of type {0}, so {1} is left off", part->Type,
                         component->PartID);
            continue;
        }
        if (part->Type == "Shirts" && Strings::Contains(part->Tags, "DRESSSHIRT")) _collaredShirt = true;
        if (mixes->SlotValues.size() != mixes->AttachmentValues.size()) {
            Log::Warning(
                "Data error: Slot Values length must be equivalent to Attachment Values length. PartTypeToMixes ID: "
                "{0}",
                mixes->ID);
        }
        // Rows of unequal length are cut to the shorter: 3 slots and 2 attachments give 2 mixes.
        const std::size_t count = std::min(mixes->SlotValues.size(), mixes->AttachmentValues.size());
        for (std::size_t i = 0; i < count; ++i) {
            auto mix = std::make_shared<CustomerPartMixInstance>();
            mix->slot = mixes->SlotValues[i];
            mix->key = mixes->AttachmentValues[i];
            component->Mixes.push_back(std::move(mix));
        }
        LoadSprites(*component, *part);
        worn.push_back(component);
    }

    // The wait is bounded: at 60 frames a second, 2000 frames are about 33 seconds. When it runs
    // out, the customer is dressed in whatever has arrived.
    for (int countdown = LoadFrames(); !_loadingAssets->empty() && countdown >= 1; --countdown) co_await NextFrame();

    if (!_customSkin) _customSkin = std::make_shared<RigSkin>();
    _customSkin->Name = "custom skin";
    for (const auto& component : worn) {
        for (const auto& mix : component->Mixes) {
            // Covers both slots without a resource and sprites that did not come in time.
            if (!mix->sprite) continue;
            // The two neck slots exclude each other: a collared shirt drops Neck_A and keeps
            // Neck_B, and any other outfit does the reverse.
            if (mix->slot == (_collaredShirt ? "Neck_A" : "Neck_B")) continue;
            const std::pair place{rig->SlotIndex(mix->slot), rig->AttachmentIndex(mix->key)};
            const auto found = pattern->Attachments.find(place);
            if (found == pattern->Attachments.end()) continue;
            // The shared template stays untouched; only the working skin changes. If two parts
            // fill the same place, the later one in Components wins.
            _customSkin->Attachments[place] = found->second.With(mix->sprite);
        }
        if (!instant && WaitsBetweenParts()) co_await NextFrame();
    }

    // The parts share the atlas they were baked into, so the repacked skin keeps their sprites as they are.
    _repackedSkin = std::make_shared<RigSkin>();
    _repackedSkin->Name = "repacked skin";
    _repackedSkin->Attachments = _customSkin->Attachments;
    // Asked for again, since many frames may have passed since the first lookup.
    if (const Ref<Rig> shown = Skeleton()) shown->SetSkin(std::shared_ptr<const RigSkin>(_repackedSkin));
    // The mixes let go of their sprites, as the shown skin now holds what it needs.
    for (const auto& component : Components) {
        for (const auto& mix : component->Mixes) mix->sprite.reset();
    }
    _customSkin->Attachments.clear();
    OnSkinShown();
    if (_customerAnimator) {
        // Set only after the skin has been handed over. An assembler built on a bare skeleton has
        // no animator and skips this.
        if (const auto body = _customerAnimator->GetNode().GetComponentInParent<CustomerBehaviour>()) {
            body->PartsAreSetUp = true;
        }
    }
    co_await NextFrame();
}

}  // namespace Purrlane
