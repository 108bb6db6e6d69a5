/*
 * Builds the low walls and the cover of the sneaking bays, and a boss who jeers from beside them.
 * The bays' measures come from the header, where the level also takes its stops and gaps from, so
 * walls and stops have to be changed together. The jeer's clip is made once and shared by whoever
 * asks for it.
 */
#include "content/levels/stealthmaster/SneakCorner.h"

#include "content/kit/Building.h"
#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigurePose.h"
#include "content/kit/Model.h"
#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "minigame/characters/CharacterMoveController.h"
#include "minigame/world/SimpleShowHIdeObject.h"

namespace Cellblock::SneakCorner {

using namespace Building;
using namespace Palette;
using enum eHand;

void Build(SceneObject& i_Root) {
    const Model set;
    const WallStyle low{.Height = 1.3f, .Upper = k_Concrete, .Lower = k_WallLower, .Thickness = 0.3f};
    for (int i = 0; i < 3; ++i) {
        const float x = k_Walls[i];
        // Even walls stop short of the back, from 21 to 29.6, and odd ones start late, from 23.4
        // to 32. The gaps thus fall north, south, north, which makes the way through wind from bay
        // to bay.
        if (i % 2 == 0)
            Wall(set, {x, 21}, {x, k_Back - k_Gap}, low);
        else
            Wall(set, {x, 21 + k_Gap}, {x, k_Back}, low);
    }
    Wall(set, {-8.1f, 21}, {-8.1f, k_Back}, low); // the yard side of the first bay
    Wall(set, {-24, 21}, {k_Walls[0], 21}, low); // the front of the others; the first is entered from the yard
    // At is a place on the ground, its y being the scene's z. The rows go in pairs, one crate and
    // one barrel to each bay, from the first bay to the fourth.
    const struct {
        Vec2 At;
        float Yaw;
        bool IsBarrel;
    } k_Cover[] = {{{-10.9f, 24}, 10, false},   {{-8.8f, 27.6f}, 0, true},    {{-14.4f, 27.9f}, -8, false},
                   {{-12.5f, 24.2f}, 0, true},  {{-18.6f, 25.6f}, 14, false}, {{-17, 29.2f}, 0, true},
                   {{-22.6f, 26.5f}, 5, false}, {{-23.2f, 29}, 0, true}};
    // Each lies clear of the guards' beats, by more than a figure's girth.
    for (const auto& cover : k_Cover) {
        const Model at = set.At({cover.At.x, 0, cover.At.y}, cover.Yaw);
        if (cover.IsBarrel)
            Props::Barrel(at, k_Danger);
        else
            Props::Crate(at, 0.9f);
    }
    set.Build(i_Root, "SneakCorner");
}

ClipPtr Taunt() {
    const FigurePose arms = FigurePoses::HandsOnHips().Face(Faces::k_Sly);
    const FigurePose wave =
        FigurePose().Hand(Right, {0.3f, 1.6f, 0.3f}).Finger(Right).Head(-10).Face(Faces::k_Shouting);
    // The sway is the same pose bent by -6 at 0.5 s and straight again at 0.8 s. The last key
    // falls on the clip's full length of 1.4 s, so it ends with the hands on the hips.
    static const ClipPtr s_Clip =
        FigureClip(1.4f).Key(0.2f, wave).Key(0.5f, wave.Bend(-6)).Key(0.8f, wave).Key(1.4f, arms);
    return s_Clip;
}

JeeringBoss AddJeeringBoss(SceneObject& i_Parent, Vec3 i_At, float i_Yaw) {
    const auto boss = AddWalker(i_Parent, "Boss", Outfits::k_Boss, i_At, i_Yaw);
    boss.Mover.m_Velocity = 4.2f;
    boss.Mover.m_RotationVelocity = 540;
    boss.Character.Animator().Graph().Base().OneShot("Taunt", Taunt());
    SceneObject& bubble = AddSpeechBubble(boss.Object(), {0.2f, 2.1f, 0}, "Come and get me!", {2.2f, 0.8f}).Root;
    auto& shown = bubble.Add<SimpleShowHIdeObject>();
    // The component sits on the very bubble that it shows and hides. The references returned below
    // point into the scene, so they last only as long as the boss does.
    shown.m_Root = bubble;
    return {boss.Mover, *boss.Character.m_Character, shown};
}

} // namespace Cellblock::SneakCorner
