#pragma once

#include "framework/Game.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Cellblock {

class MenuObject;

/// Covers the launch with a progress bar, until the first level's template has loaded.
class SplashScreenManagerV2 final : public Component {
public:
    Ref<MenuObject> m_Root;
    bool m_IsWork = false;
    bool m_WorkInEditor = false; ///< for an authoring editor; the game runs in none and goes by `m_IsWork`
    Ref<Image> m_Progress;
    float m_FakeProgressTime = 6; ///< seconds in which the bar fills by itself

protected:
    void OnStart() override;

private:
    Routine showProgress();
};

} // namespace Cellblock
