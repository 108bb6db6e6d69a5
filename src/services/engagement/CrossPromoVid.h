#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "services/ads/AdConfiguration.h"

namespace Engine {
class Button;
class Label;
class RectTransform;
class VideoPlayer;
} // namespace Engine

namespace Cellblock {

class GameManager;

/// A window that advertises another app between levels. Once closed, it stays away for a number of wins or losses.
class CrossPromoVid final : public Component {
public:
    Ref<Button> m_PlayBtn, m_CloseBtn;
    Ref<RectTransform> m_Parent; ///< slides in from the mirror image of its place
    Ref<Label> m_Promotext;
    Ref<VideoPlayer> m_VideoPlayer; ///< a button on its object opens the store page too
    std::vector<std::string> m_PromoTexts;
    std::vector<AdConfiguration> m_AdConfigs;
    int ShowGameOverCountdown = 3;
    int ShowGameWonCountdown = 3;
    bool ShowOnFirstLaunch = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void levelLoadedCallback();
    void showWindow();
    void closeWindow();
    void openStorePage();

    AdConfiguration m_CurrentAd;
    Tween m_Slide;
    Ref<GameManager> m_GameManager; ///< without one the window counts nothing
    int m_GameOverCounter = 0;
    int m_GameWonCounter = 0;
    bool m_StartCounters = false; ///< the player has closed it, so the counters decide
};

} // namespace Cellblock
