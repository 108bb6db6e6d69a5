#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ShopDollar;
class ShopZoneBlink;

/// The seller's side of the counter, where a paid bill lies.
class ShopZoneDollarTarget final : public Component {
public:
    Ref<Cellblock::ShopZoneBlink> ShopZoneBlink;
    Ref<SceneObject> m_DollarTarget; ///< where an accepted bill lies
    float m_Speed = 4; ///< metres a second
    Ref<ShopDollar> m_CurrentDollar; ///< the bill lying there

    bool IsAnimation() const { return m_IsAnimation; }
    /// Takes the bill in; once it lies there the one before it goes.
    void AddDollar(ShopDollar& i_Dollar);
    /// Forgets the lying bill without destroying it.
    void Clear();

private:
    bool m_IsAnimation = false;
};

} // namespace Cellblock
