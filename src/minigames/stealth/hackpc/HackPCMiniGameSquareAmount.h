#pragma once

#include "engine/ui/Sprite.h"
#include "minigames/stealth/hackpc/HackPCMiniGameBase.h"

#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class HackPCButton;

/// A picture of squares and a row of numbered buttons: the player taps how many there are, which is always five.
class HackPCMiniGameSquareAmount final : public HackPCMiniGameBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, WaitInput, Completed);
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Correct, Wrong);

    static constexpr int k_RightIndex = 4; ///< the fifth button, labelled 5

    std::vector<Ref<HackPCButton>> m_HackPCButtons; ///< left to right
    Sprite m_WrongButtonBG;
    Sprite m_CorrectButtonBG;
    Ref<Engine::Animator> m_Square; ///< the picture
    eStateProgression m_StateProgression = eStateProgression::WaitInput;

protected:
    void OnEnable() override;

private:
    void buttonTapCallback(HackPCButton& i_Button);
};

} // namespace Cellblock
