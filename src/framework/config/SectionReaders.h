#pragma once

namespace Cellblock {

class ConfigNode;
class LevelsVariablesEditor;
struct HUDVariablesEditor;
struct InputVariablesEditor;
struct MenuVariablesEditor;
struct SettingsData;

// The large sections' field lists are kept in `readers/`, out of their widely included headers.

void ReadValue(const ConfigNode& i_Node, HUDVariablesEditor& io_Section);
void ReadValue(const ConfigNode& i_Node, InputVariablesEditor& io_Section);
void ReadValue(const ConfigNode& i_Node, LevelsVariablesEditor& io_Section);
void ReadValue(const ConfigNode& i_Node, MenuVariablesEditor& io_Section);
void ReadValue(const ConfigNode& i_Node, SettingsData& io_Section);

} // namespace Cellblock
