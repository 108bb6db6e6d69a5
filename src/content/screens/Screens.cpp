#include "content/screens/Screens.h"

#include "content/boot/ScreenCanvas.h"
#include "content/levels/Levels.h"
#include "content/screens/ChatPanel.h"
#include "content/screens/Consent.h"
#include "content/screens/DayCompletedScreen.h"
#include "content/screens/DayRow.h"
#include "content/screens/Fade.h"
#include "content/screens/FailedScreens.h"
#include "content/screens/HudCover.h"
#include "content/screens/MissionCompletedScreen.h"
#include "content/screens/OfferScreens.h"
#include "content/screens/PrizeSprites.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/SimpleScreens.h"
#include "content/screens/levels/CleanTheWindowScreen.h"
#include "content/screens/levels/CutTheFoodScreen.h"
#include "content/screens/levels/DangerousSmokingScreen.h"
#include "content/screens/levels/Day5StartScreens.h"
#include "content/screens/levels/ExamScreen.h"
#include "content/screens/levels/FreeRunScreens.h"
#include "content/screens/levels/GymScreens.h"
#include "content/screens/levels/HackPCScreen.h"
#include "content/screens/levels/PoisonTheFoodScreen.h"
#include "content/screens/levels/ShellScreen.h"
#include "content/screens/levels/SortLettersScreen.h"
#include "content/screens/levels/YardBaseballScreen.h"
#include "content/screens/levels/YardShopScreen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/MenuScreensRefs.h"
#include "minigame/cameras/CameraUI.h"

namespace Cellblock {

namespace {

struct ScreenRow {
    const char* Name; ///< the screen's class
    void (*Build)(SceneObject& i_Screen);
    bool IsHud = false; ///< a row, bar or arrows of the HUD, which dims under the pop-ups of any screen
};

/// A later screen covers an earlier one.
// clang-format off
const std::vector<ScreenRow> k_Input = {
    // Plain input, under whatever a level shows over it
    {"Screen_SimpleMove", BuildSimpleMoveScreen},
    {"Screen_SimpleTap", BuildSimpleTapScreen},
};
// The levels' screens come here.
const std::vector<ScreenRow> k_Screens = {
    // The gym's exercises, wherever they are done
    {"Screen_Treadmill", BuildTreadmillScreen},
    {"Screen_Kettlebell", BuildKettlebellScreen},
    {"Screen_GymBarbell", BuildGymBarbellScreen},
    {"Screen_GymStrength", BuildGymStrengthScreen, true},
    // The HUD
    {"Screen_DayRow", BuildDayRowScreen, true},
    {"Gear Holder", BuildGear, true},
    // The free run's guide arrows, and the turn of its view from behind
    {"Screen_FreeRun", BuildFreeRunScreen, true},
    {"Screen_FreeRunBehindView", BuildFreeRunBehindViewScreen, true},
    // The parts that the open yard's markers start
    {"Screen_YardBaseballV2", BuildYardBaseballV2Screen},
    {"Screen_Shell", BuildShellScreen},
    {"Screen_YardShop", BuildYardShopScreen},
    // The smoke that a marker of the jail starts, over the walk's screen
    {"Screen_DangerousSmokingV2", BuildDangerousSmokingV2Screen},
    // The exam and the serving counter, over the walk's screen, which stays open under them
    {"Screen_Exam", BuildExamScreen},
    {"Screen_PoisonTheFood", BuildPoisonTheFoodScreen},
    {"Screen_CutTheFood", BuildCutTheFoodScreen},
    {"Screen_SortLetters", BuildSortLettersScreen},
    // The window's washing, over the walk's screen likewise
    {"Screen_CleanTheWindow", BuildCleanTheWindowScreen},
    // Day five's note and keys, over the walk's screen
    {"Screen_Day5TakeNote", BuildDay5TakeNoteScreen},
    {"Screen_Day5StealKeys", BuildDay5StealKeysScreen},
    // The break-in at the office's PC, over the walk's screen likewise
    {"Screen_HackPC", BuildHackPCScreen},
    // Offers, chats and results
    {"Screen_CallPhone", BuildCallPhoneScreen},
    {"Screen_MiniGameRV", BuildVideoQuestionScreen},
    {"Screen_AddCoinsRV", BuildAddCoinsScreen},
    {"Screen_MiniGameYellowFailEffect", BuildSideFailureScreen},
    {"Screen_MiniGameYellowVictory", BuildSideVictoryScreen},
    {"Screen_MiniGameCompleted", BuildMissionCompletedScreen},
    {"Screen_DayCompleted", BuildDayCompletedScreen},
    {"Screen_LevelFailed", BuildLevelFailedScreen},
    {"Revive", BuildReviveScreen},

    // Settings and consent
    {"Screen_Settings", BuildSettingsScreen},
    {"Screen_GDPR", BuildConsentScreen},
};
// clang-format on

} // namespace

SceneObject& AddScreen(SceneObject& i_Screens, std::string i_Name, const BuildFunction& i_Build) {
    RectTransform& screen = AddRect(i_Screens, std::move(i_Name));
    screen.Stretch();
    i_Build(screen.Object());
    return screen.Object();
}

void AddScreens(SceneObject& i_Root) {
    SceneObject& screens = AddScreenCanvas(i_Root, "Screens", eCanvasOrder::Screens);
    screens.Add<MenuScreensRefs>();
    if (const auto* ui = i_Root.GetInChildren<CameraUI>(eSearch::IncludeInactive))
        screens.Require<Canvas>().SetWorldCamera(ui->Camera);
    DefinePrizeSprites();
    for (const ScreenRow& row : k_Input) AddScreen(screens, row.Name, row.Build);
    for (const LevelRow& level : LevelRows())
        if (level.BuildScreen) AddScreen(screens, level.Screen, level.BuildScreen);
    for (const ScreenRow& row : k_Screens) {
        SceneObject& screen = AddScreen(screens, row.Name, row.Build);
        if (row.IsHud) screen.Add<GivesWayToCovers>().m_Group = screen.Add<CanvasGroup>();
    }
    AddFade(i_Root);
}

} // namespace Cellblock
