#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Typed values that outlast the run. There is no save call: what a frame changed is stored when it ends.
/// A key that holds another type reads as the default.
namespace Preferences {

int GetInt(std::string_view i_Key, int i_Default = 0);
float GetFloat(std::string_view i_Key, float i_Default = 0);
std::string GetString(std::string_view i_Key, std::string_view i_Default = {});
void SetInt(std::string_view i_Key, int i_Value);
void SetFloat(std::string_view i_Key, float i_Value);
void SetString(std::string_view i_Key, std::string_view i_Value);
bool HasKey(std::string_view i_Key);
void DeleteKey(std::string_view i_Key);
void DeleteAll();

} // namespace Preferences
} // namespace Engine
