#pragma once

#include "engine/render/Outline.h"
#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// A highlight that is on for as long as its object is the one to act on.
class ActiveObjectAnimationBaseV2 : public Component {
public:
    virtual void StartAnimation() {}
    virtual void StopAnimation() {}
};

/// Pulses an outline between nothing and its authored width.
class SimpleOutlineAnimationV2 final : public ActiveObjectAnimationBaseV2 {
public:
    float m_Time = 0.6f; ///< seconds each way
    Ref<Outline> m_Outline;

    void StartAnimation() override;
    void StopAnimation() override;

protected:
    void OnStart() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    Tween tweenWidth(float i_Width);

    Tween m_Tween;
    float m_WidthStart = 0;
};

/// Shows and hides an outline.
class SimpleOutlineAnimation final : public Component {
public:
    Ref<Outline> m_Outline;

    void StartAnimation() { m_Outline->m_IsErased = false; }
    void StopAnimation() { m_Outline->m_IsErased = true; }
};

/// Makes the first colour of a camera's outline effect fade in and out.
class OutlineEffectAnimation final : public Component {
public:
    float m_Time = 0.6f; ///< seconds each way
    Ref<OutlineEffect> Effect;

protected:
    void OnUpdate() override;

private:
    bool m_PingPong = false;
    float m_TimeNow = 0;
};

} // namespace Cellblock
