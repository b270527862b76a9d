#include "simulation/collectibles/collectable_canvas.h"

#include <algorithm>

#include "customers/notes/customer_note.h"

namespace Purrlane {

REGISTER_COMPONENT(CollectableCanvas);

void CollectableCanvas::UpdateOrderOfChildren() {
    std::vector<Ref<CustomerNote>> notes = GetNode().GetComponentsInChildren<CustomerNote>(Include::Inactive);
    std::ranges::stable_sort(notes, {}, [](const Ref<CustomerNote>& note) { return note->AnchoredPosition().y; });
    const int count = static_cast<int>(notes.size());
    for (int i = 0; i < count; ++i) notes[i]->GetNode().SetSiblingIndex(count - i);
}

}  // namespace Purrlane
