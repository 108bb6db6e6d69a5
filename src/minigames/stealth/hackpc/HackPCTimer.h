#pragma once

#include "framework/Game.h"
#include "framework/util/EnumName.h"

#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class HoursMinutesTime;

/// The break-in's countdown: it shows the seconds left, warns when they run low, takes time off for every wrong answer
/// and says once when none is left.
class HackPCTimer final : public Component {
public:
    /// The names of the clock animators' parameters: `Danger` is a bool, `Attention` a trigger.
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Danger, Attention);

    /// Raised once, on the frame that brings the time to 0 or below.
    Event<> OnCompleted;

    bool IsWork = true; ///< it counts and takes penalties only while set
    std::vector<Ref<HoursMinutesTime>> m_HoursMinutesTimes;
    std::vector<Ref<Engine::Animator>> m_TimerAnimators;
    Ref<SceneObject> m_Centre; ///< the face of the countdown's start
    Ref<SceneObject> m_Top; ///< the face while the puzzles run
    Ref<SceneObject> m_Activated; ///< the face after the alarm
    float m_Time = 0; ///< seconds it started with
    float m_TimeNow = 0; ///< seconds left
    float m_TimeDanger = 0; ///< seconds below which it warns
    float m_AttentionAdd = 0; ///< seconds that one penalty adds; negative takes time away

    /// Sets up the countdown on the centre face and shows the clock. `IsWork` is left as it is.
    void Init(float i_Time, float i_TimeDanger, float i_AttentionAdd);
    void ShowTop();
    void ShowActivated();
    /// One wrong answer: the attention trigger, and the penalty, which always leaves at least 0.1 s.
    void StartAttentionAnimation();

protected:
    void OnUpdate() override;

private:
    void showFace(const Ref<SceneObject>& i_Face);
};

} // namespace Cellblock
