#include "content/boot/Services.h"

#include "framework/core/Managers.h"

namespace Cellblock {

void LoadServiceSettings() {}

void AddServices(SceneObject&, Managers&) {}

} // namespace Cellblock
