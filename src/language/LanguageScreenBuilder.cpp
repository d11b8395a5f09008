#include "language/LanguageScreenBuilder.h"

#include "core/text/LanguageList.h"
#include "core/text/xmlParser.h"
#include "core/ui/ScenePrefabs.h"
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
constexpr float MarkerRim = 0.09f;                  // world units the marker shows around the flag
constexpr Color MarkerColor{1.0f, 0.82f, 0.4f, 1};  // sun
constexpr Color Ink{0.24f, 0.17f, 0.37f, 1};

Vec3 FlagPlace(int index) {
    const int row = index / Columns;
    const int column = index % Columns;
    // The last row of two sits centred under the others.
    const int inRow = std::min(Columns, LanguageCount - row * Columns);
    const float x = (column - (inRow - 1) / 2.0f) * ColumnPitch;
    return Hud(x, FirstRowY - row * RowPitch);
}

}  // namespace

GameObject& BuildLanguageScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "LanguageScreen");
    MakeScreenBackground(engine, screen, {0.95f, 0.95f, 1.0f, 1});
    MakeCorners(engine, screen);
    GameObject& back = MakeRoundButton(engine, &screen, "BackButton", "UI/icon_back", Hud(-2.0f, 4.15f),
                                       0.95f, layers::Buttons);
    MakeRoundButton(engine, &screen, "HomeButton", "UI/icon_home", Hud(2.0f, 4.15f), 0.95f, layers::Buttons);
    GameObject& title =
        MakeTextSlot(engine, &screen, "LanguageTitle", Hud(0, 4.15f), 0.5f, Ink, layers::Buttons);

    auto& component = screen.AddComponent<LanguageScreen>();
    component.HudCamera = context.hudCamera;
    component.screenControl = context.screensControl;
    component.dialogCon = context.dialogsControl;
    component.settingsButton = &back;
    component.coska_goreLevo = screen.FindDescendant("coska_goreLevo");
    component.coska_goreDesno = screen.FindDescendant("coska_goreDesno");
    component.coska_doleLevo = screen.FindDescendant("coska_doleLevo");
    component.coska_doleDesno = screen.FindDescendant("coska_doleDesno");
    component.parser = context.xml;
    if (context.xml) context.xml->RegisterSlot(TitleSlot, title.GetComponent<TextMesh>());

    for (int i = 0; i < LanguageCount; ++i) {
        const Vec3 at = FlagPlace(i);
        GameObject& flag = MakeSprite(engine, &screen, "FlagButton" + std::to_string(i),
                                      "Flags/" + std::string(ImenaLok[i]), at, FlagSize, layers::Buttons);
        flag.AddComponent<BoxCollider>(Vec3{}, Vec3{FlagSize.x, FlagSize.y, 0.01f});
        flag.AddComponent<Animator>();
        GameObject& caption = MakeTextSlot(
            engine, &flag, "FlagName", at + Vec3{0, -FlagSize.y / 2 - 0.15f, 0}, 0.17f, Ink, layers::Buttons);
        caption.GetComponent<TextMesh>()->text = std::string(LanguageDisplayNames[i]);
        component.zastaveDrzava.push_back(&flag);
    }
    GameObject& marker =
        MakeRect(engine, &screen, "Obelezivac", MarkerColor, FlagPlace(0),
                 {FlagSize.x + 2 * MarkerRim, FlagSize.y + 2 * MarkerRim}, layers::Content, 3);
    component.Obelezivac = &marker;
    return screen;
}

}  // namespace tinta
