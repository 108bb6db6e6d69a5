#pragma once

#include "engine/core/SceneObject.h"

#include <map>

namespace Engine {

class ColliderProxy;

/// Remembers which colliders touched in the last step, and turns the difference into enter, stay and exit hooks.
class ContactLog final {
public:
    enum class eKind { Trigger, Collision };
    struct Detail {
        Vec3 Point;
        Vec3 Normal; ///< from the second collider to the first
        float Order = 0; ///< lower ones are reported first
        bool IsPassing = false; ///< a sweep met it on the way, and has gone on
    };

    explicit ContactLog(eKind i_Kind) : m_Kind(i_Kind) {}

    /// The pair's contact of the last step, or null.
    const Detail* Last(const ColliderProxy& i_A, const ColliderProxy& i_B) const;
    void Note(const ColliderProxy& i_A, const ColliderProxy& i_B, const Detail& i_Detail);
    /// Ends the step and runs the hooks, exits first. A pair with a collider that was disabled is dropped in silence.
    void Report();

private:
    struct Side {
        Ref<Collider> Owner;
        int Serial;
    };
    struct Contact {
        Side A, B;
        Detail What;
    };
    using Contacts = std::map<std::pair<int, int>, Contact>;

    void deliver(eContact i_Moment, const Contact& i_Contact) const;
    void tell(Collider& i_Own, eContact i_Moment, Collider& i_Other, Vec3 i_Point, Vec3 i_Normal) const;

    eKind m_Kind;
    Contacts m_Last, m_Now;
};

} // namespace Engine
