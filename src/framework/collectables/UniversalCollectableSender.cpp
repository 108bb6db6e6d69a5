/*
 * Places the sender's own rect at a screen point, then passes the amount, the style found by
 * sender type and the collectable's default target on to send.
 */
#include "framework/collectables/UniversalCollectableSender.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/collectables/CollectableManager.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"

namespace Cellblock {

void UniversalCollectableSender::Send(eCollectableType i_CollectableType, int i_CollectableAmount,
                                      const std::string& i_SenderType, Vec2 i_ScreenPosition,
                                      Action i_CompleteCallback) {
    const CollectableManager& manager = CollectableManager::Instance();
    RectTransform& spawn = RectTransform::Of(Object());
    // The division turns screen pixels into canvas units: at a scale factor of 2, the point (400,
    // 200) is anchored at (200, 100).
    spawn.SetAnchoredPosition(i_ScreenPosition / manager.m_HUDCanvas->ScaleFactor());
    send(i_CollectableType, i_CollectableAmount, GameConfig::Instance().HUD.CollectableData.SendStyle(i_SenderType),
         spawn, manager.DefaultCollectableTarget(i_CollectableType), std::move(i_CompleteCallback));
}

} // namespace Cellblock
