/*
 * Collects the contacts noted during a step in one map and compares them with the previous step's
 * map when Report runs. Pairs are keyed by collider serials, so the order in which two colliders
 * are passed does not matter. Hooks run as exits, then stays, then enters, and reach both
 * colliders' objects as well as their bodies' objects.
 */
#include "engine/physics/detail/ContactLog.h"

#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/ColliderProxy.h"

namespace Engine {
namespace {

std::pair<int, int> KeyOf(const ColliderProxy& i_A, const ColliderProxy& i_B) {
    return {std::min(i_A.Serial(), i_B.Serial()), std::max(i_A.Serial(), i_B.Serial())};
}

} // namespace

const ContactLog::Detail* ContactLog::Last(const ColliderProxy& i_A, const ColliderProxy& i_B) const {
    const auto found = m_Last.find(KeyOf(i_A, i_B));
    return found == m_Last.end() ? nullptr : &found->second.What;
}

void ContactLog::Note(const ColliderProxy& i_A, const ColliderProxy& i_B, const Detail& i_Detail) {
    // The first note for a pair in a step wins; later ones are ignored.
    m_Now.try_emplace(KeyOf(i_A, i_B), Side{i_A.Owner(), i_A.Serial()}, Side{i_B.Owner(), i_B.Serial()}, i_Detail);
}

void ContactLog::Report() {
    // Both maps change places before any hook runs: this step's contacts become m_Last, and m_Now
    // starts empty.
    const Contacts before = std::exchange(m_Last, std::exchange(m_Now, {}));
    for (const auto& [key, contact] : before)
        if (!m_Last.contains(key)) deliver(eContact::Exit, contact);

    std::vector<const Contact*> entered;
    for (const auto& [key, contact] : m_Last) {
        if (before.contains(key))
            deliver(eContact::Stay, contact);
        else
            entered.push_back(&contact);
    }
    // Contacts of equal order keep the map's order, by serials.
    std::ranges::stable_sort(entered, {}, [](const Contact* i_Contact) { return i_Contact->What.Order; });
    for (const Contact* contact : entered) deliver(eContact::Enter, *contact);
}

void ContactLog::deliver(eContact i_Moment, const Contact& i_Contact) const {
    for (const Side* side : {&i_Contact.A, &i_Contact.B}) {
        const ColliderProxy* proxy = side->Owner ? ColliderProxy::Of(*side->Owner) : nullptr;
        // Checked at each delivery, because an earlier hook may have disabled a collider. One that
        // had serial 5 and came back as 9 no longer matches its old contact.
        if (!proxy || proxy->Serial() != side->Serial) return;
    }
    Collider &a = *i_Contact.A.Owner, &b = *i_Contact.B.Owner;
    tell(a, i_Moment, b, i_Contact.What.Point, i_Contact.What.Normal);
    tell(b, i_Moment, a, i_Contact.What.Point, -i_Contact.What.Normal);
}

void ContactLog::tell(Collider& i_Own, eContact i_Moment, Collider& i_Other, Vec3 i_Point, Vec3 i_Normal) const {
    const auto report = [&](SceneObject& i_Object) {
        if (m_Kind == eKind::Trigger)
            i_Object.ReportTrigger(i_Moment, i_Other);
        else
            i_Object.ReportCollision(i_Moment, {i_Other, i_Point, i_Normal});
    };
    // Looked up afresh, since the hooks of the first collider may have disabled the second.
    const ColliderProxy* proxy = ColliderProxy::Of(i_Own);
    const RigidBody* body = proxy ? proxy->Body() : nullptr;
    report(i_Own.Object());
    if (body && &body->Object() != &i_Own.Object()) report(body->Object());
}

} // namespace Engine
