#pragma once

#include "hub/freerun/FreeRun.h"
#include "hub/freerun/FreeRunV2.h"
#include "hub/freerun/MarkerFreeRunExitBase.h"

namespace Cellblock {

/// An exit of the free-run level: to another stage of it, back to the cell, or on to the next level.
class MarkerFreeRunV2Exit final : public MarkerFreeRunExitBase {
public:
    CELLBLOCK_NESTED_ENUM(eType, Stage, Room, NextLevel)

    FreeRunV2::eFreeRunStage m_LoadStage = FreeRunV2::eFreeRunStage::Jail; ///< for a `Stage` exit
    FreeRunV2::ePlayerEnterPosition m_PlayerPosition = FreeRunV2::ePlayerEnterPosition::JailDefault; ///< the same
    eType m_Type = eType::Stage;

protected:
    void exit() override;
};

/// An exit of the plain walk that follows the last day: to the other stage, or back to the cell.
class MarkerFreeRunExit final : public MarkerFreeRunExitBase {
public:
    FreeRun::eFreeRunStage m_LoadStage = FreeRun::eFreeRunStage::Jail;
    bool m_LoadRoom = false; ///< back to the cell instead

protected:
    void exit() override;
};

} // namespace Cellblock
