#include "engine/ui/RectTransform.h"
#include "minigame/markers/Marker.h"
#include "minigames/yard/gym/GymBarbell.h"
#include "minigames/yard/gym/Kettlebell.h"
#include "minigames/yard/gym/MiniGameGym.h"
#include "minigames/yard/gym/Treadmill.h"
#include "play/GymPlayer.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"
#include "ui/input/BarbellInput.h"
#include "ui/input/KettlebellInput.h"

namespace Cellblock {

namespace {

/// Clear of the bars, on the touch area of the panel.
Vec2 tapPoint() {
    return ScreenAt(0.5f, 0.6f);
}

/// Presses for as long as it takes to bring the belt up to the middle of the band, then lets go.
Routine run(Finger& i_Finger, const Treadmill& i_Treadmill) {
    constexpr float k_Low = 0.74f, k_Aim = 0.8f, k_Gain = 1.5f; ///< the band is 0.65 to 0.85
    if (i_Treadmill.Velocity() >= k_Low) co_return;
    const float seconds = std::max(Finger::k_TapLength, (k_Aim - i_Treadmill.Velocity()) / k_Gain);
    co_await i_Finger.Hold(tapPoint(), seconds);
}

/// Taps while the cursor is well inside a zone that is still open, as someone who has the rhythm does.
Routine swing(Finger& i_Finger) {
    const KettlebellInput* bar = Scene::Find<KettlebellInput>();
    if (!bar) co_return;
    const KettlebelGoodZone* zone = bar->ZoneUnderCursor();
    if (!zone) co_return;
    const float margin = 0.04f * bar->m_ParentProgression->Size().x;
    const float cursor = bar->m_Progress->AnchoredPosition().x;
    const float left = zone->RectTransform->AnchoredPosition().x;
    const float right = left + zone->RectTransform->Size().x;
    if (cursor - left >= margin && right - cursor >= margin) co_await i_Finger.Tap(tapPoint());
}

/// Taps as fast as a finger can while the bar takes taps.
Routine lift(Finger& i_Finger) {
    const BarbellInput* bar = Scene::Find<BarbellInput>();
    if (bar && bar->IsWork()) co_await i_Finger.Tap(tapPoint());
}

template <class TExercise>
bool isIn(const TExercise& i_Exercise, typename TExercise::eStateProgression i_Step) {
    return i_Exercise.StateProgression() == i_Step;
}

} // namespace

Routine PlayExercise(Finger& i_Finger, const Treadmill& i_Treadmill, const Kettlebell& i_Kettlebell,
                     const GymBarbell& i_Barbell) {
    if (isIn(i_Treadmill, Treadmill::eStateProgression::Tutorial) ||
        isIn(i_Kettlebell, Kettlebell::eStateProgression::Tutorial) ||
        isIn(i_Barbell, GymBarbell::eStateProgression::Tutorial)) {
        co_await i_Finger.Tap("GotIt");
    } else if (isIn(i_Treadmill, Treadmill::eStateProgression::MiniGame)) {
        co_await run(i_Finger, i_Treadmill);
    } else if (isIn(i_Kettlebell, Kettlebell::eStateProgression::MiniGame)) {
        co_await swing(i_Finger);
    } else if (isIn(i_Barbell, GymBarbell::eStateProgression::MiniGame)) {
        co_await lift(i_Finger);
    }
}

Routine WinGymTreadmill(Finger& i_Finger) {
    const MiniGameGym& level = *Scene::Find<MiniGameGym>();
    if (level.StateProgression() == MiniGameGym::eStateProgression::GotoMarker) {
        co_await WalkToMarker(i_Finger, level.m_Marker);
        co_return;
    }
    co_await PlayExercise(i_Finger, *level.m_Treadmill, *level.m_Kettlebell, *level.m_GymBarbell);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::GymTreadmill, WinGymTreadmill};

} // namespace Cellblock
