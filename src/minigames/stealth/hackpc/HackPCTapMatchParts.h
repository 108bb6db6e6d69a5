#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "framework/util/EnumName.h"

#include <vector>

namespace Engine {
class Animator;
class Label;
} // namespace Engine

namespace Cellblock {

/// A strip of numbers that runs down a column of the screen and wraps round; what lies on its reading line is its
/// answer.
class HackPCTapMatchColumn final : public Component {
public:
    struct NumData {
        int Num = -1; ///< -1 is empty
        Ref<Engine::Label> Text01, Text02; ///< both show it, so that the strip can repeat itself
    };

    float m_Velocity = 0; ///< metres a second along the strip's y; it wraps only when negative
    Ref<SceneObject> m_Root; ///< the strip
    std::vector<NumData> m_NumDatas; ///< at most nine
    float m_Step = 0.06f; ///< metres between two numbers
    bool m_IsMove = true;

    /// Puts the digit in one slot, chosen at random, and other digits, all different, in every empty one.
    void Init(int i_Num);
    /// The slot on the reading line: (100 - a) mod n, a being the strip's offset in steps, ties to even.
    int CurrentIndex() const;
    /// That slot's number, or -1 outside the slots.
    int Answer() const;
    /// Stops, and settles the strip on its slot.
    void Stop();

protected:
    void OnUpdate() override;

private:
    int stepCount() const;

    Tween m_Settle;
};

/// A digit that the player is to catch, or the panel's copy of one.
class HackPCTapMatchNumResult final : public Component {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Wrong, Correct);

    Ref<Engine::Label> m_Text;
    Ref<Engine::Animator> m_Animator;

    int Num() const { return m_Num; }
    /// Also writes it into the label.
    void SetNum(int i_Num);
    void ShowText();
    void HideText();
    void StartCorrectAnimation();
    void StartWrongAnimation();

private:
    int m_Num = 0;
};

} // namespace Cellblock
