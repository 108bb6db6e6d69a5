/*
 * Destroys the object's present children, then creates Count copies under it, each with its local
 * rotation reset.
 */
#include "minigame/world/SimpleSpawner.h"

namespace Cellblock {

void SimpleSpawner::Spawn() const {
    for (SceneObject* child : Object().Children()) child->DestroyNow();
    for (int i = 0; i < Count; ++i) {
        SceneObject& copy = Instantiate(Template, &Object());
        // With a Delta of (2, 0, 0), three copies stand at x = 0, 2 and 4.
        copy.SetLocalPosition(Delta * float(i));
        copy.SetLocalRotation({});
    }
}

} // namespace Cellblock
