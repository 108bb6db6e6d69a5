#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Cellblock {

/// One mission in the day's row.
class DayProgressionIcon final : public Component {
public:
    enum class eState { Completed, Current, Next };

    struct GraphicsData {
        eState State = eState::Completed;
        Engine::Sprite Sprite; ///< each state needs its own: the state is read back from it
        Vec2 Size{0};
        Ref<SceneObject> Root; ///< shown in this state only
    };

    Ref<Image> m_Image;
    std::vector<GraphicsData> m_Graphics;

    eState State() const;
    void SetState(eState i_State);
};

} // namespace Cellblock
