/*
 * Instantiates the jail or the yard under itself, as chosen by a static stage that outlives the
 * instance and returns to Jail on quitting.
 */
#include "hub/freerun/FreeRun.h"

#include "hub/freerun/FreeRunJail.h"

namespace Cellblock {

void FreeRun::ClearDatas() {
    s_FreeRunStage = eFreeRunStage::Jail;
    FreeRunJail::ClearDatas();
}

void FreeRun::OnStart() {
    MiniGameBase::OnStart();
    Instantiate(s_FreeRunStage == eFreeRunStage::Yard ? m_PrefabsData.Yard : m_PrefabsData.Jail, &Object());
}

void FreeRun::OnQuit() {
    MiniGameBase::OnQuit();
    s_FreeRunStage = eFreeRunStage::Jail;
}

} // namespace Cellblock
