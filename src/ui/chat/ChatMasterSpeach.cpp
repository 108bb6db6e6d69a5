/*
 * Reveals a bubble in two stages, first a fade of the whole group and then the text, and calls
 * back after the last. The label must hold the full text before the reveal starts, since it is
 * taken from there.
 */
#include "ui/chat/ChatMasterSpeach.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "ui/screens/TextTypeAnimation.h"

namespace Cellblock {

void ChatMasterSpeach::OnStart() {
    m_CanvasGroup->SetAlpha(0);
}

void ChatMasterSpeach::Show(float i_Delay, float i_Velocity, Action i_Completed) {
    m_TextStr = m_Text->Text();
    m_CanvasGroup->SetAlpha(0);
    if (i_Velocity > 0) m_Text->SetText("");
    m_ShowTween = Tweens::Fade(*m_CanvasGroup, 1, 0.2f)
                      .Delay(i_Delay)
                      .OnComplete(*this, [this, i_Velocity, completed = std::move(i_Completed)] {
                          m_Text->SetText(m_TextStr);
                          // Turns letters a minute into seconds a letter: 600 gives 0.1.
                          if (i_Velocity > 0)
                              m_TextTypeAnimation->StartAnimation(0, completed, 60 / i_Velocity);
                          else if (completed)
                              completed();
                      });
}

} // namespace Cellblock
