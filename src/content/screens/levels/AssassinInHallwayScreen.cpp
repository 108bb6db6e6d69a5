#include "content/screens/levels/AssassinInHallwayScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPolice.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/Screen_AssassinInHallway.h"

#include <algorithm>

namespace Cellblock {
namespace {

using Mission = MiniGameAssassinInHallway;

/// Says how to get past a patrol while the player walks up to one: that he stops when he lets go.
class WaitHint final : public Component {
public:
    Ref<SceneObject> m_Line;
    float m_Nearest = 0.8f, m_Farthest = 4.8f; ///< metres ahead of the player to a patrol's beat

protected:
    void OnUpdate() override {
        if (!m_Level) {
            m_Level = Scene::Find<Mission>(); // each try has a level of its own
            m_Officers.clear();
            for (auto* officer : Scene::FindAll<CharacterAssassinInHallwayPolice>()) m_Officers.emplace_back(officer);
        }
        const bool isShown = m_Level && m_Level->InputWorks() && isPatrolAhead(m_Level->m_CharacterPlayer->Object());
        if (isShown != m_Line->IsActiveSelf()) m_Line->SetActive(isShown);
    }

private:
    bool isPatrolAhead(const SceneObject& i_Player) const {
        return std::ranges::any_of(m_Officers, [&](const Ref<CharacterAssassinInHallwayPolice>& i_Officer) {
            if (!i_Officer) return false;
            const float ahead = i_Officer->Object().Position().z - i_Player.Position().z;
            return i_Officer->m_IsCanMove && ahead > m_Nearest && ahead < m_Farthest;
        });
    }

    Ref<Mission> m_Level;
    std::vector<Ref<CharacterAssassinInHallwayPolice>> m_Officers;
};

} // namespace

void BuildAssassinInHallwayScreen(SceneObject& i_Object) {
    auto& screen =
        AddLevelScreen<Screen_AssassinInHallway>(i_Object, {GameConstants::eMiniGameType::AssassinInHallway});
    SceneObject& stick = AddJoystick(*screen.m_Root).Object();
    screen.m_StartHint = AddMoveHint(*screen.m_Root, "Get the snitch. Keep your feet out of the red!");
    SceneObject& wait = *AddHintLine(*screen.m_Root, "Let go and wait for his back", At::Bottom(300)).Object().Parent();
    wait.SetActive(false);
    screen.m_Root->Add<WaitHint>().m_Line = wait;

    // The finger is still down at either ending, and its stick would cover the act.
    Mission::OnPlayerWin.Subscribe(stick, [&stick] { stick.SetActive(false); });
    Mission::OnPlayerFail.Subscribe(stick, [&stick] { stick.SetActive(false); });
    Screen_MiniGameBase::OnHintClosed.Subscribe(stick, [&stick] { stick.SetActive(true); });
}

} // namespace Cellblock
