/*
 * Builds the configuration record and fills it from JSON fragments. The descriptions below give
 * the fields of each section by name, `Sections` owns the section objects, and `GameConfig` hands
 * them out as references. `Load` passes each fragment to `Read`, which matches top-level keys
 * first against the config's own switches and then against the sections.
 */
#include "framework/config/GameConfig.h"

#include "engine/platform/Assets.h"
#include "framework/config/CameraVariablesEditor.h"
#include "framework/config/DebugVariablesEditor.h"
#include "framework/config/FadeData.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/config/InputVariablesEditor.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/config/MiniGamesData.h"
#include "framework/config/PlayerVariablesEditor.h"
#include "framework/config/PrefabsData.h"
#include "framework/config/RecordLoader.h"
#include "framework/config/ResolutionsData.h"
#include "framework/config/SectionReaders.h"
#include "framework/config/SettingsData.h"
#include "services/ads/AdsMediation.h"

namespace Cellblock {

// A description lists bases first, then members. A new field must be added to its list as well, or
// code that walks the descriptions will not see it.
BOOST_DESCRIBE_STRUCT(AdsMediation, (), (dummyText, m_UseDummyAdsOnDevice))
BOOST_DESCRIBE_STRUCT(ResolutionsData::ResolutionData, (), (Name, Width, Height, DPI))
BOOST_DESCRIBE_STRUCT(ResolutionsData, (), (m_ResolutionDatas, IsDebugEnabled))
BOOST_DESCRIBE_STRUCT(DebugVariablesEditorBase, (),
                      (m_DebugMode, m_GodMode, m_EmulateLowFPS, LowFPSValues, m_ShowFPSCounter, m_ShowGameLoopButtons))
BOOST_DESCRIBE_STRUCT(DebugVariablesEditor, (DebugVariablesEditorBase), (m_IsAutoStartLevels, m_LevelButtons))
BOOST_DESCRIBE_STRUCT(GamePlayVariablesEditor::FreeRunCameraData, (), (CameraType))
BOOST_DESCRIBE_STRUCT(GamePlayVariablesEditor::FreeRunArrowUIData::DistanceScaleData, (), (IsWork, ScaleMin, Distance))
BOOST_DESCRIBE_STRUCT(GamePlayVariablesEditor::FreeRunArrowUIData, (), (IsWork, Size, DistanceScale))
BOOST_DESCRIBE_STRUCT(GamePlayVariablesEditor::GirlPosterCallData, (), (Dialogue))
BOOST_DESCRIBE_STRUCT(GamePlayVariablesEditor, (), (GameFinishedType, FreeRunCamera, FreeRunArrow, GirlPosterCall))
BOOST_DESCRIBE_STRUCT(PlayerVariablesEditor, (), ())
BOOST_DESCRIBE_STRUCT(ShakeData, (), (Event, IsWork, ShakeTime, ShakeAmount, Priority))
BOOST_DESCRIBE_STRUCT(ShakeArrayData, (), (m_ShakeDatas))
BOOST_DESCRIBE_STRUCT(CameraVariablesEditor, (), (ShakeData))
BOOST_DESCRIBE_STRUCT(FadeData, (), (m_DelayTo0, m_Time, m_Alpha, m_Color))
BOOST_DESCRIBE_STRUCT(GameConfigBase, (), (IsIOSATT, ATTPrivacyPolicy, MAXControlsLocalizations))
BOOST_DESCRIBE_STRUCT(GameConfig, (GameConfigBase), ())

struct GameConfig::Sections {
    // The type is qualified because the member has the same name, which would otherwise change the
    // meaning of that name inside the struct.
    Cellblock::AdsMediation AdsMediation;
    Cellblock::ResolutionsData ResolutionsData;
    DebugVariablesEditor Debug;
    InputVariablesEditor Input;
    GamePlayVariablesEditor GamePlay;
    LevelsVariablesEditor Levels;
    HUDVariablesEditor HUD;
    MenuVariablesEditor Menus;
    PlayerVariablesEditor Player;
    CameraVariablesEditor Camera;
    PrefabsData Prefabs;
    FadeData Fade;
    MiniGamesData MiniGames;
    SettingsData Settings;

    // Described inside the struct because `Sections` is private to `GameConfig` and cannot be
    // named at namespace scope. `Prefabs` is not in the list, so it is not a key that fragments
    // can use.
    BOOST_DESCRIBE_CLASS(Sections, (),
                         (AdsMediation, ResolutionsData, Debug, Input, GamePlay, Levels, HUD, Menus, Player, Camera,
                          Fade, MiniGames, Settings),
                         (), ())
};

// This section is parsed by its own `Read` instead of by a field description.
static void ReadValue(const ConfigNode& i_Node, MiniGamesData& io_Section) {
    io_Section.Read(i_Node);
}

// The references bind to objects that `m_Sections` owns, so that pointer must stay declared before
// them in the class: members are initialised in declaration order.
GameConfig::GameConfig()
    : m_Sections(std::make_unique<Sections>()), AdsMediation(m_Sections->AdsMediation),
      ResolutionsData(m_Sections->ResolutionsData), Debug(m_Sections->Debug), Input(m_Sections->Input),
      GamePlay(m_Sections->GamePlay), Levels(m_Sections->Levels), HUD(m_Sections->HUD), Menus(m_Sections->Menus),
      Player(m_Sections->Player), Camera(m_Sections->Camera), Prefabs(m_Sections->Prefabs), Fade(m_Sections->Fade),
      MiniGames(m_Sections->MiniGames), Settings(m_Sections->Settings) {}

// Defined here because destroying the `unique_ptr` needs the complete `Sections` type, which the
// header only declares.
GameConfig::~GameConfig() = default;

void GameConfig::Load() {
    // Mini-game fragments are read last, so their value wins where both folders set the same
    // field.
    for (const char* folder : {"config/game", "config/minigames"})
        for (const std::string& file : Assets::List(folder))
            if (file.ends_with(".json")) Read(ConfigNode::FromAsset(file));
}

void GameConfig::Read(const ConfigNode& i_Node) {
    // The first match ends the search for a key: `IsIOSATT` is taken by the config itself, while
    // `Fade` falls through to the sections.
    for (const auto& [key, node] : i_Node.Members())
        if (!ReadField(key, node, *this) && !ReadField(key, node, *m_Sections)) node.Fail("unknown key");
}

} // namespace Cellblock
