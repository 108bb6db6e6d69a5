/*
 * Looks up the counter of a collectable for senders, turns a world point into a screen point
 * before handing an amount to the shared sender, and places pooled earn messages on the world
 * canvas. `CollectableSender` asks here for its counter whenever it has no override, and passes
 * even a null answer on.
 */
#include "framework/collectables/CollectableManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/collectables/CollectableEarnMessage.h"
#include "framework/collectables/UniversalCollectableSender.h"
#include "framework/services/PoolManager.h"

namespace Cellblock {

CollectableUpdater* CollectableManager::DefaultCollectableTarget(eCollectableType i_Type) const {
    const auto entry = m_DefaultCollectableTargetDictionary.find(i_Type);
    return entry == m_DefaultCollectableTargetDictionary.end() ? nullptr : entry->second.Get();
}

void CollectableManager::SendCollectables(eCollectableType i_CollectableType, int i_SendAmount,
                                          const std::string& i_SenderType, Vec3 i_Position, bool i_IsScreenSpace) {
    // A screen point goes through unchanged. The `Vec2` below then drops z, which is of no use on
    // the screen.
    const Vec3 screenPoint = i_IsScreenSpace ? i_Position : Camera::Main()->WorldToScreenPoint(i_Position);
    m_CollectableSender->Send(i_CollectableType, i_SendAmount, i_SenderType, Vec2(screenPoint));
}

void CollectableManager::showEarnMessage(eCollectableType i_CollectableType, int i_EarnAmount,
                                         const std::string& i_SendType, Vec3 i_Position) {
    SceneObject* message = PoolManager::Instance().Dequeue(ePoolType::CollectableEarnMessage);
    // With no message to be had from the pool, the earning simply goes unannounced.
    if (!message) return;
    message->SetParent(&m_WorldCanvas->Object());
    // Taking the camera's rotation keeps the text parallel to the view. With no main camera the
    // message keeps the rotation it has.
    if (const Camera* camera = Camera::Main()) message->SetRotation(camera->Object().Rotation());
    message->Require<CollectableEarnMessage>().ShowMessage(i_CollectableType, i_EarnAmount, i_SendType, i_Position);
}

} // namespace Cellblock
