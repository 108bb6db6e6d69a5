#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Hangs the poster on the wall once that prize is claimed.
class RoomPoster final : public Component {
public:
    Ref<SceneObject> m_Root;

protected:
    void OnEnable() override;

private:
    void refresh();
};

} // namespace Cellblock
