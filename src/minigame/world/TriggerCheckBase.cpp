/*
 * Reduces enter, stay and exit events of tagged objects to one flag, with a callback each time an
 * event flips it.
 */
#include "minigame/world/TriggerCheckBase.h"

#include "engine/physics/Collider.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

bool TriggerCheckBase::CheckTag(const SceneObject& i_Object) const {
    return std::ranges::any_of(TagsToCheck, [&](eTags i_Tag) { return i_Object.HasTag(i_Tag); });
}

void TriggerCheckBase::Reset() {
    // Reset does not call OnIsNotActive.
    IsActive = false;
    ObjectsInsideTrigger.clear();
}

void TriggerCheckBase::OnTriggerExit(Collider& i_Other) {
    if (!IsActive || !CheckTag(i_Other.Object())) return;
    IsActive = false;
    std::erase(ObjectsInsideTrigger, &i_Other.Object());
    InvokeSafe(OnIsNotActive);
}

void TriggerCheckBase::noticeInside(const Collider& i_Other) {
    SceneObject* other = &i_Other.Object();
    // Stay events repeat, so this check limits OnIsActive to one call each time the trigger turns
    // on.
    if (IsActive || !CheckTag(*other)) return;
    IsActive = true;
    // If A turned it on and B leaves, the flag drops but A stays listed; A's next stay event must
    // not add it twice.
    if (std::ranges::count(ObjectsInsideTrigger, other, &Ref<SceneObject>::Get) == 0)
        ObjectsInsideTrigger.emplace_back(other);
    InvokeSafe(OnIsActive);
}

} // namespace Cellblock
