#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using RenderTest = EngineTest;
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

TEST_F(RenderTest, LayersMasksAndFillsDecideEachPixelWhereverTheCameraIs) {
    LoadScene(R"({"children": [
        {"name": "Camera", "position": [30, 2], "components": {"Camera": {"background": "#0000FF"}}},
        {"name": "Front", "components": {"Canvas": {"layer": "UI"}}, "children": [
            {"name": "Dial", "size": 200, "components": {"Image": {"color": "#FF0000", "fill": "Clockwise", "fillAmount": 0.25}}}]},
        {"name": "Back", "components": {"Canvas": {"layer": "HUD", "order": 99999}}, "children": [
            {"name": "Porthole", "size": 400, "components": {"Image": {"sprite": "Kit/circle"}, "Mask": {"followsPicture": true}},
             "children": [{"name": "Sea", "size": 2000, "components": {"Image": {"color": "#00FF00"}}}]}]}]})");
    Frames();
    const Bitmap screen = Bitmap::FromPng(Screen::Capture().ToPng()).value();
    EXPECT_EQ(screen.At(410, 590), Red);
    EXPECT_EQ(screen.At(310, 590), Green);
    EXPECT_EQ(screen.At(170, 450), Blue);
    EXPECT_EQ(screen.At(10, 10), Blue);
}

TEST_F(RenderTest, TargetsAndEditedTexturesShowInTheSameFrameAndAMissingSpriteShowsNothing) {
    LoadScene(R"({"children": [
        {"name": "Studio", "position": [100, 0], "components": {"Camera": {"target": 32, "background": "#FF0000"}}},
        {"name": "Ui", "components": {"Canvas": {}}, "children": [
            {"name": "Photo", "size": 100, "components": {"RawImage": {}}},
            {"name": "Late", "size": 100, "components": {"Image": {}}}]}]})");
    NodeAt("Late").GetComponent<Image>()->SetSprite(Sprite::Find("Kit/nope"));
    EXPECT_THAT(Logged(LogType::Warning), testing::SizeIs(1));
    const auto photo = NodeAt("Photo").GetComponent<RawImage>();
    photo->Picture = NodeAt("Studio").GetComponent<Camera>()->Target;
    EXPECT_EQ(Screen::Capture().At(360, 640), Red);
    photo->Picture = Texture::FromBitmap({1, 2, {0, 0, 1}});
    EXPECT_EQ(Screen::Capture().At(360, 600), Blue);
    photo->Picture->Edit().At(0, 0) = Green;
    EXPECT_EQ(Screen::Capture().At(360, 600), Green);
    EXPECT_FALSE(Bitmap::FromPng("not a picture"));
    EXPECT_FALSE(Bitmap::FromPng(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)"))
        << "only a PNG is a PNG";
}

// A glyph page is kept as coverage and goes to the card as white at that coverage, a band of rows at a time: what the
// card draws is what reading the page gives, row for row past the first band.
TEST_F(RenderTest, APictureOfCoverageDrawsAsTheWhiteItReadsAs) {
    constexpr int Width = 3, Height = 70;
    const TexturePtr glyphs = Texture::FromCoverage(Width, Height);
    for (int i = 0; i < Width * Height; ++i) glyphs->EditCoverage()[i] = static_cast<std::uint8_t>(i * 7 % 256);
    const Bitmap read = glyphs->Read();
    EXPECT_EQ(read.At(1, 66), (Pixel{113, 113, 113, 113})) << "row 66, column 1: byte 199";

    DrawList list;
    list.Begin(Rect{{0, 0}, {Width, Height}}, Width, Height, Color::Clear());
    list.AddQuad(glyphs, Rect{{0, 0}, {Width, Height}}, Rect{{0, 1}, {1, 0}}, Color::White());
    const TexturePtr target = Texture::Target(Width, Height);
    Display::Get().Draw(list, *target);
    const Bitmap drawn = target->Read();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) ASSERT_EQ(drawn.At(x, y), read.At(x, y)) << x << ", " << y;
    }
}

TEST_F(RenderTest, ACaptureNamesTheNodesThatDrewIntoItsBlockAndAPictureCanDropItsAlpha) {
    LoadScene(R"({"children": [
        {"name": "Camera", "components": {"Camera": {"background": "#0000FF"}}},
        {"name": "Ui", "components": {"Canvas": {}}, "children": [
            {"name": "Left", "anchor": "left", "pivot": "left", "size": 100, "components": {"Image": {"color": "#FF0000 0.5"}}},
            {"name": "Right", "anchor": "right", "pivot": "right", "size": 100, "components": {"Image": {"color": "#00FF00"}}},
            {"name": "Faded", "size": 100, "components": {"Image": {"color": "#00FF00 0"}}}]}]})");
    Frames();
    const auto names = [](const std::vector<Ref<Node>>& nodes) {
        std::vector<std::string> all;
        for (const Ref<Node>& node : nodes) all.push_back(node->Name);
        return all;
    };
    std::vector<Ref<Node>> drawn;
    const Bitmap left = Screen::CaptureBlock({0, 600, 120, 80}, &drawn);
    EXPECT_EQ(left.Width(), 120);
    EXPECT_THAT(names(drawn), testing::ElementsAre("Left"));
    Screen::CaptureBlock({300, 600, 120, 80}, &drawn);
    EXPECT_THAT(names(drawn), testing::IsEmpty()) << "nothing shows, and a clear picture draws nothing";
    NodeAt("Camera").GetComponent<Camera>()->Capture(720, 1280, &drawn);
    EXPECT_THAT(names(drawn), testing::ElementsAre("Left", "Right"));

    const std::string png = left.ToPng(Bitmap::Channels::Rgb);
    EXPECT_EQ(png[25], 2) << "the colour type of 8-bit RGB";
    const Bitmap read = Bitmap::FromPng(png).value();
    EXPECT_EQ(read.At(10, 10), (Pixel{128, 0, 127, 255})) << "half red over the blue, opaque";
    EXPECT_EQ(read.At(110, 10), Blue);
}

TEST_F(RenderTest, AnOffsetShiftsTheTilesOfATiledSpriteAndWholeTilesChangeNothing) {
    Sprite tile;
    tile.Uv = {{0, 0}, {1, 1}};
    tile.Bounds = {{0, 0}, {10, 10}};
    const auto columns = [&](Vec2 offset) {
        DrawList list;
        list.Begin({{0, 0}, {20, 10}}, 20, 10, Color::Clear());
        list.AddSprite(tile, {{0, 0}, {20, 10}}, Color::White(), DrawMode::Tiled, 1, offset);
        std::vector<std::array<float, 4>> spans;
        for (std::size_t quad = 0; quad + 3 < list.Vertices.size(); quad += 4) {
            const auto &low = list.Vertices[quad], &high = list.Vertices[quad + 2];
            spans.push_back({low.Position.x, high.Position.x, low.Uv.x, high.Uv.x});
        }
        return spans;
    };
    using Spans = std::vector<std::array<float, 4>>;
    EXPECT_EQ(columns({0.25f, 0}), (Spans{{0, 7.5f, 0.25f, 1}, {7.5f, 17.5f, 0, 1}, {17.5f, 20, 0, 0.25f}}));
    EXPECT_EQ(columns({-1.75f, 3}), columns({0.25f, 0}));
    EXPECT_EQ(columns({}), (Spans{{0, 10, 0, 1}, {10, 20, 0, 1}}));
}

TEST_F(RenderTest, ASpriteReadsItsOwnPixelsFromItsPageAndAnEditedCopyLeavesThePageAlone) {
    Bitmap page(4, 2, Color::Clear());
    page.At(2, 0) = Red;
    page.At(3, 1) = Blue;
    Sprite corner{.Page = Texture::FromBitmap(page), .Uv = {{0.5f, 1}, {1, 0}}};
    EXPECT_EQ(corner.PixelArea(), (PixelRect{2, 0, 2, 2}));
    Bitmap pixels = corner.ReadPixels();
    ASSERT_EQ(pixels.Width(), 2);
    EXPECT_EQ(pixels.At(0, 0), Red);
    EXPECT_EQ(pixels.At(1, 1), Blue);

    const SpritePtr baked = Sprite::Find("Kit/circle");
    ASSERT_TRUE(baked);
    Bitmap copy = baked->ReadPixels();
    const PixelRect area = baked->PixelArea();
    ASSERT_EQ(copy.Width(), area.Width);
    EXPECT_EQ(copy.At(area.Width / 2, area.Height / 2).A, 255) << "a disc is solid in its middle";
    EXPECT_EQ(copy.At(0, 0).A, 0) << "and clear in its corners";
    copy.At(area.Width / 2, area.Height / 2) = Pixel{};
    EXPECT_EQ(baked->ReadPixels().At(area.Width / 2, area.Height / 2).A, 255);
}

// Cards in a row, each a picture with a word and a badge on it, then tabs cut to their outline side by side, and a
// pile where the same page comes back over a word: the draw list gathers the first two into a few draw calls and keeps
// the pile in its order, and the picture is the same pixel for pixel.
TEST_F(RenderTest, TheDrawListGathersWhatDoesNotOverlapAndChangesNoPixel) {
    std::string cards, tabs;
    for (int column = 0; column < 4; ++column) {
        cards += Format(
            R"({{"name": "Card{0}", "position": [{1}, 300], "size": 150, "components": {{"Image": {{"sprite": "Kit/circle"}}}},
            "children": [{{"name": "Word", "size": [140, 40], "components": {{"Text": {{"text": "Purr", "color": "#203040"}}}}}},
                         {{"name": "Badge", "position": [50, 50], "size": 30, "components": {{"Image": {{"sprite": "Effects/dot"}}}}}}]}},)",
            column, -270 + 180 * column);
        tabs += Format(R"({{"name": "Tab{0}", "position": [{1}, -100], "size": 150,
            "components": {{"Image": {{"sprite": "Kit/circle"}}, "Mask": {{"followsPicture": true}}}},
            "children": [{{"name": "Inside", "size": 100, "components": {{"Image": {{"sprite": "Effects/dot", "color": "#00FF00"}}}}}},
                         {{"name": "Word", "size": [100, 30], "components": {{"Text": {{"text": "Mew"}}}}}}]}},)",
                       column, -270 + 180 * column);
    }
    LoadScene(R"({"children": [
        {"name": "Camera", "components": {"Camera": {"background": "#0000FF"}}},
        {"name": "Ui", "components": {"Canvas": {}}, "children": [)" +
              cards + tabs + R"(
            {"name": "Pile", "position": [0, -400], "size": 200, "components": {"Image": {"sprite": "Kit/circle"}}, "children": [
                {"name": "Word", "size": [180, 60], "components": {"Text": {"text": "Nap", "size": 50}}},
                {"name": "Lid", "size": 120, "components": {"Image": {"sprite": "Kit/circle", "color": "#FF0000"}}}]}]}]})");
    Frames();
    DrawList inOrder;
    inOrder.KeepsSources = true;  // Such a list keeps every batch where it was drawn.
    Stage stage;
    stage.Collect();
    inOrder.Begin(Screen::View(), 720, 1280, {});
    stage.Draw(inOrder);
    const DrawList& gathered = Screen::BuildDrawList();

    // In order: a circle, a word and a badge for each card; each tab's circle, then its mask's three commands around
    // a dot, a word and its shape; the pile. Gathered: the cards' and the tabs' circles, their words, their badges;
    // the masks' commands once, around the dots, the words and the shapes; the pile as it was.
    EXPECT_EQ(inOrder.DrawCalls(), 4 * 3 + 4 * 7 + 3);
    EXPECT_EQ(gathered.DrawCalls(), 3 + (3 + 2 + 1) + 3);
    EXPECT_EQ(gathered.Vertices.size(), inOrder.Vertices.size());
    const Bitmap picture = Screen::Capture();
    std::vector<Ref<Node>> drawn;
    const Bitmap reference = Screen::CaptureBlock({0, 0, 720, 1280}, &drawn);
    ASSERT_EQ(picture.Width(), reference.Width());
    for (int y = 0; y < picture.Height(); y += 2) {
        for (int x = 0; x < picture.Width(); x += 2) ASSERT_EQ(picture.At(x, y), reference.At(x, y)) << x << "," << y;
    }
    EXPECT_EQ(picture.At(360, 1040), Red) << "the lid stays over the word";
}

// A clip (a scroll view) around a row with a word on it, a row half out of it, and a footer with its own word below:
// the clip cuts the triangles of the row that it cuts, so that every batch has the whole picture for its clip and
// the same page batches inside the clip and outside it.
TEST_F(RenderTest, WhatAClipCutsBatchesWithWhatLiesOutsideIt) {
    LoadScene(R"({"children": [
        {"name": "Camera", "components": {"Camera": {"background": "#0000FF"}}},
        {"name": "Ui", "components": {"Canvas": {}}, "children": [
            {"name": "Header", "position": [0, 450], "size": 150, "components": {"Image": {"sprite": "Kit/circle"}}},
            {"name": "View", "size": [400, 400], "components": {"Mask": {}}, "children": [
                {"name": "Row", "size": 150, "components": {"Image": {"sprite": "Kit/circle"}}},
                {"name": "Word", "size": [140, 40], "components": {"Text": {"text": "Purr", "color": "#203040"}}},
                {"name": "Cut", "position": [0, -200], "size": 150,
                 "components": {"Image": {"sprite": "Kit/circle", "color": "#FF0000"}}}]},
            {"name": "Footer", "position": [0, -450], "size": 150, "components": {"Image": {"sprite": "Kit/circle"}}},
            {"name": "FooterWord", "position": [0, -450], "size": [140, 40],
             "components": {"Text": {"text": "Mew", "color": "#203040"}}}]}]})");
    Frames();
    const DrawList& gathered = Screen::BuildDrawList();
    // The circles of the header, the rows and the footer; both words.
    EXPECT_EQ(gathered.DrawCalls(), 2);
    EXPECT_TRUE(std::ranges::all_of(
        gathered.Batches, [](const DrawList::Batch& batch) { return batch.Clip == PixelRect{0, 0, 720, 1280}; }));
    const Bitmap picture = Screen::Capture();
    EXPECT_EQ(picture.At(360, 640 + 190), Red) << "the cut row shows inside the clip";
    EXPECT_EQ(picture.At(360, 640 + 260), Blue) << "and not below it";
}

// A turned picture and a fan (a dial a third full), each cut by a clip across its middle, cover the same pixels inside
// the clip as they do uncut, in the same colours but for the odd step of rounding where the turned picture's texture is
// filtered between other corners, and nothing outside it.
TEST_F(RenderTest, ACutChangesNoPixelWithinTheClip) {
    const auto scene = [](const char* clip) {
        return Format(R"({{"children": [
            {{"name": "Camera", "components": {{"Camera": {{"background": "#0000FF"}}}}}},
            {{"name": "Ui", "components": {{"Canvas": {{}}}}, "children": [
                {{"name": "View", "position": [0, 100], "size": {0}, "components": {{"Mask": {{}}}}, "children": [
                    {{"name": "Turned", "position": [-130, 150], "rotation": 31, "size": 260,
                     "components": {{"Image": {{"sprite": "CatPortraits/007"}}}}}},
                    {{"name": "Dial", "position": [150, 20], "size": 240,
                     "components": {{"Image": {{"sprite": "Kit/circle", "color": "#FF8000", "fill": "Clockwise", "fillAmount": 0.35}}}}}}]}}]}}]}})",
                      clip);
    };
    LoadScene(scene("[3000, 3000]"));
    Frames();
    const Bitmap whole = Screen::Capture();
    LoadScene(scene("[600, 300]"));
    Frames();
    const Bitmap cut = Screen::Capture();
    EXPECT_TRUE(std::ranges::all_of(Screen::BuildDrawList().Batches, [](const DrawList::Batch& batch) {
        return batch.Clip == PixelRect{0, 0, 720, 1280};
    }));
    const PixelRect clip{60, 640 - 100 - 150, 600, 300};
    int rounded = 0, shown = 0;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            const bool isInside = x >= clip.X && x < clip.X + clip.Width && y >= clip.Y && y < clip.Y + clip.Height;
            if (!isInside) {
                ASSERT_EQ(cut.At(x, y), Blue) << x << "," << y;
                continue;
            }
            const Pixel a = cut.At(x, y), b = whole.At(x, y);
            shown += b != Blue;
            rounded += a != b;
            const auto step = [](std::uint8_t one, std::uint8_t other) { return std::abs(one - other) <= 1; };
            ASSERT_TRUE(step(a.R, b.R) && step(a.G, b.G) && step(a.B, b.B) && a.A == b.A) << x << "," << y;
        }
    }
    EXPECT_GT(shown, 30000) << "both pictures reach into the clip";
    EXPECT_LT(rounded, shown / 200);
}

// A dot behind an opaque panel's middle is left out, and the picture is the same pixel for pixel; a see-through panel,
// or a dot that reaches past the middle, keeps it.
TEST_F(RenderTest, AnOpaquePanelHidesWhatLiesBehindItsMiddle) {
    struct Case {
        const char* Panel;
        int DotX;
        int DrawCalls;
    };
    for (const auto& [panel, dotX, drawCalls] :
         {Case{"#FFFFFF", 0, 2}, Case{"#FFFFFF80", 0, 3}, Case{"#FFFFFF", 190, 3}}) {
        SCOPED_TRACE(Format("{0} with the dot at {1}", panel, dotX));
        LoadScene(Format(R"({{"children": [
            {{"name": "Camera", "components": {{"Camera": {{"background": "#0000FF"}}}}}},
            {{"name": "Ui", "components": {{"Canvas": {{}}}}, "children": [
                {{"name": "Behind", "position": [{0}, 0], "size": 60, "components": {{"Image": {{"sprite": "Effects/dot"}}}}}},
                {{"name": "Panel", "size": 400, "components": {{"Image": {{"sprite": "Kit/panel", "color": "{1}"}}}}}},
                {{"name": "Front", "position": [0, 100], "size": 60, "components": {{"Image": {{"sprite": "Effects/dot"}}}}}}]}}]}})",
                         dotX, panel));
        Frames();
        EXPECT_EQ(Screen::BuildDrawList().DrawCalls(), drawCalls);
        const Bitmap picture = Screen::Capture();
        std::vector<Ref<Node>> drawn;  // A list that names what it drew leaves nothing out.
        const Bitmap reference = Screen::CaptureBlock({0, 0, 720, 1280}, &drawn);
        for (int y = 400; y < 880; y += 2) {
            for (int x = 120; x < 600; x += 2) ASSERT_EQ(picture.At(x, y), reference.At(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace Engine
