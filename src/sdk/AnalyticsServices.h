#pragma once

#include "engine/core/Errors.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Cellblock::Sdk {

enum class eProgression { Start, Complete, Fail };

/// The game-analytics service: design events with a colon-separated name and a number, and level progression.
class DesignAnalytics {
public:
    virtual ~DesignAnalytics() = default;
    /// The values allowed in custom dimension 1, 2 or 3; set before the start.
    virtual void SetDimensionValues(int i_Dimension, const std::vector<std::string>& i_Values) = 0;
    virtual void Initialize() = 0;
    virtual void SetDimension(int i_Dimension, const std::string& i_Value) = 0;
    virtual void SendDesignEvent(const std::string& i_Name, float i_Value = 0) = 0;
    virtual void SendProgressionEvent(eProgression i_Status, const std::string& i_Level) = 0;
    virtual int MaxErrorCount() const = 0;
    virtual void SetMaxErrorCount(int i_Count) = 0;
    virtual void SendException(const std::string& i_Message, const std::string& i_StackTrace) = 0;
};

/// Told by the attribution service where an install or a launch came from.
class ConversionListener {
public:
    virtual ~ConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& i_Data) = 0;
    virtual void onConversionDataFail(const std::string& i_Error) = 0;
    virtual void onAppOpenAttribution(const std::string& i_Data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& i_Error) = 0;
};

/// The attribution service: named events with text parameters.
class Attribution {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Attribution() = default;
    virtual void SetDebugMode(bool i_IsOn) = 0;
    virtual void Initialize(const std::string& i_DeveloperKey, const std::string& i_AppId,
                            ConversionListener& i_Listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& i_Name, const Parameters& i_Parameters) = 0;
    virtual void Log(const std::string& i_Text) = 0;
};

/// The mobile-analytics service: named events with typed parameters, buffered until they are flushed.
class MobileAnalytics {
public:
    using Parameters = std::map<std::string, std::variant<int, std::string>>;

    virtual ~MobileAnalytics() = default;
    virtual void ReportEvent(const std::string& i_Name, const Parameters& i_Parameters) = 0;
    virtual void Flush() = 0;
};

/// The social network's kit, which only counts the app's activations.
class Social {
public:
    virtual ~Social() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Engine::Action i_OnInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual std::vector<std::string> AppIds() const = 0;
};

} // namespace Cellblock::Sdk
