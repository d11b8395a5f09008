/*
 * Builds the settings dialog's objects and hands them to its SettingsDialog component, which later
 * decides what is shown and where. The card, title, corner buttons and pills hang on one holder,
 * so the layout can move them together while the dialog root stays put. One card is made for each
 * possible stack height, together with the matching holder position and stack place. Buttons whose
 * look depends on a setting carry several looks or icons at the same spot, to be switched by the
 * component.
 */
#include "settings/SettingsDialogBuilder.h"

#include "core/text/LanguageList.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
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
constexpr int PatternsOnSlot = 225;
constexpr int PatternsOffSlot = 226;

// Holder space: the card's top edge at y = 0, so the card grows downwards with the stack.
constexpr float CardWidth = 4.8f;
constexpr float HeaderHeight = 1.45f;  // title and corner buttons above the stack
constexpr float FooterHeight = 0.3f;
// Pills are 0.82 high, so neighbours in the stack are 0.18 apart.
constexpr float RowPitch = 1.0f;
// The icon, label and flag sizes and offsets are all derived from this. LabelBox comes to about
// 2.77 by 0.51, and the pill leaves 0.45 of the card free on either side.
constexpr Vec2 PillSize{3.9f, 0.82f};
// Rate, more games, the always-shown one, music, tutorial, language, vision, colour names, patterns.
constexpr int MaxStack = 9;
constexpr Vec2 FlagSize{0.66f, 0.44f};
// The room of a pill's label between its icon and the pill's round right end.
constexpr Vec2 LabelBox{2 * (PillSize.x / 2 - PillSize.y * 0.69f), PillSize.y * 0.62f};

// Four buttons give 1.45 + 4 * 1.0 + 0.3 = 5.75.
float CardHeight(int stacked) {
    return HeaderHeight + stacked * RowPitch + FooterHeight;
}

// The centre of a row, counted from 0 at the top: place 0 is at y = -1.95 and place 3 at -4.95.
// The fourth row then ends at -5.45, and the footer fills the rest of a 5.75 card.
Vec3 StackPlace(int place) {
    return HudFront(0, -HeaderHeight - RowPitch * (place + 0.5f));
}

// An icon and a label inside a pill: one look of a button that changes with its state.
GameObject& MakePillLook(SceneContext& context, GameObject& button, const char* name, const std::string& icon,
                         int slot) {
    Engine& engine = context.engine;
    // The icon and label share this parent, so switching one object shows or hides the whole look.
    GameObject& look = button.CreateChild(name);
    // The parts are placed from where the button stands now. As its children they move along when
    // the layout later gives the button another place.
    const Vec3 centre = button.WorldPosition();
    const float iconSize = PillSize.y * 0.78f;
    // The icon is centred in the pill's left round end, at -1.95 + 0.41 = -1.54 from the middle.
    // The label is shifted right by half the icon's size to make up for it.
    MakeSprite(engine, &look,
               {.name = "Icon",
                .texture = icon,
                .position = centre + Vec3{-PillSize.x / 2 + PillSize.y / 2, 0, 0},
                .size = {iconSize, iconSize},
                .layer = layers::DialogButtons,
                .order = 1});
    MakeLabel(engine, &look,
              {.name = "Label",
               .position = centre + Vec3{iconSize / 2, 0, 0},
               .size = PillSize.y * 0.36f,
               .layer = layers::DialogButtons,
               .box = LabelBox,
               .xml = context.xml,
               .slot = slot});
    return look;
}

}  // namespace

GameObject& BuildSettingsDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeDialogRoot(engine, "SettingsDialog", {CardWidth, CardHeight(4)});
    // The shared panel is one stretched sprite; this card changes height with the stack, so it is sliced.
    if (GameObject* panel = dialog.FindDescendant("DialogPanel")) panel->SetActive(false);
    GameObject& holder = engine.Scenes().CreateObject("SettingsHolder", &dialog);

    // Added before the parts exist, so the steps below can write their pointers straight into its
    // lists.
    auto& settings = AddTouchComponent<SettingsDialog>(dialog, context);
    settings.holder = &holder;

    // One pass per stack height, so entry k of backgrounds and unlockHolderPosition belongs to k +
    // 1 buttons, while entry k of pozBut is the place of the button with index k. For k = 3 the
    // card is 5.75 high and centred 2.875 below the holder; raising the holder by 2.875 centres
    // the card on the dialog again.
    for (int k = 0; k < MaxStack; ++k) {
        const float height = CardHeight(k + 1);
        GameObject& card = MakeDialogCard(engine, &holder, "SettingsCard" + std::to_string(k + 1),
                                          Hud(0, -height / 2), {CardWidth, height}, layers::Dialog);
        // All cards start hidden, and SetUpButtons turns on the one that fits. They share the same
        // top edge, so two active at once would overlap.
        card.SetActive(false);
        settings.backgrounds.push_back(&card);
        settings.unlockHolderPosition.push_back({0, height / 2, 0});
        settings.pozBut.push_back(StackPlace(k));
    }

    MakeLabel(engine, &holder,
              {.name = "SettingsTitle",
               .position = Hud(0, -0.72f),
               .size = 0.46f,
               .layer = layers::DialogButtons,
               .box = {CardWidth - 2.2f, 0.8f},  // between the credits and close buttons, clear of both
               .xml = context.xml,
               .slot = TitleSlot});
    // The corner buttons sit at x = 1.85 and -1.85 with a radius of 0.4, so their inner edges are
    // 1.45 from the middle. The title box reaches 1.3, which leaves 0.15 on each side.
    const float cornerX = CardWidth / 2 - 0.55f;
    MakeRoundButton(engine, &holder,
                    {.name = buttons::Close,
                     .icon = "UI/icon_close",
                     .position = HudFront(cornerX, -0.66f),
                     .diameter = 0.8f,
                     .layer = layers::DialogButtons});
    MakeRoundButton(engine, &holder,
                    {.name = SettingsDialog::CreditsButtonName,
                     .icon = "UI/icon_info",
                     .position = HudFront(-cornerX, -0.66f),
                     .diameter = 0.8f,
                     .layer = layers::DialogButtons});

    // Every pill is created at the top place, because its real place depends on how many buttons
    // above it are shown; PlaceStacked moves it there. The lambda returns only the button object
    // of what MakePill makes.
    auto pill = [&](const char* name, const std::string& icon, int slot) -> GameObject& {
        return MakePill(engine, &holder,
                        {.name = name,
                         .position = StackPlace(0),
                         .size = PillSize,
                         .icon = icon,
                         .xml = context.xml,
                         .slot = slot})
            .button;
    };
    // Entries are set by the position constants, not by the order of creation. Entry 1 stays null,
    // and SetUpButtons never asks for it.
    auto& b = settings.buttons;
    b[SettingsDialog::RatePosition] = &pill(SettingsDialog::RateButtonName, "UI/icon_yes", RateSlot);
    b[SettingsDialog::MoreGamesPosition] =
        &pill(SettingsDialog::MoreGamesButtonName, "UI/icon_plus", MoreAppsSlot);
    b[SettingsDialog::AlwaysShownPosition] =
        &pill(SettingsDialog::ResetColorsButtonName, "UI/icon_reset", ClearPaletteSlot);
    // Made with no icon and slot -1, since its two looks bring their own icons and labels. The
    // order of the pair matters: index 0 is the look for music on.
    GameObject& musicButton = pill(SettingsDialog::MusicButtonName, "", -1);
    settings.musicOnOff = {
        &MakePillLook(context, musicButton, "MusicOnLook", "UI/icon_music_on", MusicOnSlot),
        &MakePillLook(context, musicButton, "MusicOffLook", "UI/icon_music_off", MusicOffSlot)};
    b[SettingsDialog::MusicPosition] = &musicButton;
    b[SettingsDialog::TutorialPosition] =
        &pill(SettingsDialog::TutorialButtonName, "UI/hint_tap", TutorialSlot);

    // The language button: the flag of the current language and its own name for itself.
    GameObject& languageButton = pill(SettingsDialog::LanguageButtonName, "", -1);
    // Read while the pill is still at the top place. The flags and both name labels are children
    // of the pill, so they keep their offsets when it moves.
    const Vec3 centre = languageButton.WorldPosition();
    // The flag's centre is at -1.95 + 0.492 = -1.458 from the middle, so with a width of 0.66 it
    // ends at about -1.13.
    const Vec3 flagAt = centre + Vec3{-PillSize.x / 2 + PillSize.y * 0.6f, 0, 0};
    // Flags are added in the order of ImenaLok, because SetUpLanguageIco uses one index for the
    // language code, the flag and the display name. They all lie on the same spot and start
    // hidden, and the component shows the one that matches the stored language.
    for (int i = 0; i < LanguageCount; ++i) {
        GameObject& flag = MakeSprite(engine, &languageButton,
                                      {.name = "Flag" + std::to_string(i),
                                       .texture = "Flags/" + std::string(ImenaLok[i]),
                                       .position = flagAt,
                                       .size = FlagSize,
                                       .layer = layers::DialogButtons,
                                       .order = 1});
        flag.SetActive(false);
        settings.flags.push_back(&flag);
    }
    // The same size and box as the name itself, moved 0.025 right and down. The component writes
    // the same text to both labels, so the offset is their only difference in place.
    TextMesh& shadow = MakeLabel(engine, &languageButton,
                                 {.name = "LanguageNameShadow",
                                  .position = centre + Vec3{FlagSize.x / 2 + 0.025f, -0.025f, 0},
                                  .size = PillSize.y * 0.38f,
                                  .layer = layers::DialogButtons,
                                  .box = LabelBox});
    shadow.color = theme::WithAlpha(theme::White, 0.7f);
    shadow.sortingOrder = 1;
    // Shifted right by half a flag's width, 0.33, to balance the flag at the left. Neither label
    // has a text slot, since the text is the language's display name and is set on each opening.
    TextMesh& name = MakeLabel(engine, &languageButton,
                               {.name = "LanguageName",
                                .position = centre + Vec3{FlagSize.x / 2, 0, 0},
                                .size = PillSize.y * 0.38f,
                                .layer = layers::DialogButtons,
                                .box = LabelBox});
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
    GameObject& patterns = pill("PatternsButton", "", -1);
    settings.patternsOnOff = {
        &MakePillLook(context, patterns, "PatternsOnLook", "UI/icon_mode_shades", PatternsOnSlot),
        &MakePillLook(context, patterns, "PatternsOffLook", "UI/icon_mode_shades", PatternsOffSlot)};
    b[SettingsDialog::PatternsPosition] = &patterns;
    return dialog;
}

}  // namespace tinta
