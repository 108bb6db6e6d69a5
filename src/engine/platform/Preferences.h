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

/// Keeps what changes from now on out of the file until `Release`, after which it is stored with the rest of that frame
/// in one transaction. Quitting or being killed in between stores none of it: a set of changes lands whole or not at
/// all.
void Hold();
void Release();
/// Reads the store now, so that a store that another run holds ends the launch with `StoreInUse`.
void Open();

} // namespace Preferences
} // namespace Engine
