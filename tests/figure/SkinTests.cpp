/*
 * Checks the skins built from the templates in the content kit. One test looks up each outfit in a
 * skin table, as the game's data does, instantiates it and measures its posed mesh before and
 * after a buff. The other walks through the anchors of a guard's skin, which other objects can be
 * attached to, and requires them to be part of that skin.
 */
#include "content/kit/Skins.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigame/characters/SkinBase.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

TEST(Skins, TheTableShowsEachOutfitAloneAndItsMusclesGrow) {
    Harness game;
    const PrefabsData::PrefabsSkinsData table{SkinTemplates()};
    EXPECT_EQ(table.SkinNames().size(), Outfits::All().size());
    for (const Outfit& outfit : Outfits::All()) {
        SkinBase& skin = Instantiate(table.GetSkin(outfit.Name));
        skin.SetSkinName(outfit.Name);
        // Skins from earlier rounds stay in the scene, so the search is limited to this skin's own
        // children. Exactly one renderer may be found, which also makes the index 0 below valid.
        const auto shown = skin.Object().GetAllInChildren<SkinnedMeshRenderer>();
        ASSERT_EQ(shown.size(), 1u) << outfit.Name;
        EXPECT_EQ(shown[0]->Object().Name(), outfit.Name);

        // Twice the largest x below a height of 1.15 serves as the width, which takes the body to
        // be symmetric about x 0. The posed mesh is fetched anew on each call, because the buff
        // changes it.
        const auto shoulderWidth = [&] {
            float widest = 0;
            for (const Vertex& vertex : shown[0]->PosedMesh()->Vertices())
                if (vertex.Position.y < 1.15f) widest = std::max(widest, 2 * vertex.Position.x);
            return widest;
        };
        const float before = shoulderWidth();
        skin.SetBuff(100, 0);
        EXPECT_GT(shoulderWidth(), before + 0.1f) << outfit.Name;
    }
}

TEST(Skins, EveryAnchorIsOnTheSkin) {
    Harness game;
    const SkinBase& skin = Instantiate(SkinTemplate(Outfits::k_Guard));
    // The list is written by hand, so a new anchor is covered only once it is added here. An unset
    // reference fails the check before it can be followed.
    for (const Ref<SceneObject>& anchor : {skin.Head,
                                           skin.ExamTecherHead,
                                           skin.Tray,
                                           skin.StealKeys,
                                           skin.NoteLeft,
                                           skin.HandLeftBucket,
                                           skin.HandLeftSimpleEquip,
                                           skin.HandRightSimpleEquip,
                                           skin.HandRightCigaretteBox,
                                           skin.HandRightKnife,
                                           skin.Brush,
                                           skin.BrushWalk,
                                           skin.TakeObjectLeft,
                                           skin.Kettlebell,
                                           skin.Barbell,
                                           skin.DrawFightHitEffect,
                                           skin.StashHand,
                                           skin.DeathChairHelmet,
                                           skin.BusEnterJailPrisonerName,
                                           skin.AssassinInHallwayKnifeSpine,
                                           skin.AssassinInHallwayKnifeHand,
                                           skin.CigaretteMouth,
                                           skin.CigaretteHand,
                                           skin.CigaretteHandV2,
                                           skin.CigaretteFinger})
        EXPECT_TRUE(anchor && anchor->IsWithin(skin.Object()));
}

} // namespace
} // namespace Cellblock
