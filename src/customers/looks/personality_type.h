#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The four-letter type in a customer's bio.
NAMED_ENUM(PersonalityType, ISTJ, ISTP, ISFJ, ISFP, INFJ, INFP, INTJ, INTP, ESTP, ESTJ, ESFP, ESFJ, ENFJ, ENFP, ENTJ,
           ENTP);

}  // namespace Purrlane
