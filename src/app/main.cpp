#include "engine/platform/MainLoop.h"

int main() {
    return Engine::RunInWindow("Cellblock", [] {});
}
