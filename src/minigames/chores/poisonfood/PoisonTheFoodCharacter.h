#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Cellblock {

class CharacterController;
class CharacterMoveController;
class PoisonTheFoodTray;
class SimpleShowHIdeObject;

/// A prisoner in the canteen's line, with his tray and the bubble that shows what he wants.
class PoisonTheFoodCharacter final : public Component {
public:
    /// The order bubble, in two layouts: a food and a sauce, or a food alone.
    struct SpeechData {
        Ref<SimpleShowHIdeObject> Root;
        std::vector<Ref<SpriteRenderer>> m_FoodIcons; ///< the food slots of both layouts
        std::vector<Ref<SpriteRenderer>> m_SauceIcons;
        Ref<SceneObject> Error; ///< shown when he was served wrong
        Ref<SceneObject> Root2Icons;
        Ref<SceneObject> Root1Icon;

        void SetFoodIcon(Sprite i_Sprite);
        void SetSauceIcon(Sprite i_Sprite);
        /// The sprite of the first slot of that kind that is showing, or none: a bubble without a showing sauce slot
        /// asks for no sauce.
        Sprite GetFoodIcon() const;
        Sprite GetSauceIcon() const;
    };

    struct SkinsData {
        std::vector<std::string> Simple; ///< one of them, at random, for anyone but the enemy
        std::string Enemy;
        bool AutoInitSimple = false; ///< he sets himself up as a friend, outside a line
    };

    Ref<CharacterMoveController> MoveController;
    Ref<CharacterController> Controller;
    Ref<Cellblock::PoisonTheFoodTray> PoisonTheFoodTray;
    SpeechData Speech;
    SkinsData m_SkinsData;

    bool IsEnemy() const { return m_IsEnemy; }
    /// Dresses him as the enemy or as anyone, and puts the tray in his hands once he is dressed.
    void Init(bool i_IsEnemy);

protected:
    void OnCreate() override;

private:
    void skinUpdatedCallback(CharacterController& i_Controller);

    bool m_IsEnemy = false;
};

} // namespace Cellblock
