#pragma once

#include "ui/screens/DayProgressionIcon.h"

namespace Cellblock {

/// A row with an icon for each of the day's missions. It is rebuilt when enabled, and only then.
class DayProgression final : public Component {
public:
    Template<DayProgressionIcon> m_IconTemplate;

protected:
    void OnEnable() override;
};

} // namespace Cellblock
