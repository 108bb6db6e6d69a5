#pragma once

#include "framework/Game.h"

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine

namespace Cellblock {

class Scaler;

/// A counter's face: an icon and a number.
class CollectableContainer : public Component {
public:
    Ref<Label> m_CollectableText;
    Ref<RectTransform> m_MoveTarget; ///< where flights end and splashes start
    Ref<Scaler> m_IconScaler;

    RectTransform* MoveTarget() const { return m_MoveTarget; }
    virtual void SetCollectableValue(int i_Value, bool i_PopAnim);
};

} // namespace Cellblock
