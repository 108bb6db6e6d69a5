/*
 * Stacks letters downwards, each landing below the earlier ones while the root rises to make room,
 * and counts a letter from the moment it is sent, so that several can be in the air at once.
 */
#include "minigames/chores/sortletters/SortLetterTable.h"

#include "engine/tween/Tweens.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "minigames/chores/sortletters/Letter.h"
#include "minigames/chores/sortletters/LetterFlight.h"

namespace Cellblock {

float SortLetterTable::Height() const {
    float height = 0;
    for (const Ref<Letter>& letter : m_Letters)
        if (letter) height += letter->Height();
    return height;
}

void SortLetterTable::AddLetter(Letter& io_Letter, float i_Velocity) {
    // Taken before the letter joins the list: with letters 0.01 high, the third lands at y -0.02
    // under a root raised to 0.03.
    const float previous = Height();
    m_Letters.emplace_back(io_Letter);
    // Parents the letter to the table during the flight, not to the root, which is itself moving.
    io_Letter.Object().SetParent(&Object());
    const LetterFlight flight = FlyThrough(io_Letter.Object(), *m_Path, i_Velocity, false);
    flight.Sequence.AppendCallback([letter = Ref<Letter>(io_Letter), root = m_LettersRoot, previous] {
        if (!letter || !root) return;
        letter->Object().SetParent(root.Get());
        letter->Object().SetLocalPosition({0, -previous, 0});
        letter->HideTrails(true);
    });
    m_RootMoveTween.Kill();
    m_RootMoveTween = Tweens::MoveLocalY(m_LettersRoot, Height(), flight.Duration / 2).Ease(eEase::OutSine);
}

void SortLetterTable::Clear() {
    // A tween left running would lift the emptied root again.
    m_RootMoveTween.Kill();
    ExtensionMethodsV2::RemoveAllChild(*m_LettersRoot);
    m_Letters.clear();
    const Vec3 at = m_LettersRoot->LocalPosition();
    m_LettersRoot->SetLocalPosition({at.x, 0, at.z});
}

} // namespace Cellblock
