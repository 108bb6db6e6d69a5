#pragma once

#include "framework/Game.h"

#include <memory>

namespace Cellblock {

/// A configuration asset. `T` has a public `void Load()`, which fills it in or throws `LaunchError`.
template <class T>
class SingletonScriptableObject {
public:
    /// The asset, loaded on first use and kept for the rest of the run.
    static T& Instance() {
        if (!s_Instance) {
            auto asset = std::make_shared<T>();
            asset->Load();
            s_Instance = std::move(asset);
        }
        return *s_Instance;
    }

private:
    static inline Global<std::shared_ptr<T>> s_Instance;
};

} // namespace Cellblock
