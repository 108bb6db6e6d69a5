#pragma once

#include "framework/Game.h"

namespace Cellblock {

class MenuObject;

/// The curtain that opens a day, with its title and date.
class NewDayAnimation final : public Component {
public:
    Ref<MenuObject> m_Background;
    float m_DelayToHideBG = 0; ///< seconds
    float m_DelayToShowTextes = 0; ///< seconds
    Ref<SceneObject> m_TextesRoot;
    Ref<MenuObject> m_Self;
    Event<> m_OnCompleted;

    void Close();

protected:
    void OnEnable() override;
};

} // namespace Cellblock
