#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

/// Something from the player's pockets. It keeps count of the bins that it touches.
class SortPocketThing final : public Component {
public:
    enum class eThingType { Plastic, Metal, Paper };

    struct TriggerBucketData {
        eThingType ThingType = eThingType::Plastic;
        int TriggerCount = 0; ///< colliders touched, of all the bins of that kind
    };

    eThingType m_ThingType = eThingType::Plastic;
    Event<> m_TriggerUpdated;

    /// Whether it is in a bin of its own kind.
    bool IsTriggerBucket() const;
    /// The kinds of the other bins that it touches; none while it is also in its own.
    std::vector<eThingType> GetWrongBuckets() const;

protected:
    void OnTriggerEnter(Collider& i_Other) override { countContact(i_Other, 1); }
    void OnTriggerExit(Collider& i_Other) override { countContact(i_Other, -1); }

private:
    void countContact(const Collider& i_Other, int i_Change);

    std::vector<TriggerBucketData> m_TriggerBucketData;
};

} // namespace Cellblock
