/*
 * Gives the FreeRunV2 level its two stage builders under the names "Jail" and "Yard".
 */
#include "content/levels/freerun/FreeRunV2Level.h"

#include "content/levels/freerun/FreeRunStages.h"
#include "hub/freerun/FreeRunV2.h"

namespace Cellblock {

void BuildFreeRunV2(SceneObject& i_Root) {
    i_Root.Add<FreeRunV2>().m_PrefabsData = {{"Jail", BuildFreeRunJailStage}, {"Yard", BuildFreeRunYardStage}};
}

} // namespace Cellblock
