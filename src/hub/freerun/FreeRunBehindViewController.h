#pragma once

#include "framework/Game.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

/// The button that turns the jail's view from behind the player to its other side. It shows only while that view is
/// the camera's and no part or side game is under way.
class FreeRunBehindViewController final : public Component {
public:
    static inline Global<Event<>> OnUpdatedView;

    Ref<SceneObject> m_Root;
    Ref<Button> m_Button;

protected:
    void OnEnable() override;

private:
    void setMiniGameGood(bool i_IsGood);
    void cameraStartedCallback(const std::string& i_Name);
    void apply();

    bool m_IsCameraGood = false;
    bool m_IsMiniGameGood = true;
};

} // namespace Cellblock
