// The palette strip of the paint screen: three holders of pages of pens, the navigation, the pipette,
// the footer and the shade panel that the strip uncovers when it slides up.
#include <string>

#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "paint/PaintPlaneBuilder.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/PaintScreenParts.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

using namespace paintlayout;

// Ten pens put the outermost centres at 4.5 * 0.44 = 1.98 from the middle, and half a collider
// more reaches 2.20. The arrows' inner edges lie at 2.5 - 0.26 = 2.24, so a page at rest just
// clears them; a wider spacing needs ArrowX moved too.
constexpr float PenSpacing = 0.44f;  // world units between pens of a page
constexpr Vec2 PenSize{0.38f, 1.08f};
constexpr float SlotSpacing = 0.8f;  // own-palette slots: two rows of five
constexpr float SlotSize = 0.54f;
constexpr float SlotRowY = 0.29f;
constexpr float ArrowX = 2.5f;
constexpr float ArrowSize = 0.52f;
constexpr Color UnusedSlot{0.9f, 0.9f, 0.92f, 1};  // recent and picked slots never filled
constexpr int PenOrder = 3;                        // sorting order of the looks, over the palette card

// Where page i of a mode lies on its strip at rest: already wrapped into the carousel's window, so
// the last pages sit left of page 0 and the first turn either way shows a neighbour at once.
float PageX(int page, int pageCount) {
    // Positions on the carousel repeat after pageCount page widths, so a page moved left by one
    // whole turn keeps its place in the cycle. With eight pages of width W, a turn is 8W.
    const float wrap = pageCount * palette::PageWidth;
    float x = page * palette::PageWidth;
    // The limit lies half a page beyond half a turn. For eight pages it is 4.5W: pages 0 to 4 stay
    // at 0 to 4W, page 5 goes from 5W to -3W and page 7 from 7W to -W. One subtraction is enough
    // because page is below pageCount.
    const float high = wrap / 2 + palette::PageWidth / 2;
    if (x > high) x -= wrap;
    return x;
}

// One look of a pen or slot; the body shows one look at a time.
struct LookDesc {
    const char* name = "";      // object name
    const char* texture = "";   // resource path of the art
    Vec3 position{};            // world centre
    Vec2 size{1, 1};            // world units
    Color tint = theme::White;  // the pen's or slot's colour
    bool shown = false;         // the look the body starts with
};

// Makes a sprite under the body, then tints it and sets its visibility. Hidden looks get their
// tint as well, so a look switched on later already has its starting colour. Callers mark exactly
// one look of a body as shown.
GameObject& MakeLook(Engine& engine, GameObject& body, const LookDesc& desc) {
    GameObject& look = MakeSprite(engine, &body,
                                  {.name = desc.name,
                                   .texture = desc.texture,
                                   .position = desc.position,
                                   .size = desc.size,
                                   .layer = layers::Content,
                                   .order = PenOrder});
    look.GetComponent<SpriteRenderer>()->tint = desc.tint;
    look.SetActive(desc.shown);
    return look;
}

// A crayon pen "Pen" + index with its normal and selected looks.
GameObject& MakePen(Engine& engine, GameObject& page, int index, Vec3 at, Color tint) {
    // The index runs through the whole mode, not the page: the fourth pen of page 2 is number 23.
    // The three modes share the prefix and each count from 0, so a name alone does not tell which
    // holder a pen belongs to.
    GameObject& pen = engine.Scenes().CreateObject(PaintScreen::PenPrefix + std::to_string(index), &page);
    pen.SetWorldPosition(at);
    // As wide as the spacing, not as the 0.38 art, so neighbouring pens' colliders meet without a
    // dead gap between them. The collider sits on the pen and the looks under its body, so
    // swapping looks leaves the touch area alone.
    pen.AddComponent<BoxCollider>(Vec3{}, Vec3{PenSpacing, PenSize.y + 0.1f, 0.01f});
    GameObject& body = pen.CreateChild("Body");
    MakeLook(engine, body,
             {.name = "Normal",
              .texture = "UI/pen_normal",
              .position = at,
              .size = PenSize,
              .tint = tint,
              .shown = true});
    MakeLook(
        engine, body,
        {.name = "Selected", .texture = "UI/pen_selected", .position = at, .size = PenSize, .tint = tint});
    return pen;
}

// An own-palette slot with its empty, selected and filled looks.
GameObject& MakeSlot(Engine& engine, GameObject& page, int index, Vec3 at) {
    GameObject& slot = engine.Scenes().CreateObject(PaintScreen::PenPrefix + std::to_string(index), &page);
    slot.SetWorldPosition(at);
    // The collider is 0.72 wide and 0.56 high, while slots lie 0.8 apart across and 0.58 apart
    // down. That leaves gaps of 0.08 and 0.02, so a touch cannot land on two slots at once.
    slot.AddComponent<BoxCollider>(Vec3{}, Vec3{SlotSpacing * 0.9f, SlotRowY * 2 - 0.02f, 0.01f});
    GameObject& body = slot.CreateChild("Body");
    const Vec2 size{SlotSize, SlotSize};
    // The three looks start in the same grey whatever the own palette holds; stored colours are
    // not applied while building.
    const Color grey = ToColor(palette::EmptySlot);
    MakeLook(engine, body,
             {.name = "Empty",
              .texture = "UI/slot_empty",
              .position = at,
              .size = size,
              .tint = grey,
              .shown = true});
    MakeLook(engine, body,
             {.name = "Selected", .texture = "UI/slot_selected", .position = at, .size = size, .tint = grey});
    MakeLook(engine, body,
             {.name = "Filled", .texture = "UI/slot_filled", .position = at, .size = size, .tint = grey});
    return slot;
}

// The page is placed relative to its strip, so moving the strip carries the pages along. Callers
// read the page's world position to lay out its pens, which is why the position is set here before
// anything is put on the page.
GameObject& MakePage(GameObject& strip, int page, int pageCount, float rowY) {
    GameObject& object = strip.CreateChild(PaintScreen::PagePrefix + std::to_string(page));
    object.SetLocalPosition({PageX(page, pageCount), rowY, 0});
    return object;
}

// A holder of a mode: the holder, its strip and its pages of ten pens each.
GameObject& MakeHolder(GameObject& group, const char* name, GameObject*& strip) {
    // Holder and strip are separate objects so that a mode can be hidden through the holder while
    // its pages slide through the strip. The strip comes back through the reference, which callers
    // bind to a member of the screen; that member may be used as soon as this returns, and the
    // caller then adds the pages.
    GameObject& holder = group.CreateChild(name);
    strip = &holder.CreateChild(std::string(name) + "Slider");
    return holder;
}

// Needs screen.penColors filled beforehand, since the tints are read once here. Pens are appended
// in index order, so in a list that started empty, cetke[i] is the pen numbered i.
void BuildPens(Engine& engine, GameObject& group, PaintScreen& screen) {
    GameObject& holder = MakeHolder(group, "HolderCetke", screen.CetkaSlider);
    screen.HolderCetke = &holder;
    for (int page = 0; page < palette::PensPages; ++page) {
        GameObject& pageObject = MakePage(*screen.CetkaSlider, page, palette::PensPages, 0);
        screen.palletCetke.push_back(&pageObject);
        // The recent and picked pages are ordinary entries of palletCetke as well; these pointers
        // merely give direct access to them.
        if (page == palette::RecentPage) screen.recentPallete = &pageObject;
        if (page == palette::PickedPage) screen.pickedPallete = &pageObject;
        const Vec3 origin = pageObject.WorldPosition();
        for (int k = 0; k < palette::SlotsPerPage; ++k) {
            const int index = page * palette::SlotsPerPage + k;
            // Subtracting 4.5 centres ten pens on the page: k = 0 lands at -1.98 and k = 9 at
            // +1.98.
            const Vec3 at = origin + Vec3{(k - 4.5f) * PenSpacing, 0, 0};
            // There are more pens than stored colours when the recent and picked pages have no
            // entry yet, so an index past the end of penColors takes the pale UnusedSlot tint
            // instead of being looked up.
            const Color tint = index < static_cast<int>(screen.penColors.size())
                                   ? ToColor(screen.penColors[index])
                                   : UnusedSlot;
            screen.cetke.push_back(&MakePen(engine, pageObject, index, at, tint));
        }
    }
}

// Built like the pens, but with a colour for each pen: shadesColors must already hold ShadesPages
// * SlotsPerPage entries, as the loop reads it at every index.
void BuildShades(Engine& engine, GameObject& group, PaintScreen& screen) {
    GameObject& holder = MakeHolder(group, "HolderShades", screen.ShadesSlider);
    screen.HolderShades = &holder;
    for (int page = 0; page < palette::ShadesPages; ++page) {
        GameObject& pageObject = MakePage(*screen.ShadesSlider, page, palette::ShadesPages, 0);
        screen.palletShades.push_back(&pageObject);
        const Vec3 origin = pageObject.WorldPosition();
        for (int k = 0; k < palette::SlotsPerPage; ++k) {
            const int index = page * palette::SlotsPerPage + k;
            const Vec3 at = origin + Vec3{(k - 4.5f) * PenSpacing, 0, 0};
            screen.cetkeShades.push_back(
                &MakePen(engine, pageObject, index, at, ToColor(screen.shadesColors[index])));
        }
    }
    // The pens' holder is left active, so the strip starts in that mode; this holder and the own
    // palette's start hidden.
    holder.SetActive(false);
}

void BuildMyColors(Engine& engine, GameObject& group, PaintScreen& screen) {
    GameObject& holder = MakeHolder(group, "HolderMyColors", screen.MyPalleteSlider);
    screen.HolderMyColors = &holder;
    for (int page = 0; page < palette::MyPalletePages; ++page) {
        GameObject& pageObject = MakePage(*screen.MyPalleteSlider, page, palette::MyPalletePages, 0);
        screen.palletMyPallete.push_back(&pageObject);
        const Vec3 origin = pageObject.WorldPosition();
        for (int k = 0; k < palette::SlotsPerPage; ++k) {
            const int index = page * palette::SlotsPerPage + k;
            // The column is k % 5 and the row changes at k = 5. Slot 0 lies at (-1.6, 0.29), slot
            // 4 at (1.6, 0.29), and slot 7 in column 2 of the lower row, at (0, -0.29).
            const Vec3 at = origin + Vec3{(k % 5 - 2.0f) * SlotSpacing, k < 5 ? SlotRowY : -SlotRowY, 0};
            screen.myColors.push_back(&MakeSlot(engine, pageObject, index, at));
        }
    }
    holder.SetActive(false);
}

void BuildNavigation(Engine& engine, GameObject& group, PaintScreen& screen) {
    GameObject& navigation = group.CreateChild("Navigation");
    screen.Navigation = &navigation;
    const Vec3 origin = group.WorldPosition();
    MakeRoundButton(engine, &navigation,
                    {.name = PaintScreen::LeftArrowName,
                     .icon = "UI/icon_arrow_left",
                     .position = origin + Vec3{-ArrowX, 0, 0},
                     .diameter = ArrowSize,
                     .layer = layers::Buttons});
    MakeRoundButton(engine, &navigation,
                    {.name = PaintScreen::RightArrowName,
                     .icon = "UI/icon_arrow_right",
                     .position = origin + Vec3{ArrowX, 0, 0},
                     .diameter = ArrowSize,
                     .layer = layers::Buttons});
    GameObject& dots = navigation.CreateChild("Dots");
    // Starts the row half its length to the left, which centres it for any number of pages. With
    // five dots at spacing s, the first is at -2s and the last at +2s.
    dots.SetLocalPosition({-(palette::PensPages - 1) * palette::DotSpacing / 2, DotsY, 0});
    for (int i = 0; i < palette::PensPages; ++i) {
        GameObject& dot = dots.CreateChild("Dot" + std::to_string(i));
        dot.SetLocalPosition({i * palette::DotSpacing, 0, 0});
        const Vec3 at = dot.WorldPosition();
        // A dot carries both looks as children and starts in Off, the first of them; On is created
        // second and hidden.
        MakeSprite(engine, &dot,
                   {.name = "Off",
                    .texture = "UI/dot_off",
                    .position = at,
                    .size = {0.12f, 0.12f},
                    .layer = layers::Content,
                    .order = PenOrder});
        MakeSprite(engine, &dot,
                   {.name = "On",
                    .texture = "UI/dot_on",
                    .position = at,
                    .size = {0.15f, 0.15f},
                    .layer = layers::Content,
                    .order = PenOrder})
            .SetActive(false);
        screen.nav.push_back(&dot);
    }
    // In front of the pens, which pass under the arrows while a page slides.
    navigation.SetLocalPosition({0, 0, -0.2f});
}

// Makes the button that starts the pipette, the Cancel and Done pair for while it is in use, and
// the circle that shows the sample. The button pair belongs to the palette group, but the circle
// hangs under root, so the sliding of the group does not carry it along.
void BuildPipette(Engine& engine, GameObject& group, GameObject& root, PaintScreen& screen) {
    const Vec3 origin = group.WorldPosition();
    const Vec3 at = origin + Vec3{-2.3f, TopRowY, 0};
    screen.pipetaGO = &MakeRoundButton(engine, &group,
                                       {.name = pipettenames::Button,
                                        .icon = "UI/icon_pipette",
                                        .position = at,
                                        .diameter = SmallButton,
                                        .layer = layers::Buttons});
    // Cancel lies exactly where the pipette button is, with Done 0.7 to its right. The pair
    // therefore starts inactive, or two buttons would share one place.
    GameObject& tool = group.CreateChild("Pipeta");
    MakeRoundButton(engine, &tool,
                    {.name = pipettenames::Cancel,
                     .icon = "UI/icon_cancel",
                     .position = at,
                     .diameter = SmallButton,
                     .layer = layers::Buttons});
    MakeRoundButton(engine, &tool,
                    {.name = pipettenames::Done,
                     .icon = "UI/icon_done",
                     .position = at + Vec3{0.7f, 0, 0},
                     .diameter = SmallButton,
                     .layer = layers::Buttons});
    tool.SetActive(false);
    // The circle follows the finger over the picture; children 2 and 3 carry the sampled colour.
    // The circle stands where its parts are, so that placing it under the pointer places them there.
    GameObject& circle = root.CreateChild("PipetaKrug");
    const Vec3 c = Hud(0, 0);
    circle.SetWorldPosition(c);
    // Fully transparent and tiny, this part shows nothing, but it takes child index 0. With Rim at
    // 1, that puts Sample and Centre at 2 and 3, so parts must not be removed or reordered here.
    MakeRect(engine, &circle,
             {.name = "Shadow",
              .tint = {0, 0, 0, 0},
              .position = c,
              .size = {0.01f, 0.01f},
              .layer = layers::Buttons,
              .order = 20});
    // The white of the sorting is from back to front: Rim at 21, Sample at 22 and Centre at 23.
    // The 0.8 sample leaves a rim 0.1 wide showing around it.
    MakeSprite(engine, &circle,
               {.name = "Rim",
                .texture = "UI/slot_filled",
                .position = c,
                .size = {1.0f, 1.0f},
                .layer = layers::Buttons,
                .order = 21});
    MakeSprite(engine, &circle,
               {.name = "Sample",
                .texture = "UI/slot_filled",
                .position = c,
                .size = {0.8f, 0.8f},
                .layer = layers::Buttons,
                .order = 22});
    MakeSprite(engine, &circle,
               {.name = "Centre",
                .texture = "UI/dot_on",
                .position = c,
                .size = {0.14f, 0.14f},
                .layer = layers::Buttons,
                .order = 23});
    circle.SetActive(false);
}

// The panel is a child of the palette group, so it follows the strip and can also be moved by its
// own local height. Its parts use sorting orders 1 to 6 on the palette card's layer; a part at 10
// or above would no longer be hidden by the card.
void BuildShadePanel(Engine& engine, GameObject& group, PaintScreen& screen) {
    GameObject& panel = group.CreateChild("footerObject");
    panel.SetLocalPosition({0, palette::FooterDownY, 0});
    screen.footerObject = &panel;
    const Vec3 o = panel.WorldPosition();
    // Drawn under the palette card (order 10), so the strip hides it while it is down.
    MakeRect(engine, &panel,
             {.name = "ShadePanelCard",
              .tint = {0.97f, 0.95f, 1.0f, 1},
              .position = o,
              .size = {HudHalfHeight * 4, 1.0f},
              .layer = layers::Background,
              .order = 1});
    const Vec3 preview = o + Vec3{-2.25f, 0, 0};
    // A 0.66 disc behind the 0.44 one formed by the two halves, which leaves a ring 0.11 wide in
    // the halo's colour.
    GameObject& halo = MakeSprite(engine, &panel,
                                  {.name = "color_bg_active",
                                   .texture = "UI/slot_filled",
                                   .position = preview,
                                   .size = {0.66f, 0.66f},
                                   .layer = layers::Background,
                                   .order = 2});
    GameObject& top = MakeSprite(engine, &panel,
                                 {.name = "shade_half_circle_top",
                                  .texture = "UI/slot_filled",
                                  .position = preview + Vec3{0, 0.11f, 0},
                                  .size = {0.44f, 0.22f},
                                  .layer = layers::Background,
                                  .order = 3});
    // Takes the upper half of the disc's image, as the bottom sprite takes the lower. Each half is
    // 0.22 high and shifted by 0.11, so they meet at the centre as one disc whose halves can be
    // tinted separately.
    top.GetComponent<SpriteRenderer>()->uv = {0, 0.5f, 1, 0.5f};
    GameObject& bottom = MakeSprite(engine, &panel,
                                    {.name = "shade_half_circle_bottom",
                                     .texture = "UI/slot_filled",
                                     .position = preview + Vec3{0, -0.11f, 0},
                                     .size = {0.44f, 0.22f},
                                     .layer = layers::Background,
                                     .order = 3});
    bottom.GetComponent<SpriteRenderer>()->uv = {0, 0, 1, 0.5f};
    screen.color_bg_active = halo.GetComponent<SpriteRenderer>();
    screen.shade_half_circle_top = top.GetComponent<SpriteRenderer>();
    screen.shade_half_circle_bottom = bottom.GetComponent<SpriteRenderer>();

    // The shade slider itself (strip, thumb, magnifier) is added once the paint plane exists; its
    // thumb lives in the scroller, shown only while the panel is up.
    GameObject& scroller = panel.CreateChild("scroller");
    screen.scroller = &scroller;
    scroller.SetActive(false);

    // The rectangle is transparent and carries the name and the collider that a touch finds; the
    // disc and the glyph under it are what shows.
    GameObject& arrow = MakeRect(engine, &panel,
                                 {.name = PaintScreen::ShadeArrowName,
                                  .tint = {0, 0, 0, 0},
                                  .position = o + Vec3{2.35f, 0, 0},
                                  .size = {0.5f, 0.5f},
                                  .layer = layers::Background,
                                  .order = 4});
    arrow.AddComponent<BoxCollider>(Vec3{}, Vec3{0.6f, 0.6f, 0.01f});
    MakeSprite(engine, &arrow,
               {.name = "Disc",
                .texture = "UI/button_round",
                .position = o + Vec3{2.35f, 0, 0},
                .size = {0.5f, 0.5f},
                .layer = layers::Background,
                .order = 5});
    // The symbol is written straight into the label, with no text slot, so it does not depend on
    // the text tables.
    MakeLabel(engine, &arrow,
              {.name = "Glyph",
               .position = o + Vec3{2.35f, -0.01f, 0},
               .size = 0.26f,
               .color = theme::White,
               .layer = layers::Background,
               .order = 6})
        .text = "▼";
}

}  // namespace

// Places the group first and then fills it. Parent must itself have a parent, which receives the
// pipette circle, and the screen's pen and shade colours must be ready. Run it once per screen:
// the builders append to the screen's lists without clearing them.
GameObject& BuildPalette(Engine& engine, GameObject& parent, PaintScreen& screen) {
    GameObject& anchor = parent.CreateChild("PaletteAnchor");
    anchor.SetWorldPosition(Hud(0, PaletteAnchorY));
    GameObject& group = anchor.CreateChild("testZaAnim");
    // The anchor fixes the place on the screen, so the group can slide by its local height alone.
    // This must come before its world position is read below, because the parts are laid out from
    // that point.
    group.SetLocalPosition({0, palette::PanelDownY, 0});
    screen.testZaAnim = &group;
    const Vec3 o = group.WorldPosition();

    // The card reaches from -1.15 to 1.31 around the group's centre, and the lilac edge at 1.3
    // covers its upper border. The swipe area repeats the same offset and size, so the three
    // belong together when one is changed.
    MakeRect(engine, &group,
             {.name = "PaletteCard",
              .position = o + Vec3{0, 0.08f, 0},
              .size = {HudHalfHeight * 4, 2.46f},
              .layer = layers::Background,
              .order = 10});
    MakeRect(engine, &group,
             {.name = "PaletteEdge",
              .tint = theme::Lilac,
              .position = o + Vec3{0, 1.3f, 0},
              .size = {HudHalfHeight * 4, 0.05f},
              .layer = layers::Background,
              .order = 11});
    // The swipe area lies behind the pens and buttons, so they still get the ray first.
    GameObject& swipe = group.CreateChild("SwipeArea");
    swipe.SetLocalPosition({0, 0.08f, 1});
    screen.myColider = &swipe.AddComponent<BoxCollider>(Vec3{}, Vec3{HudHalfHeight * 4, 2.46f, 0.01f});

    // Neither this label nor the colour name below it is bound to a text slot; the screen keeps
    // pointers to both so that their text can be set later.
    screen.footerText = &MakeLabel(engine, &group,
                                   {.name = "footerText",
                                    .position = o + Vec3{0, TopRowY, 0},
                                    .size = 0.24f,
                                    .order = PenOrder,
                                    .box = {3.9f, 0.4f}});  // clear of the shade arrow
    screen.colourNameText = &MakeLabel(engine, &group,
                                       {.name = "ColourNameText",
                                        .position = o + Vec3{0, TopRowY - 0.24f, 0},
                                        .size = 0.18f,
                                        .order = PenOrder,
                                        .box = {3.9f, 0.3f}});  // as wide as the footer's

    BuildPens(engine, group, screen);
    BuildShades(engine, group, screen);
    BuildMyColors(engine, group, screen);
    BuildNavigation(engine, group, screen);
    BuildPipette(engine, group, *parent.Parent(), screen);
    BuildShadePanel(engine, group, screen);
    return group;
}

}  // namespace tinta
