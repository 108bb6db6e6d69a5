#include "engine/core/Display.h"
#include "engine/ui/RectTransform.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/MiniGameBase.h"
#include "minigames/stealth/hitmaster/HitMaster.h"
#include "minigames/stealth/hitmaster/HitMasterArms.h"
#include "minigames/stealth/hitmaster/HitMasterCameraController.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"
#include "minigames/stealth/hitmaster/HitMasterPath.h"
#include "minigames/stealth/hitmaster/HitMasterPathPoint.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using enum HitMaster::eStateProgression;

Vec2 headOf(const HitMasterEnemy& i_Thug) {
    return ScreenPointOf(i_Thug.m_CharacterController->Skin()->Head->Position());
}

Vec2 bellyOf(const HitMasterEnemy& i_Thug) {
    return ScreenPointOf(i_Thug.Object().Position() + Vec3(0, 0.85f, 0));
}

/// Clear of the screen's sides by more than a finger's slip.
bool isWellInView(Vec2 i_Point) {
    const float margin = 0.08f * float(Display::Width());
    return IsOnScreen(i_Point) && i_Point.x > margin && i_Point.x < float(Display::Width()) - margin;
}

/// The nearest thug of the fight under way who is still standing, and well in the picture.
HitMasterEnemy* nearestThug(const HitMaster& i_Fight) {
    const HitMasterPathPoint* point = i_Fight.m_HitMasterPath->CurrentPath();
    if (!point) return nullptr;
    HitMasterEnemy* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Vec3 eyes = i_Fight.m_HitMasterCameraController->Object().Position();
    for (const Ref<HitMasterEnemy>& thug : point->m_Enemies) {
        if (!thug || thug->IsDie() || !isWellInView(headOf(*thug)) || !isWellInView(bellyOf(*thug))) continue;
        if (const float distance = Distance(thug->Object().Position(), eyes); distance < best) {
            best = distance;
            nearest = thug.Get();
        }
    }
    return nearest;
}

/// Whether the tutorial's card has come to rest on the screen; it slides in on a retry from the first fight.
bool isCardUp() {
    SceneObject* card = Visible("InfoPanel") ? Scene::FindByName("InfoPanel") : nullptr;
    if (!card) return false;
    const float middle = RectTransform::Of(*card).ScreenRect().Center().x;
    return std::abs(middle - float(Display::Width()) / 2) < 0.05f * float(Display::Width());
}

/// Closes the tutorial, and is otherwise done when there is nothing to throw at.
bool isBusy(const HitMaster& i_Fight) {
    return i_Fight.StateProgression() != Fight || !i_Fight.m_HitMasterArms->IsCanAttack();
}

} // namespace

/// Throws at the head of the nearest thug, with a knife in hand, one tap at a time.
Routine WinDay05HitMaster(Finger& i_Finger) {
    const HitMaster* fight = Scene::Find<HitMaster>();
    if (fight && fight->StateProgression() == Tutorial && isCardUp()) {
        co_await i_Finger.Tap("InfoPanel");
    } else if (Ref<HitMasterEnemy> thug = fight && !isBusy(*fight) ? nearestThug(*fight) : nullptr) {
        co_await i_Finger.React();
        // The view may have turned to another meanwhile.
        if (thug && !thug->IsDie() && isWellInView(headOf(*thug))) co_await i_Finger.Tap(headOf(*thug));
    } else {
        co_await NextFrame{};
    }
}

/// Wins the first fight, and at the next one wakes the thugs with a knife in the belly and lets them come.
Routine LoseDay05HitMaster(Finger& i_Finger) {
    const HitMaster* fight = Scene::Find<HitMaster>();
    if (!fight || MiniGameBase::s_LastCheckPoint < MiniGameBase::eCheckPoint::CheckPoint_02)
        co_return co_await WinDay05HitMaster(i_Finger);
    const HitMasterPathPoint* point = fight->m_HitMasterPath->CurrentPath();
    const bool isAwake = point && std::ranges::any_of(point->m_Enemies, [](const Ref<HitMasterEnemy>& i_Thug) {
                             return i_Thug && i_Thug->State() != HitMasterEnemy::eState::Wait;
                         });
    Ref<HitMasterEnemy> thug = !isBusy(*fight) && !isAwake ? nearestThug(*fight) : nullptr;
    if (thug) {
        co_await i_Finger.React();
        if (thug && !thug->IsDie() && isWellInView(bellyOf(*thug))) co_await i_Finger.Tap(bellyOf(*thug));
    } else {
        co_await NextFrame{};
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day05HitMaster, WinDay05HitMaster, LoseDay05HitMaster};

} // namespace Cellblock
