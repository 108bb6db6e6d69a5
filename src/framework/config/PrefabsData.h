#pragma once

#include "framework/Game.h"
#include "framework/config/GameConstants.h"

#include <string>
#include <vector>

namespace Cellblock {

class MiniGameBase;
class ShopDollar;
class SkinBase;
class YardShopItem;

/// A template whose copies can wear any of several looks, with the names of those looks.
template <class T>
struct SkinnedTemplate : Template<T> {
    std::vector<std::string> SkinNames;
};

/// The Prefabs section: the templates that the game instantiates by kind or by name. Content fills it in at launch.
struct PrefabsData {
    struct PrefabsSkinsData {
        std::vector<SkinnedTemplate<SkinBase>> m_Skins;

        /// Every name of every template, in order.
        std::vector<std::string> SkinNames() const;
        /// The first template with a skin of that name, else the first template; empty when there are none.
        Template<SkinBase> GetSkin(const std::string& i_Name) const;
    };

    struct PrefabsMiniGamesData {
        /// One kind's template, loaded when it is first asked for. A template is code, so its load ends within the
        /// request.
        class PrefabsMiniGameData final {
        public:
            PrefabsMiniGameData(GameConstants::eMiniGameType i_Type, Template<MiniGameBase> i_Template)
                : MiniGameType(i_Type), MiniGameRef(std::move(i_Template)) {}

            GameConstants::eMiniGameType MiniGameType;
            Template<MiniGameBase> MiniGameRef;

            /// Starts the load if need be; empty until it has finished.
            Template<MiniGameBase> MiniGame();
            bool IsLoadedCompleted() const;
            /// Whether it has been asked for, finished or not.
            bool IsLoading() const;
            /// 0 to 1, or -1 when it has not been asked for.
            float LoadingProgress() const;
            /// Forgets the load.
            void Init();

        private:
            /// A load of a template, which is code, completes within its request once the template is there.
            struct LoadOperation {
                bool IsDone = false;
                float PercentComplete = 0; ///< 0 to 1
            };

            void onLoadDone(const LoadOperation& i_Operation);

            Template<MiniGameBase> m_MiniGame;
            bool m_Loading = false;
            LoadOperation m_LoadOperation;
        };

        std::vector<PrefabsMiniGameData> m_MiniGames;

        /// The template of the kind's first entry. Empty while it loads, so ask again every frame.
        Template<MiniGameBase> GetPrefab(GameConstants::eMiniGameType i_MiniGame);
        /// Whether the kind has an entry. It starts no load.
        bool Contains(GameConstants::eMiniGameType i_MiniGame) const;
        /// Forgets every load.
        void Init();
        bool OneMiniGameLoadedCompleted() const;
        /// The progress of the first entry that has been asked for; 1 when none has.
        float OneMiniGameLoadingProgress() const;
    };

    PrefabsSkinsData Skins;
    PrefabsMiniGamesData MiniGames;
    SkinnedTemplate<Cellblock::YardShopItem> YardShopItem;
    Template<Cellblock::ShopDollar> ShopDollar;
};

} // namespace Cellblock
