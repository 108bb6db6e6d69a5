/*
 * Holds the settings of the mini-games in one heap-allocated block and exposes each record through
 * a reference member. The constructor allocates the block and binds the references to it, and
 * reading then writes into that same block, so a reference taken earlier sees the new values.
 * Keeping the block's type in this source file means that users of the header need not include the
 * record headers.
 */
#include "framework/config/MiniGamesData.h"

#include "framework/config/RecordLoader.h"
#include "framework/config/minigames/AssassinInHallwayData.h"
#include "framework/config/minigames/BusEnterToJailData.h"
#include "framework/config/minigames/ChangeUpClothData.h"
#include "framework/config/minigames/DangerousSmokingData.h"
#include "framework/config/minigames/Day5Data.h"
#include "framework/config/minigames/DeathChairData.h"
#include "framework/config/minigames/DestroySecurityCameraData.h"
#include "framework/config/minigames/DrawFightData.h"
#include "framework/config/minigames/GymData.h"
#include "framework/config/minigames/PhoneBossData.h"
#include "framework/config/minigames/ShellData.h"
#include "framework/config/minigames/StealthData.h"
#include "framework/config/minigames/UnlockTheDoorData.h"
#include "framework/config/minigames/WelcomeRoomData.h"
#include "framework/config/minigames/YardShopData.h"

namespace Cellblock {

// A new record needs a member here, a name in the description below, and a reference declared in
// the header and bound in the constructor.
struct MiniGamesData::Records {
    WelcomeRoomData WelcomeRoom;
    BusEnterToJailData BusEnterToJail;
    GymData Gym;
    AssassinInHallwayData AssassinInHallway;
    ChangeUpClothData ChangeUpCloth;
    DangerousSmokingData DangerousSmoking;
    DeathChairData DeathChair;
    UnlockTheDoorData UnlockTheDoor;
    DestroySecurityCameraData DestroySecurityCamera;
    DrawFightData DrawFight;
    PhoneBossData PhoneBoss;
    StealthData Stealth;
    ShellData Shell;
    Day5Data Day5;
    YardShopData YardShop;

    // The reader finds fields by these names, so a member left out of this list is rejected as an
    // unknown key.
    BOOST_DESCRIBE_CLASS(Records, (),
                         (WelcomeRoom, BusEnterToJail, Gym, AssassinInHallway, ChangeUpCloth, DangerousSmoking,
                          DeathChair, UnlockTheDoor, DestroySecurityCamera, DrawFight, PhoneBoss, Stealth, Shell, Day5,
                          YardShop),
                         (), ())
};

// `m_Records` is declared before the references and is therefore initialised first; moving it
// below them would bind them through a null pointer.
MiniGamesData::MiniGamesData()
    : m_Records(std::make_unique<Records>()), WelcomeRoom(m_Records->WelcomeRoom),
      BusEnterToJail(m_Records->BusEnterToJail), Gym(m_Records->Gym), AssassinInHallway(m_Records->AssassinInHallway),
      ChangeUpCloth(m_Records->ChangeUpCloth), DangerousSmoking(m_Records->DangerousSmoking),
      DeathChair(m_Records->DeathChair), UnlockTheDoor(m_Records->UnlockTheDoor),
      DestroySecurityCamera(m_Records->DestroySecurityCamera), DrawFight(m_Records->DrawFight),
      PhoneBoss(m_Records->PhoneBoss), Stealth(m_Records->Stealth), Shell(m_Records->Shell), Day5(m_Records->Day5),
      YardShop(m_Records->YardShop) {}

// Defaulted here, where `Records` is complete, because `unique_ptr` cannot delete an incomplete
// type.
MiniGamesData::~MiniGamesData() = default;

void MiniGamesData::Read(const ConfigNode& i_Node) {
    ReadValue(i_Node, *m_Records);
}

} // namespace Cellblock
