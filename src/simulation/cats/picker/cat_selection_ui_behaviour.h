#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/strips/scroll_rect_container.h"
#include "simulation/cats/picker/cat_card.h"

namespace Purrlane {

class CatManager;
class CustomerManager;
class DataManager;
class ICatAssignable;
class LocalizationManager;
class ResourceManager;
struct CatInstance;
struct CustomerInstance;

/// The cat picker's strip: one card for each cat of the table, built once. Each showing binds the cards to the free
/// cats that may serve the target, in an order that suits it, and hides the rest; with no card to show it says why.
class CatSelectionUIBehaviour : public ScrollRectContainer {
public:
    void Fields(Archive& archive) override;
    using ScrollRectContainer::Show;

    /// The strip's own show, then the refresh for the target: a customer or a station. Anything else leaves the
    /// cards as they were, with the status line cleared.
    void Show(Ref<ICatAssignable> target, FurnitureType furnitureType);
    void FinishedAnimatingIn() override;
    void CardWasDraggedOut() override;

    void RefreshCatCardsForCustomer(const CustomerInstance& customer);
    /// Every free cat, the most grown first.
    void RefreshCatCardsForCatStation();

    /// The cards that show, in their order along the strip.
    std::vector<Ref<CatCard>> ShownCards() const;
    const std::vector<Ref<CatCard>>& AllCards() const { return _catCards; }
    /// The status line's text; empty while it is hidden.
    std::string StatusText() const;

    /// The drag hint starts from its first child.
    Ref<Node> CardParent;

protected:
    void Awake() override;

private:
    void BuildAllCatCards();
    void RefreshRegular(const CustomerInstance& customer);
    void RefreshPicky(const CustomerInstance& customer);
    void RefreshSpecificCat(const CustomerInstance& customer);
    /// Shows and binds the cards of the free cats that pass, sorts them, puts them first and lays the strip out.
    /// Returns how many show.
    std::size_t ShowCards(const std::function<bool(const CatInstance&)>& passes,
                          const std::function<bool(const CatInstance&, const CatInstance&)>& before);
    /// The first placeholder of the text under `key` replaced by `value`.
    std::string Feedback(const std::string& key, const std::string& value = {}) const;

    std::vector<Ref<CatCard>> _catCards;

    Inject<CatCard::Factory> _catCardFactory;
    Inject<CatManager> _catManager;
    Inject<CustomerManager> _customerManager{IfBound};
    Inject<LocalizationManager> _localizationManager;
    Inject<DataManager> _dataManager;
    Inject<ResourceManager> _resourceManager;
};

/// The picker's screen content, with nothing of its own.
class CatSelectionPanel : public UIBehaviour {};

}  // namespace Purrlane
