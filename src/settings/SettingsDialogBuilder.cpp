#include "settings/SettingsDialogBuilder.h"

#include "core/text/LanguageList.h"
#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"
#include "settings/SettingsDialog.h"

namespace tinta {

namespace {

// Text slots of the main scene's tables shown by this dialog.
constexpr int TitleSlot = 40;         // "Settings"
constexpr int RateSlot = 43;          // "Rate us"
constexpr int ClearPaletteSlot = 44;  // "Clear my palette"
constexpr int MoreAppsSlot = 45;      // "More apps"
constexpr int TutorialSlot = 48;      // "How to play"
constexpr int MusicOnSlot = 51;       // "Music on"
constexpr int MusicOffSlot = 54;      // "Music off"
constexpr int FirstVisionSlot = 219;  // "Normal vision", then one per simulated deficiency
constexpr int ColourNamesOnSlot = 223;
constexpr int ColourNamesOffSlot = 224;

// Holder space: the card's top edge at y = 0, so the card grows downwards with the stack.
constexpr float CardWidth = 4.8f;
constexpr float HeaderHeight = 1.45f;  // title and corner buttons above the stack
constexpr float FooterHeight = 0.3f;
constexpr float RowPitch = 1.0f;
constexpr Vec2 PillSize{3.9f, 0.82f};
constexpr int MaxStack =
    8;  // rate, more games, the always-shown one, music, tutorial, language, vision, names
constexpr Vec2 FlagSize{0.66f, 0.44f};

float CardHeight(int stacked) {
    return HeaderHeight + stacked * RowPitch + FooterHeight;
}

Vec3 StackPlace(int place) {
    return HudFront(0, -HeaderHeight - RowPitch * (place + 0.5f));
}

// An icon and a label inside a pill: one look of a button that changes with its state.
GameObject& MakePillLook(SceneContext& context, GameObject& button, const char* name, const std::string& icon,
                         int slot) {
    Engine& engine = context.engine;
    GameObject& look = button.CreateChild(name);
    const Vec3 centre = button.WorldPosition();
    const float iconSize = PillSize.y * 0.78f;
    MakeSprite(engine, &look, "Icon", icon, centre + Vec3{-PillSize.x / 2 + PillSize.y / 2, 0, 0},
               {iconSize, iconSize}, layers::DialogButtons, 1);
    TextMesh& label = MakeDialogLabel(engine, &look, "Label", centre + Vec3{iconSize / 2, 0, 0},
                                      PillSize.y * 0.36f, 0, layers::DialogButtons);
    BindTextSlot(context.xml, slot, label);
    return look;
}

}  // namespace

GameObject& BuildSettingsDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeDialogRoot(engine, "SettingsDialog", {CardWidth, CardHeight(4)});
    // The shared panel is one stretched sprite; this card changes height with the stack, so it is sliced.
    if (GameObject* panel = dialog.FindDescendant("DialogPanel")) panel->SetActive(false);
    GameObject& holder = engine.Scenes().CreateObject("SettingsHolder", &dialog);

    auto& settings = dialog.AddComponent<SettingsDialog>();
    settings.HudCamera = context.hudCamera;
    settings.dialogCon = context.dialogsControl;
    settings.screenControl = context.screensControl;
    settings.holder = &holder;

    for (int k = 0; k < MaxStack; ++k) {
        const float height = CardHeight(k + 1);
        GameObject& card = MakeDialogCard(engine, &holder, "SettingsCard" + std::to_string(k + 1),
                                          Hud(0, -height / 2), {CardWidth, height}, layers::Dialog);
        card.SetActive(false);
        settings.backgrounds.push_back(&card);
        settings.unlockHolderPosition.push_back({0, height / 2, 0});
        settings.pozBut.push_back(StackPlace(k));
    }

    TextMesh& title =
        MakeDialogLabel(engine, &holder, "SettingsTitle", Hud(0, -0.72f), 0.46f, 0, layers::DialogButtons);
    BindTextSlot(context.xml, TitleSlot, title);
    const float cornerX = CardWidth / 2 - 0.55f;
    MakeRoundButton(engine, &holder, "CloseButton", "UI/icon_close", HudFront(cornerX, -0.66f), 0.8f,
                    layers::DialogButtons);
    MakeRoundButton(engine, &holder, "CreditsButton", "UI/icon_info", HudFront(-cornerX, -0.66f), 0.8f,
                    layers::DialogButtons);

    auto pill = [&](const char* name, const std::string& icon, int slot) -> GameObject& {
        DialogPill made = MakeDialogPill(engine, &holder, name, icon, StackPlace(0), PillSize, {1, 1, 1, 1},
                                         layers::DialogButtons);
        if (slot >= 0) BindTextSlot(context.xml, slot, made.label);
        return made.button;
    };
    auto& b = settings.buttons;
    b[SettingsDialog::RatePosition] = &pill("RateButton", "UI/icon_yes", RateSlot);
    b[SettingsDialog::MoreGamesPosition] = &pill("MoreGamesButton", "UI/icon_plus", MoreAppsSlot);
    b[SettingsDialog::AlwaysShownPosition] = &pill("ResetColorsButton", "UI/icon_reset", ClearPaletteSlot);
    GameObject& musicButton = pill("MusicButton", "", -1);
    settings.musicOnOff = {
        &MakePillLook(context, musicButton, "MusicOnLook", "UI/icon_music_on", MusicOnSlot),
        &MakePillLook(context, musicButton, "MusicOffLook", "UI/icon_music_off", MusicOffSlot)};
    b[SettingsDialog::MusicPosition] = &musicButton;
    b[SettingsDialog::TutorialPosition] = &pill("TutorialButton", "UI/hint_tap", TutorialSlot);

    // The language button: the flag of the current language and its own name for itself.
    GameObject& languageButton = pill("LanguageButton", "", -1);
    const Vec3 centre = languageButton.WorldPosition();
    const Vec3 flagAt = centre + Vec3{-PillSize.x / 2 + PillSize.y * 0.6f, 0, 0};
    for (int i = 0; i < LanguageCount; ++i) {
        GameObject& flag =
            MakeSprite(engine, &languageButton, "Flag" + std::to_string(i),
                       "Flags/" + std::string(ImenaLok[i]), flagAt, FlagSize, layers::DialogButtons, 1);
        flag.SetActive(false);
        settings.flags.push_back(&flag);
    }
    TextMesh& shadow = MakeDialogLabel(engine, &languageButton, "LanguageNameShadow",
                                       centre + Vec3{FlagSize.x / 2 + 0.025f, -0.025f, 0}, PillSize.y * 0.38f,
                                       0, layers::DialogButtons);
    shadow.color = {1, 1, 1, 0.7f};
    shadow.sortingOrder = 1;
    TextMesh& name =
        MakeDialogLabel(engine, &languageButton, "LanguageName", centre + Vec3{FlagSize.x / 2, 0, 0},
                        PillSize.y * 0.38f, 0, layers::DialogButtons);
    // imeJezika1 is the name's light drop shadow: it keeps the name crisp on the blue pill.
    settings.imeJezika = &name;
    settings.imeJezika1 = &shadow;
    b[SettingsDialog::LanguagePosition] = &languageButton;
    GameObject& vision = pill("VisionButton", "", -1);
    for (int i = 0; i < ColourVisionCount; ++i)
        settings.visionLooks[i] =
            &MakePillLook(context, vision, "VisionLook", "UI/icon_vision", FirstVisionSlot + i);
    b[SettingsDialog::VisionPosition] = &vision;
    GameObject& names = pill("ColourNamesButton", "", -1);
    settings.colourNamesOnOff = {
        &MakePillLook(context, names, "NamesOnLook", "UI/icon_palette_chooser", ColourNamesOnSlot),
        &MakePillLook(context, names, "NamesOffLook", "UI/icon_palette_chooser", ColourNamesOffSlot)};
    b[SettingsDialog::ColourNamesPosition] = &names;
    return dialog;
}

}  // namespace tinta
