#include "engine/render/camera.h"
#include "engine/render/page_pixels.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using PageSizeTest = EngineTest;
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 128, 0, 128};

// Two sprites' art 8 pixels apart, as the bake lays them (4 of padding around each): averaged down to the sizes a
// page goes to the graphics card at, a flat colour stays as it was, the page's mean stays too, and no pixel holds both.
TEST(BitmapAverageTest, KeepsFlatColoursAndTheMeanAndMixesNoSpritesThatLieApart) {
    Bitmap page(48, 20);
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < 20; ++x) page.At(x, y) = Red;
        for (int x = 28; x < 48; ++x) page.At(x, y) = Green;
    }
    const auto mean = [](const Bitmap& bitmap) {
        std::array<double, 4> total{};
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                const Pixel pixel = bitmap.At(x, y);
                for (int channel = 0; channel < 4; ++channel) total[channel] += (&pixel.R)[channel];
            }
        }
        for (double& channel : total) channel /= bitmap.Width() * bitmap.Height();
        return total;
    };
    for (const float scale : {0.6875f, 0.5f, 0.375f, 0.25f}) {
        SCOPED_TRACE(scale);
        const auto width = static_cast<int>(std::ceil(48 * scale)), height = static_cast<int>(std::ceil(20 * scale));
        const Bitmap small = page.Averaged(width, height);
        ASSERT_EQ(small.Width(), width);
        EXPECT_EQ(small.At(0, height / 2), Red);
        EXPECT_EQ(small.At(width - 1, 0), Green);
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = small.At(x, height - 1);
            EXPECT_TRUE(pixel.R == 0 || pixel.G == 0) << "at " << x;
        }
        // Each pixel covers as much of the picture as any other, so the mean is kept but for rounding.
        const auto before = mean(page), after = mean(small);
        for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(after[channel], before[channel], 1.0);
    }
}

// A page written in strips of rows, the bake's form, against the same page in one file, the form of bundles kept from
// before: its pixels are the same whole and averaged down to the card's sizes, though a sixteenth of a page that is no
// multiple of 16 rows tall (as most are) lies across two strips. At most a strip is decoded at a time.
TEST_F(PageSizeTest, APageReadInStripsIsThePageReadWhole) {
    constexpr glm::ivec2 Whole(44, 100);
    constexpr int StripRows = 32;
    Bitmap page(Whole.x, Whole.y);
    std::uint32_t noise = 1;
    for (int y = 0; y < Whole.y; ++y) {
        for (int x = 0; x < Whole.x; ++x) {
            noise = noise * 1664525 + 1013904223;
            page.At(x, y) = {static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16),
                             static_cast<std::uint8_t>(noise >> 8), 255};
        }
    }
    const std::filesystem::path& folder = _dataFolder.Path;
    Files::Write(folder / "0.png", page.ToPng());
    PageFiles strips({}, StripRows);
    for (int top = 0; top < Whole.y; top += StripRows) {
        strips.Files.push_back(folder / Format("0-{0}.png", strips.Files.size()));
        Files::Write(strips.Files.back(), page.Cropped({0, top, Whole.x, std::min(StripRows, Whole.y - top)}).ToPng());
    }
    const auto read = [&](const PageFiles& files, glm::ivec2 size) {
        Bitmap pixels(size.x, size.y);
        int nextRow = 0;
        const bool isRead = ReadPageAt(files, Whole, size, [&](int y, const Pixel* row) {
            EXPECT_EQ(y, nextRow++);
            std::copy_n(row, size.x, &pixels.At(0, y));
        });
        EXPECT_TRUE(isRead);
        EXPECT_EQ(nextRow, size.y);
        return pixels;
    };
    for (const int sixteenths : {16, 11, 8, 5, 1}) {
        SCOPED_TRACE(sixteenths);
        const glm::ivec2 size((Whole * sixteenths + 15) / 16);
        const Bitmap expected = page.Averaged(size.x, size.y), inStrips = read(strips, size);
        EXPECT_TRUE(std::equal(expected.Data(), expected.Data() + size.x * size.y, inStrips.Data()));
        const Bitmap inOne = read(folder / "0.png", size);
        EXPECT_TRUE(std::equal(expected.Data(), expected.Data() + size.x * size.y, inOne.Data()));
    }
    int bandsHanded = 0;
    EXPECT_TRUE(ReadPage(strips, Whole, [&](const PageBand& band) {
        EXPECT_EQ(band.Top, bandsHanded++ * StripRows);
        EXPECT_EQ(band.Rows, std::min(StripRows, Whole.y - band.Top));
    }));
    EXPECT_EQ(bandsHanded, 4);
    const Bitmap viaTexture = Texture::FromFile(strips, Whole.x, Whole.y)->Read();
    EXPECT_TRUE(std::equal(page.Data(), page.Data() + Whole.x * Whole.y, viaTexture.Data()));

    // A strip missing, one of the wrong size, or a page's files too few or too many: nothing is handed, and the
    // texture's own reading says so and gives a clear page, as for a single file that is missing or of another size.
    Files::Write(folder / "text.png", "not a picture");
    Files::Write(folder / "short.png", page.Cropped({0, 0, Whole.x, StripRows - 4}).ToPng());
    Files::Write(folder / "narrow.png", page.Cropped({0, 0, Whole.x - 4, StripRows}).ToPng());
    const auto with = [&](std::size_t strip, const std::filesystem::path& file) {
        PageFiles changed = strips;
        changed.Files[strip] = file;
        return changed;
    };
    PageFiles tooFew = strips, tooMany = strips;
    tooFew.Files.pop_back();
    tooMany.Files.push_back(strips.Files.back());
    const std::vector<std::pair<const char*, PageFiles>> faults{
        {"a strip missing", with(2, folder / "nowhere.png")},
        {"a strip that is not a picture", with(1, folder / "text.png")},
        {"the last strip too tall", with(3, strips.Files[0])},
        {"a strip too short", with(1, folder / "short.png")},
        {"a strip too narrow", with(0, folder / "narrow.png")},
        {"too few strips", tooFew},
        {"too many strips", tooMany},
        {"one file too short", PageFiles(folder / "short.png")},
    };
    for (const auto& [fault, files] : faults) {
        SCOPED_TRACE(fault);
        int handed = 0;
        EXPECT_FALSE(ReadPage(files, Whole, [&](const PageBand&) { ++handed; }));
        EXPECT_FALSE(ReadPageAt(files, Whole, {11, 25}, [&](int, const Pixel*) { ++handed; }));
        EXPECT_EQ(handed, 0);
        const Bitmap blank = Texture::FromFile(files, Whole.x, Whole.y)->Read();
        EXPECT_EQ(blank.At(3, 40), Pixel{});
    }
    EXPECT_EQ(Logged(LogType::Warning).size(), faults.size());
}

// A baked page goes to the card at the size that the screen shows it, and again, larger, once it is shown larger; what
// shows is the same picture, within rounding, as from the page at full size.
TEST_F(PageSizeTest, APageGoesToTheCardAtTheSizeItIsShownAndAgainWhenShownLarger) {
    const SpritePtr baked = Sprite::Find("Kit/circle");
    ASSERT_TRUE(baked);
    const PixelRect area = baked->PixelArea();
    auto whole = std::make_shared<Sprite>(*baked);
    whole->Page = Texture::FromFile(baked->Page->Files(), baked->Page->Width(), baked->Page->Height());
    whole->Page->NoteDrawnScale(1);
    LoadScene(R"({"children": [
        {"name": "Camera", "components": {"Camera": {"background": "#FFFFFF"}}},
        {"name": "Ui", "components": {"Canvas": {}}, "children": [
            {"name": "Held", "position": [-150, 0], "components": {"Image": {"sprite": "Kit/circle"}}},
            {"name": "Whole", "position": [150, 0], "components": {"Image": {}}}]}]})");
    NodeAt("Whole").GetComponent<Image>()->SetSprite(whole);
    const Vec2 half = Vec2(area.Width, area.Height) / 2.0f;
    NodeAt("Held").SetSize(half);
    NodeAt("Whole").SetSize(half);

    const Bitmap screen = Screen::Capture();
    EXPECT_FLOAT_EQ(baked->Page->UploadedScale(), 0.5f);
    EXPECT_FLOAT_EQ(whole->Page->UploadedScale(), 1);
    int differing = 0, worst = 0;
    for (int y = 640 - area.Height / 4 - 2; y < 640 + area.Height / 4 + 2; ++y) {
        for (int x = 210 - area.Width / 4 - 2; x < 210 + area.Width / 4 + 2; ++x) {
            const Pixel held = screen.At(x, y), full = screen.At(x + 300, y);
            const int difference = std::max({std::abs(held.R - full.R), std::abs(held.G - full.G),
                                             std::abs(held.B - full.B), std::abs(held.A - full.A)});
            worst = std::max(worst, difference);
            differing += difference > 8;
        }
    }
    EXPECT_LT(worst, 48) << "an edge may round differently, but nothing moves";
    EXPECT_LT(differing, area.Width) << "only along the outline";

    NodeAt("Held").SetSize(half * 1.05f);
    Screen::Capture();
    EXPECT_FLOAT_EQ(baked->Page->UploadedScale(), 0.5f) << "a little larger is not worth reading the page again";
    NodeAt("Held").SetSize(half * 1.5f);
    Screen::Capture();
    EXPECT_FLOAT_EQ(baked->Page->UploadedScale(), 1) << "three quarters, with room to grow";
    baked->Page->Unload();
    Screen::Capture();
    EXPECT_FLOAT_EQ(baked->Page->UploadedScale(), 0.75f) << "put away, it comes back at the size it is shown";
}

// A picture taken once, as a guest's thank-you note is, draws each page as the card holds it for the screen, however
// much larger it draws it: only a page that no screen has drawn yet goes to the card at the picture's size.
TEST_F(PageSizeTest, APictureTakenOnceGrowsNoPageThatTheScreenHolds) {
    const SpritePtr baked = Sprite::Find("Kit/circle");
    ASSERT_TRUE(baked);
    const auto copyOf = [&] {
        auto copy = std::make_shared<Sprite>(*baked);
        copy->Page = Texture::FromFile(baked->Page->Files(), baked->Page->Width(), baked->Page->Height());
        return copy;
    };
    const SpritePtr shown = copyOf(), unseen = copyOf();
    LoadScene(R"({"children": [
        {"name": "Camera", "components": {"Camera": {"background": "#203040"}}},
        {"name": "Shown", "components": {"SpriteRenderer": {}}}]})");
    SpriteRenderer& renderer = *NodeAt("Shown").GetComponent<SpriteRenderer>();
    renderer.SetSprite(shown);
    Camera& camera = *NodeAt("Camera").GetComponent<Camera>();
    camera.SetHalfHeight(4 * camera.HalfHeight());  // far off, so that the screen shows the page small
    Screen::Capture();
    const float held = shown->Page->UploadedScale();
    ASSERT_LT(held, 0.5f);

    const Bitmap close = camera.Capture(4 * Host::Current().ScreenWidth, 4 * Host::Current().ScreenHeight);
    EXPECT_FLOAT_EQ(shown->Page->UploadedScale(), held) << "drawn from the page as the screen holds it";
    int drawn = 0;
    for (int y = 0; y < close.Height(); ++y) {
        for (int x = 0; x < close.Width(); ++x) drawn += close.At(x, y) != close.At(0, 0);
    }
    EXPECT_GT(drawn, close.Width()) << "and drawn in it";

    renderer.SetSprite(unseen);
    camera.Capture(4 * Host::Current().ScreenWidth, 4 * Host::Current().ScreenHeight);
    EXPECT_GT(unseen->Page->UploadedScale(), 1.5f * held) << "a page no screen has drawn goes at the picture's size";
}

}  // namespace
}  // namespace Engine
