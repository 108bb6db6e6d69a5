/*
 * Builds small prize models out of primitive shapes, with one local method for a kind of shape and
 * a switch that picks it. ModelPrize takes the item, and the chosen method adds its parts to the
 * model it was given, measured in metres up from the origin. Nothing is stored here, so callers
 * place and scale a prize through the Model they pass in.
 */
#include "content/levels/room/PrizeModels.h"

namespace Cellblock {
namespace {

using namespace Palette;

void cigarettes(const Model& i_Model) {
    i_Model.Box({0, 0.15f, 0}, {0.25f, 0.3f, 0.11f}, Color::Hex(0x2fa389)).Glow(0.3f);
    // The band is 6 mm larger than the packet in width and depth, so its faces stand proud of the
    // packet's and the two do not flicker.
    i_Model.Box({0, 0.28f, 0}, {0.256f, 0.06f, 0.116f}, k_Reward).Glow(0.3f);
    i_Model.Egg({0, 0.13f, 0}, {0.15f, 0.15f, 0.13f}, k_Paper).Glow(0.3f);
    for (const Vec2& tip : {Vec2(-0.07f, 0.39f), Vec2(0, 0.44f), Vec2(0.07f, 0.36f)}) {
        // A stick stops 0.05 below its tip and the cap straddles that end: for a tip at 0.44 the
        // tube ends at 0.39 and the cap runs from 0.385 to 0.445.
        i_Model.Tube({tip.x, 0.3f, 0}, {tip.x, tip.y - 0.05f, 0}, 0.027f, k_White);
        i_Model.Cylinder({tip.x, tip.y - 0.025f, 0}, 0.028f, 0.06f, Color::Hex(0xf0a040)).Round(0);
    }
}

void phone(const Model& i_Model) {
    i_Model.Box({0, 0.18f, 0}, {0.2f, 0.36f, 0.07f}, k_Steel).Round(0.03f);
    i_Model.Rod({0.06f, 0.35f, 0}, {0.06f, 0.46f, 0}, 0.018f, k_Ink);
    i_Model.Box({0, 0.26f, 0}, {0.15f, 0.12f, 0.078f}, Color::Hex(0x9bf0a6)).Round(0).Glow();
    for (const float y : {0.05f, 0.1f, 0.15f})
        for (const float x : {-0.05f, 0.f, 0.05f}) i_Model.Box({x, y, 0}, {0.036f, 0.03f, 0.078f}, k_Paper).Round(0);
}

void knife(const Model& i_Model) {
    i_Model.Rod({0, 0.02f, 0}, {0, 0.16f, 0}, 0.042f, k_Guard);
    i_Model.Box({0, 0.19f, 0}, {0.18f, 0.04f, 0.07f}, k_Reward);
    i_Model.Cutout({0, 0.2f, 0}, {{-0.05f, 0}, {0.06f, 0}, {0.06f, 0.2f}, {-0.05f, 0.36f}}, 0.02f, k_Chrome).Glow(0.5f);
}

void pills(const Model& i_Model) {
    i_Model.Cylinder({0, 0.15f, 0}, 0.12f, 0.3f, k_Prisoner).Glow(0.3f);
    i_Model.Cylinder({0, 0.15f, 0}, 0.124f, 0.14f, k_Paper).Round(0).Glow(0.3f);
    i_Model.Cylinder({0, 0.34f, 0}, 0.135f, 0.09f, k_White).Glow(0.3f);
    i_Model.Egg({0, 0.15f, 0}, {0.13f, 0.07f, 0.28f}, k_Danger);
}

/// A rolled-up sheet with a ribbon round it.
void scroll(const Model& i_Model, Color i_Sheet, Color i_Ribbon) {
    i_Model.Cylinder({0, 0.25f, 0}, 0.075f, 0.6f, i_Sheet).Glow(0.3f);
    i_Model.Cylinder({0, 0.25f, 0}, 0.045f, 0.64f, k_Paper).Round(0);
    i_Model.Box({0.1f, 0.25f, 0.05f}, {0.22f, 0.58f, 0.015f}, i_Sheet).Round(0).Glow(0.3f);
    i_Model.Cylinder({0, 0.25f, 0}, 0.082f, 0.07f, i_Ribbon).Round(0);
}

} // namespace

void ModelPrize(Model i_Model, GameConstants::eItemType i_Item) {
    using enum GameConstants::eItemType;
    switch (i_Item) {
    case Cigs: return cigarettes(i_Model);
    case Phone: return phone(i_Model);
    case Knife: return knife(i_Model);
    case Pills: return pills(i_Model);
    case GirlPoster: return scroll(i_Model, k_Pink, k_Reward);
    case EscapePlan: return scroll(i_Model, k_Guard, k_Danger);
    // An item without a case adds no parts, so the caller's model stays as it was.
    default: return;
    }
}

} // namespace Cellblock
