/*
 * Turns the scene into draw lists, for the cameras' targets and for the screen, and into bitmaps
 * when a capture is asked for. A list begins with a view rectangle, a pixel size and a background,
 * and `DrawStage` then fills it through one stage that the lists share. Targets are drawn before
 * the screen's list is made, so the screen can show their new pictures. The main camera is looked
 * up among the enabled ones at each use, and without one the screen shows the scene around the
 * origin.
 */
#include "engine/render/camera.h"

#include "engine/core/host.h"
#include "engine/core/runtime.h"
#include "engine/render/display.h"
#include "engine/render/stage.h"

namespace Engine {
namespace {

constexpr float UsualHalfHeight = 5;
constexpr float TallHalfHeight = 5.8f;
constexpr float TallAspect = 0.5f;
constexpr Color EmptyScreen{0.30f, 0.16f, 0.15f};

struct Cameras : Object {
    std::vector<Ref<Camera>> Enabled;
    Stage Scratch;
    DrawList ScreenList;
};

// A screen of 1080 by 2400 has aspect 0.45 and gets 5.8; 1080 by 1920 has 0.5625 and gets 5, as
// does exactly 0.5.
float ScreenHalfHeight() {
    return Screen::Size().x / Screen::Size().y < TallAspect ? TallHalfHeight : UsualHalfHeight;
}

void DrawStage(DrawList& list, Ref<Node> subject, bool withCanvases, bool withDebugLines = false) {
    Stage& stage = Runtime::Get<Cameras>().Scratch;
    stage.Collect(subject);
    stage.Draw(list, withCanvases, withDebugLines);
}

Bitmap Develop(const DrawList& list) {
    const TexturePtr target = Texture::Target(list.Width, list.Height);
    Display::Get().Draw(list, *target);
    return target->Read();
}

void DrawTargets() {
    // Cameras draw in the order they were enabled, so one that shows a later camera's target gets
    // the picture of the time before.
    for (const Ref<Camera>& camera : Runtime::Get<Cameras>().Enabled) {
        if (!camera->Target) continue;
        DrawList list;
        camera->BuildDrawList(list, camera->Target->Width(), camera->Target->Height());
        // A picture cannot show itself.
        std::erase_if(list.Batches, [&](const DrawList::Batch& batch) { return batch.Page == camera->Target; });
        Display::Get().Draw(list, *camera->Target);
    }
}

void BuildScreenList(DrawList& list) {
    DrawTargets();
    const Ref<Camera> camera = Camera::Main();
    // A background with any alpha is made opaque for the screen, and a fully clear one gives way
    // to `EmptyScreen`.
    const Color background = camera && camera->Background.A > 0 ? camera->Background.WithAlpha(1) : EmptyScreen;
    list.Begin(Screen::View(), Host::Current().ScreenWidth, Host::Current().ScreenHeight, background);
    // Debug lines are for the screen alone, never for a picture that the game keeps.
    DrawStage(list, camera ? camera->Subject : nullptr, !camera || camera->DrawsCanvases, true);
}

}  // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    const auto& cameras = Runtime::Get<Cameras>().Enabled;
    // Searching from the back finds the newest; once that is disabled, the one enabled before it
    // takes over.
    const auto main =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const auto& camera) { return !camera->Target; });
    return main == cameras.rend() ? nullptr : *main;
}

void Camera::Fields(Archive& archive) {
    Vec2 targetSize = Target ? Target->Size() : Vec2();
    archive("halfHeight", _halfHeight);
    archive("background", Background);
    archive("target", targetSize);
    archive("subject", Subject);
    archive("drawsCanvases", DrawsCanvases);
    // The archive holds the target's size, not its pixels. A texture is made only when there is
    // none yet and both sides are at least 1; an existing target keeps its size.
    if (!Target && targetSize.x >= 1 && targetSize.y >= 1) Target = Texture::Target(targetSize.x, targetSize.y);
}

void Camera::OnEnable() {
    Runtime::Get<Cameras>().Enabled.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Runtime::Get<Cameras>().Enabled, Ref(this));
}

float Camera::HalfHeight() const {
    return _halfHeight > 0 ? _halfHeight : ScreenHalfHeight();
}

Vec2 Camera::PixelSize() const {
    return Target ? Target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Rect Camera::View() const {
    // Half height 5 on 1080 by 1920 gives a view 10 high and 5.625 wide. The node's rotation and
    // scale play no part.
    return Rect::FromCenter(GetNode().Position(), Vec2(Aspect(), 1) * 2.0f * HalfHeight());
}

void Camera::BuildDrawList(DrawList& list, int width, int height) const {
    // The proportions come from the picture asked for, not from the screen: 200 by 100 at half
    // height 5 sees 20 by 10 units.
    const Vec2 size = Vec2(static_cast<float>(width) / height, 1) * 2.0f * HalfHeight();
    list.Begin(Rect::FromCenter(GetNode().Position(), size), width, height, Background);
    DrawStage(list, Subject, DrawsCanvases);
}

Bitmap Camera::Capture(int width, int height, std::vector<Ref<Node>>* drawn,
                       std::optional<PixelRect> drawnWithin) const {
    DrawList list;
    list.KeepsSources = drawn != nullptr;
    list.IsTakenOnce = true;
    // Other cameras' targets are not redrawn here, so they appear as last drawn.
    BuildDrawList(list, width, height);
    if (drawn) *drawn = list.NodesDrawnIn(drawnWithin.value_or(PixelRect{0, 0, width, height}));
    return Develop(list);
}

Vec2 Screen::Size() {
    return Vec2(Host::Current().ScreenWidth, Host::Current().ScreenHeight);
}

Rect Screen::View() {
    if (const Ref<Camera> camera = Camera::Main()) return camera->View();
    return Rect::FromCenter({}, Size() / Size().y * 2.0f * ScreenHalfHeight());
}

Vec2 Screen::ToWorld(Vec2 screenPoint) {
    return View().PointAt(screenPoint / Size());
}

Vec2 Screen::FromWorld(Vec2 worldPoint) {
    return (worldPoint - View().Min) / View().Size() * Size();
}

const DrawList& Screen::BuildDrawList() {
    // One list is filled again at each call, so the returned reference holds this screen only
    // until the next one.
    DrawList& list = Runtime::Get<Cameras>().ScreenList;
    BuildScreenList(list);
    return list;
}

Bitmap Screen::Capture() {
    return Develop(BuildDrawList());
}

Bitmap Screen::CaptureBlock(const PixelRect& block, std::vector<Ref<Node>>* drawn) {
    // A separate list keeps `KeepsSources` off the shared screen list. The whole screen is drawn
    // first and then cropped.
    DrawList list;
    list.KeepsSources = drawn != nullptr;
    BuildScreenList(list);
    if (drawn) *drawn = list.NodesDrawnIn(block);
    return Develop(list).Cropped(block);
}

Bitmap Screen::CaptureArea(const Rect& worldArea, int width, int height, Ref<Node> subject, Color background) {
    DrawTargets();
    DrawList list;
    list.Begin(worldArea, width, height, background);
    // The main camera has no say here: its subject, background and canvas setting are not used.
    DrawStage(list, subject, true);
    return Develop(list);
}

}  // namespace Engine
