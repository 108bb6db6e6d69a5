#pragma once

#include "framework/Game.h"

#include <optional>
#include <string>

namespace Cellblock {

class ConfigNode;

/// A settings record that a JSON text may overwrite, field by field, over the values it takes from the configuration.
/// A text that cannot be read is ignored, and leaves what it had already overwritten.
class GameDataRemoteSettingsBase {
public:
    Action OnValueChangedEditorCallback; ///< never set

    virtual ~GameDataRemoteSettingsBase() = default;

    /// Takes the record's values from the game's configuration.
    virtual void LoadFromGameConfiguration() = 0;
    /// Loads the configuration's values, then overwrites them from the text, if there is one. The callback is not kept.
    virtual void Init(const std::optional<std::string>& i_JsonString, const Action& i_OnValueChangedCallback);
    /// Overwrites the fields that the text names; a mistake in it stops there, silently.
    virtual void SetJson(const std::string& i_JsonString);

    std::string SettingsJsonParsedPretty() const { return toJson(true); }
    void SetSettingsJsonParsedPretty(const std::string& i_JsonString) { SetJson(i_JsonString); }
    std::string SettingsJsonParsedNonPretty() const { return toJson(false); }
    void OnValueChangedEditor() {}

protected:
    /// Overwrites the fields that the node names; throws at the first it cannot read.
    virtual void readJson(const ConfigNode& i_Node) = 0;
    /// The record as JSON, indented or compact.
    virtual std::string toJson(bool i_IsPretty) const = 0;
};

} // namespace Cellblock
