#pragma once

#include "engine/physics/Collider.h"
#include "framework/Game.h"
#include "framework/config/eTags.h"

namespace Cellblock {

/// The jail's suit, which knows when it is held against the prisoner.
class JailDress final : public Component {
public:
    bool HaveTrigger() const { return m_TriggerCount > 0; }

protected:
    void OnTriggerEnter(Collider& i_Other) override {
        if (i_Other.Object().HasTag(eTags::DressTrigger)) ++m_TriggerCount;
    }
    void OnTriggerExit(Collider& i_Other) override {
        if (i_Other.Object().HasTag(eTags::DressTrigger)) --m_TriggerCount;
    }

private:
    int m_TriggerCount = 0;
};

} // namespace Cellblock
