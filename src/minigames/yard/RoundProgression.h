#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

class Scaler;

/// One round's icon in a row: a root object for each state, of which only the matching ones show.
class RoundProgressionIcon : public Component {
public:
    enum class eState { Empty, Win, Lose };

    struct IconData {
        Ref<SceneObject> Root;
        eState State = eState::Empty;
    };

    std::vector<IconData> m_IconDatas;
    Ref<Cellblock::Scaler> m_Scaler; ///< pops on an animated change; may be null

    /// Shows the roots of that state, none when no entry has it.
    void SetState(eState i_State, bool i_Animate);
};

/// A row of round icons, marked one by one as the rounds end.
class RoundProgression : public Component {
public:
    Ref<SceneObject> m_Root; ///< the icons' parent
    int m_CurrentIndex = 0; ///< the next icon to mark

    /// Rebuilds the row with that many empty icons.
    void Init(int i_Count);
    /// Marks the next icon; past the last one it only counts.
    void AnimateNextIcon(bool i_Win);
    int IconCount() const { return int(m_Icons.size()); }
    RoundProgressionIcon* Icon(int i_Index) const { return m_Icons.at(i_Index).Get(); }

protected:
    virtual RoundProgressionIcon& makeIcon(SceneObject& i_Parent) = 0;

    std::vector<Ref<RoundProgressionIcon>> m_Icons;
};

/// The row and icon of a kind: the same apart from the icon's type.
template <class TIcon>
class RoundProgressionOf : public RoundProgression {
public:
    Template<TIcon> m_IconPrefab;

protected:
    RoundProgressionIcon& makeIcon(SceneObject& i_Parent) override { return Instantiate(m_IconPrefab, &i_Parent); }
};

class ShellGreenMissionProgressionIcon final : public RoundProgressionIcon {};
class MiniGameRoundProgressionIcon final : public RoundProgressionIcon {};
/// The shell game's green rounds.
class ShellGreenMissionProgression final : public RoundProgressionOf<ShellGreenMissionProgressionIcon> {};
/// The yard shop's green purchases.
class MiniGameRoundProgression final : public RoundProgressionOf<MiniGameRoundProgressionIcon> {};

} // namespace Cellblock
