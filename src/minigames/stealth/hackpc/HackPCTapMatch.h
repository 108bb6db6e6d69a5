#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigames/stealth/hackpc/HackPCMiniGameBase.h"

#include <vector>

namespace Cellblock {

class HackPCTapMatchColumn;
class HackPCTapMatchNumResult;

/// Strips of numbers run down the screen's columns: for each in turn the player taps while its strip shows the wanted
/// digit on the reading line.
class HackPCTapMatch final : public HackPCMiniGameBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, Wait, MiniGame, Completed);

    struct MatchPairData {
        Ref<HackPCTapMatchColumn> Column;
        Ref<HackPCTapMatchNumResult> Result; ///< the wanted digit
    };
    struct HapticData {
        HapticDataV2 CorrectTap;
    };
    struct CompletedScreenData {
        Ref<SceneObject> Root; ///< the panel of the digits found
        float DelayToShow = 0.35f; ///< real seconds from the last catch
        std::vector<Ref<HackPCTapMatchNumResult>> Results;
    };

    std::vector<MatchPairData> m_MatchPairDatas; ///< in playing order
    HapticData m_HapticData;
    CompletedScreenData m_CompletedScreenData;
    Ref<SceneObject> m_Root; ///< the columns
    int m_Index = -1;
    eStateProgression m_StateProgression = eStateProgression::Wait;

    void StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) override;

protected:
    void tapDownCallback(Vec2 i_Position) override;
    void completed(bool i_IsVictory) override;

private:
    void nextColumn();
};

} // namespace Cellblock
