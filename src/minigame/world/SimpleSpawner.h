#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// For templates: lays out copies of something in a row.
class SimpleSpawner final : public Component {
public:
    Engine::Template<> Template;
    int Count = 0;
    Vec3 Delta; ///< from one copy to the next

    /// Replaces the object's children by the copies.
    void Spawn() const;
};

} // namespace Cellblock
