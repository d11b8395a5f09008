// Scene content shared by the gallery screens: the picture and work boxes, the scrolling list that
// holds them, the header band and the tab bar.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/ScenePrefabs.h"
#include "platform/Math.h"

namespace tinta {

class Camera;
class Engine;
class GameObject;
class ScrollView;
class Texture;
class TextMesh;
class xmlParser;

// The grid in the list's content, world units: two columns, rows going down, boxes at z = −1.
inline constexpr float GridLeftX = -1.36f;
inline constexpr float GridRightX = 1.36f;
inline constexpr float GridFirstRowY = -2.56f;
inline constexpr float GridRowStep = 2.68f;
inline constexpr float GridBoxZ = -1;
inline constexpr float BoxSpriteSize = 2.72f;  // the card texture's edge in world units
// One row of two pictures is 230 canvas units of content height.
inline constexpr float CanvasUnit = GridRowStep / 230;

// The list between the header band and the tab bar.
inline constexpr float ListTopY = 3.45f;      // lower edge of the header band
inline constexpr float ListBottomY = -3.65f;  // upper edge of the tab bar
inline constexpr float ContentTopY = 4.45f;   // the content's top sits behind the header band

// The gallery's corner decorations: over the bars, under the buttons.
inline constexpr CornerDesc GalleryCorners{.size = 1.2f, .layer = layers::Buttons, .order = -5};

struct GalleryArt {
    std::shared_ptr<const Texture> card;
    std::shared_ptr<const Texture> frame;
};
GalleryArt MakeGalleryArt();

// A picture box named `name`: child 0 a caption, 1 the card, 2 the thumbnail mesh, 3 the frame.
GameObject& MakePictureBox(Engine& engine, GameObject& holder, std::string name, const GalleryArt& art);
// A work box: child 0 the card, 1 the frame, 2 a caption, 3 the work's image, 4 the hidden delete mark.
GameObject& MakeWorkBox(Engine& engine, GameObject& holder, const GalleryArt& art);

struct GalleryList {
    ScrollView* scroll = nullptr;
    GameObject* content = nullptr;  // the holder of the boxes; its local y is the scroll offset
};
GalleryList MakeGalleryList(Engine& engine, GameObject& screen, Camera* hud, const std::string& name);

// The band behind the header buttons, with the screen's title; it takes the touches that would
// otherwise reach boxes scrolled beneath it.
TextMesh& MakeHeaderBand(Engine& engine, GameObject& screen, int titleSlot);
// Each gallery screen has its own tab bar, so each binds its tab labels to text slots of its own.
struct TabLabelSlots {
    int library = -1;  // text slot of the library tab's label
    int myWorks = -1;  // text slot of the my-works tab's label
};
// The tab bar with "LibraryButton" and "MyWorksButton"; child 1 of each is its highlight. Slot 2 of
// the result (inspiration) stays empty.
std::array<GameObject*, 3> MakeGalleryTabBar(Engine& engine, GameObject& screen, TabLabelSlots labelSlots);
// The main scene's text-table component, or nullptr.
xmlParser* FindTextTable(Engine& engine);

}  // namespace tinta
