#pragma once

#include "framework/Game.h"
#include "framework/util/EnumName.h"

#include <vector>

namespace Engine {
class Animator;
class Label;
} // namespace Engine

namespace Cellblock {

/// One digit of the grid.
class HackPCTapToRedCell final : public Component {
public:
    IVec2 Position{0}; ///< column, row
    Ref<Engine::Label> m_Text;

    int Value() const { return m_Value; }
    /// Also writes it into the label.
    void SetValue(int i_Value);
    bool IsRed() const { return m_IsRed; }
    void Init(Color i_Color, bool i_IsRed);
    /// Found: no longer red, and in that colour at once.
    void AnimationToGreen(Color i_Color);

private:
    int m_Value = 0;
    bool m_IsRed = false;
};

/// The box that steps down the grid's rows, from the last to row 0 and round again.
class HackPCTapToRedWhiteBox final : public Component {
public:
    float m_TimeInRow = 0.4f; ///< seconds on each row
    int m_RowCount = 0;
    float m_OffsetY = 0; ///< metres between rows
    int m_PosYNow = 0;

    int PosY() const { return m_PosYNow; }
    /// Starts on the last row.
    void Init(int i_RowCount, float i_OffsetY);
    /// It stays on its row.
    void StopMove();

private:
    void place();
    Routine step();

    RoutineHandle m_Moving;
};

/// One slot of the answer row, under its column.
class HackPCTapToRedAnswer final : public Component {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, ShowAnswer, Victory);

    Ref<Engine::Label> m_Text;
    Ref<Engine::Animator> m_Animator;

    bool IsHaveAnswer() const { return m_ShowAnswer; }
    void Hide();
    void Show(std::string i_Text);
    void StartVictoryAnimation();

private:
    bool m_ShowAnswer = false;
};

/// The row of answers, one a column.
class HackPCTapToRedAnswers final : public Component {
public:
    Template<HackPCTapToRedAnswer> m_Answer;
    std::vector<Ref<HackPCTapToRedAnswer>> m_Answers;

    /// True when every slot is filled, and for none.
    bool IsCompleted() const;
    /// Makes the slots afresh, empty, centred about the object.
    void Init(int i_Count, float i_OffsetX);
    /// Fills a slot; one outside the row is ignored.
    void ShowAnswer(int i_PosX, int i_Value);
    void StartVicotoryAnimation();
};

} // namespace Cellblock
