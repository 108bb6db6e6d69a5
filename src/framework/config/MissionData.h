#pragma once

#include "framework/config/GameConstants.h"
#include "framework/config/eGameLoadType.h"

#include <memory>

namespace Cellblock {

class Dialogues;

/// The time of day in the cell.
BOOST_DEFINE_ENUM_CLASS(eRoomLightType, Day, Night)

/// One mission of the day table, which is one level.
struct MissionData {
    /// The mission's place in a chain that earns a prize.
    struct ItemData {
        bool IsWork = false; ///< the mission starts, ends or marks a step of a chain
        GameConstants::eItemType ItemType = GameConstants::eItemType::Cigs;
        bool IsStart = false;
        bool IsCompleted = false; ///< the prize is won here
        float Progression = 0; ///< 0 to 1, reached at a step that is neither start nor end

        /// A step within a chain, which alone has a progress of its own.
        bool IsProgression() const { return !IsCompleted && !IsStart; }
        bool IsShowProgression() const { return IsProgression() && IsWork; }
    };

    /// How the cell is set up for a `Room` mission.
    struct RoomData {
        struct PhoneBossData {
            std::shared_ptr<Dialogues> Dialogue;
            bool IsStory = false;
            bool IsAutoRunNextMission = false;
        };

        bool CanSmoke = false;
        bool CanSleep = false;
        eRoomLightType LightType = eRoomLightType::Day;
        bool PhoneBoss = false; ///< a call belongs to this visit
        PhoneBossData PhoneBossD;
        bool IsToHitMaster = false;
        bool PlayerInDoor = true;
        bool IsCanCheckStash = true;
        float DelayToShowMarker = 0; ///< seconds
        bool IsDoorWorks = false;
    };

    /// The call of a free-run mission.
    struct BossCallDataV2 {
        std::shared_ptr<Dialogues> Dialogue;
    };

    GameConstants::eMiniGameType GameType = GameConstants::eMiniGameType::GymTreadmill;
    ItemData Item;
    RoomData Room;
    std::shared_ptr<Dialogues> Dialogue;
    BossCallDataV2 BossCallData;
    eGameLoadType GameLoadType = eGameLoadType::Simple;
    /// The mini-game that a `FreeRunV2` mission is about.
    GameConstants::eMiniGameType FreeRunGameType = GameConstants::eMiniGameType::GymTreadmill;

    bool IsRoom() const { return GameType == GameConstants::eMiniGameType::Room; }
    /// Whether this is a free-run mission about that mini-game.
    bool IsFreeRunOf(GameConstants::eMiniGameType i_Kind) const {
        return GameType == GameConstants::eMiniGameType::FreeRunV2 && FreeRunGameType == i_Kind;
    }
    /// Whether the mission plays `Dialogue`.
    bool IsBossCall() const {
        return GameType == GameConstants::eMiniGameType::PhoneBoss ||
               GameType == GameConstants::eMiniGameType::Day04CleanTheWindow;
    }
    /// Whether the mission plays `BossCallData`.
    bool IsBossCallV2() const { return IsFreeRunOf(GameConstants::eMiniGameType::PhoneBoss); }

    /// A copy without the free-run call.
    MissionData Clone() const {
        MissionData copy = *this;
        copy.BossCallData = {};
        return copy;
    }
};

} // namespace Cellblock
