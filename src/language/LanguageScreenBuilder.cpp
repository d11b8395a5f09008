/*
 * Builds the language screen as scene objects: the root with its background, corners, header and
 * title, then one tappable flag with its name per language, and last the marker for the chosen
 * flag. The LanguageScreen component is added before the flags because the loop fills its list of
 * them. One index ties a flag's place, button name, picture and caption together, so the language
 * list alone decides what appears and in what order.
 */
#include "language/LanguageScreenBuilder.h"

#include "core/text/LanguageList.h"
#include "core/text/xmlParser.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "language/LanguageScreen.h"
#include "platform/Engine.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

constexpr int TitleSlot = 90;  // "Language"
constexpr int Columns = 4;
constexpr Vec2 FlagSize{0.96f, 0.64f};
constexpr float ColumnPitch = 1.28f;
constexpr float RowPitch = 1.07f;
constexpr float FirstRowY = 3.05f;
constexpr float MarkerRim = 0.09f;  // world units the marker shows around the flag

// Flags run left to right, then down: index 5 is row 1, column 1, which gives x -0.64 and y 1.98.
Vec3 FlagPlace(int index) {
    const int row = index / Columns;
    const int column = index % Columns;
    // The last row of two sits centred under the others.
    const int inRow = std::min(Columns, LanguageCount - row * Columns);
    // Half the row's width is taken off, so a full row stands at -1.92, -0.64, 0.64 and 1.92, and
    // a row of two at -0.64 and 0.64.
    const float x = (column - (inRow - 1) / 2.0f) * ColumnPitch;
    return Hud(x, FirstRowY - row * RowPitch);
}

}  // namespace

GameObject& BuildLanguageScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "LanguageScreen");
    MakeScreenBackground(engine, screen, {0.95f, 0.95f, 1.0f, 1});
    const CornerDecorations corners = MakeCorners(engine, screen, {.pinned = false});
    GameObject& back = MakeHeaderButton(engine, screen, buttons::Back, "UI/icon_back", -1);
    MakeHeaderButton(engine, screen, buttons::Home, "UI/icon_home", 1);
    MakeLabel(engine, &screen,
              {.name = "LanguageTitle",
               .position = Hud(0, 4.15f),
               .size = 0.5f,
               .layer = layers::Buttons,
               .order = 0,
               .box = HeaderTitleBox,
               .xml = context.xml,
               .slot = TitleSlot});

    auto& component = AddTouchComponent<LanguageScreen>(screen, context);
    // The component pins this button from the left edge under the name settingsButton, though here
    // it is the back button.
    component.settingsButton = &back;
    KeepCorners(component, corners);
    component.parser = context.xml;

    for (int i = 0; i < LanguageCount; ++i) {
        const Vec3 at = FlagPlace(i);
        // The index in the name is what FlagIndex reads back, so "FlagButton3" must stay the flag
        // of entry 3.
        GameObject& flag =
            MakeSprite(engine, &screen,
                       {.name = std::string(LanguageScreen::FlagButtonPrefix) + std::to_string(i),
                        .texture = "Flags/" + std::string(ImenaLok[i]),
                        .position = at,
                        .size = FlagSize,
                        .layer = layers::Buttons});
        flag.AddComponent<BoxCollider>(Vec3{}, Vec3{FlagSize.x, FlagSize.y, 0.01f});
        flag.AddComponent<Animator>();
        MakeLabel(engine, &flag,
                  {.name = "FlagName",
                   .position = at + Vec3{0, -FlagSize.y / 2 - 0.15f, 0},
                   .size = 0.17f,
                   .layer = layers::Buttons,
                   .order = 0})
            .text = std::string(LanguageDisplayNames[i]);
        // Pushed in index order, so a language's index also finds its flag here.
        component.zastaveDrzava.push_back(&flag);
    }
    // It starts on flag 0 and measures 1.14 by 0.82, the flag plus the rim on both sides.
    GameObject& marker = MakeRect(engine, &screen,
                                  {.name = "Obelezivac",
                                   .tint = theme::Sun,
                                   .position = FlagPlace(0),
                                   .size = {FlagSize.x + 2 * MarkerRim, FlagSize.y + 2 * MarkerRim},
                                   .layer = layers::Content,
                                   .order = 3});
    component.Obelezivac = &marker;
    return screen;
}

}  // namespace tinta
