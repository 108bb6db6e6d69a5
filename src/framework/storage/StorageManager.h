#pragma once

#include "framework/storage/StorageManagerBase.h"

#include <string>
#include <string_view>

namespace Cellblock {

/// The game's own stored values.
class StorageManager final : public StorageManagerBase {
public:
    static inline Global<Event<const std::string&>> OnPlayerNameChanged;
    static inline Global<Event<int>> OnBuffLevelChanged;

    /// The balance, which is the collectable `Coin`. Setting it raises both coin events.
    int CoinsAmount() const override;
    void SetCoinsAmount(int i_Amount) override;

    /// Whatever the player typed: show it as plain text.
    std::string PlayerName() const;
    void SetPlayerName(const std::string& i_Name);
    /// Puts the default in place of an empty name.
    void CheckPlayerNameEmpty();
    /// Any text is a name: the label shows it as plain text, so no character is refused.
    void CheckPlayerNameChars() {}

    int BuffLevel() const;
    void SetBuffLevel(int i_Level);
    int ArcadeMachineHightscore() const;
    void SetArcadeMachineHightscore(int i_Score);
    bool WasGirlPosterCall() const;
    void SetWasGirlPosterCall(bool i_Was);
    /// Also true, whatever is stored, once the package heist lies behind the player.
    bool HaveGangCard() const;
    void SetHaveGangCard(bool i_Have);
    /// -1 for none, which it is again at every launch.
    int StealthMasterCompletedStage() const;
    void SetStealthMasterCompletedStage(int i_Stage);
    bool IsFirstYardShop() const { return false; }
    void SetIsFirstYardShop(bool) {}

protected:
    void OnStart() override;

private:
    /// The stored name, which reads the configured default until one is stored.
    struct PlayerNameData {
        static constexpr std::string_view k_Key = "PlayerName";

        std::string Get() const;
        void Set(const std::string& i_Name) const;
    };

    PlayerNameData m_PlayerName;
};

} // namespace Cellblock
