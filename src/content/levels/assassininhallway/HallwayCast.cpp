#include "content/levels/assassininhallway/HallwayCast.h"

#include "content/kit/Effects.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/People.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/levels/assassininhallway/HallwayClips.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eTags.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPlayerFollow.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPolice.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictim.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictimGroup.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"

namespace Cellblock {
namespace {

using namespace Palette;
using Mission = MiniGameAssassinInHallway;
using Officer = CharacterAssassinInHallwayPolice;

constexpr Color k_Warning = Color::Hex(0xff3b30);
/// Metres from a person's middle to the edge of the ring drawn round him. It is where the player's middle, his feet, is
/// caught, or gets the snitch: what touches him is the person's own trigger, that much less than the ring, meeting the
/// player's capsule.
constexpr float k_InmateRing = 0.62f, k_OfficerRing = 0.72f, k_SnitchRing = 0.85f;
constexpr float k_BeatEnd = 2.1f; ///< metres from the middle; an officer turns half a metre short of it

void knife(Model i_Model) {
    i_Model.Box({}, {0.1f, 0.26f, 0.08f}, k_Danger).Round(0.035f);
    i_Model.Ball({0, -0.15f, 0}, 0.07f, k_Reward);
    i_Model.Box({0, 0.14f, 0}, {0.24f, 0.05f, 0.1f}, k_Reward);
    i_Model
        .Cutout({0, 0.16f, 0}, {{-0.07f, 0}, {0.1f, 0}, {0.1f, 0.3f}, {0.04f, 0.44f}, {-0.07f, 0.54f}}, 0.035f, k_White)
        .FadeDown(k_Chrome)
        .Glow(0.6f);
    i_Model.Cutout({0, 0.16f, 0}, {{-0.1f, 0}, {0.13f, 0}, {0.13f, 0.31f}, {0.06f, 0.47f}, {-0.1f, 0.6f}}, 0.02f,
                   k_Ink);
}

void baton(Model i_Model) {
    i_Model.Rod({0, -0.1f, 0}, {0, 0.2f, 0}, 0.035f, k_Ink);
    i_Model.Rod({0, 0.2f, 0}, {0, 0.62f, 0}, 0.055f, k_Ink);
}

void notepad(Model i_Model) {
    i_Model.Box({0.1f, 0.1f, -0.06f}, {0.34f, 0.44f, 0.03f}, k_Wood).Round(0);
    i_Model.Panel({0.1f, 0.09f, -0.08f}, {0.28f, 0.36f}, k_White);
}

void dizzyStars(Model i_Model) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) star.push_back(Vec2(Euler(0, 0, 36.f * float(i)) * k_Up) * (i % 2 ? 0.06f : 0.14f));
    for (int i = 0; i < 4; ++i)
        i_Model.At({}, 90.f * float(i)).Cutout({0, 0, 0.4f}, star, 0.05f, k_Reward).Turn({-40, 0, 0}).Glow().NoShadow();
}

void onEitherEnding(Referable& i_Owner, const Action& i_Act) {
    Mission::OnPlayerWin.Subscribe(i_Owner, i_Act);
    Mission::OnPlayerFail.Subscribe(i_Owner, i_Act);
}

void popIn(SceneObject& io_Object, float i_Delay) {
    io_Object.SetActive(true);
    io_Object.SetLocalScale(Vec3(0));
    Tweens::Scale(io_Object, 1, 0.25f).Delay(i_Delay).Ease(eEase::OutBack);
}

void shrink(SceneObject& io_Object) {
    Tweens::Scale(io_Object, 0, 0.2f);
}

/// The snitch's tale, told while the opening shot looks at him and again once the player is near. In between it
/// would hang in the far top of the picture, under the heads-up display.
class TaleWhenNear final : public Component {
public:
    Ref<SceneObject> m_Tale;
    float m_Opening = 1.4f; ///< seconds from the start
    float m_Near = 6; ///< metres

protected:
    void OnEnable() override {
        onEitherEnding(*this, [this] { SetEnabled(false); });
    }
    void OnUpdate() override {
        if (!m_Player) m_Player = Scene::Find<CharacterPlayerAssassinInHallway>();
        const bool isTold = Time::Now() - m_StartTime < m_Opening ||
                            (m_Player && Distance(m_Player->Object().Position(), Object().Position()) < m_Near);
        if (isTold == m_IsTold) return;
        m_IsTold = isTold;
        if (isTold)
            Tweens::Scale(m_Tale, 1, 0.25f).Ease(eEase::OutBack);
        else
            Tweens::Scale(m_Tale, 0, 0.2f);
    }
    void OnStart() override { m_StartTime = Time::Now(); }

private:
    Ref<CharacterPlayerAssassinInHallway> m_Player;
    float m_StartTime = 0;
    bool m_IsTold = true;
};

/// Inactive stars that circle where the head of a figure that has fallen on its back comes to rest.
SceneObject& addDizziness(SceneObject& i_Figure) {
    SceneObject& dizziness = i_Figure.AddChild("Dizziness", {0, 0.75f, -1.1f});
    AddProp(dizziness, "Stars", dizzyStars).Add<Wobble>().m_Spin = {0, 260, 0};
    dizziness.SetActive(false);
    return dizziness;
}

/// A person's body is not solid here but a trigger, which meets the player's capsule just as the player's middle
/// crosses the ring of that radius: touching him ends the level.
void addTouch(SceneObject& io_Person, eTags i_Tag, float i_Ring) {
    io_Person.SetTag(i_Tag);
    auto& body = *io_Person.Get<CapsuleCollider>();
    body.SetRadius(i_Ring - k_PlayerBody);
    body.SetTrigger();
}

/// Lights up a person's ring while the player's feet are close outside it: the one he is about to touch, or who is
/// about to walk into him, shows it before the touch. It stays lit rather than blinking, so that no glance misses it.
class CloseCall final : public Component {
public:
    Ref<SceneObject> m_Flash;
    float m_Ring = 0; ///< metres
    float m_Warning = 0.4f; ///< metres outside the ring

protected:
    void OnEnable() override {
        onEitherEnding(*this, [this] {
            m_Flash->SetActive(false);
            SetEnabled(false);
        });
    }
    void OnUpdate() override {
        if (!m_Level) m_Level = Scene::Find<Mission>();
        const bool isLit = m_Level && m_Level->InputWorks() && isClose(m_Level->m_CharacterPlayer->Object());
        if (isLit != m_Flash->IsActiveSelf()) m_Flash->SetActive(isLit);
    }

private:
    bool isClose(const SceneObject& i_Player) const {
        const Vec3 apart = i_Player.Position() - Object().Position();
        return Length(Vec2(apart.x, apart.z)) < m_Ring + m_Warning;
    }

    Ref<Mission> m_Level;
};

void makeWitness(CharacterAssassinInHallwayBase& io_Witness, eTags i_Tag, float i_Ring) {
    SceneObject& object = io_Witness.Object();
    addTouch(object, i_Tag, i_Ring);
    constexpr float k_Rim = 0.07f; // metres
    SceneObject& ring = AddProp(object, "Ring", [i_Ring](Model i_Model) {
        i_Model.Disc({0, 0.02f, 0}, i_Ring - k_Rim, k_Warning.WithAlpha(0.35f)).Sides(40).Glow();
        i_Model.Disc({0, 0.02f, 0}, i_Ring, k_Warning.WithAlpha(0.95f), i_Ring - k_Rim).Sides(40).Glow();
    });
    SceneObject& flash = AddProp(ring, "Flash", [i_Ring](Model i_Model) {
        i_Model.Disc({0, 0.03f, 0}, i_Ring - k_Rim, Color::Hex(0xff6a4d).WithAlpha(0.75f)).Sides(40).Glow();
        i_Model.Disc({0, 0.03f, 0}, i_Ring, k_White, i_Ring - k_Rim).Sides(40).Glow();
    });
    flash.SetActive(false);
    auto& call = object.Add<CloseCall>();
    call.m_Flash = flash;
    call.m_Ring = i_Ring;

    AnimatorLayer& base = io_Witness.Animator().Graph().Base();
    base.State("Alarm", FigureClips::Shout()).Staggered();
    base.Transition(k_FigureFree, "Alarm").On("Scream").When("IsPolice");
    onEitherEnding(io_Witness, [&io_Witness, &ring] {
        io_Witness.Animator().SetBool("Walk", false);
        shrink(ring);
    });
}

Officer& addOfficer(SceneObject& i_Root, const char* i_Outfit, Vec3 i_Position, float i_Yaw) {
    Officer& officer = AddPerson<Officer>(i_Root, "Officer", i_Outfit, i_Position, i_Yaw);
    officer.m_SkinName = i_Outfit;
    officer.m_Agent = AddNavAgent(officer);
    makeWitness(officer, eTags::Police, k_OfficerRing);
    return officer;
}

} // namespace

CharacterPlayerAssassinInHallway& HallwayCast::AddAssassin(SceneObject& i_Root, Vec3 i_Position) {
    SceneObject& object = AddPoint(i_Root, "Player", i_Position);
    auto& player = object.Add<CharacterPlayerAssassinInHallway>();
    AddPlayerBody(player);
    object.SetTag(eTags::Player);
    player.m_CapsuleMover = object.Add<CapsuleMover>(k_PlayerBody);
    player.m_Velocity = 1.7f; // slow enough to stop where he means to
    player.m_Knife = AddProp(object, "Knife", knife);
    player.m_NewParentKnifeAnimation = player.m_Knife->Add<NewParentAnimation>();
    player.m_KnifeHitData = {.Time = 0.35f, .Distance = 0.95f};
    player.m_KnifeFailAnimation = {.Time = 0.9f, .PowerJump = 2.2f, .Rotation = {90, 70, 0}, .PositionY = 0.07f};

    AnimatorLayer& base = player.Animator().Graph().Base();
    base.State("Idle", HallwayClips::Lurk());
    base.Gait("Walk", HallwayClips::Tiptoe(), 1);
    base.State("Equip", HallwayClips::DrawKnife());
    base.State("Hit", HallwayClips::Bonk());
    base.State("WasNotMe", HallwayClips::WasNotMe());
    base.FromAny("Equip").On("Equip");
    base.Transition("Equip", "Hit").On("Hit").Fade(0.05f);
    base.Transition("Hit", "WasNotMe").AtEnd().Fade(0.3f);

    ParticleSystem& bump = AddHitEffect(object, {0, 1.3f, 0.3f});
    Mission::OnPlayerFail.Subscribe(player, [&bump, &dizziness = addDizziness(object)] {
        bump.Play();
        popIn(dizziness, 0.7f);
    });
    return player;
}

void HallwayCast::AddMinder(SceneObject& i_Root, SceneObject& i_Player, Vec3 i_Position) {
    const std::string& outfit = Outfits::k_Prisoners[0];
    auto& minder = AddPerson<CharacterAssassinInHallwayPlayerFollow>(i_Root, "Minder", outfit, i_Position);
    minder.m_SkinNames = {outfit};
    minder.m_Follow = i_Player;
    minder.m_Agent = AddNavAgent(minder, 2.3f);
    minder.m_MinDistanceToFollow = 0.4f;
    minder.Object().Get<CapsuleCollider>()->SetEnabled(false); // he keeps so close that he would be in the way

    // Small enough, held over his head, to leave the foot of the picture to the hallway.
    const auto disguise = [](Model i_Model) { Props::PottedPlant(i_Model.Shadowless().At({}, 0, 0.7f)); };
    SceneObject& plant = AddProp(*minder.Skin()->Tray, "Disguise", disguise, {0, -0.12f, 0});
    for (Collider* solid : plant.GetAllInChildren<Collider>(eSearch::IncludeInactive)) solid->SetEnabled(false);
    AnimatorLayer& base = minder.Animator().Graph().Base();
    base.State("Idle", HallwayClips::Hide());
    base.Gait("Walk", HallwayClips::WalkHidden(), 1);
}

CharacterAssassinInHallwayVictim& HallwayCast::AddSnitch(SceneObject& i_Root, Vec3 i_Position, float i_Yaw) {
    const std::string& outfit = Outfits::k_Prisoners[1];
    auto& snitch = AddPerson<CharacterAssassinInHallwayVictim>(i_Root, "Snitch", outfit, i_Position, i_Yaw);
    SceneObject& object = snitch.Object();
    snitch.m_SkinName = outfit;
    snitch.m_Arrow = AddGuideArrow(object, {0, 2, 0}, k_Go, 0.95f);
    addTouch(object, eTags::Victim, k_SnitchRing);

    AnimatorLayer& base = snitch.Animator().Graph().Base();
    base.State("Idle", HallwayClips::Whisper());
    base.Hold("Startled", HallwayClips::Startled(), "Idle");
    SceneObject& ring = AddMarkerRing(object, k_Go, k_SnitchRing);
    SceneObject& tale = AddSpeechBubble(i_Root, i_Position + Vec3(-1.5f, 2, 0.5f), "Go on...", {1.5f, 0.6f}).Root;
    object.Add<TaleWhenNear>().m_Tale = tale;
    onEitherEnding(snitch, [&snitch, &ring, &tale] {
        snitch.Animator().SetBool("Startled", true);
        shrink(ring);
        shrink(tale);
    });

    ParticleSystem& bonk = AddHitEffect(object, {0, 1.8f, 0.1f});
    SceneObject& dizziness = addDizziness(object);
    Mission::OnPlayerWin.Subscribe(snitch, [&snitch, &bonk, &dizziness](Mission&,
                                                                        CharacterPlayerAssassinInHallway& i_Player) {
        i_Player.OnAnimationV1.Subscribe(snitch, [&bonk, &dizziness](CharacterController&, const std::string& i_Event) {
            if (i_Event != "KnifeHit") return;
            bonk.Play();
            popIn(dizziness, 0.6f);
        });
    });
    return snitch;
}

void HallwayCast::AddListener(SceneObject& i_Root, Vec3 i_Position, float i_Yaw) {
    Officer& officer = addOfficer(i_Root, Outfits::k_GuardSergeant, i_Position, i_Yaw);
    AddProp(*officer.Skin()->NoteLeft, "Notepad", notepad);
    officer.Animator().Graph().Base().State("Idle", HallwayClips::TakeNotes());
}

void HallwayCast::AddPatrol(SceneObject& i_Root, const char* i_Outfit, Vec3 i_Position, float i_Speed) {
    Officer& officer = addOfficer(i_Root, i_Outfit, i_Position, i_Position.x < 0 ? 90 : -90);
    officer.m_IsCanMove = true;
    officer.m_Agent->m_Speed = i_Speed;
    officer.m_Agent->m_AngularSpeed = 400;
    for (const float x : {-k_BeatEnd, k_BeatEnd})
        officer.m_MovePoints.emplace_back(AddPoint(i_Root, "BeatEnd", WithX(i_Position, x)));
    AddProp(*officer.Skin()->HandRightSimpleEquip, "Baton", baton);
    officer.Animator().Graph().Base().Gait("Walk", HallwayClips::Patrol(), 1);
    // Where he is heading, read at a glance from above: his back is the side to pass on.
    AddProp(*officer.Object().FindChild("Ring"), "Heading", [](Model i_Model) {
        i_Model.Patch({0, 0.025f, k_OfficerRing + 0.02f}, Vec2(0.22f), k_White).Turn({0, 45, 0}).Glow();
    });
}

void HallwayCast::AddBystander(SceneObject& i_Root, const std::string& i_Outfit, eChat i_Chat, Vec3 i_Position,
                               float i_Yaw) {
    auto& inmate = AddPerson<CharacterAssassinInHallwayVictimGroup>(i_Root, "Bystander", i_Outfit, i_Position, i_Yaw);
    inmate.m_SkinNames = {i_Outfit};
    AddNavAgent(inmate); // so that the minder steps around him
    makeWitness(inmate, eTags::VictimGroup, k_InmateRing);

    static const ClipPtr s_Doubt = FigureClip::Holding(FigurePoses::ArmsFolded().Face(Faces::k_Focused));
    const ClipPtr chats[] = {HallwayClips::Boast(), HallwayClips::Laugh(), s_Doubt};
    inmate.Animator().Graph().Base().State("Idle", chats[int(i_Chat)]);
}

} // namespace Cellblock
