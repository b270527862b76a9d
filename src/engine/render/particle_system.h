#pragma once

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Sprites that are thrown out, drift and fade. Lengths are in the node's units, and each pair is the range of a draw.
class ParticleSystem : public Renderer {
public:
    void Fields(Archive& archive) override;
    void Draw(DrawList& list) override;

    /// These three also reach the systems below the node.
    void Play();
    /// What is in the air lives out its life.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    std::vector<SpritePtr> Sprites;
    std::vector<Color> Colors;
    bool PlaysOnEnable = true;
    bool Loops = false;
    float Duration = 1;
    /// At the start of each run, and each second of it.
    int Burst = 0;
    float Rate = 0;
    /// The rectangle in which they start.
    Vec2 Area;
    Vec2 Lifetime{1.0f};
    Vec2 Speed;
    /// Degrees anticlockwise from the right.
    Vec2 Direction{0, 360};
    Vec2 Gravity;
    float Drag = 0;
    /// Of the longer side.
    Vec2 Size{1.0f};
    Vec2 Rotation;
    Vec2 Spin;
    /// Factors at evenly spaced moments of a life.
    std::vector<float> SizeOverLife{1};
    std::vector<float> AlphaOverLife{1, 1, 1, 0};
    /// They stay behind when the node moves.
    bool UsesWorldSpace = false;

private:
    struct Particle {
        Vec2 Origin, Position, Velocity;
        float Age, Lifetime, Size, Rotation, Spin;
        SpritePtr Picture;
        Color Tint;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Begin();
    float Draw(Vec2 range) { return _random.Range(range.x, range.y); }

    std::vector<Particle> _particles;
    // Its own, so that an effect more or less does not change the game's luck.
    RandomGenerator _random{0};
    float _time = 0;
    float _owed = 0;
    bool _isEmitting = false;
};

}  // namespace Engine
