/*
 * Creates the "Managers" object and hangs each service on a child of its own. Storage, level flow
 * and haptics are also handed to the Managers component, which is returned to the caller, while
 * the others are only placed in the scene.
 */
#include "content/boot/FrameworkManagers.h"

#include "content/boot/Pools.h"
#include "content/kit/Sounds.h"
#include "framework/core/GameManager.h"
#include "framework/core/Managers.h"
#include "framework/screens/MenuManager.h"
#include "framework/services/HapticManager.h"
#include "framework/services/InputManager.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

namespace {

void addSound(SceneObject& i_Parent) {
    SceneObject& object = i_Parent.AddChild("Sound Manager");
    auto& sound = object.Add<SoundManager>();
    // Music and the two kinds of effects have separate sources, so the volume or state of one does
    // not touch the others. The loop gets its clip here but is not started.
    sound.MusicSource = object.AddChild("Music").Add<AudioSource>();
    sound.MusicSource->IsLooping = true;
    sound.MusicSource->Clip = MusicLoop();
    sound.MusicSource->Volume = 0.6f;
    sound.SFXGameAudioSource = object.AddChild("Game Effects").Add<AudioSource>();
    sound.SFXUIAudioSource = object.AddChild("UI Effects").Add<AudioSource>();
    sound.UIClickSFX = ClickSound();
}

} // namespace

Managers& AddFrameworkManagers(SceneObject& i_Root) {
    SceneObject& object = i_Root.AddChild("Managers");
    auto& managers = object.Add<Managers>();
    managers.IsHapticEnabled = true;
    managers.Storage = object.AddChild("Storage Manager").Add<StorageManager>();
    managers.GameManager = object.AddChild("Game Manager").Add<GameManager>();
    managers.HapticManager = object.AddChild("Haptic Manager").Add<HapticManager>();
    // Nothing keeps a reference to this one or the menu manager here.
    object.AddChild("Input Manager").Add<InputManager>();
    object.AddChild("Menu Manager").Add<MenuManager>();
    AddPools(object);
    addSound(object);
    return managers;
}

} // namespace Cellblock
