#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

/// Everything outside the engine lives here, and uses the engine's names unqualified.
namespace Cellblock {
using namespace Engine;
} // namespace Cellblock
