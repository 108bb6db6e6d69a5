/*
 * Reads a joint's two anchors at creation and writes them back at every update, so that changes
 * made in between do not last.
 */
#include "minigame/world/JointScaler.h"

#include "engine/physics/Joint.h"

namespace Cellblock {

void JointScaler::OnCreate() {
    if (!Joint) Joint = Object().Get<Engine::Joint>();
    if (!Joint) return;
    m_ConnectedAnchor = Joint->ConnectedAnchor();
    m_Anchor = Joint->Anchor();
}

void JointScaler::OnUpdate() {
    if (!Joint) return;
    Joint->SetConnectedAnchor(m_ConnectedAnchor);
    Joint->SetAnchor(m_Anchor);
}

} // namespace Cellblock
