/*
 * Plays sounds in a running RewardGame at level 3 and reads the result off the SoundManager's
 * audio sources. One case follows the looping music through taps on the settings; the other
 * explodes a crate and checks that the puff comes out of the game effects source, not the
 * interface one. The waits are derived from the clips' durations and passed with m_Game.Run.
 */
#include "content/kit/Sounds.h"
#include "engine/physics/Collider.h"
#include "framework/services/SoundManager.h"
#include "minigame/world/ExplodingObjectBase.h"
#include "support/RewardGame.h"

namespace Cellblock {
namespace {

class Sound : public testing::Test {
protected:
    void SetUp() override { m_Game.StartLevel(3); }

    static SoundManager& sound() { return SoundManager::Instance(); }

    RewardGame m_Game;
};

TEST_F(Sound, TheMusicLoopsFromTheStartUntilTheSettingsMuteIt) {
    const AudioSource& music = *sound().MusicSource;
    ASSERT_TRUE(music.Clip);
    const std::vector<float>& loop = music.Clip->Samples;
    EXPECT_GT(music.Clip->Duration(), 4);
    EXPECT_LT(std::ranges::max(loop, {}, [](float i_Sample) { return std::abs(i_Sample); }), 0.9f);
    EXPECT_GT(std::ranges::max(loop), 0.1f);
    EXPECT_LT(std::abs(loop.back() - loop.front()), 0.05f) << "the loop clicks where it starts again";

    // Runs a second longer than the clip lasts, so the music is still playing only if it has
    // started over.
    m_Game.Run(music.Clip->Duration() + 1);
    EXPECT_TRUE(music.IsPlaying() && music.IsLooping);
    EXPECT_FALSE(music.IsMuted);
    for (const char* button : {"Gear", "Music"}) m_Game.Tap(button);
    EXPECT_TRUE(music.IsMuted);
    m_Game.Tap("Music");
    EXPECT_FALSE(music.IsMuted);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(Sound, AnExplosionPuffsOnTheGameEffectsUnlessEffectsAreMuted) {
    SceneObject& crate = Scene::Build("Crate", [](SceneObject& i_Crate) {
        i_Crate.AddChild("Model");
        i_Crate.AddChild("Exploded Model").AddChild("Piece").Add<BoxCollider>(Vec3(0.5f));
        auto& exploding = i_Crate.Add<ExplodingObject>();
        exploding.SetRefs();
        exploding.ExplosionSound = PuffSound();
    });
    auto& exploding = crate.Require<ExplodingObject>();
    const AudioSource &effects = *sound().SFXGameAudioSource, &ui = *sound().SFXUIAudioSource;
    exploding.Explode(crate.Position());
    EXPECT_TRUE(effects.IsPlaying());
    EXPECT_FALSE(ui.IsPlaying());
    // The extra tenth of a second lets the puff run out, so a source still playing would mean that
    // it loops.
    m_Game.Run(exploding.ExplosionSound->Duration() + 0.1f);
    EXPECT_FALSE(effects.IsPlaying());

    sound().SetSFXMute(true);
    exploding.Explode(crate.Position());
    EXPECT_TRUE(effects.IsMuted);
}

} // namespace
} // namespace Cellblock
