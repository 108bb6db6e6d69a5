#pragma once

#include "framework/core/SingletonScriptableObject.h"

#include <memory>
#include <string>

namespace Cellblock {

class AdsMediation;
class ConfigNode;
class DebugVariablesEditor;
class FadeData;
class LevelsVariablesEditor;
class MiniGamesData;
struct CameraVariablesEditor;
struct GamePlayVariablesEditor;
struct HUDVariablesEditor;
struct InputVariablesEditor;
struct MenuVariablesEditor;
struct PlayerVariablesEditor;
struct PrefabsData;
struct ResolutionsData;
struct SettingsData;

class GameConfig;

/// The switches that the configuration holds for the platform's prompts and the ads' settings; no game code reads them.
class GameConfigBase : public SingletonScriptableObject<GameConfig> {
public:
    bool IsIOSATT = false;
    std::string ATTPrivacyPolicy = "https://example.com/privacy";
    bool MAXControlsLocalizations = false;
};

/// The game's authored configuration. Each section has its own header, which its readers include, so that a change to
/// one recompiles only them.
class GameConfig final : public GameConfigBase {
    struct Sections;
    std::unique_ptr<Sections> m_Sections;

public:
    Cellblock::AdsMediation& AdsMediation;
    Cellblock::ResolutionsData& ResolutionsData;

    DebugVariablesEditor& Debug;
    InputVariablesEditor& Input;
    GamePlayVariablesEditor& GamePlay;
    LevelsVariablesEditor& Levels;
    HUDVariablesEditor& HUD;
    MenuVariablesEditor& Menus;
    PlayerVariablesEditor& Player;
    CameraVariablesEditor& Camera;
    PrefabsData& Prefabs; ///< filled in by code, not from files
    FadeData& Fade;
    MiniGamesData& MiniGames;
    SettingsData& Settings;

    GameConfig();
    ~GameConfig();

    /// Reads every file in `assets/config/game/` and `assets/config/minigames/`. Each is a fragment of this record.
    void Load();
    /// Overwrites the fields that the fragment names.
    void Read(const ConfigNode& i_Node);
};

} // namespace Cellblock
