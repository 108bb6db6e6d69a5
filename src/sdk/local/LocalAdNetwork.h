#pragma once

#include "engine/core/System.h"
#include "sdk/AdMediation.h"
#include "sdk/local/CallLog.h"

#include <optional>
#include <vector>

namespace Cellblock::Sdk {

/// An ad network that needs no network: its full-screen ads are a short commercial break, which holds the game while
/// it plays. It keeps the state only; `LocalAdScreens` shows it. Units are told apart by format, not by id.
class LocalAdNetwork final : public AdMediation, public CallLog, public Engine::System {
public:
    static constexpr std::string_view k_Version = "local-1.0";
    static constexpr float k_BreakLength = 3; ///< seconds of real time, like all its times
    static constexpr float k_LoadTime = 0.2f;
    static constexpr int k_NoFillCode = 204;
    static constexpr int k_DisplayFailedCode = -1;

    /// The ways in which a real network misbehaves, for trying the game against them.
    struct Script {
        bool HasNoFill = false;
        bool FailsToDisplay = false;
        bool IsSkipped = false; ///< every ad closes at once, unwatched
        std::optional<float> RewardLateBy; ///< seconds from the hidden report to the reward
        eConsentState ConsentState = eConsentState::DoesNotApply;
    };
    struct Break {
        eAdFormat Format;
        std::string Unit, Placement;
        float SecondsLeft = k_BreakLength;
    };
    struct Banner {
        eBannerPosition Position;
        Engine::Color Background;
        bool IsShown = false;
    };

    Script Behaviour;
    bool IsDebuggerOpen = false;
    /// Raised inside the call that starts a break, so that the screen is covered before another touch can land.
    Engine::Event<> OnBreakStarted;

    const std::optional<Break>& CurrentBreak() const { return m_Break; }
    const std::optional<Banner>& CurrentBanner() const { return m_Banner; }
    bool HasUserConsent() const { return m_HasUserConsent; }
    /// Ends the break early, which earns nothing.
    void CloseBreak();

    void SetKey(const std::string&) override { record("set key"); }
    void Initialize() override;
    void SetHasUserConsent(bool i_HasConsent) override { m_HasUserConsent = i_HasConsent; }
    void ShowDebugger() override { IsDebuggerOpen = true; }

    void CreateBanner(const std::string& i_Unit, eBannerPosition i_Position) override;
    void SetBannerBackground(const std::string& i_Unit, Engine::Color i_Color) override;
    void SetBannerPlacement(const std::string& i_Unit, const std::string& i_Placement) override;
    void ShowBanner(const std::string& i_Unit) override;
    void HideBanner(const std::string& i_Unit) override;
    void DestroyBanner(const std::string& i_Unit) override;

    void Load(eAdFormat i_Format, const std::string& i_Unit) override;
    bool IsReady(eAdFormat i_Format, const std::string& i_Unit) const override;
    void Show(eAdFormat i_Format, const std::string& i_Unit, const std::string& i_Placement) override;

    void Run(Engine::ePhase i_Phase) override;

private:
    enum class eStock { Empty, Loading, Ready };
    struct Pending {
        double DueAt;
        Engine::Action Report;
    };

    eStock& stockOf(eAdFormat i_Format) { return m_Stock[int(i_Format)]; }
    void later(float i_Seconds, Engine::Action i_Report);
    void deliverDueReports();
    void holdGame();
    void endBreak(bool i_WasWatched);

    std::vector<Pending> m_Pending;
    eStock m_Stock[3] = {};
    std::optional<Break> m_Break;
    std::optional<Banner> m_Banner;
    float m_HeldTimeScale = 1;
    bool m_HasUserConsent = false;
};

} // namespace Cellblock::Sdk
