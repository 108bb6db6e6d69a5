#pragma once

#include "content/kit/Model.h"
#include "framework/config/GameConstants.h"

namespace Cellblock {

/// A prize as a thing, about 0.4 m high. It stands on the origin with its face to -z.
void ModelPrize(Model i_Model, GameConstants::eItemType i_Item);

} // namespace Cellblock
