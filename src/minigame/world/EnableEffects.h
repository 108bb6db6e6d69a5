#pragma once

#include "engine/render/Light.h"
#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// Swells a lamp to its authored range whenever it is switched on.
class LightEnable final : public Component {
public:
    Ref<Light> m_Light;
    float m_Time = 0.5f; ///< seconds

protected:
    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    float m_RangeDefault = -1;
    Tween m_Tween;
};

/// Pops its object up to its authored scale whenever it is switched on.
class ShowScale final : public Component {
public:
    float m_Time = 0.15f; ///< seconds
    eEase m_Ease = eEase::OutSine;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    std::optional<Vec3> m_OriginalScale;
    Tween m_Tween;
};

/// Activates an object two frames after its own first.
class EnableGO final : public Component {
public:
    Ref<SceneObject> m_GO;

protected:
    void OnStart() override { StartRoutine(activateLater()); }

private:
    Routine activateLater();
};

/// Lands its object's tweens on their end values when it is switched off.
class TweenDisabler final : public Component {
protected:
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

} // namespace Cellblock
