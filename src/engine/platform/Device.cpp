/*
 * Each request raises its event first and reaches SDL only if the application's options allow
 * devices, so listeners hear of it either way. The haptic motor is kept open by a system and
 * closed with it. The data folder comes from the environment or the user database, and is only
 * named here, not created.
 */
#include "engine/platform/Device.h"

#include "engine/core/Application.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

/// The machine's first haptic device, if it has one that can rumble.
struct Rumbler final : System {
    SDL_Haptic* Motor = nullptr;

    Rumbler() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) Motor = SDL_HapticOpen(0);
        // Motor becomes null as it is closed, so the destructor does not close it again and no
        // rumble is sent to it.
        if (Motor && SDL_HapticRumbleInit(Motor) != 0) SDL_HapticClose(std::exchange(Motor, nullptr));
    }
    ~Rumbler() override {
        if (Motor) SDL_HapticClose(Motor);
    }
};

struct Rumble {
    float Strength;
    Uint32 Milliseconds;
};

/// In the order of eHaptic.
constexpr std::array<Rumble, 9> k_Rumbles{
    {{0.2f, 15}, {0.6f, 120}, {0.7f, 160}, {0.9f, 240}, {0.3f, 20}, {0.6f, 40}, {1, 80}, {1, 20}, {0.4f, 80}}};

} // namespace

void Device::PlayHaptic(eHaptic i_Haptic) {
    OnHaptic.Raise(i_Haptic);
    if (!Application::Options().UsesDevices) return;
    // None is 9, one past the table's last entry, and would make at() throw.
    if (i_Haptic == eHaptic::None) return;
    const Rumble rumble = k_Rumbles.at(size_t(i_Haptic));
    if (SDL_Haptic* motor = GetSystem<Rumbler>().Motor)
        SDL_HapticRumblePlay(motor, rumble.Strength, rumble.Milliseconds);
}

void Device::OpenUrl(const std::string& i_Url) {
    OnUrlOpened.Raise(i_Url);
    if (Application::Options().UsesDevices) SDL_OpenURL(i_Url.c_str());
}

std::string Device::DataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, here as in HOME below.
    if (data && data[0] == '/') return std::string(data) + "/cellblock";
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable && variable[0] == '/') {
        home = variable;
    } else {
        passwd entry{};
        passwd* found = nullptr;
        std::vector<char> buffer(16384);
        // A user without an entry also returns 0, but with a null result. The entry's strings lie
        // in the buffer, so the path is copied out before that goes.
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
            found->pw_dir[0] == '/')
            home = found->pw_dir;
    }
    return home.empty() ? std::string() : home + "/.local/share/cellblock";
}

} // namespace Engine
