// The headless "timelapse" step on a session of the whole app.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TimeLapseFixture.h"
#include "core/StoredKeys.h"
#include "paint/PaintStore.h"
#include "platform/render/Texture.h"
#include "timelapse/TimeLapseFrames.h"

namespace tinta::testing {
namespace {

class TimeLapseStep : public TimeLapseSession {
protected:
    // Returns the whole file as bytes. A missing file gives an empty vector, which the decoders
    // report as zero frames.
    std::vector<uint8_t> ReadOut(const char* name) {
        std::ifstream in(dataDir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(TimeLapseStep, WritesTheColouringOfThePictureInHand) {
    // Two fills are made and the picture is left with the back button, so its saved colouring can
    // be loaded below as the reference.
    Steps(
        "tap PaintsBoxes3\nwait 1\ntap-uv 0.3 0.3\nwait 0.5\ntap-uv 0.7 0.7\nwait 0.5\ntap BackButton\nwait "
        "1");
    Texture progress(0, 0);
    ASSERT_TRUE(LoadPngFile(engine->Data(), stored::ProgressPath(engine->Data(), 3), progress));
    // The first export names its size; the second leaves it out and must come out at 512, as the
    // length of the decoded GIF shows below.
    Steps("timelapse lapse.webp 1024\ntimelapse lapse.gif");
    const DecodedAnimation webp = DecodeWebP(ReadOut("lapse.webp"));
    EXPECT_GT(webp.frames, 2);
    EXPECT_TRUE(webp.last == TimeLapseFrame(progress.Bytes(), progress.Width(), progress.Height(), 1024))
        << "the last frame is the saved colouring";
    const DecodedAnimation gif = DecodeGif(ReadOut("lapse.gif"));
    EXPECT_GT(gif.frames, 2);
    EXPECT_EQ(gif.last.size(), 512u * 512 * 4);

    // A size other than the two supported ones must fail the step and name the choices in the
    // error.
    EXPECT_FALSE(runner->RunStep("timelapse lapse.webp 700"));
    EXPECT_NE(runner->Error().find("512 or 1024"), std::string::npos);
}

}  // namespace
}  // namespace tinta::testing
