#pragma once

#include "framework/Game.h"

namespace Cellblock {

class MenuObject;
class TextTypeAnimation;

/// Types a title, and under it the day's date in the prison's calendar. The date's authored text is its pattern, as
/// `CultureHelperManager::FormatDate` reads it.
class WelcomeTextAnimation final : public Component {
public:
    Ref<MenuObject> m_SelfMenuObject;
    Ref<TextTypeAnimation> m_Title, m_Date;
    float m_DelayToDate = 0; ///< seconds
    float m_DelayToClose = 2; ///< seconds
    Event<> m_OnCompleted;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void typeDate();
    void close();

    std::string m_TitleText;
    std::string m_DateFormat;
};

} // namespace Cellblock
