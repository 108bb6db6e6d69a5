/*
 * Builds a row of buttons from a table of names, where a name's index is also the haptic that its
 * button plays.
 */
#include "tools/HapticsDemo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/services/HapticManager.h"

namespace Cellblock {
namespace {

/// In the order of `eHaptic`.
constexpr const char* k_Names[] = {"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                                   "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
// Nine names need `SoftImpact` to be 8. This catches a wrong count, but not names in the wrong
// order.
static_assert(std::size(k_Names) == size_t(eHaptic::SoftImpact) + 1);

} // namespace

void HapticsDemo::OnStart() {
    OriginalButton = Object().GetInChildren<Button>();
    for (size_t i = 0; i < std::size(k_Names); ++i) {
        Button& button = i == 0 ? *OriginalButton : Instantiate(m_ButtonTemplate, OriginalButton->Object().Parent());
        // Drops the handlers the button already has, so that a click plays just this haptic.
        button.OnClick.Clear();
        button.OnClick.Subscribe([i] { HapticManager::Play(eHaptic(i)); });
        button.Object().GetInChildren<Label>()->SetText(k_Names[i]);
    }
}

} // namespace Cellblock
