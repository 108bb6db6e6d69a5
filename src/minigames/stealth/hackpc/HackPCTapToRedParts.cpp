/*
 * Supplies the pieces that the grid puzzle drives: cells with a digit and a red flag, a box that
 * walks the rows in a coroutine, and a row of answer slots. The red flags, the box's row and the
 * slots' m_ShowAnswer decide the game, while labels and animators only show it and are passed over
 * when null. The box and the answer row are set up by their Init before the puzzle reads them.
 */
#include "minigames/stealth/hackpc/HackPCTapToRedParts.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"

namespace Cellblock {

void HackPCTapToRedCell::SetValue(int i_Value) {
    m_Value = i_Value;
    if (m_Text) m_Text->SetText(std::to_string(i_Value));
}

void HackPCTapToRedCell::Init(Color i_Color, bool i_IsRed) {
    m_IsRed = i_IsRed;
    if (m_Text) m_Text->SetColor(i_Color);
}

void HackPCTapToRedCell::AnimationToGreen(Color i_Color) {
    m_IsRed = false;
    if (m_Text) m_Text->SetColor(i_Color);
}

void HackPCTapToRedWhiteBox::Init(int i_RowCount, float i_OffsetY) {
    m_RowCount = i_RowCount;
    m_OffsetY = i_OffsetY;
    // Rows are numbered along +y, so with a positive offset the box starts at the top and moves
    // down.
    m_PosYNow = i_RowCount - 1;
    place();
    // The old routine has to end before a new one starts, or two of them would step the same
    // m_PosYNow.
    m_Moving.Stop();
    m_Moving = StartRoutine(step());
}

void HackPCTapToRedWhiteBox::StopMove() {
    m_Moving.Stop();
}

void HackPCTapToRedWhiteBox::place() {
    // Matches the grid's own centring: four rows at an offset of 0.2 put row 3 at 0.6 - 0.3 = 0.3
    // and row 0 at -0.3.
    Object().SetLocalPosition({0, m_OffsetY * float(m_PosYNow) - m_OffsetY * float(m_RowCount - 1) * 0.5f, 0});
}

Routine HackPCTapToRedWhiteBox::step() {
    while (true) {
        // Waiting comes before stepping, so the starting row gets its full time as well. The time
        // is read anew for each row.
        co_await Seconds{m_TimeInRow};
        // Four rows go 3, 2, 1, 0 and then 3 again.
        if (--m_PosYNow < 0) m_PosYNow = m_RowCount - 1;
        place();
    }
}

void HackPCTapToRedAnswer::Hide() {
    m_ShowAnswer = false;
    if (m_Text) m_Text->Object().SetActive(false);
}

void HackPCTapToRedAnswer::Show(std::string i_Text) {
    // Set even without a label, since IsCompleted counts this flag and not what is on screen.
    m_ShowAnswer = true;
    if (m_Text) {
        m_Text->SetText(std::move(i_Text));
        m_Text->Object().SetActive(true);
    }
    if (m_Animator) m_Animator->SetTrigger(EnumName(eAnimatorParameters::ShowAnswer));
}

void HackPCTapToRedAnswer::StartVictoryAnimation() {
    if (m_Animator) m_Animator->SetTrigger(EnumName(eAnimatorParameters::Victory));
}

bool HackPCTapToRedAnswers::IsCompleted() const {
    // Each entry is dereferenced untested, so m_Answers must hold no null; Init fills it with
    // fresh instances only.
    return std::ranges::all_of(m_Answers,
                               [](const Ref<HackPCTapToRedAnswer>& i_Answer) { return i_Answer->IsHaveAnswer(); });
}

void HackPCTapToRedAnswers::Init(int i_Count, float i_OffsetX) {
    m_Answers.clear();
    for (SceneObject* child : Object().Children()) child->Destroy();
    for (int i = 0; i < i_Count; ++i) {
        HackPCTapToRedAnswer& answer = Instantiate(m_Answer, &Object());
        answer.Object().SetActive(true);
        answer.Object().SetLocalRotation(Quat());
        // Slot i lines up with column i: four slots at 0.2 lie at -0.3, -0.1, 0.1 and 0.3, as the
        // grid's columns do about their parent.
        answer.Object().SetLocalPosition({float(i) * i_OffsetX - float(i_Count - 1) * i_OffsetX * 0.5f, 0, 0});
        answer.Hide();
        m_Answers.push_back(answer);
    }
}

void HackPCTapToRedAnswers::ShowAnswer(int i_PosX, int i_Value) {
    if (i_PosX >= 0 && i_PosX < int(m_Answers.size())) m_Answers[std::size_t(i_PosX)]->Show(std::to_string(i_Value));
}

void HackPCTapToRedAnswers::StartVicotoryAnimation() {
    for (const Ref<HackPCTapToRedAnswer>& answer : m_Answers) answer->StartVictoryAnimation();
}

} // namespace Cellblock
