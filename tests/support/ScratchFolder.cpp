/*
 * Ties a uniquely named temporary folder to the life of one object.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>

namespace Engine {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "cellblock-XXXXXX";
    // mkdtemp writes the unique name over the X's in place.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    m_Path = name;
}

ScratchFolder::~ScratchFolder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_Path, error);
}

} // namespace Engine
