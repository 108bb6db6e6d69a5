#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// A package on the warehouse belts, closed until the heist's last one is opened.
class StealPackageObject final : public Component {
public:
    Ref<SceneObject> m_CloseRoot;
    Ref<SceneObject> m_OpenRoot;
    bool m_IsGood = false; ///< the green package holds what the gang wants

    bool IsGood() const { return m_IsGood; }
    bool IsOpen() const { return m_OpenRoot && m_OpenRoot->IsActiveSelf(); }
    void SetIsOpen(bool i_IsOpen) {
        if (m_OpenRoot) m_OpenRoot->SetActive(i_IsOpen);
        if (m_CloseRoot) m_CloseRoot->SetActive(!i_IsOpen);
    }
};

} // namespace Cellblock
