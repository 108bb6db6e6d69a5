#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

class Letter;

/// Where the clean letters go: each flies along a path to a stack that rises by its height and takes it underneath.
class SortLetterTable final : public Component {
public:
    Ref<SceneObject> m_Path; ///< its children are the flight's points, in world space
    Ref<SceneObject> m_LettersRoot; ///< the stack's root
    std::vector<Ref<Letter>> m_Letters; ///< on the table, or flying to it, in the order sent

    /// Metres: the sum of its letters' heights.
    float Height() const;
    /// Takes the letter, which flies at metres a second.
    void AddLetter(Letter& io_Letter, float i_Velocity);
    /// Empties the table and lowers the stack's root again.
    void Clear();

private:
    Tween m_RootMoveTween;
};

} // namespace Cellblock
