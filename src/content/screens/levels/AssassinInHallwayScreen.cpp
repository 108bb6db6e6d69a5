#include "content/screens/levels/AssassinInHallwayScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Palette.h"
#include "content/screens/LevelScreenKit.h"
#include "engine/navigation/NavAgent.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPolice.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/Screen_AssassinInHallway.h"

#include <algorithm>
#include <utility>

namespace Cellblock {
namespace {

using Mission = MiniGameAssassinInHallway;

/// Says how to get past a patrol while the player walks up to one: that he stops when he lets go, and where. Where he
/// stands in a patrol's way, it says so while that officer is coming for him, so that the bump does not come unseen.
class WaitHint final : public Component {
public:
    Ref<SceneObject> m_Line;
    Ref<HintCall> m_Call;
    float m_Nearest = 1.6f, m_Farthest = 4.8f; ///< metres ahead of the player to a patrol's beat, to wait at
    float m_Lane = 1.25f; ///< metres either side of a beat in which an officer walks into whoever stands there
    float m_Coming = 2.6f; ///< metres across from an officer who heads for the player

protected:
    void OnUpdate() override {
        if (!m_Level) {
            m_Level = Scene::Find<Mission>(); // each try has a level of its own
            m_Officers.clear();
            for (auto* officer : Scene::FindAll<CharacterAssassinInHallwayPolice>()) m_Officers.emplace_back(officer);
        }
        const bool isPlaying = m_Level && m_Level->InputWorks();
        const Vec3 player = isPlaying ? m_Level->m_CharacterPlayer->Object().Position() : Vec3(0);
        const bool isInWay = isPlaying && isAny(player, &WaitHint::isComing);
        const bool isShown = isInWay || (isPlaying && isAny(player, &WaitHint::isAhead));
        if (isShown != m_Line->IsActiveSelf()) m_Line->SetActive(isShown);
        if (isShown && isInWay != std::exchange(m_WasInWay, isInWay))
            m_Call->Say(isInWay ? k_OutOfHisWay : k_Wait, isInWay ? Palette::k_Danger : Palette::k_Ink, isInWay);
    }

private:
    static constexpr const char* k_Wait = "Let go and wait for his back";
    static constexpr const char* k_OutOfHisWay = "He's coming! Out of his way!";

    using Officer = CharacterAssassinInHallwayPolice;
    using Test = bool (WaitHint::*)(const Officer&, Vec3) const;

    bool isAny(Vec3 i_Player, Test i_Test) const {
        return std::ranges::any_of(m_Officers, [&](const Ref<Officer>& i_Officer) {
            return i_Officer && i_Officer->m_IsCanMove && (this->*i_Test)(*i_Officer, i_Player);
        });
    }
    bool isAhead(const Officer& i_Officer, Vec3 i_Player) const {
        const float ahead = i_Officer.Object().Position().z - i_Player.z;
        return ahead > m_Nearest && ahead < m_Farthest;
    }
    bool isComing(const Officer& i_Officer, Vec3 i_Player) const {
        const Vec3 at = i_Officer.Object().Position();
        const float across = i_Player.x - at.x;
        return std::abs(i_Player.z - at.z) < m_Lane && std::abs(across) < m_Coming &&
               i_Officer.m_Agent->Velocity().x * across > 0;
    }

    Ref<Mission> m_Level;
    std::vector<Ref<Officer>> m_Officers;
    bool m_WasInWay = false;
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
