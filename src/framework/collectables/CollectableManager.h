#pragma once

#include "framework/collectables/eCollectableType.h"
#include "framework/core/Singleton.h"

#include <map>
#include <string>

namespace Engine {
class Canvas;
} // namespace Engine

namespace Cellblock {

class CollectableUpdater;
class UniversalCollectableSender;

/// Knows the HUD's counter of each collectable, and shows earnings from anywhere in the world or on the screen.
class CollectableManager final : public Singleton<CollectableManager> {
public:
    Ref<Canvas> m_HUDCanvas;
    Ref<Canvas> m_WorldCanvas; ///< holds the earn messages
    std::map<eCollectableType, Ref<CollectableUpdater>> m_DefaultCollectableTargetDictionary;
    Ref<UniversalCollectableSender> m_CollectableSender;

    Canvas* HUDCanvas() const { return m_HUDCanvas; }
    /// The type's counter, or null.
    CollectableUpdater* DefaultCollectableTarget(eCollectableType i_Type) const;
    /// Flies an amount from a world position, or with `i_IsScreenSpace` from a screen point.
    void SendCollectables(eCollectableType i_CollectableType, int i_SendAmount, const std::string& i_SenderType,
                          Vec3 i_Position, bool i_IsScreenSpace);
    /// Floats the amount above a world position. It credits nothing.
    void showEarnMessage(eCollectableType i_CollectableType, int i_EarnAmount, const std::string& i_SendType,
                         Vec3 i_Position);
};

} // namespace Cellblock
