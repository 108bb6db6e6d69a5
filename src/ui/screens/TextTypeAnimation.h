#pragma once

#include "framework/Game.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// Types a label's text out letter by letter.
class TextTypeAnimation final : public Component {
public:
    Ref<Label> m_Text; ///< the object's own when unset
    float m_DelayToNewLetter = 0.1f; ///< seconds

    const std::string& Text() const;
    void SetText(std::string i_Text);

    /// Empties the label and types what it held, at the given pace if that is above 0. Does nothing while inactive.
    void StartAnimation(float i_Delay, Action i_OnComplete = {}, float i_DelayToNewLetter = 0);

private:
    Label& label() const;
    Routine type(float i_Delay, Action i_OnComplete, float i_Step);

    RoutineHandle m_Typing;
};

} // namespace Cellblock
