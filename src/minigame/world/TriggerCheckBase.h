#pragma once

#include "framework/Game.h"
#include "framework/config/eTags.h"

namespace Cellblock {

/// A trigger that is on while something with one of its tags is inside. It keeps a flag, not a count: any such object
/// leaving turns it off, and one that is still inside turns it on again a step later.
class TriggerCheckBase : public Component {
public:
    std::vector<eTags> TagsToCheck;
    bool IsActive = false;
    Action OnIsActive, OnIsNotActive;
    std::vector<Ref<SceneObject>> ObjectsInsideTrigger; ///< those that turned it on

    /// Whether the object has one of the tags.
    bool CheckTag(const SceneObject& i_Object) const;
    void Reset();

protected:
    void OnTriggerEnter(Collider& i_Other) override { noticeInside(i_Other); }
    void OnTriggerStay(Collider& i_Other) override { noticeInside(i_Other); }
    void OnTriggerExit(Collider& i_Other) override;

private:
    void noticeInside(const Collider& i_Other);
};

} // namespace Cellblock
