/*
 * Moves particles on the CPU and turns each live one into a quad. Time enters through OnLateUpdate
 * or Simulate and goes to advance, which cuts it into short steps; each step moves and ages the
 * live particles, drops the expired ones and then lets emitOver add new ones through Emit. Play,
 * Stop, Clear and Simulate loop over the whole family of systems, while Emit and Fill deal with
 * this one alone. m_IsPaused holds back just the frame time, so Simulate can still advance a
 * paused system.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float k_LongestStep = 0.05f; // seconds
// A floor above zero keeps the loop in emitOver finite: a looping cycle of no length would use up
// no time and never end.
constexpr float k_ShortestCycle = 0.01f; // seconds

float draw(ParticleRange i_Range) {
    return Random::Effects().Range(i_Range.Min, i_Range.Max);
}

/// Evenly spread over a cone about +z, leaning the way that the start lies from the axis.
Vec3 drawDirection(Vec2 i_Lean, float i_ConeAngle) {
    // Equal heights on a sphere cover equal areas, so an even draw of the height gives an even
    // spread. An angle of 180 draws from -1 to 1, the whole sphere.
    const float forward = draw({std::cos(i_ConeAngle * k_DegToRad), 1});
    return {i_Lean * std::sqrt(std::max(1 - forward * forward, 0.f)), forward};
}

std::vector<ParticleSystem*> familyOf(const ParticleSystem& i_System) {
    return i_System.Object().GetAllInChildren<ParticleSystem>(eSearch::IncludeInactive);
}

} // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : familyOf(*this)) {
        // An unpaused system that does not loop starts its cycle again even in mid-cycle; its live
        // particles stay.
        const bool goesOn = system->m_IsEmitting && (system->m_Settings.Loops || system->m_IsPaused);
        if (!goesOn) system->startCycle();
        system->m_IsPaused = false;
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : familyOf(*this)) system->m_IsEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : familyOf(*this)) system->m_Particles.clear();
}

void ParticleSystem::Emit(int i_Count) {
    const ParticleSettings& settings = m_Settings;
    // Capped by the room left: with 490 of 500 alive, Emit(30) adds 10. A limit lowered below the
    // live count adds none.
    for (int i = std::min(i_Count, settings.MaxParticles - int(m_Particles.size())); i > 0; --i) {
        const float around = draw({0, 2 * k_Pi});
        const Vec2 lean(std::cos(around), std::sin(around));
        const Vec3 scatter{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
        // The square root spreads starts evenly over the disc; a plain draw would crowd them at
        // the centre.
        Vec3 position = Vec3(lean * settings.Radius * std::sqrt(draw({0, 1})), 0);
        position += settings.Offset + settings.Box * scatter;
        Vec3 velocity = drawDirection(lean, settings.ConeAngle);
        velocity *= draw(settings.Speed);
        if (settings.IsWorldSpace) {
            position = Object().TransformPoint(position);
            // The 0 as fourth component leaves out the object's position, but its rotation and
            // scale still act on the velocity.
            velocity = Vec3(Object().WorldMatrix() * Vec4(velocity, 0));
        }
        Color tint = settings.StartColor;
        if (!settings.Colors.empty())
            tint = tint * settings.Colors[Random::Effects().Range(0, int(settings.Colors.size()))];
        // The smallest lifetime is kept above zero because Fill divides by it.
        m_Particles.push_back({position, velocity, tint, draw(settings.Size), draw(settings.Rotation),
                               draw(settings.Spin), 0, std::max(draw(settings.Lifetime), 0.001f)});
    }
}

void ParticleSystem::Simulate(float i_Seconds, bool i_Restart) {
    for (ParticleSystem* system : familyOf(*this)) {
        if (i_Restart) {
            system->m_Particles.clear();
            system->startCycle();
        }
        // Keeps OnLateUpdate from adding frame time on top. Play lifts the pause and, if the
        // system is still emitting, goes on from the cycle time reached here.
        system->m_IsPaused = true;
        system->advance(i_Seconds);
    }
}

void ParticleSystem::Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) {
    const ParticleSettings& settings = m_Settings;
    const BatchStyle style = materialStyle();
    const Color materialColor = SharedMaterial()->MainColor();
    const Mat4 toWorld = settings.IsWorldSpace ? Mat4(1) : Object().WorldMatrix();
    const float scale = std::abs(Object().WorldScale().x);
    for (const Particle& particle : m_Particles) {
        const float life = particle.Age / particle.Lifetime;
        // The root makes growth quick at first: with GrowIn 0.4, a particle at 0.1 of its life
        // already has half its width.
        const float grown = settings.GrowIn > 0 ? std::sqrt(Clamp01(life / settings.GrowIn)) : 1;
        Vec2 half = settings.Proportions * (particle.Size * scale * grown * Lerp(1, settings.EndSize, life) / 2);
        Color tint = particle.Tint * materialColor;
        // With FadeOut 0.3 the alpha is untouched until 0.7 of life and halved at 0.85.
        if (settings.FadeOut > 0) tint.a *= Clamp01((1 - life) / settings.FadeOut);
        if (settings.Flutter > 0) {
            // The lifetime shifts the phase, so particles of different lifetimes do not turn in
            // step. A negative cosine flips the quad, showing its other side.
            const float facing = std::cos(2 * k_Pi * (settings.Flutter * particle.Age + particle.Lifetime * 17));
            half.y *= facing;
            tint = tint.Shaded(0.8f + 0.2f * std::abs(facing));
        }

        Vec2 upwards(std::sin(particle.Rotation * k_DegToRad), std::cos(particle.Rotation * k_DegToRad));
        if (settings.Stretch > 0) {
            const Vec3 velocity(toWorld * Vec4(particle.Velocity, 0));
            const Vec2 seen(Dot(velocity, i_Viewpoint.Right), Dot(velocity, i_Viewpoint.Up));
            // Travel across the view replaces the drawn rotation. A particle heading straight at
            // the viewer keeps its rotation, as there is no direction to normalise.
            if (Length(seen) > 0.001f) upwards = Normalized(seen);
            half.y += Length(seen) * settings.Stretch / 2;
        }
        const Vec3 centre(toWorld * Vec4(particle.Position, 1));
        const Vec3 right = (i_Viewpoint.Right * upwards.y - i_Viewpoint.Up * upwards.x) * half.x;
        const Vec3 up = (i_Viewpoint.Right * upwards.x + i_Viewpoint.Up * upwards.y) * half.y;
        i_Batch.AddQuad(style, {{{centre - right - up, {0, 0}, tint},
                                 {centre - right + up, {0, 1}, tint},
                                 {centre + right + up, {1, 1}, tint},
                                 {centre + right - up, {1, 0}, tint}}});
    }
}

void ParticleSystem::OnEnable() {
    BatchRenderer::OnEnable();
    if (m_Settings.PlaysOnEnable) startCycle();
}

void ParticleSystem::OnDisable() {
    BatchRenderer::OnDisable();
    m_Particles.clear();
    m_IsEmitting = m_IsPaused = false;
}

void ParticleSystem::OnLateUpdate() {
    if (!m_IsPaused && IsPlaying()) advance(Time::Delta());
    // A cycle time of 0 means that nothing has played yet, so a system still waiting for Play does
    // not destroy its object.
    if (m_DestroysObjectWhenDone && m_CycleTime > 0 &&
        std::ranges::none_of(familyOf(*this), &ParticleSystem::IsPlaying))
        Object().Destroy();
}

void ParticleSystem::startCycle() {
    m_IsEmitting = true;
    m_CycleTime = m_Owed = 0;
}

void ParticleSystem::advance(float i_Seconds) {
    // 0.12 seconds become three steps of 0.04. No time gives no steps, so the division below never
    // meets a zero.
    const int steps = int(std::ceil(i_Seconds / k_LongestStep));
    // Particles kept in object space need the world's down turned into that space, or gravity
    // would tilt with the object.
    const Vec3 down = m_Settings.IsWorldSpace ? -k_Up : Object().InverseTransformDirection(-k_Up);
    for (int i = 0; i < steps; ++i) {
        const float step = i_Seconds / float(steps), kept = std::exp(-m_Settings.Drag * step);
        for (Particle& particle : m_Particles) {
            particle.Velocity = (particle.Velocity + down * (m_Settings.Gravity * step)) * kept;
            particle.Position += particle.Velocity * step;
            particle.Rotation += particle.Spin * step;
            particle.Age += step;
        }
        // Expired particles go before new ones come, which frees their room under MaxParticles.
        std::erase_if(m_Particles, [](const Particle& i_Particle) { return i_Particle.Age >= i_Particle.Lifetime; });
        emitOver(step);
    }
}

void ParticleSystem::emitOver(float i_Seconds) {
    const float duration = std::max(m_Settings.Duration, k_ShortestCycle);
    while (m_IsEmitting && i_Seconds > 0) {
        // A burst fires in the step whose half-open span holds its time, so one on the border of
        // two steps fires once, in the later.
        const float from = m_CycleTime, to = std::min(from + i_Seconds, duration);
        for (const ParticleBurst& burst : m_Settings.Bursts)
            if (burst.Time >= from && burst.Time < to) Emit(burst.Count);
        // At a rate of 10 and steps of 0.04, the debt runs 0.4, 0.8, 1.2; the third step emits one
        // particle and keeps 0.2.
        m_Owed += m_Settings.Rate * std::max(to - from, 0.f);
        Emit(int(m_Owed));
        m_Owed -= std::floor(m_Owed);
        m_CycleTime = to;
        if (to < duration) return;
        // What is left of the step runs into the next cycle: 0.05 seconds begun at 0.98 of a
        // one-second loop leave 0.03 for it.
        i_Seconds -= to - from;
        m_IsEmitting = m_Settings.Loops;
        if (m_IsEmitting) m_CycleTime = 0;
    }
}

} // namespace Engine
