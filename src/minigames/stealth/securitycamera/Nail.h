#pragma once

#include "minigames/stealth/securitycamera/DetailBase.h"

namespace Engine {
class Renderer;
} // namespace Engine

namespace Cellblock {

/// A screw. It turns and backs out along its own -z for as long as it is held, and is tinted while it waits for that.
class Nail final : public DetailBase {
public:
    Ref<Renderer> m_Renderer;
    float m_ExitLength = 0; ///< metres
    Ref<SceneObject> m_Rotator;
    float m_RotatorPower = 0; ///< degrees over a whole move

    Vec3 ExitPosition() const override { return OriginalPosition() - OriginalRotation() * k_Forward * m_ExitLength; }
    void StartGotoExit() override;
    void StartGotoGood() override;
    /// Adds that share of a whole move.
    void Move(float i_Power);

protected:
    void OnDisable() override;
    void initSave() override;

private:
    void setNailColor(Color i_Color);

    Color m_OriginalColor;
    Tween m_SetNailColorTweener;
};

} // namespace Cellblock
