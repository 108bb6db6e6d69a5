#pragma once

#include <vector>

namespace Cellblock {

/// A rule for when to ask the player for feedback.
class FeedbackPopupOpenLogicBase {
public:
    virtual ~FeedbackPopupOpenLogicBase() = default;
    virtual bool ShouldOpen() = 0;
};

/// Asks once on each listed level.
class FeedbackPopupOpenBasicLogic final : public FeedbackPopupOpenLogicBase {
public:
    std::vector<int> OpenOnLevels;

    /// A true answer is stored, and is not given twice running for the same level.
    bool ShouldOpen() override;
};

} // namespace Cellblock
