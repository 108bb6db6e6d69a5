/*
 * Turns each analytics call into one line of text and passes it to `record`. `LocalSocial` alone
 * also has a start to complete: `Initialize` keeps the callback and raises a flag, and `Run`
 * finishes the job in the next input phase.
 */
#include "sdk/local/LocalAnalytics.h"

#include <fmt/format.h>
#include <utility>

namespace Cellblock::Sdk {

void LocalDesignAnalytics::SetDimensionValues(int i_Dimension, const std::vector<std::string>& i_Values) {
    // Values "a" and "b" for dimension 1 give "dimension 1 allows [a,b]"; an empty list leaves the
    // brackets empty.
    record(fmt::format("dimension {} allows [{}]", i_Dimension, fmt::join(i_Values, ",")));
}

void LocalDesignAnalytics::SetDimension(int i_Dimension, const std::string& i_Value) {
    record(fmt::format("dimension {} is {}", i_Dimension, i_Value));
}

void LocalDesignAnalytics::SendDesignEvent(const std::string& i_Name, float i_Value) {
    record(fmt::format("design {} {}", i_Name, i_Value));
}

void LocalDesignAnalytics::SendProgressionEvent(eProgression i_Status, const std::string& i_Level) {
    // Indexed by the numeric value of the status, so the names must keep the order of the
    // enumerators: value 1 reads "Complete".
    constexpr const char* k_Names[] = {"Start", "Complete", "Fail"};
    record(fmt::format("progression {} {}", k_Names[int(i_Status)], i_Level));
}

void LocalDesignAnalytics::SetMaxErrorCount(int i_Count) {
    m_MaxErrorCount = i_Count;
    record(fmt::format("max errors {}", i_Count));
}

void LocalDesignAnalytics::SendException(const std::string& i_Message, const std::string& i_StackTrace) {
    record(fmt::format("exception {} at {}", i_Message, i_StackTrace));
}

// The developer key is left out of the record, and the listener is neither kept nor called.
void LocalAttribution::Initialize(const std::string&, const std::string& i_AppId, ConversionListener&) {
    record(fmt::format("initialize [{}]", i_AppId));
}

void LocalAttribution::SendEvent(const std::string& i_Name, const Parameters& i_Parameters) {
    std::string call = i_Name;
    for (const auto& [key, value] : i_Parameters) call += fmt::format(" {}={}", key, value);
    record(std::move(call));
}

void LocalMobileAnalytics::ReportEvent(const std::string& i_Name, const Parameters& i_Parameters) {
    std::string call = i_Name;
    for (const auto& [key, value] : i_Parameters) {
        // The number 3 is written as count=3 and the text "3" as count='3', so the two stay apart
        // in the record.
        const int* number = std::get_if<int>(&value);
        call +=
            number ? fmt::format(" {}={}", key, *number) : fmt::format(" {}='{}'", key, std::get<std::string>(value));
    }
    record(std::move(call));
}

void LocalSocial::Initialize(Engine::Action i_OnInitialized) {
    record("initialize");
    m_OnInitialized = std::move(i_OnInitialized);
    m_IsStarting = true;
}

void LocalSocial::Run(Engine::ePhase i_Phase) {
    // The phase is tested first because the exchange clears the flag: the other way round, any
    // other phase would use up the start.
    if (i_Phase != Engine::ePhase::Input || !std::exchange(m_IsStarting, false)) return;
    m_IsInitialized = true;
    // The member is emptied before the callback runs, so a callback that calls `Initialize` again
    // does not lose its new one.
    if (m_OnInitialized) Engine::Guarded("social start", std::exchange(m_OnInitialized, {}));
}

} // namespace Cellblock::Sdk
