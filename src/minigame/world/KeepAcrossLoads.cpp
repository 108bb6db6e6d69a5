#include "minigame/world/KeepAcrossLoads.h"

#include <fmt/format.h>

namespace Cellblock {

void KeepAcrossLoads::OnCreate() {
    m_Key = fmt::format("{0}_{1}", Object().Name(), Object().SiblingIndex());
    if (!PersistentObjectKeys.insert(m_Key).second) return Object().Destroy();
    Object().KeepAcrossLoads();
}

void KeepAcrossLoads::OnStart() {
    // Only a top-level object outlives its scene. Leaving any sooner would change its siblings' keys.
    Object().SetParent(nullptr);
}

} // namespace Cellblock
