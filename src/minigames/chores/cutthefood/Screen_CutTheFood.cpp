/*
 * Shows the state of the cutting part by listening to its global events, without changing the part
 * itself. The Tutorial stage opens the screen, MiniGame swaps the tutorial for freshly built icons
 * and the knife's bar, and Completed closes it. Closing the tutorial only raises an event; the
 * screen moves on when the part reports its new stage. Progress and health arrive as shares that
 * go straight into image fills.
 */
#include "minigames/chores/cutthefood/Screen_CutTheFood.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void CutTheFoodTargetIcon::OnCreate() {
    if (m_Completed) m_Completed->SetActive(false);
}

// A kind with no entry in m_Graphics hides all the pictures and leaves the fill's colour as it
// was, after which Type() reports Carrot.
void CutTheFoodTargetIcon::Init(eTargetType i_Type) {
    for (const GraphicsData& graphics : m_Graphics) {
        const bool isShown = graphics.Type == i_Type;
        if (graphics.Icon) graphics.Icon->SetActive(isShown);
        if (isShown && m_Progression) m_Progression->SetColor(graphics.ProgressionColor);
    }
}

float CutTheFoodTargetIcon::Progression() const {
    return m_Progression ? m_Progression->FillAmount() : 0;
}

void CutTheFoodTargetIcon::SetProgression(float i_Progression) {
    if (m_Progression) m_Progression->SetFillAmount(i_Progression);
    // Set in both directions: 0.95 shows no tick, 1 does, and a later drop takes it away again.
    if (m_Completed) m_Completed->SetActive(i_Progression > 0.99f);
}

CutTheFoodTargetIcon::eTargetType CutTheFoodTargetIcon::Type() const {
    // The kind is not stored; the active picture stands for it. The picture's own flag is tested,
    // so the answer holds while the icon or its root is hidden.
    for (const GraphicsData& graphics : m_Graphics)
        if (graphics.Icon && graphics.Icon->IsActiveSelf()) return graphics.Type;
    return eTargetType::Carrot;
}

// Puts the parts back to the tutorial layout before the base class opens the screen, so a second
// round does not begin with the last one's icons and bar.
void Screen_CutTheFood::Open() {
    m_Tutorial.Root->Object().SetActive(true);
    m_TargetsData.Root->SetActive(false);
    m_KnifeData.Root->SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_CutTheFood::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(CutTheFood::OnStateProgressionUpdated, &Screen_CutTheFood::stateProgressionUpdatedCallback);
    Listen(CutTheFood::OnCutProgressionUpdated, &Screen_CutTheFood::cutProgressionUpdatedCallback);
    Listen(CutTheFood::OnHealthUpdated, &Screen_CutTheFood::healthUpdatedCallback);
    Listen(m_Tutorial.Button->OnClick, [] { OnTutorialClosed.Raise(); });
}

void Screen_CutTheFood::stateProgressionUpdatedCallback(CutTheFood& i_Part,
                                                        CutTheFood::eStateProgression i_Progression) {
    using enum CutTheFood::eStateProgression;
    switch (i_Progression) {
    case Tutorial: Open(); break;
    case MiniGame: showIcons(i_Part); break;
    case Completed: Close(); break;
    default: break;
    }
}

void Screen_CutTheFood::showIcons(const CutTheFood& i_Part) {
    m_Tutorial.Root->StartHideAnimationAndDisable();
    SceneObject& root = *m_TargetsData.Root;
    ExtensionMethodsV2::RemoveAllChild(root);
    // Cleared along with the children, so that no reference to a removed icon stays in the list.
    m_TargetsData.Icons.clear();
    for (const CutTheFood::TargetData& target : i_Part.Targets.Targets) {
        CutTheFoodTargetIcon& icon = Engine::Instantiate(m_TargetsData.IconPrefab, &root);
        icon.Init(target.TargetType);
        icon.SetProgression(0);
        icon.Object().SetActive(true);
        m_TargetsData.Icons.emplace_back(icon);
    }
    root.SetActive(true);
    m_KnifeData.Root->SetActive(true);
    // The bar starts full and then changes only when a health event arrives.
    m_KnifeData.Progress->SetFillAmount(1);
}

void Screen_CutTheFood::cutProgressionUpdatedCallback(CutTheFood& i_Part) {
    // Icons are matched by kind, not by place in the list. If a kind were listed twice, both of
    // its icons would end up with the later entry's progress.
    for (const CutTheFood::TargetData& target : i_Part.Targets.Targets)
        for (const Ref<CutTheFoodTargetIcon>& icon : m_TargetsData.Icons)
            if (icon && icon->Type() == target.TargetType) icon->SetProgression(target.Progression());
}

void Screen_CutTheFood::healthUpdatedCallback(float i_Health) {
    m_KnifeData.Progress->SetFillAmount(i_Health);
}

} // namespace Cellblock
