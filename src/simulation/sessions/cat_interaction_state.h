#pragma once

namespace Purrlane {

/// Where a session's run loop stands: what the customer is doing with the cat. Never saved; a restored session
/// starts again from `Initial`.
enum class CatInteractionState {
    /// Just matched; the first pair decides whether the cat is carried off.
    Initial = 0,
    /// The cat beside the standing customer.
    Default = 1,
    Patting = 2,
    /// The customer sits on the floor holding the cat.
    Floor = 3,
    Floor_Sleep = 4,
    Standing_Hold = 5,
    Standing_Sleep = 6,
    Walking_Carry = 7,
    /// The customer sits on a seat with the cat on the lap.
    Chair = 8,
    Chair_Sleep = 9,
};

}  // namespace Purrlane
