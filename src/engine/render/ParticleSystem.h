#pragma once

#include "engine/render/BatchRenderer.h"

namespace Engine {

/// A value drawn evenly between two ends for each particle.
struct ParticleRange {
    float Min = 0;
    float Max = 0;

    /// Always that value.
    constexpr ParticleRange(float i_Value = 0) : Min(i_Value), Max(i_Value) {}
    /// Between the two ends, in either order.
    constexpr ParticleRange(float i_Min, float i_Max) : Min(i_Min), Max(i_Max) {}
};

/// A number of particles emitted at once, at a time in each cycle.
struct ParticleBurst {
    float Time = 0; ///< seconds into each cycle
    int Count = 0;
};

/// What a particle system emits and how it behaves. All of it may change while it plays.
struct ParticleSettings {
    float Duration = 1; ///< seconds in a cycle of emission
    bool Loops = false;
    bool PlaysOnEnable = false;
    float Rate = 0; ///< particles a second
    std::vector<ParticleBurst> Bursts{};
    int MaxParticles = 500;

    // Particles leave a disc along a cone about the object's +z.
    float ConeAngle = 25; ///< degrees off the axis; 180 is every way
    float Radius = 0; ///< metres
    Vec3 Box{0}; ///< metres; starts are also scattered through a box of this size
    Vec3 Offset{0}; ///< metres
    bool IsWorldSpace = true; ///< else live particles move with the object

    ParticleRange Lifetime = 1; ///< seconds
    ParticleRange Speed = 1; ///< metres a second
    ParticleRange Size = 0.2f; ///< metres, times the object's scale
    Vec2 Proportions{1}; ///< multiplies width and height
    ParticleRange Rotation = 0; ///< degrees
    ParticleRange Spin = 0; ///< degrees a second
    Color StartColor{1, 1, 1, 1};
    std::vector<Color> Colors{}; ///< when given, each particle's colour is multiplied by one of them

    float Gravity = 0; ///< metres a second squared, downwards
    float Drag = 0; ///< per second
    float Flutter = 0; ///< turns a second about its own axis, like falling paper
    float Stretch = 0; ///< seconds of travel by which it is drawn longer, along its way
    float EndSize = 1; ///< multiplies the size by the end of life
    float GrowIn = 0; ///< share of life spent growing from nothing
    float FadeOut = 0.3f; ///< share of life spent fading away
};

/// Emits, moves and draws small pictures that face the viewer, with its material's main texture. Playing, stopping,
/// clearing and stepping also act on the systems below its object.
class ParticleSystem final : public BatchRenderer {
public:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        float Size;
        float Rotation;
        float Spin;
        float Age;
        float Lifetime;
    };

    /// Starts a cycle, or lets one that is looping or paused go on.
    void Play();
    /// Ends the emission; live particles finish their lives.
    void Stop();
    /// Removes the live particles.
    void Clear();
    /// Adds particles to this system at once.
    void Emit(int i_Count);
    /// Advances by hand, from a fresh start if asked, and leaves the system paused until Play.
    void Simulate(float i_Seconds, bool i_Restart);

    /// Whether it is emitting; false once stopped, or when a cycle that does not loop ends.
    bool IsEmitting() const { return m_IsEmitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    /// The live particles, in the object's space unless the settings say world space.
    const std::vector<Particle>& Particles() const { return m_Particles; }

    /// One quad per live particle, facing the viewer, tinted by the material's main colour.
    void Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) override;

    ParticleSettings m_Settings;
    bool m_DestroysObjectWhenDone = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void startCycle();
    void advance(float i_Seconds);
    void emitOver(float i_Seconds);

    std::vector<Particle> m_Particles;
    float m_CycleTime = 0;
    float m_Owed = 0; ///< the fraction of a particle that the rate has not yet paid out
    bool m_IsEmitting = false;
    bool m_IsPaused = false;
};

} // namespace Engine
