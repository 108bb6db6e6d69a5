#pragma once

#include "framework/Game.h"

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

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void setIsWork(bool i_IsWork);
    void tapDownCallback();

    int m_Index = 0;
};

} // namespace Cellblock
