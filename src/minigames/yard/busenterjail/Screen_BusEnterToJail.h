#pragma once

#include "ui/screens/MenuScreenBaseV2.h"

namespace Cellblock {

class MenuObject;

/// The tap to start, the welcome texts and the walking hint of `BusEnterJail`.
class Screen_BusEnterToJail final : public MenuScreenBaseV2 {
public:
    using TapToStartEvent = Event<>;

    static inline Global<TapToStartEvent> OnTapToStart;

    Ref<MenuObject> m_WelcomeTextRoot; ///< comes up during the drive-in
    Ref<MenuObject> m_TapAndHoldToMove;
    Ref<SceneObject> m_WelcomeToNewLife; ///< comes up at the door
    Ref<MenuObject> m_TapToStart;
    Ref<SceneObject> m_RootFirstLevel, m_RootNextLevels; ///< for level 1, and for any other

    void Open() override;
    /// For the start button.
    void DownTapToStart();

protected:
    void OnEnable() override;

private:
    void startTypeAnimationCallback();
    void allNameCheckCompletedCallback();
    void playerEnteredToJailCallback();
};

} // namespace Cellblock
