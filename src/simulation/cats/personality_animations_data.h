/*
 * Holds, for one cat trait, a switch for each animation, in a flat row that an archive binds by
 * name. The flags fall into sitting, sleeping, stretching and Pers_ groups, but nothing here
 * treats the groups differently or picks an animation; readers test the flags themselves.
 */
#pragma once

#include "foundation/data/base_data.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

/// The animations that cats of one trait may use; each flag is named after its animation.
struct PersonalityAnimationsData : BaseData {
    // The key of the row's meaning: the flags below apply to cats with this trait.
    CatTrait Trait{};
    // Every flag starts false, so an animation is allowed only when it has been switched on.
    bool Sit_Bottom = false;
    bool Sit_Idle = false;
    bool Sit_Knead = false;
    bool Sit_Lazy = false;
    bool Sit_Lick_Hand = false;
    bool Sit_Lick_Leg = false;
    bool Sit_Low = false;
    bool Sit_silly_Lick = false;
    bool Sit_Roast = false;
    bool Sleep_A = false;
    bool Sleep_B = false;
    bool Sleep_Back = false;
    bool Sleep_Extreme = false;
    bool Sleep_Idle = false;
    bool Sleep_Sprawl = false;
    bool Sleep_Tucked = false;
    bool Stretch = false;
    // One Pers_ flag for each CatTrait name. They are independent of Trait: a row for Shy does not
    // get Pers_Shy by itself, it must be set like the others.
    bool Pers_Adventurous = false;
    bool Pers_Assertive = false;
    bool Pers_Capricious = false;
    bool Pers_Chill = false;
    bool Pers_Cuddly = false;
    bool Pers_Curious = false;
    bool Pers_Friendly = false;
    bool Pers_Gentle = false;
    bool Pers_Goofy = false;
    bool Pers_Playful = false;
    bool Pers_Shy = false;
    bool Pers_Sleepy = false;
    bool Pers_Smart = false;

    // An added animation needs both a member and a line here; without the line its flag stays
    // false. Keys keep the exact spelling of the members, such as the small s in Sit_silly_Lick.
    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Trait", Trait);
        archive("Sit_Bottom", Sit_Bottom);
        archive("Sit_Idle", Sit_Idle);
        archive("Sit_Knead", Sit_Knead);
        archive("Sit_Lazy", Sit_Lazy);
        archive("Sit_Lick_Hand", Sit_Lick_Hand);
        archive("Sit_Lick_Leg", Sit_Lick_Leg);
        archive("Sit_Low", Sit_Low);
        archive("Sit_silly_Lick", Sit_silly_Lick);
        archive("Sit_Roast", Sit_Roast);
        archive("Sleep_A", Sleep_A);
        archive("Sleep_B", Sleep_B);
        archive("Sleep_Back", Sleep_Back);
        archive("Sleep_Extreme", Sleep_Extreme);
        archive("Sleep_Idle", Sleep_Idle);
        archive("Sleep_Sprawl", Sleep_Sprawl);
        archive("Sleep_Tucked", Sleep_Tucked);
        archive("Stretch", Stretch);
        archive("Pers_Adventurous", Pers_Adventurous);
        archive("Pers_Assertive", Pers_Assertive);
        archive("Pers_Capricious", Pers_Capricious);
        archive("Pers_Chill", Pers_Chill);
        archive("Pers_Cuddly", Pers_Cuddly);
        archive("Pers_Curious", Pers_Curious);
        archive("Pers_Friendly", Pers_Friendly);
        archive("Pers_Gentle", Pers_Gentle);
        archive("Pers_Goofy", Pers_Goofy);
        archive("Pers_Playful", Pers_Playful);
        archive("Pers_Shy", Pers_Shy);
        archive("Pers_Sleepy", Pers_Sleepy);
        archive("Pers_Smart", Pers_Smart);
    }
};

}  // namespace Purrlane
