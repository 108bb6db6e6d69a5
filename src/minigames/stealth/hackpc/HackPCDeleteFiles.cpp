/*
 * Marks a random set of file icons at the start and ends the puzzle when the last marked one is
 * dropped into the trash. The drag area reports each drag, the trash tells whether the dropped
 * collider is within it, and a file's IsWork turns false once it is used up.
 */
#include "minigames/stealth/hackpc/HackPCDeleteFiles.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCDeleteFilesParts.h"

namespace Cellblock {

void HackPCDeleteFiles::OnEnable() {
    HackPCMiniGameBase::OnEnable();
    if (!m_DragGameArea) return;
    Listen(m_DragGameArea->OnStartDrag, &HackPCDeleteFiles::startDragCallback);
    Listen(m_DragGameArea->OnFinishDrag, &HackPCDeleteFiles::finishDragCallback);
}

void HackPCDeleteFiles::OnStart() {
    HackPCMiniGameBase::OnStart();
    m_DragGOs.clear();
    for (DragGameObjectFile* file : Object().GetAllInChildren<DragGameObjectFile>()) m_DragGOs.push_back(*file);
    int count = m_ColorsData.RemoveCount.Value();
    for (const Ref<DragGameObjectFile>& file : m_DragGOs) file->Init(false);
    // At least one file must be marked, because the win check runs only after a marked file is
    // dropped.
    count = std::max(1, count);
    // Thins a pool of all indices at random until count are left, so no file is drawn twice. With
    // 6 files and a count of 2, four indices are removed and the remaining two are marked; a count
    // above 6 marks them all.
    std::vector<int> pool;
    for (int i = 0; i < int(m_DragGOs.size()); ++i) pool.push_back(i);
    while (int(pool.size()) > count) pool.erase(pool.begin() + Random::Range(0, int(pool.size())));
    for (const int index : pool) m_DragGOs[std::size_t(index)]->Init(true);
}

void HackPCDeleteFiles::StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) {
    m_StateProgression = eStateProgression::MiniGame;
    m_DragGameArea->SetInputWorks(true);
    if (m_MiniGameRoot) m_MiniGameRoot->SetActive(true);
    if (m_CompletedRoot) m_CompletedRoot->SetActive(false);
    HackPCMiniGameBase::StartMiniGame(i_HackPc, std::move(i_Completed));
}

void HackPCDeleteFiles::startDragCallback(DragGameObjectBase&) {
    m_HapticsData.StartDrag.Haptic();
}

void HackPCDeleteFiles::finishDragCallback(DragGameObjectBase& i_DragGO) {
    m_HapticsData.FinishDrag.Haptic();
    if (!i_DragGO.BoxCollider || !m_Trash->IsHaveTrigger(*i_DragGO.BoxCollider)) return;
    auto* file = dynamic_cast<DragGameObjectFile*>(&i_DragGO);
    if (!file) return;
    // Cleared before the check below, so that this file no longer counts as left.
    file->IsWork = false;
    file->StartRemoveAnimation(m_Trash->DeletePosition());
    m_Trash->StartOpenAnimation(file->TimeRemove);
    // A plain file is lost too and costs time, but the puzzle goes on.
    if (!file->IsNeedToDelete()) return m_HackPC->TimerAttention();
    const bool isLeft = std::ranges::any_of(
        m_DragGOs, [](const Ref<DragGameObjectFile>& i_File) { return i_File->IsNeedToDelete() && i_File->IsWork; });
    if (!isLeft) completed(true);
}

void HackPCDeleteFiles::completed(bool i_IsVictory) {
    m_StateProgression = eStateProgression::Completed;
    m_DragGameArea->SetInputWorks(false);
    // The base's report, which hides this object, runs on its own delay; a finished screen under
    // this object is seen only if that delay exceeds 0.8 seconds.
    if (i_IsVictory)
        Tweens::After(*this, 0.8f, [this] {
            if (m_MiniGameRoot) m_MiniGameRoot->SetActive(false);
            if (m_CompletedRoot) m_CompletedRoot->SetActive(true);
        });
    HackPCMiniGameBase::completed(i_IsVictory);
}

} // namespace Cellblock
