#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Action = std::function<void()>;

/// Stops the program from starting. Its text is the one line that the player is shown.
class LaunchError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The errors that the engine caught in the game's code, and went on from. Any of them fails a test.
namespace Errors {

/// Keeps an error with the frame and the place it came from, as long as fewer than 20 are kept.
void Record(std::string_view i_Where, std::string_view i_What);
/// Hands over what was recorded since the last call; only the first few are kept.
std::vector<std::string> Take();

} // namespace Errors

/// Calls into the game: an error that escapes is recorded instead of ending the frame. A LaunchError passes through.
template <class Function>
void Guarded(const char* i_Where, Function&& i_Function) {
    try {
        i_Function();
    } catch (const LaunchError&) {
        throw;
    } catch (const std::exception& error) {
        Errors::Record(i_Where, error.what());
    }
}

} // namespace Engine
