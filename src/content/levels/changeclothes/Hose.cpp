/*
 * Builds a hose whose jet is a skinned tube that lags behind the nozzle. Control points start at
 * the mouth, a bone follows each of them, and the tube is stretched over the bones. The gun gets
 * the control points through m_Rays, while the last bone carries the splash, the trigger and the
 * Bullet tag, so the visible end of the jet is also the part that touches things. The mouth has to
 * exist before the jet is made.
 */
#include "content/levels/changeclothes/Hose.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/config/eTags.h"
#include "minigame/world/FollowObject.h"
#include "minigames/chores/changeclothes/GunChangeCloth.h"
#include "minigames/chores/changeclothes/WaterRay.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Mesh rings, control points, bones and bind poses are all counted by this. It has to be at least
// 2, as the ring spacing divides by one less.
constexpr int k_JetBones = 9;
constexpr float k_MouthRadius = 0.03f, k_EndRadius = 0.12f; ///< metres, of the jet

/// Shows the jet while it is out of the nozzle, and its splash while the hose is on.
class Spray final : public Component {
public:
    Ref<GunChangeCloth> m_Gun;
    Ref<SceneObject> m_Jet;
    Ref<ParticleSystem> m_Splash;

protected:
    // The splash hangs on the last bone, so its distance from the mouth is the jet's length. It
    // also needs the gun to be attacking: when the hose goes off the splash stops at once, while
    // the jet stays until its end is within 0.4 m.
    void OnUpdate() override {
        constexpr float k_ShortestJet = 0.4f; ///< metres
        const bool isOut = Distance(m_Splash->Object().Position(), m_Gun->m_CreatePosition->Position()) > k_ShortestJet;
        m_Jet->SetActive(isOut);
        isOut && m_Gun->IsAttack() ? m_Splash->Play() : m_Splash->Stop();
    }
};

void nozzle(Model i_Model) {
    const Model model = i_Model.Shadowless(), barrel = model.At({}, Vec3(90, 0, 0));
    barrel.Cone({0, 0.14f, 0}, 0.062f, 0.036f, 0.3f, k_Reward).Sides(14);
    barrel.Cylinder({0, 0.29f, 0}, 0.052f, 0.05f, k_Danger).Sides(14);
    barrel.Cylinder({0, 0, 0}, 0.075f, 0.06f, k_Chrome).Sides(14);
    model.Pipe({{0, 0, 0}, {0, -0.01f, -0.2f}, {-0.03f, -0.1f, -0.36f}, {-0.1f, -0.35f, -0.48f}, {-0.15f, -1, -0.5f}},
               0.055f, k_Danger);
    model.Ball({0.025f, 0, -0.11f}, 0.095f, k_SkinBrown).Sides(14);
    model.Rod({0, 0.06f, -0.1f}, {-0.03f, 0.07f, -0.03f}, 0.03f, k_SkinBrown);
    model.Rod({0.11f, -0.06f, -0.21f}, {0.42f, -0.42f, -0.7f}, 0.09f, k_Guard).Sides(14);
}

/// A tube with one ring on each bone, modelled a metre apart along z.
std::shared_ptr<Mesh> jetMesh() {
    // One vertex more than there are sides: the first and last share a place but have u of 0 and
    // 1, so the texture closes round the tube.
    constexpr std::uint32_t k_Sides = 10, k_Ring = k_Sides + 1;
    MeshBuilder builder;
    builder.SetColor(k_White);
    for (std::uint32_t bone = 0; bone < k_JetBones; ++bone) {
        const float along = float(bone) / (k_JetBones - 1);
        builder.SetBone(int(bone));
        for (std::uint32_t side = 0; side <= k_Sides; ++side) {
            const float around = float(side) / k_Sides;
            const Vec3 out = Euler(0, 0, 360 * around) * k_Up;
            const std::uint32_t vertex = builder.AddVertex(
                out * Lerp(k_MouthRadius, k_EndRadius, along) + k_Forward * float(bone), out, {around, 2 * along});
            // Joins this ring to the one before, which needs vertices numbered in the order of
            // adding. For bone 1, side 1 the vertex is 11 + 1 = 12, giving 12, 11, 0, 1.
            if (bone > 0 && side > 0) builder.AddQuad(vertex, vertex - 1, vertex - 1 - k_Ring, vertex - k_Ring);
        }
    }
    return builder.Build();
}

std::shared_ptr<Material> water() {
    const auto streaks = [](Vec2 i_UV) {
        // Whole numbers of waves fit in each direction, so the repeating texture shows no seam.
        const float wave = std::sin(2 * k_Pi * i_UV.y + 3 * std::sin(6 * k_Pi * i_UV.x)) * std::sin(10 * k_Pi * i_UV.x);
        return Lerp(Color::Hex(0x2fa8f5), k_White, SmoothStep(0.1f, 0.7f, wave));
    };
    auto material = Material::Unlit(k_White, eBlend::Opaque);
    material->SetMainTexture(Texture::Paint(64, 64, streaks, {.Repeats = true}));
    material->m_IsTwoSided = true;
    return material;
}

FollowObject& addFollower(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, SceneObject& i_Target,
                          float i_Power) {
    auto& follower = i_Parent.AddChild(std::move(i_Name), i_Position).Add<FollowObject>();
    follower.m_Target = i_Target;
    follower.m_LerpPower = i_Power;
    follower.m_IsWork = true;
    return follower;
}

/// The further a bone is from the mouth the more it lags, which makes the jet whip.
WaterRay& addJet(GunChangeCloth& io_Gun) {
    SceneObject& object = io_Gun.Object().AddChild("WaterRay");
    // Local to the nozzle, but used under the ray object; this fits because both sit at the hose's
    // origin.
    const Vec3 mouth = io_Gun.m_CreatePosition->LocalPosition();
    auto& ray = object.Add<WaterRay>();
    std::vector<Ref<SceneObject>> bones;
    std::vector<Mat4> bindPoses;
    for (int i = 0; i < k_JetBones; ++i) {
        FollowObject& point = addFollower(object, "ControlPoint", mouth, *io_Gun.m_CreatePosition, 25);
        point.SetAutoFollow(true);
        io_Gun.m_Rays.emplace_back(point);

        // The follow power is 14 + 60 = 74 for bone 0 and 14 + 60 / 9, about 20.7, for bone 8.
        FollowObject& follower = addFollower(object, "Bone", mouth, point.Object(), 14 + 60 / float(1 + i));
        auto& bone = follower.Object().Add<WaterRayBone>();
        bone.m_FollowObject = follower;
        if (i > 0) ray.m_WaterRayBones.back()->m_LookAtTarget = bone.Object();
        // The last bone has no next one to look at, so it copies the turn of the bone before.
        // bones.back() is still that one, as this bone is added below.
        if (i == k_JetBones - 1) bone.m_CopyRotation = bones.back();
        ray.m_WaterRayBones.emplace_back(bone);
        bones.emplace_back(bone.Object());
        // Undoes the place of ring i, which is modelled at z = i, so that each ring moves with its
        // own bone.
        bindPoses.push_back(Compose(k_Forward * -float(i), {}, Vec3(1)));
    }
    auto& renderer = object.AddChild("Water").Add<SkinnedMeshRenderer>();
    renderer.SetMesh(jetMesh());
    renderer.m_CastsShadows = false;
    renderer.SetMaterial(water());
    renderer.SetBones(std::move(bones), std::move(bindPoses));
    ray.m_Renderer = renderer;
    ray.m_Velocity = {0.4f, -6};
    return ray;
}

ParticleSystem& addSplash(SceneObject& i_End) {
    ParticleSystem& splash = AddSplash(i_End);
    splash.Object().SetLocalEuler({-150, 0, 0});
    splash.m_Settings.ConeAngle = 100;
    splash.m_Settings.Rate = 130;
    splash.m_Settings.Speed = {2, 4};
    AddParticles(splash.Object(), "Foam", {}, eParticleShape::Puff,
                 {.Loops = true,
                  .Rate = 30,
                  .ConeAngle = 180,
                  .Lifetime = {0.2f, 0.35f},
                  .Speed = {0.6f, 1.4f},
                  .Size = {0.2f, 0.34f},
                  .Rotation = {-40, 40},
                  .EndSize = 0.3f,
                  .FadeOut = 0.1f});
    AddParticles(splash.Object(), "Suds", {}, eParticleShape::Bubble,
                 {.Loops = true,
                  .Rate = 12,
                  .ConeAngle = 180,
                  .Lifetime = {0.8f, 1.5f},
                  .Speed = {1, 2.4f},
                  .Size = {0.1f, 0.24f},
                  .Gravity = -0.8f,
                  .Drag = 2,
                  .FadeOut = 0.05f});
    return splash;
}

} // namespace

GunChangeCloth& AddHose(SceneObject& i_Parent, Vec3 i_Position) {
    auto& gun = i_Parent.AddChild("Hose", i_Position).Add<GunChangeCloth>();
    gun.m_Root = AddProp(gun.Object(), "Nozzle", nozzle);
    gun.m_CreatePosition = gun.m_Root->AddChild("Mouth", {0, 0, 0.3f});
    gun.m_OffsetAttack = 0.08f;

    const WaterRay& ray = addJet(gun);
    SceneObject& end = ray.m_WaterRayBones.back()->Object();
    end.SetTag(eTags::Bullet);
    auto& spray = gun.Object().Add<Spray>();
    spray.m_Gun = gun;
    // Only the water mesh is switched, not the bones: these have to go on moving, as the length
    // test depends on the last one.
    spray.m_Jet = ray.m_Renderer->Object();
    spray.m_Splash = addSplash(end);
    end.SetLayer(LayerOf(eLayers::Bullet));
    end.Add<SphereCollider>(0.2f).SetTrigger();
    end.Add<WaterRayFinish>();
    return gun;
}

} // namespace Cellblock
