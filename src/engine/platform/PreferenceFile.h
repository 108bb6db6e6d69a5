#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The SQLite file behind the preferences, and the copy of it that is made at every good launch.
class PreferenceFile final {
public:
    explicit PreferenceFile(std::filesystem::path i_Folder);

    /// What is stored. A damaged file is set aside under another name, and the copy takes its place.
    PreferenceValues Load();
    /// Stores the keys' values in one transaction, deleting those that have none. False when it could not.
    bool Commit(const PreferenceValues& i_Values, const std::set<std::string>& i_Keys);

private:
    struct Closer {
        void operator()(sqlite3* i_Database) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;
    enum class eHealth { Good, Damaged, Unreachable };

    static Database open(const std::string& i_Name, int i_Flags);
    eHealth read(PreferenceValues& o_Values) const;
    void replaceWithCopy() const;
    void makeCopy() const;
    bool openForWriting();

    std::filesystem::path m_Folder;
    std::filesystem::path m_Path;
    std::filesystem::path m_CopyPath;
    Database m_Database;
};

} // namespace Engine
