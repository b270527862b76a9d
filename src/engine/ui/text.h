#pragma once

#include "engine/render/font.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Text in the node's rectangle. It wraps at the rectangle's width, and spills over what is too low for it.
class Text : public Graphic {
public:
    void Fields(Archive& archive) override;
    void Draw(DrawList& list) override;
    /// The width on one line, and the height at the present width.
    float PreferredSize(Axis axis) const override;
    Rect LocalBounds() const override;

    const std::string& GetText() const { return _style.Content; }
    void SetText(std::string text) { _style.Content = std::move(text); }
    /// A fontconfig name; empty for the game's own.
    const std::string& FontFamily() const { return _style.Family; }
    void SetFontFamily(std::string family) { _style.Family = std::move(family); }
    /// The height of an em, in the node's units.
    float FontSize() const { return _style.Size; }
    void SetFontSize(float size) { _style.Size = size; }
    /// Best fit: with a least size above 0, text that does not fit shrinks as far as that.
    float MinFontSize() const { return _style.MinSize; }
    void SetMinFontSize(float size) { _style.MinSize = size; }
    bool Wraps() const { return _style.Wraps; }
    void SetWraps(bool wraps) { _style.Wraps = wraps; }
    float LineSpacing() const { return _style.LineSpacing; }
    void SetLineSpacing(float factor) { _style.LineSpacing = factor; }

    /// What best fit has made of the size.
    float ShownFontSize() const { return Fitted().Size; }
    int LineCount() const { return static_cast<int>(Fitted().Block.Lines.size()); }
    /// Whether the text leaves its node's box. A text set at a point, as the world's usually are, has none to leave.
    bool Overflows() const { return HasRoom() && !Fits(Fitted()); }

    Alignment Align = Alignment::Center;
    /// In ems.
    float Outline = 0;
    Color OutlineColor = Color::Black();

private:
    struct Style {
        std::string Content;
        std::string Family;
        float Size = 26;
        float MinSize = 0;
        float LineSpacing = 1;
        bool Wraps = true;
        bool operator==(const Style&) const = default;
    };
    /// The text set at one size, and what that came from.
    struct Setting {
        std::optional<Style> From;
        Vec2 Room;
        float Size = 0;
        TextBlock Block;
    };

    const Setting& Set(Setting& kept, Vec2 room, bool mayShrink) const;
    const Setting& Fitted() const { return Set(_fitted, GetNode().Size(), true); }
    Vec2 SizeOf(const Setting& setting) const;
    bool Fits(const Setting& setting) const;
    bool HasRoom() const { return GetNode().Size() != Vec2(0); }
    void DrawGlyphs(DrawList& list, float outline, Color color) const;

    Style _style;
    mutable Setting _fitted, _unwrapped, _wrapped;
};

/// Text in the world: it does not wrap, is aligned on its node, and its size is in world units.
class TextMesh : public Text {
public:
    TextMesh();
};

}  // namespace Engine
