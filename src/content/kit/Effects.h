#pragma once

#include "content/kit/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Game.h"

namespace Engine {
class TrailRenderer;
}

/// Particle effects. Each is a new child that emits upwards and waits for Play; scale its object to resize it, or
/// change its m_Settings. Those that loop run until Stop.
namespace Cellblock {

/// The white pictures that particles are made of.
enum class eParticleShape { Square, Glow, Puff, Drop, Bubble, Star, Twinkle, Ring, Zed, Bolt };

std::shared_ptr<Material> ParticleMaterial(eParticleShape i_Shape);
/// An effect of one's own.
ParticleSystem& AddParticles(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, eParticleShape i_Shape,
                             ParticleSettings i_Settings);

// Bursts
ParticleSystem& AddConfetti(SceneObject& i_Parent, Vec3 i_Position = {});
/// A cloud big enough to hide a change of clothes.
ParticleSystem& AddPuff(SceneObject& i_Parent, Vec3 i_Position = {}, Color i_Color = Palette::k_White);
ParticleSystem& AddSparkleBurst(SceneObject& i_Parent, Vec3 i_Position = {}, Color i_Color = Palette::k_Reward);
/// Stars, a flash and a puff.
ParticleSystem& AddHitEffect(SceneObject& i_Parent, Vec3 i_Position = {});
ParticleSystem& AddSparks(SceneObject& i_Parent, Vec3 i_Position = {}, Color i_Color = Palette::k_Reward);

// Loops
ParticleSystem& AddSmoke(SceneObject& i_Parent, Vec3 i_Position = {}, Color i_Color = Palette::k_White);
ParticleSystem& AddSparkles(SceneObject& i_Parent, Vec3 i_Position = {}, Color i_Color = Palette::k_Reward);
ParticleSystem& AddSplash(SceneObject& i_Parent, Vec3 i_Position = {}, Color i_Color = Palette::k_Water);
ParticleSystem& AddSnores(SceneObject& i_Parent, Vec3 i_Position = {});
/// Cartoon lightning that crackles all about the object, with a flicker of glow.
ParticleSystem& AddLightning(SceneObject& i_Parent, Vec3 i_Position = {}, Color i_Color = Palette::k_Reward);

/// A streak behind the parent as it moves.
TrailRenderer& AddTrail(SceneObject& i_Parent, Color i_Color = Palette::k_White, float i_Width = 0.15f,
                        float i_Seconds = 0.3f);

} // namespace Cellblock
