#pragma once

#include "engine/platform/Device.h"
#include "framework/Game.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class BusEnterJailPrisoner;
class TabletPaperNameRow;

/// The guard's list of arrivals, on which the player taps the name of the prisoner before him.
class TabletPaper final : public Component {
public:
    enum class eState { Hide, Show, WaitToHide };

    struct HapticData {
        eHaptic Correct = eHaptic::LightImpact;
        eHaptic Wrong = eHaptic::MediumImpact;
    };

    using CheckNameCompletedEvent = Action;

    std::string m_NameShow = "Show"; ///< the animator's bool
    std::string m_NameError = "Error"; ///< the animator's trigger
    Ref<Animator> m_Animator;
    std::vector<Ref<TabletPaperNameRow>> m_TabletPaperNameRows;
    float m_DelayToHide = 0.5f; ///< seconds
    HapticData m_HapticData;

    eState State() const { return m_State; }
    /// The name being looked for.
    const std::string& CheckName() const { return m_CheckName; }

    /// Lists the prisoners in random order. Ticks stay where they are.
    void Init(const std::vector<Ref<BusEnterJailPrisoner>>& i_Prisoners);
    /// Comes up, and calls back once that name has been tapped and it goes down again.
    void Show(std::string i_CheckName, CheckNameCompletedEvent i_OnCompleted);

protected:
    void OnEnable() override;

private:
    void tapDownCallback();
    void hide();

    std::string m_CheckName;
    eState m_State = eState::Hide;
    CheckNameCompletedEvent m_CheckNameCompletedEvent;
};

} // namespace Cellblock
