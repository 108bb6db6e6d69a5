#pragma once

namespace Cellblock {

/// The execution orders of the framework's components that must run before or after the rest, which run at 0.
struct eExecutionOrderBase {
    static constexpr int QAReportManager = -400;
    static constexpr int StorageManager = -300;
    static constexpr int AnalyticsManager = -200;
    static constexpr int PoolManager = -85;
    static constexpr int AdsManager = -80;
    static constexpr int InputManager = -75;
    static constexpr int GameManager = -70;
    static constexpr int LevelManager = -65;
    static constexpr int MenuManager = -60;
    static constexpr int MenuScreenRef = -55;
    static constexpr int SoundManager = -50;
    static constexpr int Animator = -10;
    static constexpr int CameraBehaviour = 100;
    static constexpr int CameraManager = 101;
};

/// The place for the game's own orders; it has none beyond the framework's yet.
struct eExecutionOrder : eExecutionOrderBase {};

} // namespace Cellblock
