#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Typed values that outlast the run. There is no save call: what a frame changed is stored when it ends.
/// A key that holds another type reads as the default.
namespace Preferences {

/// The key's whole number, or the default when it is missing or holds another type.
int GetInt(std::string_view i_Key, int i_Default = 0);
/// The key's number, or the default when it is missing or holds another type.
float GetFloat(std::string_view i_Key, float i_Default = 0);
/// The key's text, or the default when it is missing or holds another type.
std::string GetString(std::string_view i_Key, std::string_view i_Default = {});
/// Stores a whole number under the key, over whatever type it held.
void SetInt(std::string_view i_Key, int i_Value);
/// Stores a number under the key, over whatever type it held.
void SetFloat(std::string_view i_Key, float i_Value);
/// Stores a text under the key, over whatever type it held; an empty text is still a value.
void SetString(std::string_view i_Key, std::string_view i_Value);
/// Whether the key holds a value of any type.
bool HasKey(std::string_view i_Key);
/// Removes the key; a missing one is left as it is.
void DeleteKey(std::string_view i_Key);
/// Removes every key.
void DeleteAll();

/// Keeps what changes from now on out of the file until `Release`, after which it is stored with the rest of that frame
/// in one transaction. Quitting or being killed in between stores none of it: a set of changes lands whole or not at
/// all.
void Hold();
/// Lets what was held be stored at the end of this frame. Without a `Hold` it does nothing.
void Release();
/// Reads the store now, so that a store that another run holds ends the launch with `StoreInUse`.
void Open();

} // namespace Preferences
} // namespace Engine
