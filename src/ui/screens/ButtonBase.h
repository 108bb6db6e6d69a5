#pragma once

#include "engine/ui/PointerHandler.h"
#include "framework/Game.h"

namespace Cellblock {

/// What a click on the `Button` beside it does. This one only plays the click sound.
class ButtonBase : public Component {
public:
    virtual void Down();

protected:
    void OnEnable() override;
};

/// Starts the level.
class ButtonPlay final : public ButtonBase, public PointerHandler {
public:
    enum class eType {
        Tap, ///< on the press
        Click,
    };

    static inline Global<Event<>> TapDownListeners;

    eType m_Type = eType::Tap;

    void Down() override;
    void DownAction();
    void OnPointerDown(const PointerEventData& i_Event) override;
};

class ButtonBack final : public ButtonBase {
public:
    static inline Global<Event<>> TapDownListeners;

    void Down() override;
};

class ButtonRestart final : public ButtonBase {
public:
    bool m_SetLevelFail = false; ///< count the abandoned level as failed

    void Down() override;
};

class ButtonNextLevel final : public ButtonBase {
public:
    void Down() override;
};

/// Shows its hidden objects and hides its shown ones.
class ButtonOnOff final : public ButtonBase {
public:
    std::vector<Ref<SceneObject>> m_Objects;

    void Down() override;
};

class ButtonOpenScreen final : public ButtonBase {
public:
    std::string m_Screen; ///< its class name

    void Down() override;
};

} // namespace Cellblock
