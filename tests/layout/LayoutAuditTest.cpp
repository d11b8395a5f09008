// Every screen and dialog in every language, measured as drawn: each text's ink stays inside its box,
// clear of the icon beside it, and no smaller than a reader needs unless its box leaves no choice.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/text/LanguageList.h"
#include "core/text/PointerWording.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "gallery/HowToPlayScreen.h"
#include "layout/OnScreen.h"
#include "paintscreen/PaintScreen.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"
#include "scenes/Scenes.h"

namespace tinta::testing {
namespace {

constexpr int ToleranceOfRounding = 1;  // pixels a measured edge may be off by
constexpr float ReadableShare = 0.6f;   // of the English size

// One state of the app to measure. A dialog entry also names the screen beneath it, so Show can
// set up both without knowing what was open before.
struct View {
    const char* name;
    int screen = -1;  // shown with no dialog when dialog is -1
    int dialog = -1;  // over the library
};
const View Views[] = {
    {"library", screens::Library},
    {"my works", screens::MyWorks},
    {"share", screens::Share},
    {"language", screens::Language},
    {"about", screens::About},
    {"filters", screens::Filters},
    {"settings", screens::Library, dialogs::Settings},
    {"reset picture", screens::Library, dialogs::ResetPicture},
    {"rate, first step", screens::Library, dialogs::Rate1},
    {"rate", screens::Library, dialogs::Rate2},
    {"low memory", screens::Library, dialogs::LowMemory},
    {"colour picker", screens::Library, dialogs::ColorPicker},
    {"quit", screens::Library, dialogs::Quit},
    {"clear own palette", screens::Library, dialogs::ClearOwnPalette},
    {"continue progress", screens::Library, dialogs::ContinueProgress},
    {"celebration", screens::Library, dialogs::Celebration},
};

// Builds the path from the root down. It serves as a key, so objects of the same name under
// different parents keep separate sizes.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up != nullptr; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return !a.Intersect(b).Empty();
}

class LayoutAudit : public AppTest {
protected:
    void SetUp() override {
        clock = VirtualClock(0.05);  // dialogs finish their opening motion in a few frames
        StartApp();
        // The limit of 400 frames turns an app that never reaches the main scene into a failed
        // assertion instead of an endless loop.
        for (int i = 0; i < 400 && engine->Scenes().ActiveSceneIndex() != MainSceneIndex; ++i)
            runner->Frames(1);
        ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), MainSceneIndex);
        runner->Frames(1);
        FindSwitchers();
    }

    // Both pointers lead into the loaded main scene. After a reload they dangle until this is
    // called again.
    void FindSwitchers() {
        screens = engine->Scenes().Find(ScreensControl::ObjectName)->GetComponent<ScreensControl>();
        dialogs = engine->Scenes().Find(DialogsControl::ObjectName)->GetComponent<DialogsControl>();
    }

    // The name is stored first because PromeniJezik takes no argument and so has to find the
    // language by itself.
    void SwitchLanguage(std::string_view language) {
        engine->Prefs().SetString("jezik", std::string(language));
        engine->Scenes().Find("xmlParser")->GetComponent<xmlParser>()->PromeniJezik();
    }

    // Dialogs are closed first so that none is left over from the view before. The 30 frames let
    // the opening motion end, so texts are measured at rest and not halfway in.
    void Show(const View& view) {
        dialogs->TurnOffAllDialogs();
        screens->EnableScreen(view.screen);
        if (view.dialog >= 0) dialogs->EnableDialog(view.dialog);
        runner->Frames(30);
    }

    ScreensControl* screens = nullptr;
    DialogsControl* dialogs = nullptr;
    SoftwareRenderer renderer;  // draws only when asked, not every frame
};

// The tutorial's captions, shown one after the other on the paint screen.
constexpr TextId TutorialCaptions[] = {TextId::TutorialTap,           TextId::TutorialPinch,
                                       TextId::TutorialSwipeSideways, TextId::TutorialSwipeUp,
                                       TextId::TutorialSwipeDown,     TextId::TutorialHoldUndo,
                                       TextId::TutorialCompleted};

TEST_F(LayoutAudit, EveryTextFitsItsPlaceInEveryLanguage) {
    // Filled during the first language in ImenaLok, which therefore has to be English; later
    // languages only read from it.
    std::map<std::string, int> englishSize;  // view and object path -> pixels per em
    std::ostringstream report;
    for (std::string_view language : ImenaLok) {
        SwitchLanguage(language);
        // Larger than any margin in pixels, so the first boxed text replaces it.
        int worstMargin = 1 << 20;
        std::string worstText;
        // Returns how many texts the view shows.
        const auto audit = [&](const std::string& viewName) {
            // Has to come before DrawnItems, which tells what the last rendered frame drew. A text
            // changed just before the audit is measured this way without running a frame.
            renderer.RenderFrame(*engine);
            const std::vector<DrawnItem> drawn = renderer.DrawnItems();
            int texts = 0;
            for (const DrawnItem& item : drawn) {
                const auto* text = dynamic_cast<const TextMesh*>(item.drawable);
                // A text with no visible ink is neither checked nor counted, so a view whose texts
                // are all hidden fails the count check.
                if (text == nullptr || item.shown.Empty()) continue;
                ++texts;
                const std::string where = viewName + ": " + PathOf(text->Object());
                const std::string context = std::string(language) + ", " + where + " \"" + text->text + "\"";

                // A text without a box still stays on the screen when any of it shows.
                const PixelRect screen{0, 0, engine->ScreenWidth(), engine->ScreenHeight()};
                // A text wholly off the screen is passed over, as it may be parked there. One that
                // is partly on it must be on it entirely.
                if (item.box.Empty() && Overlap(item.shown, screen)) {
                    EXPECT_TRUE(item.shown.Intersect(screen) == item.shown)
                        << context << " runs off the screen";
                }
                if (!item.box.Empty()) {
                    // The smallest of the four gaps between ink and box. With gaps of 4, -2, 5 and
                    // 10 the margin is -2: the ink sticks out by two pixels, one more than the
                    // tolerance allows.
                    const int margin = std::min({item.shown.x0 - item.box.x0, item.box.x1 - item.shown.x1,
                                                 item.shown.y0 - item.box.y0, item.box.y1 - item.shown.y1});
                    EXPECT_GE(margin, -ToleranceOfRounding) << context << " leaves its box";
                    if (margin < worstMargin) {
                        worstMargin = margin;
                        worstText = where;
                    }
                }
                // An icon counts as beside the text only when both hang under the same parent;
                // icons of other buttons are ignored.
                for (const DrawnItem& other : drawn) {
                    const auto* sprite = dynamic_cast<const SpriteRenderer*>(other.drawable);
                    if (sprite == nullptr || sprite->Object().Name() != "Icon" ||
                        sprite->Object().Parent() != text->Object().Parent())
                        continue;
                    EXPECT_FALSE(Overlap(item.shown, other.shown)) << context << " runs over its icon";
                }

                // emplace leaves an existing entry alone, so english points to the size stored
                // first, and first is true only when this text had none yet.
                auto [english, first] = englishSize.emplace(where, item.pixelSize);
                // Drawn smaller than asked for means the box forced it. Such a text is excused
                // from the size check below but not from the margin check.
                const bool forcedByBox = item.pixelSize < item.wantedPixelSize;
                if (!first && !forcedByBox) {
                    // An English size of 40 pixels asks for at least 0.6 * 40 - 1 = 23.
                    EXPECT_GE(item.pixelSize, ReadableShare * english->second - ToleranceOfRounding)
                        << context << " is shrunk to " << item.pixelSize << " px from the English "
                        << english->second << " px";
                }
            }
            return texts;
        };
        for (const View& view : Views) {
            Show(view);
            EXPECT_GT(audit(view.name), 0) << language << ", " << view.name << " shows no text";
        }

        // How to play, each page in the touch and in the mouse wording.
        Show({"how to play", screens::Tutorial});
        // Fetched again for each language, since the reload at the end of the loop destroys the
        // previous one.
        auto& howTo = *screens->screens[screens::Tutorial]->GetComponent<HowToPlayScreen>();
        xmlParser& words = *engine->Scenes().Find("xmlParser")->GetComponent<xmlParser>();
        for (int page = 0; page < static_cast<int>(howTo.pages.size()); ++page) {
            howTo.ShowPage(page);
            for (const bool mouse : {false, true}) {
                // The wording is put straight into the text, so both variants are measured
                // whatever pointer the machine running the test has.
                howTo.pages[page].text->text =
                    words.VratiMiTekst(ToIndex(ForPointer(howTo.pages[page].tip, mouse)));
                audit("how to play, page " + std::to_string(page) + (mouse ? ", mouse" : ""));
            }
        }

        // The paint screen comes last for each language because opening a picture destroys the
        // screens audited above.
        dialogs->TurnOffAllDialogs();
        screens->OpenImageFromLibrary();
        runner->Frames(10);
        auto* paint = engine->Scenes().Find("PaintScreen")->GetComponent<PaintScreen>();
        xmlParser* tables = engine->Scenes().Find("xmlParser")->GetComponent<xmlParser>();
        // Seven captions in two wordings make 14 entries.
        std::vector<TextId> captions;
        for (const TextId caption : TutorialCaptions)
            for (const bool mouse : {false, true}) captions.push_back(ForPointer(caption, mouse));
        for (const TextId caption : captions) {
            const int id = ToIndex(caption);
            paint->TutorialTextMesh->text = tables->VratiMiTekst(id);
            // The table gives a size for each caption as well as its words. Without applying it, a
            // caption would be measured at the scale of the one before.
            const float size = tables->VratiMiVelicinu(id);
            paint->TutorialTextMesh->Object().SetLocalScale({size, size, size});
            paint->TutorialText->SetActive(true);
            audit("paint, caption " + std::to_string(id));
            // Reads the frame that the audit has just rendered. The audit alone would pass if the
            // caption were not drawn, or had no box to be measured against.
            const std::vector<DrawnItem>& drawn = renderer.DrawnItems();
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                    [&](const DrawnItem& item) {
                                        return item.drawable == paint->TutorialTextMesh && !item.box.Empty();
                                    }))
                << language << ": caption " << id << " is not shown";
        }
        // Painting destroys the library's screens until the main scene loads again.
        engine->Scenes().ReloadActiveScene();
        // The new scene needs these frames before its objects can be looked up, and the next
        // language depends on the renewed pointers.
        runner->Frames(2);
        FindSwitchers();

        report << "  " << language << ": ";
        // Stays empty only when no boxed text was met in this language.
        if (worstText.empty()) {
            report << "no boxed text\n";
        } else {
            report << worstMargin << " px (" << worstText << ")\n";
        }
    }
    std::cout << "worst margin inside a box per language:\n" << report.str();
}

// The user resizes the window on every screen and dialog: what is on the screen at the reference size
// stays wholly on it, from a tall phone's shape to a landscape monitor.
TEST_F(LayoutAudit, EveryControlStaysOnTheScreenAtEverySize) {
    constexpr std::pair<int, int> Sizes[] = {{450, 1050}, {420, 1000}, {720, 960}, {1280, 720}, {1920, 1080}};
    const auto audit = [&](const std::string& viewName) {
        // Collected before the first resize. Only what is wholly visible now is held to the other
        // sizes, so controls scrolled or parked outside are not demanded.
        const std::vector<Control> controls = ControlsOnScreen(*engine);
        EXPECT_FALSE(controls.empty()) << viewName << " has no control on the screen";
        for (const auto& [w, h] : Sizes) {
            SCOPED_TRACE(::testing::Message() << viewName << " at " << w << "x" << h);
            engine->SetScreenSize(w, h);
            // Gives the layout time to follow the new size before positions are read.
            runner->Frames(2);
            ExpectAllOnScreen(*engine, controls);
        }
        // Back to the reference size, so that the next view collects its controls under the same
        // conditions.
        engine->SetScreenSize(540, 960);
        runner->Frames(2);
    };
    for (const View& view : Views) {
        Show(view);
        audit(view.name);
    }
    // Comes after the loop because opening a picture takes away the screens that Show needs.
    dialogs->TurnOffAllDialogs();
    screens->OpenImageFromLibrary();
    runner->Frames(10);
    audit("paint");
}

}  // namespace
}  // namespace tinta::testing
