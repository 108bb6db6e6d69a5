/*
 * Turns a path's children into a chain of tweens and adds up their times, so that callers can
 * append a landing step and time other moves by the flight.
 */
#include "minigames/chores/sortletters/LetterFlight.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

LetterFlight FlyThrough(SceneObject& io_Object, const SceneObject& i_Path, float i_Velocity, bool i_IsLocal) {
    LetterFlight flight{.Sequence = Tweens::Sequence(io_Object)};
    Vec3 from = i_IsLocal ? io_Object.LocalPosition() : io_Object.Position();
    for (int i = 0; i < i_Path.ChildCount(); ++i) {
        const SceneObject& point = i_Path.Child(i);
        const Vec3 to = i_IsLocal ? point.LocalPosition() : point.Position();
        // Measured from the previous point, as the object has not moved yet: at speed 4, legs of 2
        // and 1 metres take 0.5 + 0.25 = 0.75 seconds. A speed of zero or less gives instant legs
        // instead of a division by zero.
        const float seconds = i_Velocity > 0 ? glm::length(to - from) / i_Velocity : 0;
        const Ref<SceneObject> object = io_Object;
        const Tween leg = i_IsLocal ? Tweens::MoveLocal(object, to, seconds) : Tweens::Move(object, to, seconds);
        flight.Sequence.Append(leg.Ease(eEase::Linear));
        flight.Duration += seconds;
        from = to;
    }
    return flight;
}

} // namespace Cellblock
