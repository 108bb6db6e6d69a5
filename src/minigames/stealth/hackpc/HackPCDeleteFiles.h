#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/config/RangeValue.h"
#include "minigames/stealth/hackpc/HackPCMiniGameBase.h"

#include <vector>

namespace Cellblock {

class DragGameArea;
class DragGameObjectBase;
class DragGameObjectFile;
class HackPCDeleteFilesTrash;

/// File icons lie on the desktop, some marked; the player drags the marked ones into the trash.
class HackPCDeleteFiles final : public HackPCMiniGameBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, Wait, MiniGame, Completed);

    struct ColorsData {
        RangeIntValue RemoveCount; ///< how many files are marked; at least one is
    };
    struct HapticsData {
        HapticDataV2 StartDrag, FinishDrag;
    };

    Ref<DragGameArea> m_DragGameArea;
    Ref<HackPCDeleteFilesTrash> m_Trash;
    ColorsData m_ColorsData;
    HapticsData m_HapticsData;
    Ref<SceneObject> m_MiniGameRoot; ///< the desktop with the files and the trash
    Ref<SceneObject> m_CompletedRoot; ///< shown after a victory
    std::vector<Ref<DragGameObjectFile>> m_DragGOs;
    eStateProgression m_StateProgression = eStateProgression::Wait;

    void StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void completed(bool i_IsVictory) override;

private:
    void startDragCallback(DragGameObjectBase& i_DragGO);
    void finishDragCallback(DragGameObjectBase& i_DragGO);
};

} // namespace Cellblock
