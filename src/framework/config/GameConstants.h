#pragma once

#include "framework/util/EnumName.h"

namespace Cellblock {

/// The game-wide enumerations. Their enumerator names are also used as text: renaming one changes a stored key, an ad
/// placement or an animator parameter.
struct GameConstants {
    /// The kind of a mission's mini-game; each kind names one template.
    CELLBLOCK_NESTED_ENUM(eMiniGameType, GymTreadmill, AssassinInHallway, BusEnterJail, ChangeUpCloth, SortPocket,
                          DangerousSmoking, DeathChair, UnlockTheDoor, DestroySecurityCamera, DrawFight, PhoneBoss,
                          ExitToYardDay3, Room, TestMiniGame, Day3GotoStealthMaster, StealthMaster, Day4GotoClean,
                          YardBaseball, CleanTheFloor, Day3GotoCellAfterGym, Day5StartSecuence, Day5HackPC,
                          Day5SortLetters, Day04CutTheFood, Day04PoisonFood, Day04GoodMannersExam, Day04CleanTheWindow,
                          Day05HitMaster, Day05MasterThief, Day5HacExit, FreeRun, GymNext, FreeRunV2, GoToRoom, Shell,
                          Storage, StealPackage, YardShop)

    /// Where a rewarded video is offered.
    CELLBLOCK_NESTED_ENUM(eRVPlacement, LevelCompleted_ClaimRV, LevelCompleted_ClaimPrizeRV, WelcomeRoom_ClaimPrizeRV,
                          WelcomeRoom_ClaimCigs, WelcomeRoom_CallBoss, StashWelcomeRoom_ClaimPrizeRV, YardPlayShell,
                          YardPlayShellBid, YardPlayShellClaim, Treadmill, Barbell, Kettlebell, ArcadeMachinePlay, Exam,
                          JailSmoke, YellowMiniGameCalimRV, JailSortMail, JailCutTheFood, JailCleanTheFloor,
                          YardBaseball, YardStealthMaster, YardShop, YardShopAddCoins)

    /// The prizes that chains of missions earn.
    CELLBLOCK_NESTED_ENUM(eItemType, Cigs, Phone, Knife, GirlPoster, Pills, EscapePlan, Item_07, Item_08, Item_09,
                          Item_10, Item_11, Item_12, Item_13, Item_14, Item_15, Item_16, Item_17, Item_18, Item_19,
                          Item_20)

    /// The kind of an authored camera move; the game has none yet.
    enum class eCameraType {};

    /// What follows the last configured day.
    CELLBLOCK_NESTED_ENUM(eGameFinishedType, Restart, Continue, RandomDays)

    /// The ragdoll muscle presets.
    CELLBLOCK_NESTED_ENUM(eMusclePropType, ChangeUpClothSimple, ChangeUpClothBath)

    // Animator parameters and clip events.
    CELLBLOCK_NESTED_ENUM(eAnimatorCharacterAssasinInHallway, Walk, Hit, Fall, Equip)
    CELLBLOCK_NESTED_ENUM(eAnimatorCharacterAssasinInHallwayVictim, Walk, Die, GetHit, Scream, IsPolice)
    CELLBLOCK_NESTED_ENUM(eAnimatorCharacterAssasinInHallwayEvents, KnifeHit, EquipKnife)
    CELLBLOCK_NESTED_ENUM(eAnimatorCharacterBusEnterJailPrisoner, Walk)
    CELLBLOCK_NESTED_ENUM(eAnimatorCharacterChangeUpCloth, Walk, GetHit, GetHitIndex, Turn)
    CELLBLOCK_NESTED_ENUM(eAnimatorDangerousSmokingCop, Walk, Scream)
    CELLBLOCK_NESTED_ENUM(eAnimatorDangerousSmokingEvents, CigaretteMouth, CigaretteHand, CigaretteSmoke)
    CELLBLOCK_NESTED_ENUM(eAnimatorCharacterCrowd, Walk)
};

} // namespace Cellblock
