#include "content/screens/levels/AssassinInHallwayScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Palette.h"
#include "content/screens/LevelScreenKit.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleMover.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPolice.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/Screen_AssassinInHallway.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Cellblock {
namespace {

using Mission = MiniGameAssassinInHallway;

/// Says how to get past a patrol while the player walks up to one: that he stops when he lets go, and when to go on
/// behind the officer's back. Where he stands in a patrol's way, it says so while that officer is coming for him, so
/// that the bump does not come unseen.
class WaitHint final : public Component {
public:
    Ref<SceneObject> m_Line;
    Ref<HintCall> m_Call;
    float m_Nearest = 1.1f, m_Farthest = 4.2f; ///< metres ahead of the player to a patrol's beat, to wait at
    /// Metres beyond the ring drawn round an officer that still count as in his way: no more than its rim, so that
    /// where the line says he is coming is where his ring would pass over the player's feet.
    float m_Rim = 0.08f;
    float m_Coming = 2.6f; ///< metres across from an officer who heads for the player
    float m_Turn = 0.5f; ///< metres short of his beat's end where an officer turns
    float m_Spare = 2.5f; ///< seconds to spare once the player is past the beat for "go" to be said, to look twice

protected:
    void OnUpdate() override {
        if (!m_Level) {
            m_Level = Scene::Find<Mission>(); // each try has a level of its own
            m_Officers.clear();
            for (auto* officer : Scene::FindAll<CharacterAssassinInHallwayPolice>()) m_Officers.emplace_back(officer);
        }
        const eSay say = m_Level && m_Level->InputWorks() ? sayFor(*m_Level->m_CharacterPlayer) : eSay::Nothing;
        const bool isShown = say != eSay::Nothing;
        if (isShown != m_Line->IsActiveSelf()) m_Line->SetActive(isShown);
        if (!isShown || say == std::exchange(m_Said, say)) return;
        if (say == eSay::Wait) m_Call->Say(k_Wait, Palette::k_Ink, false);
        if (say == eSay::Go) m_Call->Say(k_Go, Palette::k_Go);
        if (say == eSay::OutOfHisWay) m_Call->Say(k_OutOfHisWay, Palette::k_Danger);
    }

private:
    enum class eSay { Nothing, Wait, Go, OutOfHisWay };
    static constexpr const char* k_Wait = "Let go and wait for his back";
    static constexpr const char* k_Go = "Go now, behind his back!";
    static constexpr const char* k_OutOfHisWay = "He's coming! Out of his way!";

    using Officer = CharacterAssassinInHallwayPolice;

    eSay sayFor(const CharacterPlayerAssassinInHallway& i_Player) const {
        const Vec3 at = i_Player.Object().Position();
        const float body = i_Player.CharacterController().Radius();
        const Officer* ahead = nullptr;
        float aheadReach = 0;
        for (const Ref<Officer>& officer : m_Officers) {
            if (!officer || !officer->m_IsCanMove) continue;
            // What catches is his trigger meeting the player's capsule, as his ring meets the player's feet.
            const float reach = officer->Object().Get<CapsuleCollider>()->Radius() + body + m_Rim;
            if (isComing(*officer, at, reach)) return eSay::OutOfHisWay;
            const float beat = officer->Object().Position().z - at.z;
            if (beat > m_Nearest && beat < m_Farthest) {
                ahead = officer.Get();
                aheadReach = reach;
            }
        }
        if (!ahead) return eSay::Nothing;
        return isGoing(*ahead, at, i_Player.Velocity(), aheadReach) ? eSay::Go : eSay::Wait;
    }
    bool isComing(const Officer& i_Officer, Vec3 i_Player, float i_Reach) const {
        const Vec3 at = i_Officer.Object().Position();
        const float across = i_Player.x - at.x;
        return std::abs(i_Player.z - at.z) < i_Reach && std::abs(across) < m_Coming &&
               i_Officer.m_Agent->Velocity().x * across > 0;
    }
    /// Whether he walks away from the player's side, and will not be back there before the player has crossed.
    bool isGoing(const Officer& i_Officer, Vec3 i_Player, float i_Speed, float i_Reach) const {
        const Vec3 at = i_Officer.Object().Position();
        const float heading = i_Officer.m_Agent->Velocity().x;
        if (std::abs(heading) < 0.1f || heading * (i_Player.x - at.x) > 0 || i_Speed <= 0) return false;
        const float turn = i_Officer.m_Agent->Destination().x - Sign(heading) * m_Turn;
        const float back = std::abs(turn - at.x) + std::abs(turn - i_Player.x) - i_Reach;
        const float dash = (at.z - i_Player.z + i_Reach) / i_Speed;
        return back / std::abs(heading) > dash + m_Spare;
    }

    Ref<Mission> m_Level;
    std::vector<Ref<Officer>> m_Officers;
    eSay m_Said = eSay::Wait;
};

} // namespace

void BuildAssassinInHallwayScreen(SceneObject& i_Object) {
    auto& screen =
        AddLevelScreen<Screen_AssassinInHallway>(i_Object, {GameConstants::eMiniGameType::AssassinInHallway});
    SceneObject& stick = AddJoystick(*screen.m_Root).Object();
    screen.m_StartHint = AddMoveHint(*screen.m_Root, "Get the snitch. Keep your feet out of the red!");
    // Under the day, over the far end of the hallway: below, it would lie over the people he has just passed.
    Label& line = AddHintLine(*screen.m_Root, "Let go and wait for his back", At::Top(360));
    SceneObject& wait = *line.Object().Parent();
    wait.SetActive(false);
    auto& hint = screen.m_Root->Add<WaitHint>();
    hint.m_Line = wait;
    hint.m_Call = AddHintCall<HintCall>(line);

    // The finger is still down at either ending, and its stick would cover the act.
    Mission::OnPlayerWin.Subscribe(stick, [&stick] { stick.SetActive(false); });
    Mission::OnPlayerFail.Subscribe(stick, [&stick] { stick.SetActive(false); });
    Screen_MiniGameBase::OnHintClosed.Subscribe(stick, [&stick] { stick.SetActive(true); });
}

} // namespace Cellblock
