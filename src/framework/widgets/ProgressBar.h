#pragma once

#include "engine/ui/Image.h"
#include "framework/Game.h"

namespace Cellblock::Framework {

/// A bar that jumps to its value. The game's animated `ProgressBar` is another class.
class ProgressBar final : public Component {
public:
    bool InvertProgress = false;
    Ref<Image> ProgressBarImage;

    void Open() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }
    void SetProgress(float i_Progress) {
        ProgressBarImage->SetFillAmount(InvertProgress ? 1 - i_Progress : i_Progress);
    }
};

} // namespace Cellblock::Framework
