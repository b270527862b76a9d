#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The sign in a customer's bio.
NAMED_ENUM(StarSign, Aries, Taurus, Gemini, Cancer, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn, Aquarius,
           Pisces);

}  // namespace Purrlane
