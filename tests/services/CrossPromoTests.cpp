/*
 * Tests two video promotions: an ad whose clip is downloaded as base64 text, and a cross promotion
 * panel with a clip of its own. For the first, a loopback server gives the answer, and the tests
 * look at the stored file, at the visibility of Frame and at the colour of the picture. For the
 * second, level events are raised by hand to find out when the panel appears. The tiny clip goes
 * from red to green, so a colour tells how far playback has come.
 */
#include "content/boot/ScreenCanvas.h"
#include "content/screens/ads/CrossPromo.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameManager.h"
#include "services/LoopbackServer.h"
#include "services/engagement/CrossPromoVid.h"
#include "services/engagement/VideoAdPlayer.h"
#include "support/ServicesGame.h"
#include "support/TinyVideo.h"

#include <fstream>
#include <gmock/gmock.h>

extern "C" {
#include <libavutil/base64.h>
}

namespace Cellblock {
namespace {

// AV_BASE64_SIZE counts the closing zero. The encoder returns the start of the buffer, and
// building the result from that pointer leaves the zero out.
std::string base64Of(const std::string& i_Bytes) {
    std::string text(AV_BASE64_SIZE(i_Bytes.size()), '\0');
    return av_base64_encode(text.data(), int(text.size()), reinterpret_cast<const std::uint8_t*>(i_Bytes.data()),
                            int(i_Bytes.size()));
}

// Binary mode keeps the bytes as they are, which comparing video files needs. A file that cannot
// be opened reads as empty.
std::string contentOf(const std::filesystem::path& i_File) {
    std::ifstream file(i_File, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The colour of the picture's top half.
std::string colourOf(const VideoPlayer& i_Player) {
    // There is no picture until a frame has been decoded. The colour limits are loose because
    // video compression does not keep exact values.
    if (!i_Player.Picture()) return "none";
    const Color top = i_Player.Picture()->GetPixel(32, 56);
    return top.r > 0.8f && top.g < 0.2f ? "red" : top.g > 0.8f && top.r < 0.2f ? "green" : "other";
}

// Frame starts hidden, so seeing it later proves that the ad has shown it. The address is passed
// as plain text; it is the server's answer that is base64.
VideoPlayer& addVideoAd(const std::string& i_Url) {
    SceneObject& object = Scene::Create("Video Ad");
    object.AddChild("Frame").SetActive(false);
    auto& ad = object.Add<VideoAdPlayer>();
    ad.VideoAdUrlBase64 = i_Url;
    ad.VideoPlayer = object.Add<VideoPlayer>();
    return *ad.VideoPlayer;
}

class VideoAd : public testing::Test {
protected:
    VideoAd() { WriteTinyVideo(m_Folder.Path() / "tiny.mp4"); }

    std::string encodedVideo() const { return base64Of(contentOf(m_Folder.Path() / "tiny.mp4")); }
    static std::filesystem::path storedFile() {
        return std::filesystem::path(Application::Options().DataFolder) / "VideoAd.mp4";
    }

    ScratchFolder m_Folder;
};

TEST_F(VideoAd, IsDownloadedStoredAndPlayedOverAndOver) {
    // Line breaks inside and after the text must not upset the decoding. The server is declared
    // before the app and so outlives it.
    const LoopbackServer server(200, encodedVideo().insert(76, "\r\n") + "\n");
    Harness app;
    const VideoPlayer& player = addVideoAd(server.Url());
    app.Run(0.15f);
    EXPECT_TRUE(Visible("Frame"));
    EXPECT_EQ(contentOf(storedFile()), contentOf(m_Folder.Path() / "tiny.mp4"));
    // A sample each quarter of a second; the second red and green show that the clip has started
    // over.
    for (const char* colour : {"red", "green", "red", "green"}) {
        EXPECT_EQ(colourOf(player), colour);
        app.Run(0.25f);
    }
}

TEST_F(VideoAd, ABadAnswerPlaysNothing) {
    // The last column tells how far an answer gets. The first three are refused before anything is
    // stored; the other two are valid base64 and are stored, but must not play. The playlist
    // points to a clip that does exist, so a player that followed it would be caught.
    const std::tuple<const char*, int, std::string, bool> k_Cases[] = {
        {"an error status", 404, encodedVideo(), false},
        {"bad base64", 200, "<html>no</html>.", false},
        {"text after the padding", 200, "QQ==QUJD", false},
        {"not a video", 200, base64Of("just some words"), true},
        {"a playlist of another file", 200,
         base64Of("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + (m_Folder.Path() / "tiny.mp4").string() +
                  "\n#EXT-X-ENDLIST\n"),
         true},
    };
    for (const auto& [name, status, body, isStored] : k_Cases) {
        const LoopbackServer server(status, body);
        Harness app;
        const VideoPlayer& player = addVideoAd(server.Url());
        app.Run(0.5f);
        EXPECT_FALSE(player.IsPrepared() || Visible("Frame")) << name;
        EXPECT_EQ(exists(storedFile()), isStored) << name;
    }
}

TEST_F(VideoAd, ItsAddressCannotNameALocalFile) {
    // The content is a valid answer, so the kind of address is the one reason left for storing
    // nothing.
    std::ofstream(m_Folder.Path() / "tiny.txt") << encodedVideo();
    Harness app;
    addVideoAd("file://" + (m_Folder.Path() / "tiny.txt").string());
    app.Run(0.5f);
    EXPECT_FALSE(exists(storedFile()));
}

TEST_F(VideoAd, OnTheRealClockASilentServerHoldsUpNeitherFramesNorQuitting) {
    using namespace std::chrono;
    const LoopbackServer silent(std::nullopt), working(200, encodedVideo());
    const auto deadline = steady_clock::now() + seconds(15); // half of what a request waits
    {
        Application app({.DataFolder = m_Folder.Path()});
        // The silent ad comes first, so a request that blocked would keep the working one from
        // ever turning green.
        addVideoAd(silent.Url());
        const VideoPlayer& player = addVideoAd(working.Url());
        while (colourOf(player) != "green" && steady_clock::now() < deadline) {
            app.RunFrame(1 / 60.f);
            std::this_thread::sleep_for(milliseconds(1));
        }
    }
    // The application was destroyed at the end of the block above, so this also measures the time
    // it took to quit.
    EXPECT_LT(steady_clock::now(), deadline);
}

TEST(CrossPromo, StaysAwayAtFirstLaunchAndAfterACloseUntilThreeWinsOrLosses) {
    const ScratchFolder folder;
    ServicesGame game;
    game.AmendScene([clip = WriteTinyVideo(folder.Path() / "clip.mp4")](SceneObject& i_Root) {
        CrossPromoVid& promo = AddCrossPromo(AddScreenCanvas(i_Root, "Promotion", eCanvasOrder::Debug));
        promo.m_AdConfigs = {{.AndroidAppID = "other.app", .VideoClip = clip}};
        promo.m_PromoTexts = {"Try this"};
    });
    // Plays W as a win and anything else as a loss, then loads a level, which is when the panel
    // decides whether to appear. An empty string just loads.
    const auto isShownAfter = [](std::string_view i_Levels) {
        for (const char level : i_Levels)
            (level == 'W' ? GameManager::OnLevelCompleted : GameManager::OnLevelFailedNoContinue).Raise();
        GameManager::OnLevelLoaded.Raise();
        return Visible("CrossPromo");
    };
    game.Start();
    EXPECT_FALSE(isShownAfter("LL"));
    EXPECT_TRUE(isShownAfter("L"));

    game.Relaunch();
    game.Run(4);
    EXPECT_FALSE(Visible("CrossPromo")) << "the level has started";
    // From the second launch on, a level load is enough and no results are needed.
    ASSERT_TRUE(isShownAfter(""));
    game.Run(0.4f);
    const CrossPromoVid& promo = *Scene::Find<CrossPromoVid>();
    EXPECT_EQ(promo.m_Parent->AnchoredPosition().x, 290);
    EXPECT_EQ(colourOf(*promo.m_VideoPlayer), "green");

    std::vector<std::string> urls;
    Device::OnUrlOpened.Subscribe([&](const std::string& i_Url) { urls.push_back(i_Url); });
    game.Tap("PlayPromo");
    game.Tap("PromoVideo");
    EXPECT_EQ(urls, std::vector<std::string>(2, "market://details?id=other.app"));
    game.Tap("ClosePromo");
    // Wins and losses are counted apart: two of each are not enough, and the next win is the
    // third.
    EXPECT_FALSE(isShownAfter("WWLL"));
    EXPECT_TRUE(isShownAfter("W"));
}

} // namespace

} // namespace Cellblock
