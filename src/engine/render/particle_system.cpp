/*
 * Simulates and draws sprites that live for a drawn lifetime. Enabling seeds a private generator
 * and may begin a run; each update ages and moves the particles, drops the expired ones, and then
 * emits new ones, which are thus first drawn at age zero. Positions are kept relative to an origin
 * that is chosen only when drawing.
 */
#include "engine/render/particle_system.h"

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr std::size_t MaxParticles = 1000;

struct ParticleSeeds : Object {
    RandomGenerator Generator{1};
};

// Linear between neighbouring values; an empty list counts as 1. With {1, 1, 1, 0} at life 0.9 the
// place is 2.7, so the result is 0.3 of the way up from 0. Capping the index at the last but one
// keeps life 1 inside the list.
float OverLife(const std::vector<float>& values, float life) {
    if (values.size() < 2) return values.empty() ? 1 : values[0];
    const float place = life * (values.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), values.size() - 2);
    return Math::Lerp(values[index], values[index + 1], place - index);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Fields(Archive& archive) {
    Renderer::Fields(archive);
    archive("sprites", Sprites);
    archive("colors", Colors);
    archive("playsOnEnable", PlaysOnEnable);
    archive("loop", Loops);
    archive("duration", Duration);
    archive("burst", Burst);
    archive("rate", Rate);
    archive("area", Area);
    archive("lifetime", Lifetime);
    archive("speed", Speed);
    archive("direction", Direction);
    archive("gravity", Gravity);
    archive("drag", Drag);
    archive("size", Size);
    archive("rotation", Rotation);
    archive("spin", Spin);
    archive("sizeOverLife", SizeOverLife);
    archive("alphaOverLife", AlphaOverLife);
    archive("worldSpace", UsesWorldSpace);
}

void ParticleSystem::OnEnable() {
    // Seeded before the run begins, since the burst already draws from it.
    _random = RandomGenerator(Runtime::Get<ParticleSeeds>().Generator.Next());
    if (PlaysOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
        // A system with only a burst never counts as emitting, so it can be played again while its
        // last burst is in the air.
        if (system->IsActiveAndEnabled() && !system->_isEmitting) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Begin() {
    _isEmitting = Loops || Rate > 0;
    _time = _owed = 0;
    Emit(Burst);
}

void ParticleSystem::Emit(int count) {
    const auto any = [this](const auto& list) { return list[_random.Range(0, static_cast<int>(list.size()))]; };
    // The check for sprites also keeps the pick below from indexing an empty list. Whatever
    // exceeds the limit is dropped, not queued.
    for (; count > 0 && !Sprites.empty() && _particles.size() < MaxParticles; --count) {
        const float angle = Draw(Direction) * Math::DegreesToRadians;
        _particles.push_back({.Origin = GetNode().Position(),
                              .Position = Area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})},
                              .Velocity = Vec2(std::cos(angle), std::sin(angle)) * Draw(Speed),
                              .Age = 0,
                              .Lifetime = Draw(Lifetime),
                              .Size = Draw(Size),
                              .Rotation = Draw(Rotation),
                              .Spin = Draw(Spin),
                              .Picture = any(Sprites),
                              .Tint = Colors.empty() ? Color::White() : any(Colors)});
    }
}

void ParticleSystem::Update() {
    const float seconds = Time::Delta();
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // Dividing by the drag, rather than subtracting it, means that a long frame slows a
        // particle but cannot turn it round.
        particle.Velocity = (particle.Velocity + Gravity * seconds) / (1 + Drag * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!_isEmitting) return;

    // Fractions carry over between frames: at a rate of 30 and 60 frames a second, 0.5 is owed
    // each frame and every second frame emits one.
    _owed += Rate * seconds;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    _time += seconds;
    if (_time < Duration) return;
    _time = 0;
    // Read afresh as each run ends, so turning the loop off lets the current run finish.
    _isEmitting = Loops;
    if (Loops) Emit(Burst);
}

void ParticleSystem::Draw(DrawList& list) {
    Affine space = GetNode().LocalToWorld();
    for (const Particle& particle : _particles) {
        if (!particle.Picture) continue;
        const float life = Math::Clamp01(particle.Age / particle.Lifetime);
        const Vec2 size = particle.Picture->Size();
        // A 200 by 100 sprite of size 0.5 gets a scale of 0.0025 and is drawn 0.5 by 0.25.
        const float scale = particle.Size * OverLife(SizeOverLife, life) / std::max(size.x, size.y);
        const Color tint = particle.Tint * GetColor();
        // Only the origin is that of birth; the node's present rotation and scale still apply.
        if (UsesWorldSpace) space.Origin = particle.Origin;
        list.SetTransform(space * Affine::From(particle.Position, particle.Rotation, Vec2(scale)));
        list.AddSprite(*particle.Picture, Rect::FromCenter({}, size),
                       tint.WithAlpha(tint.A * OverLife(AlphaOverLife, life)));
    }
}

}  // namespace Engine
