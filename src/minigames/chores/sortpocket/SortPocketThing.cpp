/*
 * Turns trigger enters and exits into +1 and -1 on one counter per kind of bucket, from which both
 * queries are answered.
 */
#include "minigames/chores/sortpocket/SortPocketThing.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/config/eTags.h"
#include "framework/util/FindFirst.h"
#include "minigames/chores/sortpocket/SortPocketBucket.h"

namespace Cellblock {

bool SortPocketThing::IsTriggerBucket() const {
    const TriggerBucketData* own = FindFirst(m_TriggerBucketData, &TriggerBucketData::ThingType, m_ThingType);
    return own && own->TriggerCount > 0;
}

std::vector<SortPocketThing::eThingType> SortPocketThing::GetWrongBuckets() const {
    std::vector<eThingType> kinds;
    if (IsTriggerBucket()) return kinds;
    for (const TriggerBucketData& touched : m_TriggerBucketData)
        if (touched.TriggerCount > 0) kinds.push_back(touched.ThingType);
    return kinds;
}

void SortPocketThing::countContact(const Collider& i_Other, int i_Change) {
    const RigidBody* body = i_Other.AttachedBody();
    if (!body || !body->Object().HasTag(eTags::SortPocketBucket)) return;
    const SortPocketBucket* bucket = body->Object().Get<SortPocketBucket>();
    if (!bucket) return;

    // Buckets of one kind share an entry: touching one collider of each of two gives 2, and
    // leaving one gives 1, so the kind still counts as touched. Entries stay in the list at 0,
    // which is why the queries test for more than 0.
    if (auto* touched = FindFirst(m_TriggerBucketData, &TriggerBucketData::ThingType, bucket->m_ThingType)) {
        touched->TriggerCount += i_Change;
    } else {
        m_TriggerBucketData.push_back({bucket->m_ThingType, i_Change});
    }
    // Raised after the count has changed, so a listener that asks sees the new contacts.
    m_TriggerUpdated.Raise();
}

} // namespace Cellblock
