/*
 * Declares the welcome screen with its panel references, grouped by activity, and the events its
 * buttons raise. The events are static, so a listener needs no screen instance and the helper
 * functions can raise them without one. The private callbacks connect the room's events to the
 * panels.
 */
#pragma once

#include "hub/room/Room.h"
#include "ui/chat/ChatPanelData.h"
#include "ui/screens/MenuScreenBaseV2.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

class ArcadeScreen;
class ButtonInteractiveObject;
class MenuObject;
class PopupYesNo;
class WelcomeRoomClaimPrize;

/// The cell's screen. Its panels follow the room's state, and its buttons raise events that the room acts on; only the
/// door starts the next mission by itself.
class Screen_Welcome final : public MenuScreenBaseV2 {
public:
    struct PrepareToSmokeData {
        Ref<MenuObject> Root;
        Ref<Button> YesRV, YesSimple, No;
        // The two "yes" roots exclude each other: showEither activates one and deactivates the
        // other, depending on whether the cigarettes are claimed.
        Ref<SceneObject> YesRVRoot, YesSimpleRoot, NoRoot;
    };
    struct SmokeData {
        Ref<MenuObject> Root;
        Ref<Button> Stop;
    };
    using ChatMasterData = ChatPanelData;
    struct CallBossData {
        Ref<SceneObject> Root; ///< while a call is waiting
        Ref<SceneObject> RootVisiable; ///< while the player is on his feet
        // One of these is active at a time, chosen by whether the phone prize is claimed.
        Ref<SceneObject> RootRV, RootSimple;
        Ref<Button> ButttonRV, ButttonSimple;
    };
    struct SimpleScreenData {
        // Entries are matched to a spot by type, so spots of the same type share a prompt, which
        // moves to the one entered last.
        std::vector<Ref<ButtonInteractiveObject>> m_InteractiveObjectButtons;
    };

    static inline Global<Event<>> OnDownExitFromPrizePlace;
    static inline Global<Event<>> OnDownGotoStash;
    static inline Global<Event<>> OnGotoArcade;
    static inline Global<Event<>> OnDownGotoBed;
    static inline Global<Event<>> OnDownGotoSmoke;
    // Raised by the plain button and also after the video, so a listener need not know which way
    // was taken.
    static inline Global<Event<>> OnDownPrepareToSmokeYes;
    static inline Global<Event<>> OnDownPrepareToSmokeNo;
    static inline Global<Event<>> OnDownStopSmoke;
    // Like the smoking event, it follows either the plain button or a watched video.
    static inline Global<Event<>> OnCallBoss;
    /// Whether the chat was won.
    static inline Global<Event<bool>> OnChatCompleted;

    Ref<SceneObject> m_NewDayAnimation;
    Ref<SceneObject> m_DragToMoveHint;
    Ref<MenuObject> m_Simple; ///< the idle panel
    Ref<ArcadeScreen> m_ArcadeScreen;
    Ref<MenuObject> m_PrizePlace;
    Ref<Button> m_ExitFromPrizePlace;
    PrepareToSmokeData m_PrepareToSmokeData;
    SmokeData m_SmokeData;
    ChatMasterData m_ChatMasterData;
    CallBossData m_CallBossData;
    SimpleScreenData m_SimpleScreenData;
    Ref<WelcomeRoomClaimPrize> m_WelcomeRoomClaimPrize;
    // The qualified name is needed because the accessor below has the same name as the class and
    // hides it in this scope.
    Ref<Cellblock::PopupYesNo> m_PopupRV;

    // Shared with the stash entries, which find this screen in the scene and make their own video
    // offer through the popup.
    Ref<Cellblock::PopupYesNo> PopupYesNo() const { return m_PopupRV; }
    void Open() override;
    void ShowDragToMoveHint() { m_DragToMoveHint->SetActive(true); }

protected:
    void OnEnable() override;
    void miniGameLoadedCallback(const MissionData& i_Mission) override;

private:
    void stateUpdatedCallback(Room& i_Room, Room::eStateProgression i_State);
    void triggerUpdatedCallback(WelcomeRoomActiveObjects& i_Spot, bool i_IsInside);
    void phoneCallStatusCallback(bool i_IsHaveCall, bool i_IsStory);
    void chatCompletedCallback(bool i_IsVictory);
    void smokeForVideoCallback();
    void callForVideoCallback();
};

} // namespace Cellblock
