#include "content/levels/Levels.h"

#include "content/kit/Skins.h"
#include "content/levels/assassininhallway/AssassinInHallwayLevel.h"
#include "content/levels/busenterjail/BusEnterJailLevel.h"
#include "content/levels/changeclothes/ChangeUpClothLevel.h"
#include "content/levels/gym/GymNextLevel.h"
#include "content/levels/phoneboss/PhoneBossLevel.h"
#include "content/levels/room/RoomLevel.h"
#include "content/levels/securitycamera/DestroySecurityCameraLevel.h"
#include "content/levels/smoking/DangerousSmokingLevel.h"
#include "content/levels/sortpocket/SortPocketLevel.h"
#include "content/levels/testminigame/TestMiniGameLevel.h"
#include "content/levels/unlockthedoor/UnlockTheDoorLevel.h"
#include "framework/config/PrefabsData.h"

namespace Cellblock {

namespace {

using eMiniGameType = GameConstants::eMiniGameType;

struct LevelRow {
    eMiniGameType Kind;
    void (*Build)(SceneObject& i_Root); ///< puts the kind's `MiniGameBase` on the root, and its world below
};

// clang-format off
constexpr LevelRow k_Levels[] = {
    {eMiniGameType::DangerousSmoking, BuildDangerousSmoking},
    {eMiniGameType::BusEnterJail, BuildBusEnterJail},
    {eMiniGameType::SortPocket, BuildSortPocket},
    {eMiniGameType::ChangeUpCloth, BuildChangeUpCloth},
    {eMiniGameType::PhoneBoss, BuildPhoneBoss},
    {eMiniGameType::Room, BuildRoom},
    {eMiniGameType::DestroySecurityCamera, BuildDestroySecurityCamera},
    {eMiniGameType::AssassinInHallway, BuildAssassinInHallway},
    {eMiniGameType::UnlockTheDoor, BuildUnlockTheDoor},
    {eMiniGameType::GymNext, BuildGymNext},
    {eMiniGameType::TestMiniGame, BuildTestMiniGame},
};
// clang-format on

} // namespace

void AddLevelTemplates(PrefabsData& io_Prefabs) {
    io_Prefabs.Skins.m_Skins = SkinTemplates();
    for (const LevelRow& level : k_Levels)
        io_Prefabs.MiniGames.m_MiniGames.emplace_back(level.Kind,
                                                      Template<MiniGameBase>(EnumName(level.Kind), level.Build));
}

} // namespace Cellblock
