/*
 * Looks up the main camera once, at start, then turns the object towards that same camera's
 * position on each update.
 */
#include "minigame/world/LookToCamera.h"

#include "engine/render/Camera.h"

namespace Cellblock {

void LookToCamera::OnStart() {
    if (const Camera* camera = Camera::Main()) m_Camera = camera->Object();
}

void LookToCamera::OnUpdate() {
    if (m_Camera) Object().LookAt(m_Camera->Position());
}

} // namespace Cellblock
