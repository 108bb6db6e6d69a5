/*
 * Creates the player in the middle of the cell and equips him with clips, pocket props and prize
 * models. AddRoomPlayer makes the character first, hangs the props on him as child objects, and
 * stores him and his mover in the Room for the builders that run after it. Carrying a prize is
 * driven by events from his clips, which switch one animator bool on and off.
 */
#include "content/levels/room/RoomPlayer.h"

#include "content/kit/Effects.h"
#include "content/kit/People.h"
#include "content/kit/Smoking.h"
#include "content/levels/room/PrizeModels.h"
#include "content/levels/room/RoomClips.h"
#include "content/sets/Cell.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "hub/room/CharacterPlayerWelcomeRoom.h"
#include "hub/room/CigaretteBox.h"
#include "hub/room/Prizes.h"
#include "hub/room/Room.h"
#include "hub/room/StashPlayer.h"

namespace Cellblock {
namespace {

using eItemType = GameConstants::eItemType;

/// A prop that pops in and out of the fist.
template <class T>
T& addPocketProp(SceneObject& i_Player, eItemType i_Item) {
    T& prop = i_Player.AddChild("Pocket" + EnumName(i_Item)).template Add<T>();
    const Model model;
    ModelPrize(model.At({0, -0.06f, 0.05f}, 0, 0.8f), i_Item);
    // The component sits on the parent and m_Root is the model below it, so the model can be
    // hidden while the component stays active.
    prop.m_Root = model.Build(prop.Object(), "Model");
    return prop;
}

CigaretteBox& addCigaretteBox(SceneObject& i_Player) {
    auto& box = addPocketProp<CigaretteBox>(i_Player, eItemType::Cigs);
    box.m_CigaretteTemplate = CigaretteTemplate();
    // Placed under the model, so it moves and hides with the packet; m_Root has to be built by
    // now.
    box.m_CigarettePlace = box.m_Root->AddChild("CigarettePlace", {0, 0.33f, 0.05f}, {90, 0, 0});
    return box;
}

StashPlayer& addHeldPrize(SceneObject& i_Player) {
    auto& stash = i_Player.AddChild("HeldPrize").Add<StashPlayer>();
    stash.m_RootSkin = stash.Object().AddChild("Models");
    for (const auto& prize : Prizes().m_DayRewards) {
        const Model model;
        ModelPrize(model.At({}, 0, 1.5f), prize.ItemType);
        SceneObject& held = model.Build(*stash.m_RootSkin, EnumName(prize.ItemType));
        AddSparkles(held, {0, 0.3f, 0}).m_Settings.PlaysOnEnable = true;
    }
    return stash;
}

/// From lifting a prize to reaching the hatch, he walks with it over his head.
void carryPrizesAloft(CharacterPlayerWelcomeRoom& io_Player) {
    io_Player.OnAnimationV1.Subscribe(io_Player, [](CharacterController& i_Player, const std::string& i_Event) {
        using enum CharacterPlayerWelcomeRoom::eAnimatorEvents;
        // Both events come from RoomClips.cpp: liftPrize raises the first in its end pose, and
        // openHatch the second as the left hand starts to pull. Losing the second would leave the
        // arm up.
        if (i_Event == EnumName(LiftingFinished)) i_Player.Animator().SetBool(k_CarryPrize, true);
        if (i_Event == EnumName(StartOpenDoor)) i_Player.Animator().SetBool(k_CarryPrize, false);
    });
}

} // namespace

void AddRoomPlayer(Room& io_Room) {
    SceneObject& home = AddPoint(io_Room.Object(), "Home", Cell::k_Middle, 180);
    const auto [player, mover] = AddPlayer<CharacterPlayerWelcomeRoom>(home, {});
    AddRoomClips(player.Animator().Graph());
    player.m_PlayerStash = addHeldPrize(player.Object());
    player.m_CigaretteBox = addCigaretteBox(player.Object());
    player.m_SmartPhone = addPocketProp<SmartPhone>(player.Object(), eItemType::Phone);
    carryPrizesAloft(player);
    io_Room.m_CharacterPlayerWelcomeRoom = player;
    io_Room.m_PlayerMoveController = mover;
}

} // namespace Cellblock
