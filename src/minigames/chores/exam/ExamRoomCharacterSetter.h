#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterController;

/// Seats the exam room's other prisoners at their desks.
class ExamRoomCharacterSetter final : public Component {
public:
    std::vector<Ref<CharacterController>> m_Prisoners;

protected:
    void OnStart() override;

private:
    Routine seat();
};

} // namespace Cellblock
