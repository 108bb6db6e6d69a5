#pragma once

#include <memory>

namespace Cellblock {

class ConfigNode;

/// The MiniGames section. Each record has its header in `minigames/`, which its readers include, and its values in
/// `assets/config/minigames/`.
class MiniGamesData final {
    struct Records;
    std::unique_ptr<Records> m_Records;

public:
    struct WelcomeRoomData;
    struct BusEnterToJailData;
    struct GymData;
    struct AssassinInHallwayData;
    struct ChangeUpClothData;
    struct DangerousSmokingData;
    struct DeathChairData;
    struct UnlockTheDoorData;
    struct DestroySecurityCameraData;
    struct DrawFightData;
    struct PhoneBossData;
    struct StealthData;
    struct ShellData;
    struct Day5Data;
    struct YardShopData;

    WelcomeRoomData& WelcomeRoom;
    BusEnterToJailData& BusEnterToJail;
    GymData& Gym;
    AssassinInHallwayData& AssassinInHallway;
    ChangeUpClothData& ChangeUpCloth;
    DangerousSmokingData& DangerousSmoking;
    DeathChairData& DeathChair;
    UnlockTheDoorData& UnlockTheDoor;
    DestroySecurityCameraData& DestroySecurityCamera;
    DrawFightData& DrawFight;
    PhoneBossData& PhoneBoss;
    StealthData& Stealth;
    ShellData& Shell;
    Day5Data& Day5;
    YardShopData& YardShop;

    MiniGamesData();
    ~MiniGamesData();

    /// Overwrites the fields that the node names.
    void Read(const ConfigNode& i_Node);
};

} // namespace Cellblock
