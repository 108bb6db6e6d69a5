#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Cellblock {

/// One value of a JSON file, which knows where it stands. Reading it as what it is not throws a `LaunchError` that
/// names the file and the field.
class ConfigNode final {
public:
    /// The root of a file in `assets/`: "config/sdk.json".
    static ConfigNode FromAsset(const std::string& i_Name);
    /// The root of a text; errors call it by the given name.
    static ConfigNode Parse(std::string_view i_Text, std::string i_Name);

    bool IsNull() const;
    bool IsNumber() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsText() const;
    /// An array's elements.
    std::vector<ConfigNode> Elements() const;
    /// An object's keys and values.
    std::vector<std::pair<std::string, ConfigNode>> Members() const;

    [[noreturn]] void Fail(std::string_view i_Problem) const;

private:
    ConfigNode(std::shared_ptr<const void> i_Value, std::string i_File, std::string i_Field);

    std::shared_ptr<const void> m_Value; ///< untyped, to keep the JSON library out of headers
    std::string m_File;
    std::string m_Field;
};

/// Stops the launch with one line: "assets/<file>: <field>: <problem>".
[[noreturn]] void FailConfig(std::string_view i_File, std::string_view i_Field, std::string_view i_Problem);

} // namespace Cellblock
