#pragma once

#include "framework/Game.h"

#include <string>

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// One line of the name tablet. Its object needs a collider for taps to find it.
class TabletPaperNameRow final : public Component {
public:
    Ref<Label> m_PrisonerName;
    Ref<SceneObject> m_On, m_Off; ///< the ticked and the unticked mark

    const std::string& PrisonerName() const;
    void SetPrisonerName(std::string i_Name);
    bool IsCompleted() const { return m_On->IsActiveSelf(); }
    void SetIsCompleted(bool i_IsCompleted);

protected:
    void OnStart() override { SetIsCompleted(false); }
};

} // namespace Cellblock
