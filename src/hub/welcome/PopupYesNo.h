#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "framework/config/GameConstants.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Cellblock {

class MenuObject;

/// The question that comes before each of the cell's videos. It takes one answer each time it is shown.
class PopupYesNo final : public Component {
public:
    /// When the "no" button appears.
    struct NoShowData {
        enum class eDelayType { Time, NoThanks };

        bool UseDelayToShow = false;
        eDelayType m_DelayType = eDelayType::Time;
        float m_TimeDelay = 3; ///< real seconds

        /// Real seconds; below 0 for at once.
        float Delay() const;
        bool ShowTimeDelay() const { return UseDelayToShow && m_DelayType == eDelayType::Time; }
    };

    Ref<MenuObject> m_Root; ///< on this object
    Ref<Button> m_Yes, m_No;
    NoShowData m_NoShowData;
    Ref<Label> m_Title, m_RVText;

    std::string Title() const;
    void SetTitle(std::string i_Title);
    std::string RVText() const;
    void SetRVText(std::string i_Text);
    /// The callback is told whether the answer was yes.
    void Open(std::function<void(bool)> i_Result);
    /// Asks, and on yes shows the video. A panel that is given stays out of sight until the answer.
    void OfferVideo(std::string i_Title, std::string i_RVText, GameConstants::eRVPlacement i_Placement,
                    Action i_OnWatched, Ref<MenuObject> i_PanelToHide = nullptr);

protected:
    void OnEnable() override;

private:
    void answer(bool i_IsYes);

    std::function<void(bool)> m_ResultEvent;
    bool m_IsInputWorks = false;
    Tween m_NoThanksShowTween;
};

} // namespace Cellblock
