/*
 * Assembles the main scene in one pass: cameras, the two switchers, the text parser, then the
 * screens and the dialogs. The switchers point to each other and hold, by slot, the root objects
 * the builders return. A SceneContext hands the same engine, HUD camera, switchers and parser to
 * each builder, so all of these must exist before the first builder runs.
 */
#include "scenes/MainScene.h"

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/text/xmlParser.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/HudCamera.h"
#include "core/ui/ReturnScreen.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "finishing/PhotoFiltersScreenBuilder.h"
#include "finishing/ShareScreenBuilder.h"
#include "gallery/AboutAppScreenBuilder.h"
#include "gallery/ContinueProgressDialogBuilder.h"
#include "gallery/HowToPlayScreenBuilder.h"
#include "gallery/LibraryScreenBuilder.h"
#include "gallery/MyWorksScreenBuilder.h"
#include "language/LanguageScreenBuilder.h"
#include "paintscreen/AreYouSureDialogBuilder.h"
#include "paintscreen/AreYouSureDialogResetColorsBuilder.h"
#include "paintscreen/CelebrationDialogBuilder.h"
#include "paintscreen/ColorPickerDialogBuilder.h"
#include "paintscreen/PaintScreenBuilder.h"
#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "settings/BannerDialogBuilder.h"
#include "settings/InterstitialDialogBuilder.h"
#include "settings/LowMemoDialogBuilder.h"
#include "settings/QuitDialogBuilder.h"
#include "settings/RateDialog1Builder.h"
#include "settings/RateDialog2Builder.h"
#include "settings/SettingsDialogBuilder.h"

namespace tinta {

namespace {

// Inspiration has no component of its own; it only leads back.
GameObject& BuildPassingScreen(SceneContext& context, const char* name, Color tint, int returnScreen) {
    GameObject& screen = MakeScreenRoot(context.engine, name);
    MakeScreenBackground(context.engine, screen, tint);
    MakeCorners(context.engine, screen, {.pinned = false});
    MakeHeaderButton(context.engine, screen, buttons::Back, "UI/icon_back", -1);
    // The component sits on the screen root, not on the button. Its target is set after it is
    // added, so the helper can serve screens that lead back to different places.
    auto& back = AddTouchComponent<ReturnScreen>(screen, context);
    back.returnScreen = returnScreen;
    return screen;
}

}  // namespace

void BuildMainScene(Engine& engine) {
    SceneManager& scenes = engine.Scenes();
    MakeBackdropCamera(engine, "BackgroundCamera", theme::Cream);  // under the paint plane and the HUD
    // This camera does not clear the colour buffer, so the cream ground has to come from the
    // backdrop camera made just before it.
    Camera& hud = MakeHudCamera(engine, "HudCamera");

    // The switchers come first, and screens before dialogs: components update in creation order, so a
    // screen sees a dialog's flag before that dialog closes in the same frame.
    auto& screensControl = scenes.CreateObject(ScreensControl::ObjectName).AddComponent<ScreensControl>();
    auto& dialogsControl = scenes.CreateObject(DialogsControl::ObjectName).AddComponent<DialogsControl>();
    // Each switcher needs the other, so the links can only be set once both components exist.
    screensControl.dialogCon = &dialogsControl;
    dialogsControl.screenControl = &screensControl;
    dialogsControl.HudCamera = &hud;
    // The builders bind their text objects to its slots.
    auto& xml = scenes.CreateObject("xmlParser").AddComponent<xmlParser>();
    // The context is a local that ends with this function. What the builders make may keep the
    // pointers it holds, but not the address of the context itself.
    SceneContext context{engine, &hud, &screensControl, &dialogsControl, &xml};

    // Slots are chosen by named constants, so the order of these lines sets the order of creation
    // and not the slot numbers.
    auto& s = screensControl.screens;
    s[screens::Library] = &BuildLibraryScreen(context);
    s[screens::MyWorks] = &BuildMyWorksScreen(context);
    s[screens::Inspiration] =
        &BuildPassingScreen(context, "InspirationScreen", {0.96f, 0.94f, 1.0f, 1}, screens::MyWorks);
    s[screens::Paint] = &BuildPaintScreen(context);
    s[screens::Share] = &BuildShareScreen(context);
    s[screens::Language] = &BuildLanguageScreen(context);
    s[screens::About] = &BuildAboutAppScreen(context);
    s[screens::Tutorial] = &BuildHowToPlayScreen(context);
    s[screens::Filters] = &BuildPhotoFiltersScreen(context);

    // Dialogs are built after the screens for the update order noted above. Were a dialog updated
    // first, it could close and clear its flag before a screen looked at it, and the tap or key
    // that closed the dialog could act on the screen as well.
    auto& d = dialogsControl.dialogs;
    d[dialogs::Interstitial] = &BuildInterstitialDialog(context);
    d[dialogs::Settings] = &BuildSettingsDialog(context);
    d[dialogs::ResetPicture] = &BuildAreYouSureDialog(context);
    d[dialogs::Rate1] = &BuildRateDialog1(context);
    d[dialogs::Rate2] = &BuildRateDialog2(context);
    d[dialogs::LowMemory] = &BuildLowMemoDialog(context);
    d[dialogs::ColorPicker] = &BuildColorPickerDialog(context);
    d[dialogs::Quit] = &BuildQuitDialog(context);
    d[dialogs::ClearOwnPalette] = &BuildAreYouSureDialogResetColors(context);
    d[dialogs::ContinueProgress] = &BuildContinueProgressDialog(context);
    d[dialogs::Banner] = &BuildBannerDialog(context);
    d[dialogs::Celebration] = &BuildCelebrationDialog(context);
}

}  // namespace tinta
