#include "content/arcade/ArcadeFighters.h"

#include "content/arcade/ArcadeMoves.h"
#include "content/kit/People.h"
#include "hub/arcade/ArcadeMachineEnemy.h"
#include "hub/arcade/ArcadeMachineEnemySpawner.h"
#include "hub/arcade/ArcadeMachinePlayerController.h"

namespace Cellblock {
namespace {

constexpr float k_AttackX = 1.1f; ///< metres from the player at which an enemy stops
constexpr float k_SpawnX = 4.2f; ///< metres: just out of the picture

// A strike cannot be cut short, so one thrown at thin air leaves the other side open: timing beats drumming.
constexpr StrikeTiming k_PlayerStrike{.Lands = 0.08f, .Ends = 0.3f};
constexpr StrikeTiming k_EnemyStrike{.Lands = 0.3f, .Ends = 0.65f};

ArcadeMachineFighterController& addFighterController(SceneObject& io_Object) {
    auto& fighter = io_Object.Add<ArcadeMachineFighterController>();
    fighter.m_AnimationSettings = ArcadeMoves();
    fighter.m_AnimationSettings.AttackDistance = k_ArcadeReach;
    return fighter;
}

void buildPlayer(SceneObject& io_Root) {
    static const AnimatorGraph s_Graph = ArcadeFighterGraph(k_PlayerStrike);
    auto& player = io_Root.Add<CharacterPlayerBase>();
    AddPlayerBody(player);
    player.Animator().SetGraph(s_Graph);
}

const char* drawEnemyOutfit() {
    using namespace Outfits;
    static constexpr std::array k_Staff{k_Guard, k_Guard, k_GuardSergeant, k_GuardRookie, k_GuardRookie, k_Cook};
    return k_Staff[size_t(Random::Effects().Range(0, int(k_Staff.size())))];
}

void buildEnemy(SceneObject& io_Root) {
    static const AnimatorGraph s_Graph = ArcadeFighterGraph(k_EnemyStrike);
    auto& character = io_Root.Add<CharacterController>();
    AddBody(character, drawEnemyOutfit());
    character.Animator().SetGraph(s_Graph);

    auto& enemy = io_Root.Add<ArcadeMachineEnemy>();
    enemy.m_CharacterController = character;
    enemy.m_FighterController = addFighterController(io_Root);
    // He squares up before the first blow, long enough for a newcomer to see him and tap.
    enemy.m_DelayToAttack = {0.7f, 1.1f};
    enemy.m_DelayToNextAttacks = {1.2f, 1.7f};
    enemy.m_DieData = {.Force = 105, .ForceY = 1.7f, .Time = 0.07f};
}

void buildWave(SceneObject& io_Root) {
    auto& wave = io_Root.Add<ArcadeMachineWave>();
    wave.m_AttackPosition = AddPoint(io_Root, "AttackPosition", {k_AttackX, 0, 0});
    wave.m_SpawnData = {.SpawnPosition = AddPoint(io_Root, "SpawnPosition", {k_SpawnX, 0, 0}),
                        .EnemyRoot = io_Root.AddChild("Enemies"),
                        .BackSpawnChance = ChanceValue(0.5f),
                        .Offset = 2,
                        .ArcadeMachineEnemyPrefab = {"ArcadeEnemy", buildEnemy}};
}

} // namespace

ArcadeMachinePlayerController& AddArcadePlayer(SceneObject& i_Stage) {
    SceneObject& spot = i_Stage.AddChild("PlayerSpot");
    auto& player = spot.Add<ArcadeMachinePlayerController>();
    player.m_FighterController = addFighterController(spot);
    player.m_Prefab = {"ArcadeFighter", buildPlayer};
    player.m_RotateAnimationData = {
        .m_TimeToScale = 0.04f, .m_Scale = 0.85f, .m_TimeToScale1 = 0.14f, .m_EaseToScale1 = eEase::OutBack};
    player.m_GetHitAnimationData = {.Time = 0.1f, .Move = 0.35f};
    player.m_DieData = {.Force = 55, .ForceY = 2.4f, .Time = 0.1f};
    return player;
}

ArcadeMachineEnemySpawner& AddArcadeEnemies(SceneObject& i_Stage) {
    auto& spawner = i_Stage.AddChild("Spawner").Add<ArcadeMachineEnemySpawner>();
    spawner.m_WavePrefab = {"ArcadeWave", buildWave};
    // No more at a time than a few taps can take on, each coming in on his own.
    spawner.m_WaveData = {.Count = {2, 4}, .Velocity = {1.1f, 1.8f}};
    return spawner;
}

} // namespace Cellblock
