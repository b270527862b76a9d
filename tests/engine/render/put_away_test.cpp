#include <chrono>
#include <thread>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using PutAwayTest = EngineTest;

// What no frame has drawn for a while leaves the graphics card: a page from a file and a picture made at run time
// alike come back, the same, when drawn again, and a camera's target, which nothing could bring back, stays.
TEST_F(PutAwayTest, PicturesNotDrawnForAWhileLeaveTheCardAndComeBackTheSame) {
    LoadScene(R"({"children": [
        {"name": "Camera", "components": {"Camera": {"background": "#FFFFFF"}}},
        {"name": "Pictures", "components": {"Camera": {"target": [32, 32]}}},
        {"name": "Ui", "components": {"Canvas": {}}, "children": [
            {"name": "Page", "position": [-150, 0], "size": [200, 200], "components": {"Image": {"sprite": "Kit/circle"}}},
            {"name": "Made", "position": [150, 0], "size": [200, 200], "components": {"RawImage": {}}}]}]})");
    Bitmap made(8, 8, Color::White());
    made.At(2, 3) = Pixel{0, 0, 255, 255};
    const TexturePtr madeTexture = Texture::FromBitmap(made);
    NodeAt("Made").GetComponent<RawImage>()->Picture = madeTexture;
    const TexturePtr page = Sprite::Find("Kit/circle")->Page,
                     target = NodeAt("Pictures").GetComponent<Camera>()->Target;

    const Bitmap before = Screen::Capture();
    ASSERT_TRUE(page->IsLoaded() && madeTexture->IsLoaded() && target->IsLoaded());
    Frames(3);
    EXPECT_EQ(Texture::PutAwayUndrawn(5), 0U) << "drawn three frames ago";
    Frames(3);
    EXPECT_GT(Texture::PutAwayUndrawn(5), 0U);
    EXPECT_FALSE(page->IsLoaded());
    EXPECT_FALSE(madeTexture->IsLoaded());
    EXPECT_TRUE(target->IsLoaded()) << "a target's pixels are its own";

    const Bitmap after = Screen::Capture();
    EXPECT_TRUE(page->IsLoaded() && madeTexture->IsLoaded());
    ASSERT_EQ(after.Width(), before.Width());
    int differing = 0;
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) differing += after.At(x, y) != before.At(x, y);
    }
    EXPECT_EQ(differing, 0);
}

// A window's frame does not wait for a page's file on its own thread: the last frame stays on the screen while the
// page is read on another, and the frame after it has been read draws it.
TEST_F(PutAwayTest, AFrameWhosePageIsStillBeingReadWaitsWithTheLastOnTheScreen) {
    const SpritePtr circle = Sprite::Find("Kit/circle");
    const TexturePtr page = Texture::FromFile(circle->Page->Files(), circle->Page->Width(), circle->Page->Height());
    DrawList list;
    list.Begin(Rect{{0, 0}, {1, 1}}, 64, 64, Color::Clear());
    list.AddQuad(page, Rect{{0, 0}, {1, 1}}, circle->Uv, Color::White());
    // A mask's start and end, which draw no page, are passed over.
    list.Add(DrawList::Command::BeginMasked);
    list.AddQuad(Texture::White(), Rect{{0, 0}, {1, 1}}, Rect{{0, 0}, {1, 1}}, Color::White());
    list.Add(DrawList::Command::BeginShape);
    list.AddQuad(Texture::White(), Rect{{0, 0}, {1, 1}}, Rect{{0, 0}, {1, 1}}, Color::White());
    list.Add(DrawList::Command::EndMasked);
    Display& display = Display::Get();
    display.Present(list);
    EXPECT_FALSE(page->IsLoaded()) << "read on another thread";
    for (int wait = 0; wait < 100 && !page->IsLoaded(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        display.Present(list);
    }
    EXPECT_TRUE(page->IsLoaded());
}

}  // namespace
}  // namespace Engine
