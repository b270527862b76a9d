#include "simulation/collectibles/collectable_canvas.h"

#include <algorithm>
#include <ranges>

#include "customers/notes/customer_note.h"

namespace Purrlane {

REGISTER_COMPONENT(CollectableCanvas);

void CollectableCanvas::UpdateOrderOfChildren() {
    std::vector<Ref<CustomerNote>> notes = GetNode().GetComponentsInChildren<CustomerNote>(Include::Inactive);
    std::ranges::stable_sort(notes, {}, [](const Ref<CustomerNote>& note) { return note->AnchoredPosition().y; });
    // The notes go to the end, the highest first, so that the lowest is the last child and is drawn in front.
    for (const Ref<CustomerNote>& note : notes | std::views::reverse) note->GetNode().SetAsLastSibling();
}

}  // namespace Purrlane
