/*
 * Draws the treadmill's state on two progress bars by reading it anew in every late update, so no
 * events are involved. One bar shows the share of the winning time with a colour for the current
 * speed, the other the speed itself. References left null are looked up on first use and then
 * kept.
 */
#include "minigames/yard/gym/GymProgress.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/GymData.h"
#include "minigames/yard/gym/Treadmill.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

namespace {

ProgressBar* barOf(Ref<ProgressBar>& io_Bar, const Component& i_Owner) {
    // The search result goes into the caller's own field, so later frames skip the search unless
    // it is still null.
    if (!io_Bar) io_Bar = i_Owner.Object().Get<ProgressBar>();
    return io_Bar;
}

Treadmill* treadmillOf(Ref<Treadmill>& io_Treadmill) {
    if (!io_Treadmill) io_Treadmill = Scene::Find<Treadmill>();
    return io_Treadmill;
}

} // namespace

void GymProgress::show() {
    const Treadmill* treadmill = treadmillOf(m_Treadmill);
    if (!treadmill) return;
    if (ProgressBar* bar = barOf(m_ProgressBar, *this)) bar->SetProgress(treadmill->WinSecondsProgress(), false);
    if (m_ProgressImage) m_ProgressImage->SetColor(treadmill->IsGoodVelocity() ? m_GoodColor : m_BadColor);
}

void RunVelocityProgress::OnEnable() {
    const auto& tuning = GameConfig::Instance().MiniGames.Gym.Treadmill;
    if (m_VelocityRangeParent && m_VelocityRangeMin && m_VelocityRangeMax) {
        const float width = m_VelocityRangeParent->Size().x;
        const auto place = [width](RectTransform& io_Mark, float i_Share) {
            io_Mark.SetAnchoredPosition({i_Share * width, io_Mark.AnchoredPosition().y});
        };
        // The tuning holds shares of the parent's width: on a parent 400 wide, shares 0.4 and 0.7
        // put the marks at x 160 and 280.
        place(*m_VelocityRangeMin, tuning.VelocityRangeMin);
        place(*m_VelocityRangeMax, tuning.VelocityRangeMax);
        if (m_GoodRange) {
            const float left = m_VelocityRangeMin->AnchoredPosition().x;
            // The band is fitted to the marks just placed, so it must come after them; with the
            // marks at 160 and 280 it starts at 160 and is 120 wide.
            m_GoodRange->SetAnchoredPosition({left, m_GoodRange->AnchoredPosition().y});
            m_GoodRange->SetSize({m_VelocityRangeMax->AnchoredPosition().x - left, m_GoodRange->Size().y});
        }
    }
    show();
}

void RunVelocityProgress::show() {
    const Treadmill* treadmill = treadmillOf(m_Treadmill);
    if (!treadmill) return;
    if (ProgressBar* bar = barOf(m_ProgressBar, *this)) bar->SetProgress(treadmill->Velocity(), false);
}

} // namespace Cellblock
