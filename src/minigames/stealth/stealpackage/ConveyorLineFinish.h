#pragma once

#include "framework/Game.h"

namespace Cellblock {

class StealPackageObject;

/// The trigger at a belt's end, which reports every package that reaches it.
class ConveyorLineFinish final : public Component {
public:
    using PackageFinishedEvent = Event<StealPackageObject&>;
    PackageFinishedEvent OnPackageFinished;

protected:
    void OnTriggerEnter(Collider& i_Other) override;
};

} // namespace Cellblock
