#pragma once

#include "framework/config/RangeValue.h"
#include "minigames/stealth/hackpc/GameHorizontalScrollView.h"
#include "minigames/stealth/hackpc/HackPCMiniGameBase.h"

#include <vector>

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Cellblock {

/// A folder on the scrolling strip.
class ScrollObjectFolder final : public GameHorizontalScrollObjectBase {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Wrong, Correct);

    Ref<Engine::SpriteRenderer> m_SpriteRenderer;
    Ref<Engine::Animator> m_Animator;

    bool IsGoodFolder() const { return m_IsGoodFolder; }
    void Init(Color i_Color, bool i_IsGoodFolder);
    void StartWrongAnimation();
    void StartCorrectAnimation();

private:
    bool m_IsGoodFolder = false;
};

/// A strip of coloured folders scrolls sideways; the player finds and taps the one of the wanted colour.
class HackPCFindFolder final : public HackPCMiniGameBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, Wait, MiniGame, Completed);

    struct ScrollData {
        float OffsetX = 0, DeltaX = 0, DeltaY = 0; ///< metres
        int RowCount = 2;
        int SpawnCount = 0; ///< folders
        Template<ScrollObjectFolder> Folder;
    };
    struct ColorData {
        Color GoodColor;
        RangeIntValue GoodColorIndex; ///< where the wanted folder is among the items
        std::vector<Color> BadColor; ///< dealt to the others without repeats until all are used
    };

    Ref<GameHorizontalScrollView> m_GameHorizontalScrollView;
    ScrollData m_ScrollData;
    ColorData m_ColorData;
    eStateProgression m_StateProgression = eStateProgression::Wait;

    void StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) override;

protected:
    void OnEnable() override;
    void completed(bool i_IsVictory) override;

private:
    void tapCallback(GameHorizontalScrollObjectBase& i_ScrollObject);
};

} // namespace Cellblock
