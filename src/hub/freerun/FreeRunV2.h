#pragma once

#include "framework/util/EnumName.h"
#include "minigame/core/MiniGameBase.h"

#include <vector>

namespace Cellblock {

/// The level in which the player roams the jail or the yard. Every move between them, and every launch of a side
/// mini-game, goes through a game reset; the four statics, the launch recipe, tell the next instance what to show.
class FreeRunV2 final : public MiniGameBase {
public:
    /// `None` stands for "wherever the previous level ended".
    CELLBLOCK_NESTED_ENUM(eFreeRunStage, Jail, Yard, StealthMaster, ThiefMaster, CutTheFood, CleanTheFloor, SortMail,
                          None, Storage, StealPackage)
    CELLBLOCK_NESTED_ENUM(ePlayerEnterPosition, JailDefault, YardDefault, YardFromJail, JailThiefMaster, JailCutTheFood,
                          JailCleanTheFloor, JailSortMail, JailGym, JailSmoke, YardBaseball, YardStealth, JailFromYard,
                          YardShell, YardStorage, YardShop, BossCall)

    struct PrefabsData {
        Template<> Jail;
        Template<> Yard;
    };

    /// Objects that an environment switches on or off for the kind that the current free-run mission is about.
    struct MiniGameGameObjectsControllerData {
        struct MiniGameGameObjectsData {
            std::vector<GameConstants::eMiniGameType> GameTypes;
            std::vector<Ref<SceneObject>> m_EnableGOs;
            std::vector<Ref<SceneObject>> m_DisableGOs;

            /// "Shell YardShop "
            std::string EditorName() const;
            /// Switches on the objects to enable, then off those to disable.
            void Activate() const;
        };

        std::vector<MiniGameGameObjectsData> m_MiniGameGameObjectsData;

        /// Applies the first record that names the current mission's kind, if any.
        void Init() const;
    };

    /// Raised with the kind of a side mini-game once it has been created.
    static inline Global<Event<GameConstants::eMiniGameType>> OnMiniGameLoaded;

    static inline Global<eFreeRunStage> s_FreeRunStage;
    static inline Global<ePlayerEnterPosition> s_PlayerEnterPosition;
    static inline Global<eGameLoadType> s_GameLoadType;
    /// A green-marker mini-game has failed, and resumes without waiting for the player.
    static inline Global<bool> s_LoadMiniGameCheckPoint;

    PrefabsData m_PrefabsData;

    /// Forgets the recipe, except for its load type.
    static void ClearDatas();
    /// The kinds that a free-run mission may be about.
    static std::vector<GameConstants::eMiniGameType> AvailableGames();

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::FreeRunV2; }

protected:
    void OnStart() override;
    void OnQuit() override;

private:
    static void chooseReEntry();
    Routine loadMiniGame(GameConstants::eMiniGameType i_Kind);
};

} // namespace Cellblock
