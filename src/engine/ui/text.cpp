/*
 * Sets text into lines of glyphs, measures it and draws a quad for each glyph whose picture has a
 * page. Set does the typesetting and keeps its result in a slot: one for the shown text and two
 * for the preferred width and height, so that asking for one does not throw out another. Blocks
 * are measured in ems and become the node's units when multiplied by the setting's size.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// In ems. The baseline is put so that capitals stand in the middle of their line, whatever the font.
constexpr float LineHeight = 1.22f;
constexpr float Baseline = 0.95f;
constexpr float ShrinkStep = 0.95f;
constexpr float Tolerance = 0.02f;
constexpr float WorldFontSize = 0.22f;

}  // namespace

REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(TextMesh);

TextMesh::TextMesh() {
    SetWraps(false);
    SetFontSize(WorldFontSize);
}

void Text::Fields(Archive& archive) {
    Graphic::Fields(archive);
    archive("text", _style.Content);
    archive("font", _style.Family);
    archive("size", _style.Size);
    archive("minSize", _style.MinSize);
    archive("lineSpacing", _style.LineSpacing);
    archive("wrap", _style.Wraps);
    archive("align", Align);
    archive("outline", Outline);
    archive("outlineColor", OutlineColor);
}

const Text::Setting& Text::Set(Setting& kept, Vec2 room, bool mayShrink) const {
    if (kept.From == _style && kept.Room == room) return kept;
    const std::string family = _style.Family.empty() ? std::string(Font::DefaultFamily) : _style.Family;
    const float least = mayShrink && _style.MinSize > 0 ? _style.MinSize : _style.Size;
    kept = {_style, room, _style.Size};
    // Goes down by 5% at a time and ends at the least size, whether the text fits there or not: 26
    // with a least of 24 tries 26, 24.7 and 24. Without shrinking, least is the size itself and
    // the first pass returns.
    for (;; kept.Size = std::max(kept.Size * ShrinkStep, least)) {
        kept.Block = TextBlock::Of(family, _style.Content, _style.Wraps && kept.Size > 0 ? room.x / kept.Size : 0);
        if (!(kept.Size > least) || Fits(kept)) return kept;
    }
}

Vec2 Text::SizeOf(const Setting& setting) const {
    // The first line counts in full and the later ones are spaced: three lines at 1.5 make 4 line
    // heights.
    const float lines = 1 + (setting.Block.Lines.size() - 1) * _style.LineSpacing;
    return Vec2(setting.Block.Width, lines * LineHeight) * setting.Size;
}

bool Text::Fits(const Setting& setting) const {
    const Vec2 excess = SizeOf(setting) - setting.Room;
    return !setting.Block.CutsWords && std::max(excess.x, excess.y) <= Tolerance * setting.Size;
}

float Text::PreferredSize(Axis axis) const {
    if (axis == Axis::X) return SizeOf(Set(_unwrapped, {}, false)).x;
    // The height of 0 is never tested, because a setting that may not shrink skips Fits.
    return SizeOf(Set(_wrapped, {GetNode().Size().x, 0}, false)).y;
}

Rect Text::LocalBounds() const {
    const Vec2 size = SizeOf(Fitted()), place = FractionsOf(Align);
    const Vec2 corner = GetNode().LocalRect().PointAt(place) - size * place;
    return {corner, corner + size};
}

void Text::Draw(DrawList& list) {
    if (_style.Content.empty()) return;
    // Goes under the fill. At half alpha the outline keeps a quarter of its own, so less of it
    // shows through.
    if (Outline > 0) DrawGlyphs(list, Outline, OutlineColor.WithAlpha(OutlineColor.A * GetColor().A * GetColor().A));
    DrawGlyphs(list, 0, GetColor());
}

void Text::DrawGlyphs(DrawList& list, float outline, Color color) const {
    const Setting& setting = Fitted();
    const Rect bounds = LocalBounds();
    const float em = setting.Size, pixelsPerEm = em * list.PixelsPerUnit();
    float baseline = bounds.Max.y - Baseline * em;
    for (const Font::Run& line : setting.Block.Lines) {
        // Each line is aligned within the block: 120 wide in 200 and centred, it starts 40 in.
        const Vec2 start(bounds.Min.x + (bounds.Width() - line.Width * em) * FractionsOf(Align).x, baseline);
        for (const Font::Glyph& glyph : line.Glyphs) {
            const Font::Picture& picture = Font::Draw(glyph, pixelsPerEm, outline);
            const Vec2 origin = start + glyph.Position * em;
            if (!picture.Page) continue;
            list.AddQuad(picture.Page, {origin + picture.Bounds.Min * em, origin + picture.Bounds.Max * em}, picture.Uv,
                         color);
        }
        baseline -= LineHeight * _style.LineSpacing * em;
    }
}

}  // namespace Engine
