#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

#include <functional>
#include <vector>

namespace Engine {
class ParticleSystem;
class Texture;
} // namespace Engine

namespace Cellblock {

class AddSoapGun;
class CleanTheWindow;
class CleanTheWindowDirt;
class CleanTheWindowWashGun;
class RemoveSoapGun;
class SoapGrid;

/// One step of washing a window. It hears the touch pad while enabled, and reacts by its own state.
class CleanTheWindowPartBase : public Component {
public:
    enum class eState { WaitStart, MiniGame, Completed, GameOver };
    using CompletedEvent = std::function<void(bool i_IsVictory)>;

    /// The pane's size in its own frame, and its mask's size in texels.
    static constexpr int k_Width = 256;
    static constexpr int k_Height = 384;
    static constexpr float k_SizeX = 1;
    static constexpr float k_SizeY = 1.5f;

    Ref<CleanTheWindow> m_CleanTheWindow;
    float m_DelayToCompletedV1 = 0.25f; ///< real seconds from a victory to the part's callback
    float m_DelayToFailV1 = 0; ///< real seconds from a failure to the part's callback

    eState State() const { return m_State; }
    virtual void StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed);

protected:
    void OnEnable() override;

    virtual void tapDownCallback(Vec2 /*i_Position*/) {}
    virtual void tapUpCallback() {}
    virtual void dragCallback(Vec2 /*i_Drag*/, float /*i_Power*/, Vec2 /*i_Position*/) {}
    virtual void completed(bool i_IsVictory);
    virtual void preCompletedAction() { m_State = eState::GameOver; }

    /// Where the ray through the screen point, raised by a share of the screen's height, meets the pane, in the frame
    /// of the layer.
    static Vec3 aimPoint(const CleanTheWindowDirt& i_Dirt, Vec2 i_ScreenPosition, float i_InputYOffset);

    CompletedEvent m_OnCompleted;
    eState m_State = eState::WaitStart;
};

/// Sprays soap bubbles over the pane until nearly every cell has one.
class CleanTheWindowAddSoap final : public CleanTheWindowPartBase {
public:
    struct AttackData {
        bool IsWork = false;
        float InputYOffset = 0; ///< share of the screen's height that the aim sits above the finger
        float AttackRadius = 0.3f; ///< pane units
        Vec3 OldGunPosition;
    };

    Ref<CleanTheWindowDirt> m_CleanTheWindowDirt; ///< the layer it makes the mask of
    Ref<AddSoapGun> m_Gun;
    AttackData m_AttackData;
    Ref<SoapGrid> m_SoapGrid;
    float m_VictoryProgression = 0.95f; ///< share of the cells soaped

    void StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void tapDownCallback(Vec2 i_Position) override;
    void tapUpCallback() override;
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_Position) override;
    void completed(bool i_IsVictory) override;

private:
    void aim(Vec2 i_Position);
    void checkVictory();
};

/// Wipes the bubbles off with the squeegee, which also wipes its path off the soap film.
class CleanTheWindowRemoveSoap final : public CleanTheWindowPartBase {
public:
    using AttackData = CleanTheWindowAddSoap::AttackData;

    Ref<SoapGrid> m_SoapGrid;
    Ref<CleanTheWindowDirt> m_CleanTheWindowDirt; ///< the layer it wipes
    AttackData m_AttackData;
    float m_VictoryProgression = 0.08f; ///< share of the cells still soaped that wins
    Ref<RemoveSoapGun> m_Gun;
    Color m_Black{0, 0, 0, 1}; ///< what it paints into the mask

    void StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void tapDownCallback(Vec2 i_Position) override;
    void tapUpCallback() override;
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_Position) override;
    void completed(bool i_IsVictory) override;

private:
    void aim(Vec2 i_Position);
    void wipe();
};

/// Hoses the mud off: while the finger is down a brush, whose strength ramps up after each press, darkens the mask.
class CleanTheWindowPartWash final : public CleanTheWindowPartBase {
public:
    struct BrushData {
        struct ColorBrushData {
            std::shared_ptr<Texture> m_Texture;
            int m_Height = 0;
            int m_Width = 0;
            std::vector<Color> m_Colors; ///< row after row

            explicit ColorBrushData(std::shared_ptr<Texture> i_Texture);
            int Height() const { return m_Height; }
            int Width() const { return m_Width; }
            Color GetColor(int i_X, int i_Y) const;
        };

        bool WasPowerUpdate = false;
        std::shared_ptr<Texture> Brush; ///< its red is how much of the layer stays
        float m_Size = 0.5f; ///< share of the mask's width
        float m_TimeToPower = 0.25f; ///< seconds
        bool IsWork = false;
        bool m_WasInit = false;
        int m_SizeInPixels = 0;
        float m_PowerNow = 0;
        std::shared_ptr<ColorBrushData> m_ColorBrushData;
        Tween m_PowerTween;

        int Size() const { return m_SizeInPixels; }
        void InitIfNeed(int i_Size1);
        /// White drawn towards the brush's texel at that share of its width and height, by the present power.
        Color GetPixel(float i_PositionX, float i_PositionY);
        void StartPower(Referable& i_Owner);
        void StopPower();
    };

    Ref<CleanTheWindowDirt> m_CleanTheWindowDirt;
    BrushData m_BrushData;
    float m_VictoryProgression = 0.9f;
    Ref<CleanTheWindowWashGun> m_Gun;
    float m_InputYOffset = 0; ///< share of the screen's height that the aim sits above the finger

    float Progression() const;
    void StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void tapDownCallback(Vec2 i_Position) override;
    void tapUpCallback() override;
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_Position) override;
    void completed(bool i_IsVictory) override;

private:
    void stamp();
    void checkVictory();

    Vec2 m_ScreenPosition;
};

/// The shine on the clean pane.
class CleanTheWindowPartVicotryAnimation final : public CleanTheWindowPartBase {
public:
    Ref<SceneObject> m_Blink;
    Ref<ParticleSystem> m_Particles;

    void StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed) override;

protected:
    void OnCreate() override;
    void preCompletedAction() override;
};

} // namespace Cellblock
