#pragma once

#include "framework/Game.h"
#include "framework/config/minigames/GymData.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Cellblock {

/// A bar that taps fill and time drains. Pushing it past full finishes one step of the lift, after which it waits for
/// the exercise to ask for the next.
class BarbellInput final : public Component {
public:
    static inline Global<Event<>> OnTapDown;
    /// The index of the step that was finished.
    static inline Global<Event<int>> OnStateUpdated;
    static inline Global<Event<>> OnCompleted;

    Ref<Image> m_Progression;
    Ref<SceneObject> m_Root; ///< shown while the bar takes taps

    bool IsWork() const { return m_Root && m_Root->IsActiveSelf(); }
    /// The step under way; null once the last is done.
    const MiniGamesData::GymData::BarbellData::StepData* CurrentStep() const;
    // The step's own fill a tap and drain a second, 0.2 and 2 past the last step. The bar goes by the section's.
    float DownAdd() const;
    float VelocityRemove() const;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void setIsWork(bool i_IsWork);
    void tapDownCallback();

    int m_Index = 0;
};

} // namespace Cellblock
