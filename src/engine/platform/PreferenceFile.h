#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Another run of the game holds the folder.
struct StoreInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The SQLite file behind the preferences, and the copy of it that is made at every good launch.
class PreferenceFile final {
public:
    class FolderLock;

    /// Takes the folder for this run; throws `StoreInUse` if another run has it.
    explicit PreferenceFile(std::filesystem::path i_Folder);
    ~PreferenceFile();

    /// What is stored. A damaged, missing or unreadable file is set aside under another name, and the copy takes its
    /// place. Side files that could not be written are made anew.
    PreferenceValues Load();
    /// Stores the keys' values in one transaction, deleting those that have none. False when it could not.
    bool Commit(const PreferenceValues& i_Values, const std::set<std::string>& i_Keys);

    /// Keeps other runs of the game off the folder for as long as anything in this process holds it. Null when the
    /// folder cannot be made; throws `StoreInUse` if another run has it.
    static std::shared_ptr<FolderLock> LockFolder(const std::filesystem::path& i_Folder);
    /// What a running game has stored there, read without disturbing it.
    static PreferenceValues Peek(const std::filesystem::path& i_Folder);

private:
    struct Closer {
        void operator()(sqlite3* i_Database) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;
    enum class eHealth { Good, Damaged, Unreachable };

    static Database open(const std::string& i_Name, int i_Flags);
    eHealth read(PreferenceValues& o_Values) const;
    void mendSideFiles() const;
    std::string asideName() const;
    void replaceWithCopy() const;
    void makeCopy() const;
    bool openForWriting();

    std::filesystem::path m_Folder;
    std::filesystem::path m_Path;
    std::filesystem::path m_CopyPath;
    std::shared_ptr<FolderLock> m_Lock;
    Database m_Database;
};

} // namespace Engine
