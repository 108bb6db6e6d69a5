#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "framework/config/GameConstants.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Cellblock {

class FormattedText;

/// A prize's picture, which fills with colour as the prize is earned.
class PrizeProgression final : public Component {
public:
    Ref<FormattedText> m_ProgressionText; ///< takes the percentage
    Ref<Image> m_Progression; ///< the picture that fills
    float m_TimeProgression = 0.4f; ///< seconds
    float m_DelayProgression = 0.3f; ///< seconds
    Ref<Label> m_RewardName;
    Ref<Image> m_BG;
    Ref<Image> m_ProgressionMask; ///< the prize's silhouette
    Ref<SceneObject> m_ProgressionRoot; ///< what is only of use until the prize is full
    bool m_SetNativeSize = true; ///< resize the three images to their sprites

    Label& RewardName() const { return *m_RewardName; }
    SceneObject& ProgressionRoot() const { return *m_ProgressionRoot; }

    void StartProgression(GameConstants::eItemType i_Item, float i_StartProgression, float i_FinishProgression,
                          Action i_CompleteAction = {});

protected:
    void OnDisable() override { m_ProgressionTween.Kill(); }

private:
    void showItem(GameConstants::eItemType i_Item);
    void updateText();

    Tween m_ProgressionTween;
};

} // namespace Cellblock
