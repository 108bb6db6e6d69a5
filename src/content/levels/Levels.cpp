/*
 * Keeps the one table that ties a mini-game's kind to the function that builds its level and to
 * its screen, and serves it to the rest of the program. LevelRows hands the table out as it is,
 * CheckLevels tests the configuration against its screens, and AddLevelTemplates turns its rows
 * into templates. All three read the same rows, so a new level needs just one more row here, and
 * the check and the templates cannot drift apart. The table is constant and nothing here keeps
 * state of its own; what changes is the prefab data that the caller passes in.
 */
#include "content/levels/Levels.h"

#include "content/kit/Skins.h"
#include "content/levels/assassininhallway/AssassinInHallwayLevel.h"
#include "content/levels/baseball/YardBaseballLevel.h"
#include "content/levels/busenterjail/BusEnterJailLevel.h"
#include "content/levels/changeclothes/ChangeUpClothLevel.h"
#include "content/levels/cleanthefloor/CleanTheFloorLevel.h"
#include "content/levels/cleanthewindow/CleanTheWindowLevel.h"
#include "content/levels/cutthefood/CutTheFoodLevel.h"
#include "content/levels/day3walks/Day3GotoCellAfterGymLevel.h"
#include "content/levels/day3walks/Day3GotoStealthMasterLevel.h"
#include "content/levels/day5start/Day5StartLevel.h"
#include "content/levels/deathchair/DeathChairLevel.h"
#include "content/levels/drawfight/DrawFightLevel.h"
#include "content/levels/exam/ExamLevel.h"
#include "content/levels/exittoyard/ExitToYardDay3Level.h"
#include "content/levels/freerun/FreeRunLevel.h"
#include "content/levels/freerun/FreeRunV2Level.h"
#include "content/levels/gotoclean/GotoCleanLevel.h"
#include "content/levels/gym/GymNextLevel.h"
#include "content/levels/gym/GymTreadmillLevel.h"
#include "content/levels/hackexit/HackExitLevel.h"
#include "content/levels/hackpc/HackPCLevel.h"
#include "content/levels/hitmaster/Day05HitMasterLevel.h"
#include "content/levels/masterthief/MasterThiefLevel.h"
#include "content/levels/phoneboss/PhoneBossLevel.h"
#include "content/levels/poisonfood/PoisonFoodLevel.h"
#include "content/levels/room/RoomLevel.h"
#include "content/levels/securitycamera/DestroySecurityCameraLevel.h"
#include "content/levels/shell/ShellLevel.h"
#include "content/levels/smoking/DangerousSmokingLevel.h"
#include "content/levels/sortletters/SortLettersLevel.h"
#include "content/levels/sortpocket/SortPocketLevel.h"
#include "content/levels/stealpackage/StealPackageLevel.h"
#include "content/levels/stealthmaster/StealthMasterLevel.h"
#include "content/levels/storage/StorageLevel.h"
#include "content/levels/testminigame/TestMiniGameLevel.h"
#include "content/levels/unlockthedoor/UnlockTheDoorLevel.h"
#include "content/levels/yardshop/YardShopLevel.h"
#include "content/levels/yardshop/YardStall.h"
#include "content/screens/levels/AssassinInHallwayScreen.h"
#include "content/screens/levels/BusEnterJailScreen.h"
#include "content/screens/levels/ChangeUpClothScreen.h"
#include "content/screens/levels/CleanTheFloorScreen.h"
#include "content/screens/levels/DangerousSmokingScreen.h"
#include "content/screens/levels/DeathChairScreen.h"
#include "content/screens/levels/DestroySecurityCameraScreen.h"
#include "content/screens/levels/DrawFightScreen.h"
#include "content/screens/levels/HitMasterScreen.h"
#include "content/screens/levels/MasterThiefScreen.h"
#include "content/screens/levels/PhoneBossScreen.h"
#include "content/screens/levels/SortPocketScreen.h"
#include "content/screens/levels/StealPackageScreen.h"
#include "content/screens/levels/StealthMasterScreen.h"
#include "content/screens/levels/StorageScreen.h"
#include "content/screens/levels/TestMiniGameScreen.h"
#include "content/screens/levels/UnlockTheDoorScreen.h"
#include "content/screens/levels/YardBaseballScreen.h"
#include "content/screens/welcome/WelcomeScreen.h"
#include "framework/config/ConfigCheck.h"
#include "framework/config/PrefabsData.h"
#include "framework/util/FindFirst.h"

namespace Cellblock {

namespace {

using enum GameConstants::eMiniGameType;

// clang-format off
constexpr LevelRow k_Levels[] = {
    {BusEnterJail,          BuildBusEnterJail,          "Screen_BusEnterToJail",        BuildBusEnterJailScreen},
    {ChangeUpCloth,         BuildChangeUpCloth,         "Screen_ChangeUpCloth",         BuildChangeUpClothScreen},
    {PhoneBoss,             BuildPhoneBoss,             "Screen_PhoneBoss",             BuildPhoneBossScreen},
    {Room,                  BuildRoom,                  "Screen_Welcome",               BuildWelcomeScreen},
    {AssassinInHallway,     BuildAssassinInHallway,     "Screen_AssassinInHallway",     BuildAssassinInHallwayScreen},
    {TestMiniGame,          BuildTestMiniGame,          "Screen_TestMiniGame",          BuildTestMiniGameScreen},
    {DestroySecurityCamera, BuildDestroySecurityCamera, "Screen_DestroySecurityCamera", BuildDestroySecurityCameraScreen},
    {DangerousSmoking,      BuildDangerousSmoking,      "Screen_DangerousSmoking",      BuildDangerousSmokingScreen},
    {SortPocket,            BuildSortPocket,            "Screen_SortPocket",            BuildSortPocketScreen},
    {UnlockTheDoor,         BuildUnlockTheDoor,         "Screen_UnlockTheDoor",         BuildUnlockTheDoorScreen},
    {GymTreadmill,          BuildGymTreadmill,          "Screen_SimpleMove"},
    {ExitToYardDay3,        BuildExitToYardDay3,        "Screen_SimpleMove"},
    {Day3GotoCellAfterGym,  BuildDay3GotoCellAfterGym,  "Screen_SimpleMove"},
    {GymNext,               BuildGymNext},
    {YardBaseball,          BuildYardBaseball,          "Screen_YardBaseball",          BuildYardBaseballScreen},
    {DrawFight,             BuildDrawFight,             "Screen_DrawFight",             BuildDrawFightScreen},
    {Day04GoodMannersExam,  BuildDay04GoodMannersExam,  "Screen_SimpleMove",            nullptr, true},
    {Day04PoisonFood,       BuildDay04PoisonFood,       "Screen_PoisonTheFood",         nullptr, true},
    {Day04CutTheFood,       BuildDay04CutTheFood,       "Screen_SimpleMove"},
    {Day4GotoClean,         BuildDay4GotoClean,         "Screen_SimpleMove"},
    {Day04CleanTheWindow,   BuildDay04CleanTheWindow,   "Screen_SimpleMove"},
    {StealthMaster,         BuildStealthMaster,         "Screen_Day3_StealthMaster",    BuildStealthMasterScreen},
    {Day3GotoStealthMaster, BuildDay3GotoStealthMaster, "Screen_SimpleMove",            nullptr, true},
    {CleanTheFloor,         BuildCleanTheFloor,         "Screen_CleanTheFloor",         BuildCleanTheFloorScreen},
    {Day5StartSecuence,     BuildDay5StartSequence,     "Screen_SimpleMove",            nullptr, true},
    {Day5SortLetters,       BuildDay5SortLetters,       "Screen_SimpleMove"},
    {Day5HackPC,            BuildDay5HackPC,            "Screen_SimpleMove"},
    {Day05HitMaster,        BuildDay05HitMaster,        "Screen_HitMaster",             BuildHitMasterScreen},
    {DeathChair,            BuildDeathChair,            "Screen_DeathChair",            BuildDeathChairScreen},
    {Day5HacExit,           BuildDay5HacExit,           "Screen_SimpleMove"},
    {Day05MasterThief,      BuildDay05MasterThief,      "Screen_MasterThief",           BuildMasterThiefScreen, true},
    {Storage,               BuildStorage,               "Screen_Storage",               BuildStorageScreen},
    {Shell,                 BuildShell,                 "Screen_SimpleMove"},
    {YardShop,              BuildYardShop,              "Screen_SimpleMove"},
    {FreeRunV2,             BuildFreeRunV2,             "Screen_FreeRun",               nullptr, true},
    {FreeRun,               BuildFreeRun,               "Screen_SimpleMove"},
    {StealPackage,          BuildStealPackage,          "Screen_StealPackage",          BuildStealPackageScreen, true},
};
// clang-format on

bool hasScreen(GameConstants::eMiniGameType i_Kind) {
    // Searches the rows from the top by their kind, so if a kind were listed twice, the first row
    // would decide. The result is a pointer into the table, null for a kind that has no row.
    const LevelRow* row = FindFirst(k_Levels, &LevelRow::Kind, i_Kind);
    // The null test has to come first, since an unlisted kind has no row to read. Only the
    // screen's class name counts, not its build function: GymTreadmill names a screen without
    // building one and passes, while GymNext names none and yields false.
    return row && row->Screen;
}

} // namespace

// A view of the table, not a copy. The array lasts as long as the program, so callers may keep the
// span and pointers to its rows, but cannot change them.
std::span<const LevelRow> LevelRows() {
    return k_Levels;
}

void CheckLevels(const GameConfig& i_Config) {
    // Pairs the word for what is required with the test that decides it for a kind. A further
    // requirement of the levels would be another such pair, and the count passed below would have
    // to grow with it.
    const LevelNeed screen{"screen", hasScreen};
    // The span covers the single local need, so it is valid only until this function returns. A
    // failed check leaves as an exception from this call, as nothing here catches it.
    CheckLevelNeeds(i_Config, {&screen, 1});
}

// Fills in what the levels bring to the prefab data. The skins, the shop item and the dollar are
// assigned and replace what was there, whereas the mini-games are appended to the list. Call it
// once for each PrefabsData: a second call would leave the first three as single entries but list
// every kind twice.
void AddLevelTemplates(PrefabsData& io_Prefabs) {
    io_Prefabs.Skins.m_Skins = SkinTemplates();
    io_Prefabs.YardShopItem = {YardShopItemTemplate(), YardShopItemNames()};
    io_Prefabs.ShopDollar = ShopDollarTemplate();
    // Adds one entry a row, in the table's order, with the kind as its key. The template is named
    // after the enumerator, so renaming a kind renames its template too. Rows without a screen are
    // included, as a level's template does not depend on having one.
    for (const LevelRow& level : k_Levels)
        io_Prefabs.MiniGames.m_MiniGames.emplace_back(level.Kind,
                                                      Template<MiniGameBase>(EnumName(level.Kind), level.Build));
}

} // namespace Cellblock
