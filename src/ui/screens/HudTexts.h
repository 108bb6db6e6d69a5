#pragma once

#include "framework/Game.h"

namespace Cellblock {

class FormattedText;

/// A label that says where the player stands, refreshed when it is enabled and at every reset.
class ProgressText : public Component {
public:
    Ref<FormattedText> m_Text; ///< the object's own when unset

protected:
    void OnEnable() override;
    virtual void write(FormattedText& i_Text) const = 0;

private:
    void refresh();
};

class LevelText final : public ProgressText {
    void write(FormattedText& i_Text) const override;
};

class DayText final : public ProgressText {
    void write(FormattedText& i_Text) const override;
};

/// The mission's place in its day, from 1.
class MissionText final : public ProgressText {
    void write(FormattedText& i_Text) const override;
};

/// The day as {0} and the mission as {1}.
class DayMissionText final : public ProgressText {
    void write(FormattedText& i_Text) const override;
};

/// The balance. Coins that fly in as collectables show only when it is next enabled.
class CoinAmountText final : public Component {
public:
    Ref<FormattedText> m_Text; ///< the object's own when unset

protected:
    void OnEnable() override;

private:
    void show(int i_Amount);
};

} // namespace Cellblock
