#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "minigames/framework/minigame_initiator.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Purrlane {

class AudioManager;
class DeviceManager;
class MinigameCleanPawPrints;

/// The eraser of the scrubbing games. It gives each picture of the mess (the images below its sibling "PawPrints")
/// the sprite of its kind of mess, and wipes the mess away under a brush along the finger's path: from where the
/// finger was in the last frame to where it is now. A picture is copied into a texture of its own when it is first
/// touched, so the sprite itself is never changed.
class PawPrintsMGPaws : public InteractableBehaviour {
public:
    static constexpr const char* SpriteFolder = "Sprites/Minigames/PawprintMinigame/";
    static constexpr const char* LowResSuffix = "_LowRes";
    /// Each wiped pixel is worth a little more than its share, as the brush never quite reaches every one.
    static constexpr float PointsPerPixelShare = 1.05f;
    static constexpr float ParticleTimeout = 0.1f;
    static constexpr float AudioTimeout = 0.5f;

    void Fields(Archive& archive) override;
    void OnBeginDrag(PointerEvent& event) override { Scrub(event); }
    void OnDrag(PointerEvent& event) override { Scrub(event); }

    /// Fades every picture of the mess away.
    void FadeOutRemainingMess(float overSeconds);

    /// The pixels of mess there were to begin with.
    int OpaquePixelCount() const { return _opaquePixelCount; }
    /// The pixels of mess that are left.
    int RemainingOpaquePixels() const;
    const std::vector<Ref<Image>>& MaskImages() const { return _maskImages; }
    bool IsHighQuality() const;

    CleaningMGType typeToClean = CleaningMGType::Paws;

private:
    struct Mask {
        Ref<Image> Image;
        /// As the sprite has them.
        Bitmap Pixels;
        /// Made from them on the first touch, and wiped from then on.
        TexturePtr Copy;
    };

    void OnInjected() override;
    void Start() override;
    void Update() override;
    void SetUpMasks();
    void Scrub(PointerEvent& event);
    /// Gives the pixels wiped from this picture.
    int ScrubMask(Mask& mask, Vec2 from, Vec2 to);
    /// A screen point in the picture's pixels, from its top left.
    static Vec2 ToPixels(const Mask& mask, Vec2 screenPoint);
    std::string SpritePath(const std::string& name) const;

    Ref<MinigameCleanPawPrints> _game;
    std::vector<Ref<Image>> _maskImages;
    std::vector<Mask> _masks;
    int _opaquePixelCount = 0;
    Bitmap _brush;
    Ref<ParticleSystem> _scrubParticles;
    /// Where the finger was at the end of the last frame, and whether it was down then.
    Vec2 _lastPointer;
    bool _wasDown = false;
    float _particleCooldown = ParticleTimeout;
    float _audioCooldown = AudioTimeout;

    Inject<AudioManager> _audioManager;
    Inject<DeviceManager> _deviceManager;
};

}  // namespace Purrlane
