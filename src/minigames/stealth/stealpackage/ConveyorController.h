#pragma once

#include "engine/core/Template.h"
#include "framework/Game.h"
#include "framework/config/RangeValue.h"

#include <vector>

namespace Cellblock {

class ConveyorLine;
class StealPackageMiniGame;
class StealPackageObject;

/// Chooses the packages for the belts, and hands out no more green ones at a time than the heist still needs.
class ConveyorController final : public Component {
public:
    struct PrefabsData {
        Template<StealPackageObject> GoodPackage;
        Template<StealPackageObject> BadPackage;
    };

    static constexpr int k_GreenBoxAmountUnset = -101; ///< anything below -100 is not yet taken from the heist

    Ref<StealPackageMiniGame> m_StealPackageMiniGame;
    std::vector<Ref<ConveyorLine>> m_Lines;
    PrefabsData m_Prefabs;
    ChanceValue m_GoodPackageInitChance; ///< of a green package when the belts are first filled
    ChanceValue m_GoodPackageNewChance; ///< of a green package later; must be above 0
    int m_GreenBoxAmount = k_GreenBoxAmountUnset; ///< green packages that may still be laid

    const Template<StealPackageObject>& GetNewInitPackagePrefab() { return choose(m_GoodPackageInitChance); }
    const Template<StealPackageObject>& GetNewPackagePrefab() { return choose(m_GoodPackageNewChance); }
    /// Counts the package as a belt's end does, without destroying it.
    void PackageFinished(StealPackageObject& i_Package);

protected:
    void OnEnable() override;

private:
    const Template<StealPackageObject>& choose(const ChanceValue& i_Chance);
    void packageFinishedCallback(StealPackageObject& i_Package);
};

} // namespace Cellblock
