/*
 * Finds templates for skins by look name and for mini-games by kind. A mini-game entry counts as
 * requested from the first call for its template until `Init` resets it, and the progress queries
 * report on that state. The load itself is a copy from `MiniGameRef` made within the request, so
 * an entry without a template stays requested but never completes.
 */
#include "framework/config/PrefabsData.h"

#include "framework/util/FindFirst.h"

namespace Cellblock {

using MiniGameTable = PrefabsData::PrefabsMiniGamesData;
using MiniGameEntry = MiniGameTable::PrefabsMiniGameData;

std::vector<std::string> PrefabsData::PrefabsSkinsData::SkinNames() const {
    std::vector<std::string> names;
    // A name that two templates share appears twice.
    for (const auto& skin : m_Skins) names.insert(names.end(), skin.SkinNames.begin(), skin.SkinNames.end());
    return names;
}

Template<SkinBase> PrefabsData::PrefabsSkinsData::GetSkin(const std::string& i_Name) const {
    // The fallback below takes the front element, which an empty list does not have.
    if (m_Skins.empty()) return {};
    const auto* skin =
        FindFirst(m_Skins, [&](const auto& i_Skin) { return std::ranges::count(i_Skin.SkinNames, i_Name) > 0; });
    return skin ? *skin : m_Skins.front();
}

Template<MiniGameBase> MiniGameEntry::MiniGame() {
    m_Loading = true;
    // The request ends at once either way: done at 1 with a template, not done at 0 without one.
    m_LoadOperation = {.IsDone = static_cast<bool>(MiniGameRef), .PercentComplete = MiniGameRef ? 1.f : 0.f};
    if (m_LoadOperation.IsDone) onLoadDone(m_LoadOperation);
    return MiniGameRef ? m_MiniGame : Template<MiniGameBase>();
}

void MiniGameEntry::onLoadDone(const LoadOperation&) {
    m_MiniGame = MiniGameRef;
}

bool MiniGameEntry::IsLoadedCompleted() const {
    // Both parts matter: a template that is present but not yet asked for does not count as
    // loaded.
    return m_Loading && MiniGameRef;
}

bool MiniGameEntry::IsLoading() const {
    return m_Loading;
}

float MiniGameEntry::LoadingProgress() const {
    if (!m_Loading) return -1;
    return IsLoadedCompleted() ? 1 : 0;
}

void MiniGameEntry::Init() {
    // `MiniGameRef` stays, so the next request can load the entry again.
    m_MiniGame = {};
    m_Loading = false;
}

Template<MiniGameBase> MiniGameTable::GetPrefab(GameConstants::eMiniGameType i_MiniGame) {
    MiniGameEntry* entry = FindFirst(m_MiniGames, &MiniGameEntry::MiniGameType, i_MiniGame);
    return entry ? entry->MiniGame() : Template<MiniGameBase>();
}

bool MiniGameTable::Contains(GameConstants::eMiniGameType i_MiniGame) const {
    return FindFirst(m_MiniGames, &MiniGameEntry::MiniGameType, i_MiniGame) != nullptr;
}

void MiniGameTable::Init() {
    for (MiniGameEntry& entry : m_MiniGames) entry.Init();
}

bool MiniGameTable::OneMiniGameLoadedCompleted() const {
    return std::ranges::any_of(m_MiniGames, &MiniGameEntry::IsLoadedCompleted);
}

float MiniGameTable::OneMiniGameLoadingProgress() const {
    // Only the first requested entry in table order counts: if it lacks a template the result is
    // 0, even when a later one has loaded.
    const MiniGameEntry* entry = FindFirst(m_MiniGames, &MiniGameEntry::IsLoading);
    return entry ? entry->LoadingProgress() : 1;
}

} // namespace Cellblock
