// The one list of process-wide values: every value is in it, the snapshot shows each, and both a reset
// and a new run of the app take each back to a fresh process's value.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ShellAppFixture.h"
#include "core/Communication.h"
#include "core/ProcessValues.h"
#include "core/ui/FixIphoneXCamera.h"
#include "paintscreen/PaintScreen.h"
#include "settings/BlokadaZaBannerController.h"

namespace tinta::testing {
namespace {

class ProcessValuesTest : public ShellAppTest {
protected:
    // The text of a field of the snapshot's shell state, e.g. "7" or "[0,0,0,0]".
    std::string ShellField(const std::string& name) {
        const std::string dump = runner->Snapshot();
        const size_t shell = dump.find("\"shell\":{");
        const size_t key = shell == std::string::npos ? shell : dump.find("\"" + name + "\":", shell);
        if (key == std::string::npos) return "<missing>";
        const size_t start = key + name.size() + 3;
        size_t end = start;
        for (int depth = 0; end < dump.size(); ++end) {
            const char c = dump[end];
            if (depth == 0 && (c == ',' || c == '}')) break;
            if (c == '[') ++depth;
            if (c == ']') --depth;
        }
        return dump.substr(start, end - start);
    }
};

TEST_F(ProcessValuesTest, EveryValueIsDumpedAndResetByTheListAndAtANewRun) {
    struct Case {
        const char* name;
        std::function<void()> change;  // away from a fresh process's value
        const char* changed;           // as the snapshot shows it then
        const char* fresh;
        const char* newRun;  // just after a new run starts: fresh, or what the start-up sets
    };
    const Case cases[] = {
        {"textureNum", [] { ScreensControl::textureNum = 7; }, "7", "0", "0"},
        {"textureCat", [] { ScreensControl::textureCat = 5; }, "5", "0", "0"},
        {"textureNumFromMyWorks", [] { ScreensControl::textureNumFromMyWorks = 3; }, "3", "0", "0"},
        {"nextImage", [] { ScreensControl::nextImage = true; }, "true", "false", "false"},
        {"fromMyWorks", [] { ScreensControl::fromMyWorks = true; }, "true", "false", "false"},
        {"fromProgressDialog", [] { ScreensControl::fromProgressDialog = true; }, "true", "false", "false"},
        {"continueProgress", [] { ScreensControl::continueProgress = true; }, "true", "false", "false"},
        {"dialogActive", [] { DialogsControl::dialogActive = true; }, "true", "false", "false"},
        {"communication", [] {}, "true", "false", "true"},  // the running app's bridge
        {"numOfImages", [] { Communication::numOfImages = 12; }, "12", "0", "30"},
        {"smallScreen", [] { Communication::smallScreen = true; }, "true", "false", "false"},
        {"Chartboost", [] { Communication::Chartboost = true; }, "true", "false", "false"},
        {"Editor", [] { Communication::Editor = true; }, "true", "false", "false"},
        {"verScrollPoz", [] { Communication::verScrollPoz = 2.5f; }, "2.5", "0", "0"},
        {"ucitanBaner", [] { Communication::ucitanBaner = true; }, "true", "false", "false"},
        {"visinabanera", [] { Communication::visinabanera = 90; }, "90", "0", "0"},
        {"pomerioKameru", [] { FixIphoneXCamera::pomerioKameru = true; }, "true", "false", "false"},
        // The first run read 540 × 960; a new run reads the screen again only after a reset.
        {"fittedScreenWidth", [] { FixIphoneXCamera::width = 1080; }, "1080", "0", "540"},
        {"fittedScreenHeight", [] { FixIphoneXCamera::height = 2340; }, "2340", "0", "960"},
        {"blokadaZaBanner", [] {}, "true", "false", "false"},  // the main scene's controller
        {"customColorPicked",
         [] {
             PaintScreen::customColorPicked = {0.25f, 0.5f, 0.75f, 1};
         },
         "[0.25,0.5,0.75,1]", "[0,0,0,0]", "[0,0,0,0]"},
    };
    std::vector<std::string> expected, registered;
    for (const Case& c : cases) expected.push_back(c.name);
    for (const ProcessValues::Value& value : ProcessValues::All()) registered.emplace_back(value.Name());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(registered, expected) << "the list holds every process-wide value once, by name";

    StartApp();
    ToMainScene();
    for (const Case& c : cases) c.change();
    for (const Case& c : cases) EXPECT_EQ(ShellField(c.name), c.changed) << c.name;
    ProcessValues::ResetAll();
    for (const Case& c : cases) EXPECT_EQ(ShellField(c.name), c.fresh) << c.name << " after a reset";

    StopApp();
    for (const Case& c : cases) c.change();
    StartApp();
    for (const Case& c : cases) EXPECT_EQ(ShellField(c.name), c.newRun) << c.name << " at a new run";
}

}  // namespace
}  // namespace tinta::testing
