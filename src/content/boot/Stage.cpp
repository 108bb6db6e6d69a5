#include "content/boot/Stage.h"

#include "engine/render/Camera.h"

namespace Cellblock {

void AddStage(SceneObject& i_Root, Managers&) {
    i_Root.AddChild("Main Camera").Add<Camera>();
}

} // namespace Cellblock
