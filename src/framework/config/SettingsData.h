#pragma once

#include "framework/config/ChatMasterData.h"
#include "framework/config/DayRewardsData.h"
#include "framework/config/GesturesData.h"
#include "framework/config/HapticDataV2.h"
#include "framework/config/MusclePropData.h"

#include <chrono>
#include <string>
#include <vector>

namespace Cellblock {

/// The Settings section: what belongs to no single mini-game.
struct SettingsData {
    using DayRewardsData = Cellblock::DayRewardsData;
    using GesturesData = Cellblock::GesturesData;

    struct SkinData {
        std::string m_PlayerSkinName; ///< on day 1
        std::string m_PlayerSkinNameDay2; ///< from day 2 on
        std::vector<std::string> m_PrisonerSkins;
        std::vector<std::string> m_PlayerSkinNames;

        /// What the player wears today.
        const std::string& PlayerSkinName() const;
        const std::vector<std::string>& PlayerSkinNames() const { return m_PlayerSkinNames; }
        /// Empty when there are none.
        std::string GetRandomPrisonerSkin() const;
        /// Redresses the scene's player after a change of these names; nothing without one.
        void skinChanaged() const;
        /// The names that the skin templates offer.
        std::vector<std::string> SkinNames() const;
    };

    struct MuscleData {
        std::vector<MusclePropData> m_MuscleProps;

        /// The first preset of that type, or null.
        const MusclePropData* GetMuscleProp(GameConstants::eMusclePropType i_Type) const;
    };

    /// How muscular the gym can make the player.
    struct BuffData {
        int LevelCount = 5; ///< levels above 0

        int LevelNow() const;
        /// Stores the level, clamped to 0..`LevelCount`.
        void SetLevelNow(int i_Level) const;
        /// The level as 0 to 1.
        float LevelProgression() const;
    };

    /// The first day of the prison's calendar.
    struct DateTimeData {
        static constexpr const char* k_CurrentTime = "DateTimeData.CurrentTime";

        bool m_UseCurrentDay = false; ///< start on the day of the first launch
        int m_Year = 2000;
        int m_Month = 1;
        int m_Day = 1;

        /// The local time of the first call on this device.
        std::chrono::local_seconds CurrentDateTime() const;
        std::chrono::local_seconds DateTimeStart() const;
    };

    struct MovementData {
        float Velocity = 2; ///< metres a second, in missions
        float VelocityRoom = 2; ///< metres a second, in the cell
        float RotationVelocity = 225; ///< degrees a second
        float RotationLerp = 0.6f; ///< share of the turn made in a frame, with the new joystick
    };

    struct ArcadeMachineData {
        int Day = 5; ///< the first day on which the cabinet is open
        int Cost = 40; ///< coins a game

        bool IsOpen() const;
    };

    HapticSpawnData Haptic;
    SkinData Skin;
    MuscleData Muscle;
    DayRewardsData DayRewards;
    GesturesData Gestures;
    ChatMasterData ChatMaster;
    BuffData Buff;
    DateTimeData StartDate;
    MovementData Movement;
    ArcadeMachineData ArcadeMachine;
};

} // namespace Cellblock
