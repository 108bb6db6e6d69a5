#pragma once

#include <cstdint>
#include <string>

namespace Cellblock {

/// One parameter of an analytics event: a key, and at most one of three kinds of value.
struct kv {
    std::string key;
    bool IsString = false;
    std::string valueString;
    bool IsLong = false;
    std::int64_t valueLong = 0;
    bool IsDouble = false;
    double valueDouble = 0;

    kv() = default;
    kv(std::string i_Key, std::string i_Value) : key(std::move(i_Key)) { SetValueString(std::move(i_Value)); }
    /// Without this a text literal would be taken for a bool.
    kv(std::string i_Key, const char* i_Value) : kv(std::move(i_Key), std::string(i_Value)) {}
    kv(std::string i_Key, bool i_Value) : kv(std::move(i_Key), i_Value ? "True" : "False") {}
    kv(std::string i_Key, int i_Value) : key(std::move(i_Key)) { SetValueLong(i_Value); }
    kv(std::string i_Key, float i_Value) : key(std::move(i_Key)) { SetValueDouble(i_Value); }

    void ClearValues() {
        IsString = IsLong = IsDouble = false;
        valueString.clear();
        valueLong = 0;
        valueDouble = 0;
    }
    void SetValueString(std::string i_Value) {
        ClearValues();
        IsString = true;
        valueString = std::move(i_Value);
    }
    void SetValueLong(std::int64_t i_Value) {
        ClearValues();
        IsLong = true;
        valueLong = i_Value;
    }
    void SetValueDouble(double i_Value) {
        ClearValues();
        IsDouble = true;
        valueDouble = i_Value;
    }
};

} // namespace Cellblock
