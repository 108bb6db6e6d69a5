#pragma once

#include "framework/Game.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Cellblock {

class ProgressBar;
class Treadmill;

/// The share of the treadmill's winning time that has been run, coloured by whether the speed is good now.
class GymProgress final : public Component {
public:
    Ref<ProgressBar> m_ProgressBar; ///< the one on this object, if null
    Ref<Image> m_ProgressImage; ///< may be null
    Color m_GoodColor;
    Color m_BadColor;
    Ref<Treadmill> m_Treadmill; ///< the scene's first, if null

protected:
    void OnEnable() override { show(); }
    void OnLateUpdate() override { show(); }

private:
    void show();
};

/// The treadmill's speed, against marks for the good band.
class RunVelocityProgress final : public Component {
public:
    Ref<ProgressBar> m_ProgressBar; ///< the one on this object, if null
    Ref<RectTransform> m_VelocityRangeParent;
    Ref<RectTransform> m_VelocityRangeMin;
    Ref<RectTransform> m_VelocityRangeMax;
    Ref<RectTransform> m_GoodRange; ///< may be null
    Ref<Treadmill> m_Treadmill; ///< the scene's first, if null

protected:
    void OnEnable() override;
    void OnLateUpdate() override { show(); }

private:
    void show();
};

} // namespace Cellblock
