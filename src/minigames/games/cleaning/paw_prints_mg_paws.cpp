/*
 * Wipes the pictures of a mess with the finger and reports how much of it went. During injection
 * each picture gets its sprite and a bitmap of that sprite's pixels, and the mess in them is
 * counted into one total. Drag events then run a stroke through every mask, and the wiped count
 * divided by that total goes to the game as points. Update stores the pointer for the next frame's
 * stroke and advances the two cooldowns that space out particles and sound.
 */
#include "minigames/games/cleaning/paw_prints_mg_paws.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/os/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/resources/sprite_resource_manager.h"
#include "minigames/games/cleaning/mess_eraser.h"
#include "minigames/games/cleaning/minigame_clean_paw_prints.h"
#include "shell/app/audio_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/game_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(PawPrintsMGPaws);

void PawPrintsMGPaws::Fields(Archive& archive) {
    archive("typeToClean", typeToClean);
}

bool PawPrintsMGPaws::IsHighQuality() const {
    // Both conditions must hold: on another platform, or with the stored setting at 1, sprite
    // paths get the low resolution suffix.
    return Preferences::GetInt(GameManager::LowGraphicsModeKey) != 1 && _deviceManager->IsiOS();
}

std::string PawPrintsMGPaws::SpritePath(const std::string& name) const {
    return SpriteFolder + name + (IsHighQuality() ? "" : LowResSuffix);
}

void PawPrintsMGPaws::OnInjected() {
    const Ref<Node> parent = GetNode().Parent();
    if (const Ref<Node> particles = parent ? parent->Find("ScrubParticles") : Ref<Node>()) {
        _scrubParticles = particles->GetComponent<ParticleSystem>();
    }
    if (const Ref<Node> prints = parent ? parent->Find("PawPrints") : Ref<Node>()) {
        _maskImages = prints->GetComponentsInChildren<Image>(Include::Inactive);
        // The search may also return an image on the "PawPrints" node itself, which is the holder
        // and not a piece of the mess.
        std::erase_if(_maskImages, [&](const Ref<Image>& image) { return &image->GetNode() == &*prints; });
    }
    // Has to follow the image search, as the masks are built from that list.
    SetUpMasks();
}

void PawPrintsMGPaws::SetUpMasks() {
    // Pictures of one page are read from it once.
    std::map<const Texture*, Bitmap> pages;
    for (std::size_t index = 0; index < _maskImages.size(); ++index) {
        const bool isBig = typeToClean == CleaningMGType::CoffeeSpill && index == 0;
        const std::string name = typeToClean == CleaningMGType::Paws ? "Paw_Single" : isBig ? "SpillBig" : "SpillSmall";
        const SpritePtr sprite = SpriteResourceManager::LoadSprite(SpritePath(name));
        if (!sprite) {
            Log::Warning("The mess {0} has no picture", name);
            // Without a mask the picture adds nothing to the total and cannot be wiped, so it does
            // not hold back the win.
            continue;
        }
        _maskImages[index]->SetSprite(sprite);
        _maskImages[index]->SetNativeSize();
        auto page = pages.find(sprite->Page.get());
        if (page == pages.end()) page = pages.emplace(sprite->Page.get(), sprite->Page->Read()).first;
        // A page can hold several sprites, so only this sprite's area is cut out of it.
        Mask mask{.Image = _maskImages[index], .Pixels = page->second.Cropped(sprite->PixelArea())};
        // Counted before any wiping, because this total stays the divisor for the whole game.
        _opaquePixelCount += MessEraser::CountOpaque(mask.Pixels);
        _masks.push_back(std::move(mask));
    }
}

void PawPrintsMGPaws::Start() {
    InteractableBehaviour::Start();
    _game = GetNode().GetComponentInParent<MinigameCleanPawPrints>();
    if (const SpritePtr brush = SpriteResourceManager::LoadSprite(SpritePath("brush"))) _brush = brush->ReadPixels();
    if (_brush.Width() == 0) Log::Warning("The scrubbing brush is missing");
}

void PawPrintsMGPaws::Update() {
    // Strokes run in the input phase, before this: they reach back to where the finger was a frame ago.
    _lastPointer = Input::Pointer().Position;
    _wasDown = Input::IsDown();
    // The cooldowns count up from the last effect. They begin at their limits, so the first scrub
    // has particles and sound at once.
    _particleCooldown += Time::Delta();
    _audioCooldown += Time::Delta();
}

void PawPrintsMGPaws::Scrub(PointerEvent& event) {
    if (!_game || _game->IsGameOver() || _brush.Width() == 0) return;
    // A finger that was not down a frame ago starts its stroke where it pressed, rather than jumping from wherever
    // it was last seen.
    const Vec2 from = _wasDown ? _lastPointer : event.PressPosition;
    int wiped = 0;
    // The stroke is converted separately for each mask, as the pictures can differ in place, size
    // and resolution.
    for (Mask& mask : _masks) wiped += ScrubMask(mask, ToPixels(mask, from), ToPixels(mask, event.Position));
    if (wiped > 0 && _opaquePixelCount > 0) {
        // With 10000 pixels of mess, wiping 200 gives 1.05 * 200 / 10000 = 0.021 points, so about
        // 9524 wiped pixels bring the sum to 1.
        _game->AddCleanPoints(PointsPerPixelShare * static_cast<float>(wiped) / static_cast<float>(_opaquePixelCount));
    }
    // The effects do not depend on `wiped`: a drag over a spot that is already clear still plays
    // them.
    if (_particleCooldown >= ParticleTimeout && _scrubParticles) {
        _particleCooldown = 0;
        _scrubParticles->GetNode().SetPosition(event.WorldPosition());
        _scrubParticles->Play();
    }
    if (_audioCooldown >= AudioTimeout) {
        _audioCooldown = 0;
        _audioManager->PlaySFX(AudioEvent::Scrubbing);
    }
}

int PawPrintsMGPaws::ScrubMask(Mask& mask, Vec2 from, Vec2 to) {
    // A finger that stands still is turned away here, before a texture is made for it.
    if (!mask.Image || from == to) return 0;
    if (!mask.Copy) {
        mask.Copy = Texture::FromBitmap(mask.Pixels);
        // The image has to show the copy, or the wiping would not be seen. `Pixels` keeps the
        // untouched original.
        mask.Image->SetSprite(Sprite::Of(mask.Copy));
    }
    return MessEraser::Stroke(mask.Copy->Edit(), _brush, from, to);
}

Vec2 PawPrintsMGPaws::ToPixels(const Mask& mask, Vec2 screenPoint) {
    const Node& node = mask.Image->GetNode();
    const Rect rect = node.LocalRect();
    const Vec2 local = node.ToLocal(Screen::ToWorld(screenPoint));
    // Scales from the node's units to pixels: if the rect is 100 wide and the bitmap 200, the
    // ratio is 2, and a point 30 units from the left edge falls on pixel 60.
    const Vec2 ratio = Vec2(mask.Pixels.Width(), mask.Pixels.Height()) / rect.Size();
    // The picture's rows count from its top.
    return Vec2(local.x - rect.Min.x, rect.Max.y - local.y) * ratio;
}

int PawPrintsMGPaws::RemainingOpaquePixels() const {
    int remaining = 0;
    // A mask without a copy has not been wiped yet, so its original pixels are counted.
    for (const Mask& mask : _masks) remaining += MessEraser::CountOpaque(mask.Copy ? mask.Copy->Read() : mask.Pixels);
    return remaining;
}

void PawPrintsMGPaws::FadeOutRemainingMess(float overSeconds) {
    // Goes through the images rather than the masks, so that pictures without a mask fade too.
    for (const Ref<Image>& image : _maskImages) {
        if (image) Tween::Fade(image, 0, overSeconds);
    }
}

}  // namespace Purrlane
