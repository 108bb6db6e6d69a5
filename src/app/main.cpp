/*
 * Loads the configuration first, then the boot scene, both inside the window's start-up callback.
 */
#include "content/Boot.h"
#include "engine/platform/MainLoop.h"

int main() {
    return Engine::RunInWindow("Cellblock", [] {
        Cellblock::LoadConfiguration();
        Engine::Scene::Load(Cellblock::BuildBootScene);
    });
}
