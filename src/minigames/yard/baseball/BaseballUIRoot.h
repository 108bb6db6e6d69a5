#pragma once

#include "framework/Game.h"
#include "minigames/yard/baseball/Baseball.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

class BaseballAim;
class MenuObject;

/// The batting hint and the reticle, inside a level's screen. It follows the part's steps; its own object stays active.
class BaseballUIRoot final : public Component {
public:
    struct HintData {
        Ref<MenuObject> Root;
        Ref<Engine::Button> Button;
    };

    static inline Global<Event<BaseballUIRoot&>> OnStartHintClosed;

    Ref<MenuObject> m_Root;
    HintData m_StartHint;
    Ref<Cellblock::BaseballAim> m_BaseballAim;

    /// Animated: the root fades out. Otherwise everything goes at once.
    void Close(bool i_IsAnimated);

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(Baseball& i_Baseball, Baseball::eStateProgression i_Progression);
};

} // namespace Cellblock
