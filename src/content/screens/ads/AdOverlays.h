#pragma once

#include "framework/Game.h"

namespace Cellblock {

class AdsInterstitialPreview;

/// The countdown before an interstitial.
AdsInterstitialPreview& AddInterstitialPreview(SceneObject& i_Canvas);

/// The placeholders that stand in for full-screen ads while dummy ads are on.
void AddDummyAds(SceneObject& i_Canvas);

/// The ad test panel. Its invisible button is at the right edge, under the top row.
void AddAdTestPanel(SceneObject& i_Canvas);

} // namespace Cellblock
