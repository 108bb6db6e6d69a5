#include "framework/core/Singleton.h"

namespace Cellblock {

void SingletonBase::claim(Ref<SingletonBase>& i_Slot) {
    if (i_Slot && i_Slot != this) {
        Object().SetActive(false); // destruction waits, and a duplicate must not subscribe to anything meanwhile
        Object().Destroy();
        return;
    }

    i_Slot = this;
    if (DontDestroyLoad) {
        if (Object().Parent()) Object().SetParent(nullptr);
        Object().KeepAcrossLoads();
    }
    OnAwakeEvent();
}

} // namespace Cellblock
