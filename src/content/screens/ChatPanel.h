#pragma once

#include "ui/chat/ChatPanelData.h"

namespace Cellblock {

/// An inactive phone that slides up with a chat on it. Its answers are named "Answer1" and "Answer2".
ChatPanelData AddChatPanel(SceneObject& i_Parent, std::string i_Caller = "The Boss", std::string i_CallerEmoji = "😎");

void BuildCallPhoneScreen(SceneObject& i_Object);

} // namespace Cellblock
