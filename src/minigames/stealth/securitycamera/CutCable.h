#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// A cable that is whole or cut, with a mark that says whether cutting it was right.
class CutCable : public Component {
public:
    Ref<SceneObject> m_Simple; ///< the whole cable
    Ref<SceneObject> m_Cut;
    Ref<SceneObject> m_WrongCut;
    Ref<SceneObject> m_RigthCut;

    bool IsCut() const { return m_Cut->IsActiveSelf(); }
    bool IsCutAndCorrect() const { return IsCut() && m_RigthCut->IsActiveSelf(); }
    void Cut(bool i_IsRigth);

protected:
    void OnStart() override;
};

} // namespace Cellblock
