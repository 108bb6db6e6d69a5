#include "engine/platform/PreferenceFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* i_Database, const char* i_Sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(i_Database, i_Sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

bool execute(sqlite3* i_Database, const char* i_Sql) {
    return sqlite3_exec(i_Database, i_Sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void bindText(const Statement& i_Statement, int i_Index, const std::string& i_Text) {
    sqlite3_bind_text(i_Statement.get(), i_Index, i_Text.data(), int(i_Text.size()), SQLITE_TRANSIENT);
}

std::string textAt(const Statement& i_Statement, int i_Column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(i_Statement.get(), i_Column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(i_Statement.get(), i_Column))) : std::string();
}

/// A stored number too large for the game reads as the nearest that it can hold.
int saturated(sqlite3_int64 i_Number) {
    return int(std::clamp<sqlite3_int64>(i_Number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// SQLite's result code; `SQLITE_EMPTY` for a store cut off before its table was made, which holds nothing.
int readRows(sqlite3* i_Database, PreferenceValues& o_Values) {
    o_Values.clear();
    const Statement check = prepare(i_Database, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(i_Database);
    if (textAt(check, 0) != "ok") return SQLITE_CORRUPT;

    const Statement rows = prepare(i_Database, "SELECT key, value FROM preferences");
    if (!rows) {
        const int result = sqlite3_errcode(i_Database);
        // A store cut off before its table was made holds nothing.
        const Statement tables = prepare(i_Database, "SELECT count(*) FROM sqlite_master");
        const bool isNew =
            tables && sqlite3_step(tables.get()) == SQLITE_ROW && sqlite3_column_int(tables.get(), 0) == 0;
        return isNew ? SQLITE_EMPTY : result;
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        switch (sqlite3_column_type(rows.get(), 1)) {
        case SQLITE_INTEGER: o_Values[textAt(rows, 0)] = saturated(sqlite3_column_int64(rows.get(), 1)); break;
        case SQLITE_FLOAT: o_Values[textAt(rows, 0)] = float(sqlite3_column_double(rows.get(), 1)); break;
        case SQLITE_TEXT: o_Values[textAt(rows, 0)] = textAt(rows, 1); break;
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool writeRow(sqlite3* i_Database, const std::string& i_Key, const PreferenceValue* i_Value) {
    const Statement statement = prepare(i_Database, i_Value ? "INSERT OR REPLACE INTO preferences VALUES (?, ?)"
                                                            : "DELETE FROM preferences WHERE key = ?");
    if (!statement) return false;
    bindText(statement, 1, i_Key);
    if (const auto* number = std::get_if<int>(i_Value)) sqlite3_bind_int(statement.get(), 2, *number);
    if (const auto* number = std::get_if<float>(i_Value)) sqlite3_bind_double(statement.get(), 2, *number);
    if (const auto* text = std::get_if<std::string>(i_Value)) bindText(statement, 2, *text);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

/// Names the file so that SQLite reads it without making its side files.
std::string immutableUri(const fs::path& i_Path) {
    std::string uri = "file:";
    for (const char byte : i_Path.string()) uri += fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    return uri + "?immutable=1";
}

bool can(const fs::path& i_Path, int i_Access) {
    return access(i_Path.c_str(), i_Access) == 0;
}

constexpr std::array k_SideSuffixes{"-wal", "-shm"};

fs::path sideFile(const fs::path& i_Path, const char* i_Suffix) {
    return i_Path.string() + i_Suffix;
}

bool hasSideFiles(const fs::path& i_Path) {
    std::error_code error;
    return std::ranges::any_of(k_SideSuffixes, [&](const char* i_Suffix) {
        return fs::symlink_status(sideFile(i_Path, i_Suffix), error).type() != fs::file_type::not_found;
    });
}

} // namespace

/// An exclusive lock on the folder itself, so that no file is added to it.
class PreferenceFile::FolderLock final {
public:
    explicit FolderLock(int i_Descriptor) : m_Descriptor(i_Descriptor) {}
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(m_Descriptor); }

private:
    int m_Descriptor;
};

std::shared_ptr<PreferenceFile::FolderLock> PreferenceFile::LockFolder(const fs::path& i_Folder) {
    // A second lock of this process on the same folder would be refused like another run's.
    static std::map<std::string, std::weak_ptr<FolderLock>> s_Held;
    std::weak_ptr<FolderLock>& held = s_Held[i_Folder.lexically_normal().string()];
    if (std::shared_ptr<FolderLock> lock = held.lock()) return lock;

    std::error_code error;
    fs::create_directories(i_Folder, error);
    const int descriptor = ::open(i_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool isTaken = errno == EWOULDBLOCK;
        close(descriptor);
        if (isTaken)
            throw StoreInUse(fmt::format("the game is already running on the progress in {}", i_Folder.string()));
        return nullptr;
    }
    auto lock = std::make_shared<FolderLock>(descriptor);
    held = lock;
    return lock;
}

PreferenceValues PreferenceFile::Peek(const fs::path& i_Folder) {
    PreferenceValues values;
    if (readRows(open(i_Folder / "preferences.db", SQLITE_OPEN_READONLY).get(), values) != SQLITE_OK) values.clear();
    return values;
}

void PreferenceFile::Closer::operator()(sqlite3* i_Database) const {
    sqlite3_close(i_Database);
}

PreferenceFile::PreferenceFile(fs::path i_Folder)
    : m_Folder(std::move(i_Folder)), m_Path(m_Folder / "preferences.db"), m_CopyPath(m_Folder / "preferences.copy.db"),
      m_Lock(LockFolder(m_Folder)) {}

PreferenceFile::~PreferenceFile() {
    m_Database.reset(); // before the lock goes
}

PreferenceFile::Database PreferenceFile::open(const std::string& i_Name, int i_Flags) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(i_Name.c_str(), &database, i_Flags, nullptr);
    sqlite3_busy_timeout(database, 50);
    return Database(database);
}

PreferenceValues PreferenceFile::Load() {
    PreferenceValues values;
    mendSideFiles();
    eHealth health = read(values);
    // The copy may be damaged too; it is then set aside in its turn.
    for (int attempt = 0; attempt < 2 && health == eHealth::Damaged; ++attempt) {
        replaceWithCopy();
        health = read(values);
    }
    if (health == eHealth::Good && openForWriting()) {
        // What was found goes to the disk before anything is played on it: a power cut may then take this run's changes
        // with the log, but never leave the file older than its copy.
        execute(m_Database.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
        makeCopy();
    }
    if (health != eHealth::Good &&
        readRows(open(immutableUri(m_CopyPath), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get(), values) != SQLITE_OK) {
        values.clear();
    }
    return values;
}

PreferenceFile::eHealth PreferenceFile::read(PreferenceValues& o_Values) const {
    o_Values.clear();
    std::error_code error;
    const fs::file_type type = fs::status(m_Path, error).type();
    // Without its file, a copy or side files are what is left of the player's progress, not the start of a new one.
    if (type == fs::file_type::not_found)
        return fs::exists(m_CopyPath, error) || hasSideFiles(m_Path) ? eHealth::Damaged : eHealth::Good;
    if (error) return eHealth::Unreachable;
    if (type != fs::file_type::regular) return eHealth::Damaged;
    // Until its first checkpoint a new store is an empty file beside a log that holds everything.
    std::error_code noLog;
    const auto logSize = fs::file_size(sideFile(m_Path, "-wal"), noLog);
    if (fs::file_size(m_Path, error) == 0 && (noLog || logSize == 0))
        return fs::exists(m_CopyPath, error) ? eHealth::Damaged : eHealth::Good;
    const bool isWritable = can(m_Folder, W_OK) && can(m_Path, W_OK);
    if (!can(m_Path, R_OK)) return can(m_Folder, W_OK) ? eHealth::Damaged : eHealth::Unreachable;

    const auto isRead = [](int i_Result) {
        return i_Result == SQLITE_OK || i_Result == SQLITE_EMPTY || i_Result == SQLITE_CORRUPT ||
               i_Result == SQLITE_NOTADB || i_Result == SQLITE_ERROR;
    };
    int result = SQLITE_CANTOPEN;
    // A store that cannot be written, and has no log to read, is read without making side files that would then be
    // left behind unwritable.
    if (isWritable || hasSideFiles(m_Path)) {
        const Database database = open(m_Path, SQLITE_OPEN_READWRITE);
        // A damaged file stays as found.
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        result = readRows(database.get(), o_Values);
    }
    if (!isRead(result)) {
        result = readRows(open(immutableUri(m_Path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get(), o_Values);
        if (!isRead(result)) return eHealth::Unreachable;
    }
    // A store is cut off before its table only at its first launch, which also makes the copy: beside a copy it is one
    // whose log was lost.
    if (result == SQLITE_EMPTY) return fs::exists(m_CopyPath, error) ? eHealth::Damaged : eHealth::Good;
    return result == SQLITE_OK ? eHealth::Good : eHealth::Damaged;
}

void PreferenceFile::mendSideFiles() const {
    if (!can(m_Folder, W_OK) || !can(m_Path, W_OK)) return;
    std::error_code error;
    const fs::perms mode = fs::status(m_Path, error).permissions();
    for (const char* suffix : k_SideSuffixes) {
        const fs::path side = sideFile(m_Path, suffix);
        const fs::file_type type = fs::symlink_status(side, error).type();
        if (type == fs::file_type::not_found || (type == fs::file_type::regular && can(side, W_OK))) continue;
        // A readable log keeps what it holds: a writable copy of it takes its place in one step.
        const fs::path fresh = side.string() + ".new";
        fs::remove(fresh, error);
        if (type == fs::file_type::regular && fs::copy_file(side, fresh, error)) {
            fs::permissions(fresh, mode | fs::perms::owner_read | fs::perms::owner_write, error);
            fs::rename(fresh, side, error);
            if (!error) continue;
        }
        fs::rename(side, asideName() + suffix, error);
    }
}

std::string PreferenceFile::asideName() const {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error) || hasSideFiles(aside); ++number) {
        aside = m_Folder / fmt::format("preferences.damaged-{}.db", number);
    }
    return aside;
}

void PreferenceFile::replaceWithCopy() const {
    std::error_code error;
    const std::string aside = asideName();
    // A readable file keeps its name until the copy replaces it in one step, so that being killed here loses nothing.
    // Whatever else is in the way is moved aside.
    const fs::file_type type = fs::status(m_Path, error).type();
    if (type == fs::file_type::regular && can(m_Path, R_OK)) {
        if (!fs::copy_file(m_Path, aside, error)) return;
    } else if (type != fs::file_type::not_found) {
        fs::rename(m_Path, aside, error);
        if (error) return;
    }
    for (const char* suffix : k_SideSuffixes) fs::rename(sideFile(m_Path, suffix), aside + suffix, error);
    fs::rename(m_CopyPath, m_Path, error);
    if (error) fs::remove(m_Path, error);
}

void PreferenceFile::makeCopy() const {
    const std::string draft = m_CopyPath.string() + ".new";
    std::error_code error;
    fs::remove(draft, error);
    const Statement vacuum = prepare(m_Database.get(), "VACUUM INTO ?");
    bindText(vacuum, 1, draft);
    if (sqlite3_step(vacuum.get()) == SQLITE_DONE) fs::rename(draft, m_CopyPath, error);
}

bool PreferenceFile::openForWriting() {
    if (m_Database) return true;
    try {
        if (!m_Lock) m_Lock = LockFolder(m_Folder);
    } catch (const StoreInUse&) {
        return false; // another run took the folder while this one could not make it
    }
    std::error_code error;
    fs::create_directories(m_Folder, error);
    mendSideFiles(); // the store may have become writable since the launch
    m_Database = open(m_Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite would read a file that it cannot write, and make side files that it cannot write either, which would keep
    // it from saving once the file can be written.
    if (sqlite3_db_readonly(m_Database.get(), "main") != 0 ||
        !execute(m_Database.get(), "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
                                   "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)")) {
        m_Database.reset();
    }
    return bool(m_Database);
}

bool PreferenceFile::Commit(const PreferenceValues& i_Values, const std::set<std::string>& i_Keys) {
    bool isGood = openForWriting() && execute(m_Database.get(), "BEGIN IMMEDIATE");
    for (const std::string& key : i_Keys) {
        const auto found = i_Values.find(key);
        isGood = isGood && writeRow(m_Database.get(), key, found == i_Values.end() ? nullptr : &found->second);
    }
    if (isGood && execute(m_Database.get(), "COMMIT")) return true;
    m_Database.reset(); // rolls back, and lets the next try find the folder as it is by then
    return false;
}

} // namespace Engine
