#pragma once

#include "framework/Game.h"

#include <string>

namespace Engine {
class Canvas;
} // namespace Engine

namespace Cellblock {

/// Platform helpers: the store page, silence during videos, and canvas space.
struct Utils {
    /// The store page's address; empty for an empty id. The App Store id is not used.
    static std::string GetUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);
    /// Opens the store page and logs it; with an empty id, neither.
    static void OpenUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);
    /// The same, logged as a cross-promotion.
    static void OpenCrossPromoUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);

    /// Mutes whatever can be heard and remembers it, forgetting what an earlier call muted.
    static void MuteAllAudioSources();
    static void UnMuteAllAudioSources();

    /// The world position, on the canvas, that covers a point of the scene.
    static Vec3 WorldToUISpace(const Canvas& i_Canvas, Vec3 i_WorldPos);
    /// The world position, on the canvas, under a screen point.
    static Vec3 ScreenToUISpace(const Canvas& i_Canvas, Vec2 i_ScreenPos);

    static void QuitApplication();
};

} // namespace Cellblock
