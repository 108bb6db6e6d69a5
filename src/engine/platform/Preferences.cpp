/*
 * The static calls all go to one store, which loads the file once and then answers reads from
 * memory. Changes are made in memory and their keys noted; the end of a frame, or the store's
 * destructor, writes them together. Holding the store suspends the writing but not the changes.
 * Without a data folder everything works in memory alone.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/PreferenceFile.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Holds the values in memory, and commits those that changed at the end of each frame.
class PreferenceStore final : public System {
public:
    PreferenceStore() : m_Folder(Application::Options().DataFolder) {
        if (!m_Folder.empty()) m_Values = m_File.emplace(m_Folder).Load();
    }
    ~PreferenceStore() override {
        // Makes a last attempt without waiting for the retry time. Changes still held at this
        // point are not written.
        if (!IsHeld) commit();
    }

    void Run(ePhase i_Phase) override {
        if (i_Phase == ePhase::EndOfFrame && !IsHeld && Time::RealNow() >= m_NextTry) commit();
    }

    const PreferenceValues& Values() const { return m_Values; }

    template <class T, class Default>
    T Get(std::string_view i_Key, Default i_Default) const {
        const auto found = m_Values.find(i_Key);
        // A value stored as another type counts as missing: GetFloat on a stored int returns the
        // default.
        const T* value = found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T(i_Default);
    }

    void Set(std::string_view i_Key, PreferenceValue i_Value) {
        const auto found = m_Values.find(i_Key);
        // Setting an equal value causes no write. The type is compared too, so int 1 replaces
        // float 1.
        if (found != m_Values.end() && found->second == i_Value) return;
        m_Values[std::string(i_Key)] = std::move(i_Value);
        m_Changed.emplace(i_Key);
    }

    void Delete(std::string i_Key) {
        // The noted key no longer has a value, which tells the commit to delete its row.
        if (m_Values.erase(i_Key)) m_Changed.insert(std::move(i_Key));
    }

    bool IsHeld = false;

private:
    static constexpr float k_RetryDelay = 1; ///< seconds

    void commit() {
        if (m_Changed.empty()) return;
        // A failed commit keeps the noted keys, so the next try writes them along with any newer
        // changes. With no file they are just forgotten.
        if (!m_File || m_File->Commit(m_Values, m_Changed)) return m_Changed.clear();
        // Nothing sets this back to 0, so the message appears once however many tries fail.
        if (m_NextTry == 0)
            fmt::print(stderr, "Progress cannot be saved in {}; the game will keep trying.\n", m_Folder);
        m_NextTry = Time::RealNow() + k_RetryDelay;
    }

    std::string m_Folder;
    std::optional<PreferenceFile> m_File;
    PreferenceValues m_Values;
    std::set<std::string> m_Changed;
    float m_NextTry = 0; ///< real time; 0 until a commit has failed
};

PreferenceStore& store() {
    return GetSystem<PreferenceStore>();
}

} // namespace

int Preferences::GetInt(std::string_view i_Key, int i_Default) {
    return store().Get<int>(i_Key, i_Default);
}
float Preferences::GetFloat(std::string_view i_Key, float i_Default) {
    return store().Get<float>(i_Key, i_Default);
}
std::string Preferences::GetString(std::string_view i_Key, std::string_view i_Default) {
    return store().Get<std::string>(i_Key, i_Default);
}
void Preferences::SetInt(std::string_view i_Key, int i_Value) {
    store().Set(i_Key, i_Value);
}
void Preferences::SetFloat(std::string_view i_Key, float i_Value) {
    store().Set(i_Key, i_Value);
}
void Preferences::SetString(std::string_view i_Key, std::string_view i_Value) {
    store().Set(i_Key, std::string(i_Value));
}
bool Preferences::HasKey(std::string_view i_Key) {
    return store().Values().contains(i_Key);
}
void Preferences::DeleteKey(std::string_view i_Key) {
    store().Delete(std::string(i_Key));
}

// Goes key by key so that each is noted for the commit; emptying the map directly would leave the
// rows in the file. Delete takes its own copy of the key, which outlives the erased entry.
void Preferences::DeleteAll() {
    while (!store().Values().empty()) store().Delete(store().Values().begin()->first);
}

void Preferences::Hold() {
    store().IsHeld = true;
}
// Changes made while held go out at the next end of frame, unless a retry is still being waited
// for.
void Preferences::Release() {
    store().IsHeld = false;
}
void Preferences::Open() {
    store();
}

} // namespace Engine
