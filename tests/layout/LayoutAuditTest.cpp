// Every screen and dialog in every language, measured as drawn: each text's ink stays inside its box,
// clear of the icon beside it, no smaller than a reader needs unless its box leaves no choice, and
// no smaller than its box makes it. The same pass keeps the table of text places the text-table
// generator measures against.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "TextPlaces.h"
#include "core/DialogsControl.h"
#include "core/MyPictures.h"
#include "core/ScreensControl.h"
#include "core/text/LanguageList.h"
#include "core/text/PointerWording.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "core/ui/DialogParts.h"
#include "gallery/HowToPlayScreen.h"
#include "gallery/LibraryScreen.h"
#include "gallery/MyPictureDeleteDialog.h"
#include "layout/OnScreen.h"
#if TINTA_IMPORT
#include "imports/ImportPreviewDialog.h"
#include "imports/OwnPictureStore.h"
#include "imports/PathPromptDialog.h"
#endif
#include "paintscreen/PaintScreen.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"
#include "platform/text/TextMesh.h"
#include "scenes/Scenes.h"

namespace tinta::testing {
namespace {

constexpr int ToleranceOfRounding = 1;  // pixels a measured edge may be off by
#if TINTA_IMPORT
constexpr const char* ImportPreviewDialogName = ImportPreviewDialog::ObjectName;
constexpr const char* PathPromptDialogName = PathPromptDialog::ObjectName;
#else
constexpr const char* ImportPreviewDialogName = "";
constexpr const char* PathPromptDialogName = "";
#endif
constexpr float ReadableShare = 0.6f;  // of the English size
// A text counts as shrunk more than its box needs when it would fit this much larger (a share of its
// size, at least MinimumRoom pixels): the tables' factors come in hundredths and sizes in pixels.
constexpr float NeedlessShrinkShare = 0.06f;
constexpr int MinimumRoom = 2;

constexpr int MostSwitchLooks = 4;  // the colour-vision switch: normal and three deficiencies

const std::filesystem::path TextSources = TINTA_TEXT_SOURCES;

struct View {
    const char* name;
    int screen = -1;  // shown with no dialog when dialog is -1
    int dialog = -1;  // over the library
    // Shows what the dialogs control does not know (the own pictures' row and dialogs); may be null.
    void (*open)(Engine& engine) = nullptr;
};

LibraryScreen& Library(Engine& engine) {
    return *engine.Scenes().Find("LibraryScreen")->GetComponent<LibraryScreen>();
}

// The library at its end, where the row of own pictures and its "+" card are.
void ShowMyPictures(Engine& engine) {
    Library(engine).rectScroll->SetNormalizedPosition(0);
}

void ShowDeleteMyPicture(Engine& engine) {
    Library(engine).deleteDialog->Ask(mypictures::FirstNumber);
}

#if TINTA_IMPORT
void ShowImportPreview(Engine& engine) {
    GreyImage page{OwnPictureEdge, OwnPictureEdge,
                   std::vector<uint8_t>(static_cast<size_t>(OwnPictureEdge) * OwnPictureEdge, 255)};
    FindInScene(engine, ImportPreviewDialog::ObjectName)
        ->GetComponent<ImportPreviewDialog>()
        ->Show(std::move(page), LineArtSource::Drawing);
}

void ShowPathPrompt(Engine& engine) {
    FindInScene(engine, PathPromptDialog::ObjectName)->GetComponent<PathPromptDialog>()->Ask();
}
#endif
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
    {"my pictures", screens::Library, -1, ShowMyPictures},
    {"delete own picture", screens::Library, -1, ShowDeleteMyPicture},
#if TINTA_IMPORT
    {"import preview", screens::Library, -1, ShowImportPreview},
    {"import path", screens::Library, -1, ShowPathPrompt},
#endif
};

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up != nullptr; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return !a.Intersect(b).Empty();
}

// The text at factor 1 and its box, in the pixels the renderer computes: the object's own scale is
// the table's size factor, divided out.
PlaceMeasure MeasureOf(const TextMesh& text, float pixelsPerUnit) {
    const Vec3 world = text.Object().WorldScale();
    const Vec3 own = text.Object().LocalScale();
    const double sx = own.x != 0 ? std::abs(world.x / own.x) * pixelsPerUnit : 0;
    const double sy = own.y != 0 ? std::abs(world.y / own.y) * pixelsPerUnit : 0;
    const auto box = [](float size, double scale) {
        return size > 0 ? std::max(1, static_cast<int>(std::lround(size * scale))) : 0;
    };
    return {static_cast<int>(text.font), text.characterSize * sy, text.wrapWidth * sx, text.lineSpacing,
            box(text.box.x, sx),         box(text.box.y, sy)};
}

// Whether the text would still fit its box at that size, its wrap width growing with it as a larger
// size factor would make it.
bool FitsAt(TextRasterizer& rasterizer, const TextMesh& text, const PlaceMeasure& measure, int pixelSize) {
    TextStyle style;
    style.face = text.font;
    style.pixelSize = pixelSize;
    style.wrapWidth = measure.wrapPixels > 0
                          ? static_cast<int>(std::lround(measure.wrapPixels * pixelSize / measure.emPixels))
                          : 0;
    style.alignment = text.alignment;
    style.lineSpacing = text.lineSpacing;
    return FitsBox(rasterizer.Render(text.text, style), measure.boxWidth, measure.boxHeight);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The lines only one of the two texts has, marked - (committed) and + (seen now).
std::string LineDifference(const std::string& committed, const std::string& seen) {
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<std::string> a = lines(committed);
    const std::vector<std::string> b = lines(seen);
    std::string difference;
    for (const std::string& line : a)
        if (!std::binary_search(b.begin(), b.end(), line)) difference += "- " + line + "\n";
    for (const std::string& line : b)
        if (!std::binary_search(a.begin(), a.end(), line)) difference += "+ " + line + "\n";
    return difference;
}

// The places seen are the ones the committed table holds, or with TINTA_WRITE_PLACES=FILE are written
// there.
void CheckPlaceTable(const TextPlaces& places) {
    for (const std::string& place : places.Unresolved())
        ADD_FAILURE()
            << place << " shows no one entry of the tables in every language, so its text cannot be measured";
    const std::string table = places.Table();
    if (const char* out = std::getenv("TINTA_WRITE_PLACES")) {
        std::ofstream(out) << table;
        std::cout << "wrote " << out << "\n";
        return;
    }
    const std::string committed = ReadFile(TextSources / "places.tsv");
    EXPECT_TRUE(committed == table)
        << "The screens show table texts in other places than tools/texttables/places.tsv holds, so\n"
           "the tables' size factors are measured against old boxes. scripts/text-tables.sh writes the\n"
           "places and the factors anew. The difference:\n"
        << LineDifference(committed, table);
}

class LayoutAudit : public AppTest {
protected:
    void SetUp() override {
        clock = VirtualClock(0.05);  // dialogs finish their opening motion in a few frames
        StartApp();
        for (int i = 0; i < 400 && engine->Scenes().ActiveSceneIndex() != MainSceneIndex; ++i)
            runner->Frames(1);
        ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), MainSceneIndex);
        runner->Frames(1);
        FindSwitchers();
    }

    void FindSwitchers() {
        screens = engine->Scenes().Find(ScreensControl::ObjectName)->GetComponent<ScreensControl>();
        dialogs = engine->Scenes().Find(DialogsControl::ObjectName)->GetComponent<DialogsControl>();
    }

    void SwitchLanguage(std::string_view language) {
        engine->Prefs().SetString("jezik", std::string(language));
        engine->Scenes().Find("xmlParser")->GetComponent<xmlParser>()->PromeniJezik();
    }

    void Show(const View& view) {
        dialogs->TurnOffAllDialogs();
        HideOwnDialogs();
        screens->EnableScreen(view.screen);
        if (view.dialog >= 0) dialogs->EnableDialog(view.dialog);
        if (view.open) view.open(*engine);
        runner->Frames(30);
    }

    // A settings switch shows one of its looks (music on or off, each colour vision): every switch
    // shows its look number `look`, counted round.
    void ShowSettingsLook(int look) {
        Show({"settings", screens::Library, dialogs::Settings});
        GameObject* holder = engine->Scenes().Find("SettingsHolder");
        ASSERT_NE(holder, nullptr);
        for (int i = 0; i < holder->ChildCount(); ++i) {
            GameObject* button = holder->GetChild(i);
            std::vector<GameObject*> looks;
            for (int c = 0; c < button->ChildCount(); ++c)
                if (button->GetChild(c)->Name().ends_with("Look")) looks.push_back(button->GetChild(c));
            for (size_t l = 0; l < looks.size(); ++l)
                looks[l]->SetActive(l == static_cast<size_t>(look) % looks.size());
        }
        renderer.Invalidate();
    }

    // The own pictures' dialogs lie outside the dialogs control.
    void HideOwnDialogs() {
        for (const char* name :
             {MyPictureDeleteDialog::ObjectName, ImportPreviewDialogName, PathPromptDialogName})
            if (GameObject* dialog = FindInScene(*engine, name)) dialog->SetActive(false);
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
    std::map<std::string, int> englishSize;  // view and object path -> pixels per em
    std::ostringstream report;
    TextPlaces places(ReadTextFamilies(TextSources));
    FontLibrary fonts;
    TextRasterizer rasterizer(fonts);
    for (std::string_view language : ImenaLok) {
        SwitchLanguage(language);
        const ShownTexts shownTexts = LoadShownTexts(places.Families(), engine->Assets(), language);
        int worstMargin = 1 << 20;
        std::string worstText;
        std::set<std::string> needlesslyShrunk;  // object path and text
        // Returns how many texts the view shows.
        const auto audit = [&](const std::string& viewName) {
            renderer.RenderFrame(*engine);
            const std::vector<DrawnItem> drawn = renderer.DrawnItems();
            int texts = 0;
            for (const DrawnItem& item : drawn) {
                const auto* text = dynamic_cast<const TextMesh*>(item.drawable);
                if (text == nullptr || item.shown.Empty()) continue;
                ++texts;
                const std::string where = viewName + ": " + PathOf(text->Object());
                const std::string context = std::string(language) + ", " + where + " \"" + text->text + "\"";
                const PlaceMeasure measure = MeasureOf(*text, item.pixelsPerUnit);
                places.See(viewName, PathOf(text->Object()), text->text, shownTexts, measure);

                // A text without a box still stays on the screen when any of it shows.
                const PixelRect screen{0, 0, engine->ScreenWidth(), engine->ScreenHeight()};
                if (item.box.Empty() && Overlap(item.shown, screen)) {
                    EXPECT_TRUE(item.shown.Intersect(screen) == item.shown)
                        << context << " runs off the screen";
                }
                if (!item.box.Empty()) {
                    const int margin = std::min({item.shown.x0 - item.box.x0, item.box.x1 - item.shown.x1,
                                                 item.shown.y0 - item.box.y0, item.box.y1 - item.shown.y1});
                    EXPECT_GE(margin, -ToleranceOfRounding) << context << " leaves its box";
                    if (margin < worstMargin) {
                        worstMargin = margin;
                        worstText = where;
                    }
                }
                for (const DrawnItem& other : drawn) {
                    const auto* sprite = dynamic_cast<const SpriteRenderer*>(other.drawable);
                    if (sprite == nullptr || sprite->Object().Name() != "Icon" ||
                        sprite->Object().Parent() != text->Object().Parent())
                        continue;
                    EXPECT_FALSE(Overlap(item.shown, other.shown)) << context << " runs over its icon";
                }

                // A boxed text that would not fit a little larger is as large as its box allows.
                const int room = std::max(
                    MinimumRoom, static_cast<int>(std::lround(item.pixelSize * NeedlessShrinkShare)));
                const int larger = item.pixelSize + room;
                const bool fittedByRenderer = item.pixelSize < item.wantedPixelSize;
                const bool forcedByBox =
                    fittedByRenderer || (!item.box.Empty() && !FitsAt(rasterizer, *text, measure, larger));
                auto [english, first] = englishSize.emplace(where, item.pixelSize);
                if (!first && !forcedByBox) {
                    EXPECT_GE(item.pixelSize, ReadableShare * english->second - ToleranceOfRounding)
                        << context << " is shrunk to " << item.pixelSize << " px from the English "
                        << english->second << " px";
                }

                // The opposite fault: a table factor that shrinks a text further than its box needs.
                const std::vector<EntryRef>& entries = TextPlaces::Candidates(text->text, shownTexts);
                if (!item.box.Empty() && !forcedByBox && !entries.empty()) {
                    float design = 1;
                    for (const EntryRef& entry : entries)
                        design = std::min(
                            design, places.Families().at(entry.family).entries.at(entry.id).designFactor);
                    const long designSize = std::lround(measure.emPixels * design);
                    if (larger <= designSize) {
                        needlesslyShrunk.insert(PathOf(text->Object()) + " \"" + text->text + "\"");
                        ADD_FAILURE() << context << " is shrunk to " << item.pixelSize << " px of "
                                      << designSize << " px though " << larger << " px fit its box";
                    }
                }
            }
            return texts;
        };
        for (const View& view : Views) {
            Show(view);
            EXPECT_GT(audit(view.name), 0) << language << ", " << view.name << " shows no text";
        }
        for (int look = 0; look < MostSwitchLooks; ++look) {
            ShowSettingsLook(look);
            audit("settings, look " + std::to_string(look));
        }

        // How to play, each page in the touch and in the mouse wording.
        Show({"how to play", screens::Tutorial});
        auto& howTo = *screens->screens[screens::Tutorial]->GetComponent<HowToPlayScreen>();
        xmlParser& words = *engine->Scenes().Find("xmlParser")->GetComponent<xmlParser>();
        for (int page = 0; page < static_cast<int>(howTo.pages.size()); ++page) {
            howTo.ShowPage(page);
            for (const bool mouse : {false, true}) {
                howTo.pages[page].text->text =
                    words.VratiMiTekst(ToIndex(ForPointer(howTo.pages[page].tip, mouse)));
                audit("how to play, page " + std::to_string(page) + (mouse ? ", mouse" : ""));
            }
        }

        dialogs->TurnOffAllDialogs();
        HideOwnDialogs();
        screens->OpenImageFromLibrary();
        runner->Frames(10);
        auto* paint = engine->Scenes().Find("PaintScreen")->GetComponent<PaintScreen>();
        xmlParser* tables = engine->Scenes().Find("xmlParser")->GetComponent<xmlParser>();
        std::vector<TextId> captions;
        for (const TextId caption : TutorialCaptions)
            for (const bool mouse : {false, true}) captions.push_back(ForPointer(caption, mouse));
        for (const TextId caption : captions) {
            const int id = ToIndex(caption);
            paint->TutorialTextMesh->text = tables->VratiMiTekst(id);
            const float size = tables->VratiMiVelicinu(id);
            paint->TutorialTextMesh->Object().SetLocalScale({size, size, size});
            paint->TutorialText->SetActive(true);
            audit("paint, caption " + std::to_string(id));
            const std::vector<DrawnItem>& drawn = renderer.DrawnItems();
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                    [&](const DrawnItem& item) {
                                        return item.drawable == paint->TutorialTextMesh && !item.box.Empty();
                                    }))
                << language << ": caption " << id << " is not shown";
        }
        paint->TutorialText->SetActive(false);
        paint->ShowWhatsLeftButton(true);
        audit("paint, what's left");
        const std::vector<DrawnItem>& drawn = renderer.DrawnItems();
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                [&](const DrawnItem& item) {
                                    return item.drawable == paint->whatsLeftLabel && !item.box.Empty();
                                }))
            << language << ": \"What's left\" is not shown";
        // Each palette mode names itself in the footer.
        const struct {
            const char* name;
            void (PaintScreen::*enter)();
        } modes[] = {{"shades", &PaintScreen::ShadesMode},
                     {"my palette", &PaintScreen::MyPalleteMode},
                     {"pens", &PaintScreen::BucketMode}};
        for (const auto& mode : modes) {
            (paint->*mode.enter)();
            runner->Frames(30);
            audit(std::string("paint, ") + mode.name);
        }
        // Painting destroys the library's screens until the main scene loads again.
        engine->Scenes().ReloadActiveScene();
        runner->Frames(2);
        FindSwitchers();

        report << "  " << language << ": ";
        if (worstText.empty()) {
            report << "no boxed text";
        } else {
            report << worstMargin << " px (" << worstText << ")";
        }
        report << ", " << needlesslyShrunk.size() << " shrunk more than their boxes need\n";
    }
    std::cout << "worst margin inside a box per language:\n" << report.str();

    CheckPlaceTable(places);
}

// The user resizes the window on every screen and dialog: what is on the screen at the reference size
// stays wholly on it, from a tall phone's shape to a landscape monitor.
TEST_F(LayoutAudit, EveryControlStaysOnTheScreenAtEverySize) {
    constexpr std::pair<int, int> Sizes[] = {{450, 1050}, {420, 1000}, {720, 960}, {1280, 720}, {1920, 1080}};
    const auto audit = [&](const std::string& viewName) {
        const std::vector<Control> controls = ControlsOnScreen(*engine);
        EXPECT_FALSE(controls.empty()) << viewName << " has no control on the screen";
        for (const auto& [w, h] : Sizes) {
            SCOPED_TRACE(::testing::Message() << viewName << " at " << w << "x" << h);
            engine->SetScreenSize(w, h);
            runner->Frames(2);
            ExpectAllOnScreen(*engine, controls);
        }
        engine->SetScreenSize(540, 960);
        runner->Frames(2);
    };
    for (const View& view : Views) {
        Show(view);
        audit(view.name);
    }
    dialogs->TurnOffAllDialogs();
    screens->OpenImageFromLibrary();
    runner->Frames(10);
    audit("paint");
}

}  // namespace
}  // namespace tinta::testing
