#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/archive.h"
#include "engine/render/texture.h"

namespace Engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// Distances inwards from a rectangle's sides. In files: one number, or `[left, top, right, bottom]`.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vec2 Size() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Max - Vec2(Right, Top)}; }
    Insets operator*(float factor) const { return {Left * factor, Top * factor, Right * factor, Bottom * factor}; }
};
void Transfer(Archive& archive, Insets& insets);

/// A part of a texture with a pivot. Its measures are the art's units, with y up.
class Sprite {
public:
    static constexpr float WorldUnitsPerArtUnit = 0.01f;
    static constexpr float CanvasUnitsPerArtUnit = 0.96f;

    /// By its address, "<Atlas>/<name>". A missing one is a warning and null, which draws nothing.
    static SpritePtr Find(std::string_view address);
    static bool Exists(std::string_view address);
    /// All of a texture, one pixel to the unit, with the pivot in the middle.
    static SpritePtr Of(TexturePtr texture);

    Vec2 Size() const { return Bounds.Size(); }
    /// Where it lies on its page, in pixels from the page's top left.
    PixelRect PixelArea() const;
    /// A copy of its own pixels, cut from its page (read from the page's file when it has one): something to edit
    /// and show through `Sprite::Of` while the sprite itself stays as it was.
    Bitmap ReadPixels() const;
    /// The same picture on that page, when the atlas has a copy of it there; else this one.
    const Sprite& On(const TexturePtr& page) const;

    /// Without the atlas.
    std::string Name;
    std::string Address;
    TexturePtr Page;
    /// Texture coordinates of the lower left (`Min`) and upper right (`Max`) corners.
    Rect Uv;
    /// Around the pivot.
    Rect Bounds;
    /// What a nine-slice does not stretch.
    Insets Border;
    /// The middle of its nine-slice is opaque throughout, so that what it covers need not be drawn.
    bool HasSolidMiddle = false;
    /// The same picture on other pages of its atlas, beside the parts that it is drawn with.
    std::vector<SpritePtr> Copies;
};

/// In a scene file a sprite is its address; a missing one is an error of the file.
void Transfer(Archive& archive, SpritePtr& sprite);

/// The sprites of one baked atlas.
class SpriteAtlas {
public:
    /// Null when there is no such atlas. It is read once; capitals in the name do not matter.
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view name);
    /// Reads an atlas anew from a folder, given with its closing slash: an absolute one, or one below the assets.
    static std::shared_ptr<const SpriteAtlas> Read(const std::string& folder);
    /// Lets go of an atlas. Its pages are freed once no sprite of it is in use.
    static void Unload(std::string_view name);
    /// The bytes that the graphics card holds of the pages of loaded atlases, before their mipmaps.
    static std::size_t BytesInUse();

    /// Null when there is no such sprite.
    SpritePtr Find(const std::string& name) const;

    std::string Name;
    std::vector<SpritePtr> Sprites;
    std::vector<TexturePtr> Pages;

private:
    std::unordered_map<std::string, SpritePtr> _byName;
};

}  // namespace Engine
