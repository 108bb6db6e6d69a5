/*
 * Fills four service interfaces with classes that are at once the service, a log of its calls and
 * an engine system. Most overrides just format their arguments into a record, and the shortest do
 * so right here. State that outlives a call is rare: the error limit of the design analytics, and
 * the start of the social service, which `Run` completes.
 */
#pragma once

#include "engine/core/System.h"
#include "sdk/AnalyticsServices.h"
#include "sdk/local/CallLog.h"

namespace Cellblock::Sdk {

// Analytics services that send nothing anywhere: they only remember their calls, before their start as after it.

class LocalDesignAnalytics final : public DesignAnalytics, public CallLog, public Engine::System {
public:
    static constexpr std::string_view k_Version = "local-1.0";

    void SetDimensionValues(int i_Dimension, const std::vector<std::string>& i_Values) override;
    void Initialize() override { record("initialize"); }
    void SetDimension(int i_Dimension, const std::string& i_Value) override;
    void SendDesignEvent(const std::string& i_Name, float i_Value) override;
    void SendProgressionEvent(eProgression i_Status, const std::string& i_Level) override;
    int MaxErrorCount() const override { return m_MaxErrorCount; }
    void SetMaxErrorCount(int i_Count) override;
    void SendException(const std::string& i_Message, const std::string& i_StackTrace) override;

private:
    // Kept only to be read back: `SendException` records every exception, however many there have
    // been.
    int m_MaxErrorCount = 10;
};

class LocalAttribution final : public Attribution, public CallLog, public Engine::System {
public:
    static constexpr std::string_view k_Version = "local-1.0";

    void SetDebugMode(bool i_IsOn) override { record(i_IsOn ? "debug on" : "debug off"); }
    void Initialize(const std::string& i_DeveloperKey, const std::string& i_AppId,
                    ConversionListener& i_Listener) override;
    void Start() override { record("start"); }
    void SendEvent(const std::string& i_Name, const Parameters& i_Parameters) override;
    void Log(const std::string& i_Text) override { record("log " + i_Text); }
};

class LocalMobileAnalytics final : public MobileAnalytics, public CallLog, public Engine::System {
public:
    static constexpr std::string_view k_Version = "local-1.0";

    /// Text parameters are recorded in quotes, numbers without.
    void ReportEvent(const std::string& i_Name, const Parameters& i_Parameters) override;
    void Flush() override { record("flush"); }
};

// The one service here whose start takes time. Until `Run` has seen an input phase after
// `Initialize`, `IsInitialized` stays false, so callers go through the same wait as with a service
// that starts asynchronously.
class LocalSocial final : public Social, public CallLog, public Engine::System {
public:
    static constexpr std::string_view k_Version = "local-1.0";

    bool IsInitialized() const override { return m_IsInitialized; }
    /// Finishes at the start of the next frame.
    void Initialize(Engine::Action i_OnInitialized) override;
    void ActivateApp() override { record("activate"); }
    std::vector<std::string> AppIds() const override { return {}; }
    void Run(Engine::ePhase i_Phase) override;

private:
    // Held from `Initialize` until the start completes. A second `Initialize` in between replaces
    // it, and the first callback never runs.
    Engine::Action m_OnInitialized;
    // True only while a start is pending, which makes `Run` do nothing in all other frames.
    bool m_IsStarting = false;
    // Never goes back to false: a repeated `Initialize` runs its callback later, but the service
    // counts as initialized meanwhile.
    bool m_IsInitialized = false;
};

} // namespace Cellblock::Sdk
