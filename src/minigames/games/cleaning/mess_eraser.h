#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The arithmetic of wiping a mess away: a brush whose alpha is low where it wipes is stamped along the finger's path
/// into the mess's own pixels. Kept apart from the scene, so that it can be checked on small pictures.
namespace MessEraser {

/// A pixel of the mess counts as mess above this alpha.
constexpr float OpaqueAlpha = 0.1f;
/// Where the brush is clearer than this, it wipes the pixel away altogether.
constexpr float AcceptanceAlpha = 0.3f;
/// Pixels of the mess between two stamps along a stroke.
constexpr float StampSpacing = 20;

/// The pixels whose alpha is above `OpaqueAlpha`.
int CountOpaque(const Bitmap& mess);

/// Lowers the mess's alpha to the brush's, with the brush centred on the pixel (x, y). Near an edge of the mess the
/// matching part of the brush is used. Gives the pixels wiped away, which are then clear.
int Stamp(Bitmap& mess, const Bitmap& brush, int x, int y);

/// Stamps every `StampSpacing` pixels from `from` towards `to`, `from` included and `to` not, so that a stroke that
/// does not move wipes nothing. Points are pixels of the mess from its top left. Gives the pixels wiped away.
int Stroke(Bitmap& mess, const Bitmap& brush, Vec2 from, Vec2 to);

}  // namespace MessEraser
}  // namespace Purrlane
