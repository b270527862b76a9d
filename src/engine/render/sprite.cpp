/*
 * Finds sprites by address and builds them from an atlas's index. An address leads to a cached
 * atlas, which is read from its folder on first use, pages before sprites, and then to a sprite in
 * its table of names. Sprites point at their page and carry both texture coordinates and bounds in
 * art units, which the pixel functions turn back into an area of the page.
 */
#include "engine/render/sprite.h"

#include <cmath>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

struct AtlasCache : Object {
    std::map<std::string, std::shared_ptr<const SpriteAtlas>> Atlases;
};

// Splits at the first slash, so a sprite's own name may hold more of them. Gives null without a
// word for a missing slash, atlas or sprite; the callers decide whether that is a warning, an
// answer or an error.
SpritePtr Lookup(std::string_view address) {
    const std::size_t slash = address.find('/');
    const auto atlas = slash == address.npos ? nullptr : SpriteAtlas::Load(address.substr(0, slash));
    return atlas ? atlas->Find(std::string(address.substr(slash + 1))) : nullptr;
}

Sprite ReadSprite(const Json& json, const std::vector<TexturePtr>& pages) {
    std::array<float, 4> rect{};
    Vec2 pivot;
    Sprite sprite;
    FromJson(json["rect"], rect);
    FromJson(json["pivot"], pivot);
    if (const Json* slice = json.Find("slice")) FromJson(*slice, sprite.Border);
    if (const Json* solid = json.Find("solid")) sprite.HasSolidMiddle = solid->AsBool();
    const auto [x, y, width, height] = rect;
    const float unitsPerPixel = 1 / json["density"].AsFloat();
    sprite.Page = pages.at(json["page"].AsInt());
    // The index measures from the page's top left with y down, so the lower corner has the larger
    // v. On a 100 by 100 page, x 10, y 20, width 30 and height 40 give (0.1, 0.6) to (0.4, 0.2).
    sprite.Uv = {Vec2(x, y + height) / sprite.Page->Size(), Vec2(x + width, y) / sprite.Page->Size()};
    // The pivot counts from the rectangle's top left, and y is flipped here. For a 30 by 40 sprite
    // with pivot (15, 40) and density 2 the bounds are (-7.5, 0) to (7.5, 20).
    sprite.Bounds = {Vec2(-pivot.x, pivot.y - height) * unitsPerPixel, Vec2(width - pivot.x, pivot.y) * unitsPerPixel};
    sprite.Border = sprite.Border * unitsPerPixel;
    return sprite;
}

}  // namespace

void Transfer(Archive& archive, Insets& insets) {
    std::array sides{insets.Left, insets.Top, insets.Right, insets.Bottom};
    // A lone number in a file sets all four sides; writing gives four values.
    if (archive.IsReading() && archive.Source().IsNumber()) {
        sides.fill(archive.Source().AsFloat());
    } else {
        archive.Value(sides);
    }
    insets = {sides[0], sides[1], sides[2], sides[3]};
}

SpritePtr Sprite::Find(std::string_view address) {
    SpritePtr sprite = Lookup(address);
    if (!sprite) Log::Warning("There is no sprite \"{0}\"", address);
    return sprite;
}

bool Sprite::Exists(std::string_view address) {
    return Lookup(address) != nullptr;
}

SpritePtr Sprite::Of(TexturePtr texture) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(
        Sprite{.Page = texture, .Uv = {{0, 1}, {1, 0}}, .Bounds = Rect::FromCenter({}, texture->Size())});
}

const Sprite& Sprite::On(const TexturePtr& page) const {
    if (page == Page) return *this;
    for (const SpritePtr& copy : Copies) {
        if (copy->Page == page) return *copy;
    }
    return *this;
}

PixelRect Sprite::PixelArea() const {
    if (!Page) return {};
    const Vec2 size = Page->Size();
    const auto pixels = [](float value) { return static_cast<int>(std::lround(value)); };
    // The top comes from the upper corner's v, which is the smaller one. Edges are rounded before
    // subtracting, which undoes the float error of the division by the page's size.
    const int left = pixels(Uv.Min.x * size.x), top = pixels(Uv.Max.y * size.y);
    return {left, top, pixels(Uv.Max.x * size.x) - left, pixels(Uv.Min.y * size.y) - top};
}

Bitmap Sprite::ReadPixels() const {
    if (!Page) return {};
    return Page->Read().Cropped(PixelArea());
}

void Transfer(Archive& archive, SpritePtr& sprite) {
    std::string address = sprite ? sprite->Address : "";
    archive.Value(address);
    // Writing ends here and leaves the pointer alone. In reading, an empty address means no
    // sprite, and only a named one that is missing throws.
    if (!archive.IsReading()) return;
    sprite = Lookup(address);
    if (!sprite && !address.empty()) throw JsonError(Format("there is no sprite \"{0}\"", address));
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
    const std::string key = Strings::ToLower(name);
    // The entry is made even when nothing is found, so the cache can hold nulls; such a name is
    // looked for again at the next call.
    auto& atlas = Runtime::Get<AtlasCache>().Atlases[key];
    // A name with a dot or a slash never becomes a path and stays null.
    if (!atlas && key.find_first_of("./") == key.npos) atlas = Read("bundles/" + key + "/");
    return atlas;
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Read(const std::string& folder) {
    if (!Files::Exists(Assets::PathOf(folder + "index.json"))) return nullptr;
    const Json index = Assets::ReadJson(folder + "index.json");
    const auto atlas = std::make_shared<SpriteAtlas>();
    atlas->Name = index["name"].AsString();
    for (const Json& page : index["pages"].AsArray()) {
        // A page is written in strips of rows, or, as bundles kept from before, in one file.
        PageFiles files;
        if (const Json* strips = page.Find("strips")) {
            for (const Json& strip : strips->AsArray())
                files.Files.push_back(Assets::PathOf(folder + strip.AsString()));
            files.StripRows = page["rows"].AsInt();
        } else {
            // The strip height stays 0 here, which marks a single file holding the whole page.
            files = Assets::PathOf(folder + page["file"].AsString());
        }
        atlas->Pages.push_back(Texture::FromFile(std::move(files), page["width"].AsInt(), page["height"].AsInt()));
    }
    for (const auto& [name, json] : index["sprites"].AsObject()) {
        const auto sprite = std::make_shared<Sprite>(ReadSprite(json, atlas->Pages));
        sprite->Name = name;
        sprite->Address = atlas->Name + "/" + name;
        if (const Json* copies = json.Find("copies")) {
            for (const Json& place : copies->AsArray()) {
                // Only the page and rectangle differ; pivot, density, border and solid middle come
                // from the main entry. Copies get no copies of their own.
                Json copy = json;
                copy.Set("page", place["page"]);
                copy.Set("rect", place["rect"]);
                auto other = std::make_shared<Sprite>(ReadSprite(copy, atlas->Pages));
                other->Name = sprite->Name;
                other->Address = sprite->Address;
                sprite->Copies.push_back(std::move(other));
            }
        }
        atlas->Sprites.push_back(atlas->_byName[name] = sprite);
    }
    return atlas;
}

void SpriteAtlas::Unload(std::string_view name) {
    // Holders of the atlas keep it alive, but the next load reads it anew, with new sprite and
    // page objects.
    Runtime::Get<AtlasCache>().Atlases.erase(Strings::ToLower(name));
}

std::size_t SpriteAtlas::BytesInUse() {
    std::size_t bytes = 0;
    for (const auto& [name, atlas] : Runtime::Get<AtlasCache>().Atlases) {
        if (!atlas) continue;
        for (const TexturePtr& page : atlas->Pages) {
            // Pages not on the card count nothing; a loaded one of 1024 by 1024 counts 4 MiB.
            if (page->IsLoaded()) bytes += sizeof(Pixel) * page->CardSize().x * page->CardSize().y;
        }
    }
    return bytes;
}

SpritePtr SpriteAtlas::Find(const std::string& name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

}  // namespace Engine
