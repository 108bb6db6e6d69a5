/*
 * Equips the player for phone calls: it adds the states to his animator graph, builds a small
 * phone as a child of his object and connects both to a controller. His animator must exist
 * already, so AddPhoning comes after AddPlayerBody.
 */
#include "content/kit/Phoning.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Model.h"
#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/world/SimpleShowHIdeObject.h"

namespace Cellblock {
namespace {

void addPhoningStates(AnimatorLayer& io_Base) {
    const std::string phone(CharacterPhoneCallController::k_Phone);
    io_Base.State("TakeOutPhone", FigureClips::TakeOutPhone());
    io_Base.State("OnPhone", FigureClips::TalkOnPhone());
    io_Base.State("PocketPhone", FigureClips::PocketPhone());
    io_Base.Transition(k_FigureFree, "TakeOutPhone").When(phone).Fade(0.15f);
    // Taking the phone out plays to its end even if the bool drops meanwhile; he then enters
    // OnPhone and leaves it again by the next transition.
    io_Base.Transition("TakeOutPhone", "OnPhone").AtEnd().Fade(0.2f);
    io_Base.Transition("OnPhone", "PocketPhone").Unless(phone).Fade(0.2f);
    io_Base.Transition("PocketPhone", "Idle").AtEnd();
}

} // namespace

CharacterPhoneCallController& AddPhoning(CharacterPlayerRun& io_Player) {
    addPhoningStates(io_Player.Animator().Graph().Base());
    auto& phone = io_Player.Object().AddChild("Phone").Add<SmartPhone>();
    const Model model;
    model.Box({0, 0, 0}, {0.075f, 0.15f, 0.016f}, Palette::k_Ink).Round(0.012f);
    // The case is 0.016 deep, so its front is at -0.008 and the screen glows 1 mm before it.
    model.Panel({0, 0.005f, -0.009f}, {0.062f, 0.12f}, Palette::k_Sky).Glow();
    phone.m_Root = model.Build(phone.Object(), "Look");
    auto& caller = io_Player.Object().Add<CharacterPhoneCallController>();
    caller.m_Character = io_Player;
    caller.m_SmartPhone = phone;
    return caller;
}

} // namespace Cellblock
