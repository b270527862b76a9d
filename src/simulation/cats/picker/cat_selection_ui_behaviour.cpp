/*
 * Fills the cat picker for whatever is to receive a cat. All cards are built once in Awake; Show
 * then looks at the target and chooses a filter and an order for a customer or a station. Each of
 * these paths ends in ShowCards, which binds the free cats to their cards, hides the rest and
 * returns how many are visible. When that is none, most paths put a localized reason in the status
 * text.
 */
#include "simulation/cats/picker/cat_selection_ui_behaviour.h"

#include <algorithm>

#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "engine/core/format.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/lounge/cat_station_behaviour.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/cats/cat_assignable.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/picker/cat_card_sorters.h"

namespace Purrlane {

REGISTER_COMPONENT(CatSelectionUIBehaviour);
REGISTER_COMPONENT(CatSelectionPanel);

void CatSelectionUIBehaviour::Fields(Archive& archive) {
    ScrollRectContainer::Fields(archive);
    // The archive key starts with a small c, unlike the member.
    archive("cardParent", CardParent);
}

void CatSelectionUIBehaviour::Awake() {
    ScrollRectContainer::Awake();
    BuildAllCatCards();
}

// One card for each cat of the table, for good: a showing only binds, hides and orders them.
void CatSelectionUIBehaviour::BuildAllCatCards() {
    // ShownCards falls back to ContentHolder in the same way; the two must agree, or it would
    // search the wrong parent.
    const Ref<Node> parent = CardParent ? CardParent : ContentHolder;
    for (const std::string& id : _dataManager->CatsDB.GetAllItemIDs()) {
        const Ref<CatCard> card = _catCardFactory->Create(id, parent);
        // Hidden until ShowCards finds a free cat for it.
        card->GetNode().SetActive(false);
        _catCards.push_back(card);
    }
}

void CatSelectionUIBehaviour::Show(Ref<ICatAssignable> target, FurnitureType furnitureType) {
    ScrollRectContainer::Show(furnitureType);
    ShowMenu();
    const auto body = target.As<CustomerBehaviour>();
    const auto customer = body ? body->Customer() : nullptr;
    // A customer is tried before a station, and a customer body without a customer is not treated
    // as one.
    if (customer) {
        RefreshCatCardsForCustomer(*customer);
    } else if (target.As<CatStationBehaviour>()) {
        RefreshCatCardsForCatStation();
    }
}

void CatSelectionUIBehaviour::FinishedAnimatingIn() {
    // The drag hint is for a player who has not interacted yet: a total above 0 ends it.
    if (_worldManager->GetTotalInteractionCount() == 0 && _hintsManager) _hintsManager->TryShowDragHint();
}

void CatSelectionUIBehaviour::CardWasDraggedOut() {
    if (_hintsManager) _hintsManager->HideDragHint();
}

void CatSelectionUIBehaviour::RefreshCatCardsForCustomer(const CustomerInstance& customer) {
    // The order matters: a picky customer is matched by trait even if it also desires a specific
    // cat.
    if (customer.IsPicky) return RefreshPicky(customer);
    if (customer.DesiresSpecificCat()) return RefreshSpecificCat(customer);
    RefreshRegular(customer);
}

void CatSelectionUIBehaviour::RefreshCatCardsForCatStation() {
    const CatManager& cats = *_catManager;
    // Any free cat will do for a station, so only the order differs from cat to cat.
    const auto shown =
        ShowCards([](const CatInstance&) { return true; },
                  [&cats](const CatInstance& a, const CatInstance& b) { return CatCardStationSorter(cats, a, b); });
    if (shown == 0) SetStatusText(Feedback("NO_CATS_FEEDBACK"));
}

void CatSelectionUIBehaviour::RefreshRegular(const CustomerInstance& customer) {
    const CatManager& cats = *_catManager;
    const int wanted = customer.DesiredLevel;
    // For a wanted level of 3, cats of levels 5, 2 and 3 give the cards 3, 5: the lowest that
    // suffices comes first and stronger cats are kept for later.
    const auto shown =
        ShowCards([wanted](const CatInstance& cat) { return cat.Level >= wanted; },
                  [&cats](const CatInstance& a, const CatInstance& b) { return RegularCustomerSorter(cats, a, b); });
    if (shown > 0) return;
    // Tells having no free cat at all from having only cats below the wanted level, which names
    // that level.
    if (cats.GetAllFreeCats().empty()) return SetStatusText(Feedback("NO_CATS_FEEDBACK"));
    SetStatusText(Feedback("NO_CATS_AT_LEVEL_FEEDBACK", std::to_string(wanted)));
}

void CatSelectionUIBehaviour::RefreshPicky(const CustomerInstance& customer) {
    // Without a customer manager the customer's own list serves.
    const std::vector<CatTrait> wished =
        _customerManager ? _customerManager->GetDesiredTraitsForCustomer(customer) : customer.DesiredTraits;
    const DataManager& data = *_dataManager;
    // Compares first trait with first trait only. For a wish of Shy then Chill, a cat with Shy,
    // Smart passes and one with Chill, Shy does not. An empty list on either side fails.
    const auto firstTraitIsWished = [&wished, &data](const CatInstance& cat) {
        const auto row = data.CatsDB.GetByID(cat.ItemID);
        return row && !row->Traits.empty() && !wished.empty() && row->Traits.front() == wished.front();
    };
    const auto shown =
        ShowCards(firstTraitIsWished, [](const CatInstance& a, const CatInstance& b) { return a.Level < b.Level; });
    if (shown > 0 || customer.DesiredTraits.empty()) return;
    const std::string trait = _localizationManager->GetString(
        ResourceManager::GetLocalizationKeyFromCatTrait(customer.DesiredTraits.front()));
    SetStatusText(Feedback("NO_CATS_WITH_TRAIT_FEEDBACK", trait));
}

void CatSelectionUIBehaviour::RefreshSpecificCat(const CustomerInstance& customer) {
    const std::string& id = customer.DesiredCatID;
    // Cards are one to an ID, so there is nothing to order and the empty comparator skips the
    // sort.
    const auto shown = ShowCards([&id](const CatInstance& cat) { return cat.ItemID == id; }, {});
    if (shown > 0) return;
    const auto row = _dataManager->CatsDB.GetByID(id);
    // Falls back to the raw ID when the table has no such cat.
    SetStatusText(Feedback("NO_SPECIFIC_CAT_FEEDBACK", row ? _localizationManager->GetString(row->Name) : id));
}

std::size_t CatSelectionUIBehaviour::ShowCards(
    const std::function<bool(const CatInstance&)>& passes,
    const std::function<bool(const CatInstance&, const CatInstance&)>& before) {
    // Held for the whole loop, as the iterators found below point into this list.
    const CatManager::CatList free = _catManager->GetAllFreeCats();
    std::vector<Ref<CatCard>> shown;
    for (const Ref<CatCard>& card : _catCards) {
        const auto cat = std::ranges::find_if(free, [&card](const auto& each) {
            return card->ReferencedCatData && each->ItemID == card->ReferencedCatData->ID;
        });
        if (cat == free.end() || !passes(**cat)) {
            card->GetNode().SetActive(false);
            continue;
        }
        // Must come before the refresh, which may switch the card off again for a cat at level 0.
        card->GetNode().SetActive(true);
        card->ResetTransform();
        // Bound before the refresh, which reads the cat from the card.
        card->SetItemInstance(*cat);
        card->RefreshCardFields();
        if (card->GetNode().IsActive()) shown.push_back(card);
    }
    if (before) {
        // Stable, so cats that tie keep the order of the table. Every card in the list has a cat
        // bound above, so dereferencing Cat() holds.
        std::ranges::stable_sort(
            shown, [&before](const Ref<CatCard>& a, const Ref<CatCard>& b) { return before(*a->Cat(), *b->Cat()); });
    }
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // Shown cards take the places from 0 on, in sorted order, which moves the hidden ones
        // behind them.
        shown[index]->GetNode().SetSiblingIndex(static_cast<int>(index));
    }
    // Run last, once the cards' active states and order are settled.
    FindAllContents();
    UpdateCardsInScrollView();
    return shown.size();
}

std::string CatSelectionUIBehaviour::Feedback(const std::string& key, const std::string& value) const {
    return Format(_localizationManager->GetString(key), value);
}

// Reads the node tree rather than the card list, so the result follows the order on screen set
// through the sibling indices.
std::vector<Ref<CatCard>> CatSelectionUIBehaviour::ShownCards() const {
    std::vector<Ref<CatCard>> shown;
    const Ref<Node> parent = CardParent ? CardParent : ContentHolder;
    for (const Ref<Node>& child : parent->Children()) {
        const auto card = child->GetComponent<CatCard>();
        if (card && child->IsActive()) shown.push_back(card);
    }
    return shown;
}

// A missing or inactive text node gives the same empty result, so old text in a hidden node is not
// reported.
std::string CatSelectionUIBehaviour::StatusText() const {
    const auto status = SceneObjectExtension::SearchForNamedChild<Text>(GetNode(), "StatusText", true);
    return status && status->GetNode().IsActive() ? status->GetText() : "";
}

}  // namespace Purrlane
