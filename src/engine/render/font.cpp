/*
 * Turns UTF-8 text into placed glyphs, and glyphs into pictures on shared texture pages. Shaping
 * picks a face for each letter, cuts the text where the face changes, and has HarfBuzz place each
 * piece in ems, so that one run serves every size. Drawing rounds the size up to a step, and
 * FreeType draws a glyph only when the cache lacks it. The two halves share the list of open
 * faces: a glyph carries its face's index there, which stays good because faces are only ever
 * appended.
 */
#include "engine/render/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include <unicode/utf8.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "engine/core/runtime.h"

namespace Engine {
namespace {

// A page of glyphs is as wide as the largest glyph needs and half as tall, so that a screen's text, which fills
// about that, does not hold a page twice its size in memory and on the card.
constexpr glm::ivec2 PageSize(1024, 512);
// At a byte of coverage per pixel, 12 pages come to 6 MiB.
constexpr std::size_t MaxPages = 12;
// Each picture reaches one pixel beyond its glyph, so two pixels between neighbours leave one for
// each.
constexpr int Padding = 2;
// Glyphs are drawn larger than they show, so that they are smooth between pixels and while they scale.
constexpr float Oversampling = 1.4f;
// Both limits apply after oversampling, and keep the number of sizes in the cache small.
constexpr float SmallestPixels = 12;
constexpr float LargestPixels = 256;

// The function is part of the type, so a handle is no larger than a bare pointer.
template <auto Free>
struct Freer {
    void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, Freer<Free>>;

struct Face {
    std::string File;
    int Index;
    Handle<FT_FaceRec_, FT_Done_Face> Outlines;
    Handle<hb_font_t, hb_font_destroy> Shaper;
};

/// The font files in use. Finding them is slow, so they are kept for as long as the process lives.
class Faces {
public:
    static Faces& Get() {
        static Faces faces;
        return faces;
    }

    FT_Library Library() const { return _library.get(); }
    // The reference lasts until the next face is opened, which may move the list. The FreeType and
    // HarfBuzz pointers inside a face outlive such a move.
    const Face& At(int index) const { return _faces[index]; }
    // Glyph 0 is what FreeType answers for a letter that the face lacks.
    bool Has(int face, char32_t letter) const { return FT_Get_Char_Index(At(face).Outlines.get(), letter) != 0; }

    // The face chosen for 'a' counts as the family's own, and the other letters try that one
    // first. A letter it lacks gets a face matched for that letter, which may still lack it, as
    // fontconfig answers with the nearest font. Each answer is remembered, so a letter is matched
    // once per family.
    int For(const std::string& family, char32_t letter) {
        const auto [known, isNew] = _chosen.try_emplace({family, letter});
        if (!isNew) return known->second;
        const int own = letter == U'a' ? Match(family, 0) : For(family, U'a');
        return known->second =
                   Has(own, letter) ? own : Match(letter == U'a' ? "Quicksand:bold" : "Noto Sans:bold", letter);
    }

private:
    Faces() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        _library.reset(library);
    }

    // Letter 0 asks for no letter in particular, only for the name.
    int Match(const std::string& name, char32_t letter) {
        using Pattern = Handle<FcPattern, FcPatternDestroy>;
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
        if (!wanted) return Match(std::string(Font::DefaultFamily), letter);
        const Handle<FcCharSet, FcCharSetDestroy> letters(FcCharSetCreate());
        if (letter) FcCharSetAddChar(letters.get(), letter);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, letters.get());
        FcPatternAddBool(wanted.get(), FC_COLOR, FcFalse);
        FcConfigSubstitute(_config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Pattern found(FcFontMatch(_config.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        int index = 0;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
            throw std::runtime_error("No font is installed");
        }
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
        // The path belongs to `found`, so it must be copied before this returns.
        return Open(reinterpret_cast<const char*>(file), index);
    }

    // Families that lead to the same file and index share one face.
    int Open(const std::string& file, int index) {
        for (std::size_t i = 0; i < _faces.size(); ++i) {
            if (_faces[i].File == file && _faces[i].Index == index) return static_cast<int>(i);
        }
        FT_Face outlines = nullptr;
        if (FT_New_Face(Library(), file.c_str(), index, &outlines) != 0) throw std::runtime_error(file + " is no font");
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index));
        Face& face = _faces.emplace_back(file, index);
        face.Outlines.reset(outlines);
        // The font holds its own references to the tables, and they to the blob, so the local
        // handles may let go.
        face.Shaper.reset(hb_font_create(tables.get()));
        return static_cast<int>(_faces.size()) - 1;
    }

    Handle<FcConfig, FcConfigDestroy> _config{FcInitLoadConfigAndFonts()};
    // Declared before the faces, so that it is destroyed after them: closing the library frees any
    // face still open.
    Handle<FT_LibraryRec_, FT_Done_FreeType> _library;
    std::vector<Face> _faces;
    std::map<std::pair<std::string, char32_t>, int> _chosen;
};

/// Glyphs drawn so far, on shelves of texture pages. When the pages are full it starts afresh.
class GlyphCache : public Object {
public:
    // The reference holds until a later glyph finds all pages full, which empties the map. A glyph
    // that cannot be drawn is kept as an empty picture, and so is not tried again.
    const Font::Picture& Get(int face, unsigned index, int pixels, int outline64) {
        const std::tuple key{face, index, pixels, outline64};
        if (const auto known = _pictures.find(key); known != _pictures.end()) return known->second;
        // Drawing may empty the map, so the entry is made only afterwards.
        Font::Picture picture = Draw(face, index, pixels, outline64);
        return _pictures[key] = std::move(picture);
    }

private:
    Font::Picture Draw(int faceIndex, unsigned index, int pixels, int outline64) {
        FT_Face face = Faces::Get().At(faceIndex).Outlines.get();
        FT_Glyph glyph = nullptr;
        // The size is state of the shared face, so it is set before every load. Width 0 means the
        // same as the height.
        FT_Set_Pixel_Sizes(face, 0, pixels);
        // The stroker needs an outline, so bitmaps embedded in the font are passed over.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
        if (outline64 > 0) {
            FT_Stroker stroker = nullptr;
            FT_Stroker_New(Faces::Get().Library(), &stroker);
            // The radius is in 64ths of a pixel: 102 reaches about 1.6 pixels to either side of
            // the contour.
            FT_Stroker_Set(stroker, outline64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&glyph, stroker, true);
            FT_Stroker_Done(stroker);
        }
        const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        // Stroking and rendering each replace the glyph and free the old one, so ownership is
        // taken only now. If rendering failed, this frees the outline.
        const Handle<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
        return isDrawn ? Store(*reinterpret_cast<FT_BitmapGlyph>(glyph), pixels) : Font::Picture{};
    }

    Font::Picture Store(const FT_BitmapGlyphRec& glyph, float pixelsPerEm) {
        const int width = glyph.bitmap.width, height = glyph.bitmap.rows;
        // A space has no pixels and needs no room. The largest glyph that fits is 1020 by 508.
        if (width == 0 || width + 2 * Padding > PageSize.x || height + 2 * Padding > PageSize.y) return {};
        const glm::ivec2 corner = Reserve(width + Padding, height + Padding);
        std::uint8_t* page = _pages.back()->EditCoverage();
        for (int y = 0; y < height; ++y) {
            std::copy_n(&glyph.bitmap.buffer[y * glyph.bitmap.pitch], width,
                        &page[static_cast<std::size_t>(corner.y + y) * PageSize.x + corner.x]);
        }
        // One clear pixel all round keeps the edge soft.
        const Rect uv{Vec2(corner.x - 1, corner.y + height + 1), Vec2(corner.x + width + 1, corner.y - 1)};
        // Bounds count upwards from the baseline and rows count downwards, so `uv` has its bottom
        // edge in `Min`. With left 2, top 20 and a bitmap of 10 by 20, bounds run from (1, -1) to
        // (13, 21); at corner (2, 2), `uv` runs from (1, 23) to (13, 1), also 12 by 22.
        const Rect bounds{Vec2(glyph.left - 1, glyph.top - height - 1), Vec2(glyph.left + width + 1, glyph.top + 1)};
        return {_pages.back(),
                {uv.Min / Vec2(PageSize), uv.Max / Vec2(PageSize)},
                {bounds.Min / pixelsPerEm, bounds.Max / pixelsPerEm}};
    }

    glm::ivec2 Reserve(int width, int height) {
        // A full shelf is left before the page is tested, as the test needs the new shelf's
        // height.
        if (_next.x + width > PageSize.x) _next = {Padding, _shelfBottom};
        if (_pages.empty() || _next.y + height > PageSize.y) {
            if (_pages.size() == MaxPages) {
                // Pictures point into the pages, so both go together.
                _pages.clear();
                _pictures.clear();
            }
            _pages.push_back(Texture::FromCoverage(PageSize.x, PageSize.y));
            _next = glm::ivec2(Padding);
            _shelfBottom = Padding;
        }
        _shelfBottom = std::max(_shelfBottom, _next.y + height);
        return std::exchange(_next, _next + glm::ivec2(width, 0));
    }

    std::map<std::tuple<int, unsigned, int, int>, Font::Picture> _pictures;
    std::vector<TexturePtr> _pages;
    glm::ivec2 _next;
    int _shelfBottom = 0;
};

// Appends one piece in a single face, starting at the width the run has so far.
void ShapeInto(Font::Run& run, int face, std::string_view text) {
    hb_font_t* shaper = Faces::Get().At(face).Shaper.get();
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Direction and script are guessed from the letters, so the text must be in the buffer by now.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // An unscaled HarfBuzz font answers in the font's design units; this turns them into ems.
    const float unit = 1.0f / hb_face_get_upem(hb_font_get_face(shaper));
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds the glyph's index in the face, no longer a character.
        run.Glyphs.push_back(
            {face, glyphs[i].codepoint, {run.Width + places[i].x_offset * unit, places[i].y_offset * unit}});
        run.Width += places[i].x_advance * unit;
    }
}

}  // namespace

Font::Run Font::Shape(const std::string& family, std::string_view text) {
    Run run;
    const int length = static_cast<int>(text.size());
    int face = 0, start = 0;
    for (int next = 0; next < length;) {
        const int at = next;
        UChar32 letter = 0;
        // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): the decoder's own macro steps `next` as it reads.
        U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), next, length, letter);
        const int wanted = Faces::Get().For(family, letter);
        // A piece ends before the first letter of another face. At the very first letter there is
        // nothing to shape yet, whatever face 0 is.
        if (wanted != face && at > start) ShapeInto(run, face, text.substr(start, at - start));
        if (std::exchange(face, wanted) != wanted) start = at;
    }
    if (start < length) ShapeInto(run, face, text.substr(start));
    return run;
}

const Font::Picture& Font::Draw(const Glyph& glyph, float pixelsPerEm, float outline) {
    // Sizes go in steps of the root of two, so that scaling text soon has all that it needs.
    const float wanted = Math::Clamp(pixelsPerEm * Oversampling, SmallestPixels, LargestPixels);
    // For 20 pixels per em, 28 are wanted and 32 drawn; for 24, 33.6 are wanted and 45 drawn. The
    // steps run from 16 to 256.
    const int pixels = Math::RoundToInt(std::exp2(std::ceil(2 * std::log2(wanted)) / 2));
    // The outline is in ems and becomes whole 64ths of a pixel, so that it can be part of the key.
    // One that rounds to 0 gives the filled glyph.
    return Runtime::Get<GlyphCache>().Get(glyph.Face, glyph.Index, pixels, Math::RoundToInt(outline * pixels * 64));
}

}  // namespace Engine
