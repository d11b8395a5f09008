// The library's row of the user's own pictures: its title, a box per picture with its delete button,
// and the "+" card that adds one.
#include <algorithm>

#include "core/Communication.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/MyPictures.h"
#include "core/StoredKeys.h"
#include "core/ui/ScenePrefabs.h"
#include "gallery/GalleryNames.h"
#include "gallery/GalleryPrefabs.h"
#include "gallery/LibraryScreen.h"
#include "gallery/Thumbnail.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"

namespace tinta {

namespace {

// Index of the thumbnail's child in a box from MakePictureBox; the child is used without a null
// check, so the index must follow any change there.
constexpr int ThumbnailChild = 2;
constexpr float DeleteButtonInset = 0.45f;  // from the box's top-right corner, world units
constexpr float DeleteButtonDiameter = 0.7f;

// A progress picture shows its colouring; one never started shows its line art.
std::shared_ptr<Texture> OwnThumbnail(Engine& engine, int picture) {
    DataFolder& data = engine.Data();
    for (const std::string& path :
         {stored::ProgressPath(data, picture), stored::MyPicturePath(data, picture)}) {
        // A progress file counts only while its stored key exists, so a leftover file without the
        // key is passed over for the line art.
        if (path == stored::ProgressPath(data, picture) &&
            !engine.Prefs().HasKey(stored::ProgressKey(picture)))
            continue;
        // A missing, unreadable or undecodable progress file falls through to the line art; if
        // that fails too, the result is null.
        if (auto bytes = data.FileExists(path) ? data.Read(path) : std::nullopt)
            if (auto thumbnail = LoadThumbnail(*bytes)) return thumbnail;
    }
    return nullptr;
}

}  // namespace

// Numbers below boxElement's size belong to the library's own boxes; other numbers must be in
// ownNumbers, as SetUpMyPictures last read it.
bool LibraryScreen::IsShownPicture(int picture) const {
    if (picture >= 0 && picture < static_cast<int>(boxElement.size())) return true;
    return std::find(ownNumbers.begin(), ownNumbers.end(), picture) != ownNumbers.end();
}

// Rebuilds the row from the data folder instead of patching it, so it can be called again after
// any change.
void LibraryScreen::SetUpMyPictures() {
    if (!sliderHolder) return;
    Engine& engine = GetEngine();
    for (GameObject* box : ownBoxes)
        if (box && !box->IsDestroyed()) {
            box->SetActive(false);
            engine.Scenes().Destroy(*box);
        }
    ownBoxes.clear();
    ownNumbers = mypictures::Numbers(engine.Data());
    const GalleryArt art = MakeGalleryArt();
    for (int picture : ownNumbers) {
        GameObject& box =
            MakePictureBox(engine, *sliderHolder, gallerynames::PictureBox + std::to_string(picture), art);
        if (auto* mesh = box.GetChild(ThumbnailChild)->GetComponent<MeshRenderer>())
            mesh->material.mainTexture = OwnThumbnail(engine, picture);
        const float corner = BoxSpriteSize / 2 - DeleteButtonInset;
        GameObject& remove = MakeRoundButton(engine, &box,
                                             {.name = gallerynames::DeleteMyPicture + std::to_string(picture),
                                              .icon = "UI/icon_delete",
                                              .diameter = DeleteButtonDiameter});
        remove.SetLocalPosition({corner, corner, -0.1f});
        ownBoxes.push_back(&box);
    }
    // The add card is not in ownBoxes, so a rebuild keeps it and only switches it by whether
    // imports is set.
    if (addPictureBox) addPictureBox->SetActive(imports != nullptr);
    LayOutMyPictures();
    Textures(engine).ReleaseUnused();
}

float LibraryScreen::MyPicturesHeight() const {
    // Two cards share a row and an odd one takes a row of its own: 3 cards give (3 + 1) / 2 = 2
    // rows.
    const int cards = static_cast<int>(ownBoxes.size()) + (imports ? 1 : 0);
    if (cards == 0) return 0;
    return MyPicturesTitleHeight + GridRowStep * ((cards + 1) / 2);
}

void LibraryScreen::LayOutMyPictures() {
    const int promoted = com ? static_cast<int>(com->crossPromoStructList.size()) : 0;
    // Promoted boxes take grid places after the pictures. With 5 boxes in all there are 3 rows, so
    // the last row lies 2 steps below the first.
    const int libraryRows = (KonstanteZaMenjanje::brojSlika + promoted + 1) / 2;
    const float lastRowY = GridFirstRowY - GridRowStep * (libraryRows - 1);
    const bool shown = !ownBoxes.empty() || imports;
    if (myPicturesTitle) {
        myPicturesTitle->SetActive(shown);
        myPicturesTitle->SetLocalPosition(
            {0, lastRowY - GridRowStep / 2 - MyPicturesTitleHeight / 2, GridBoxZ});
    }
    std::vector<GameObject*> cards = ownBoxes;
    // Added last, so the "+" card follows the newest box in the list.
    if (addPictureBox && imports) cards.push_back(addPictureBox);
    // One row step below the library's last row, plus the title's height, which leaves the title
    // its own band between them.
    const float firstRowY = lastRowY - GridRowStep - MyPicturesTitleHeight;
    for (size_t k = 0; k < cards.size(); ++k)
        cards[k]->SetLocalPosition({k % 2 == 0 ? GridLeftX : GridRightX,
                                    firstRowY - GridRowStep * static_cast<float>(k / 2), GridBoxZ});
    if (rectScroll) {
        // Must count the same promoted boxes as the rows above, or the scroll range and the cards
        // drift apart.
        rectScroll->contentHeight =
            (CanvasUnitsPerPicture * (KonstanteZaMenjanje::brojSlika + promoted + 1)) * canvasUnit +
            MyPicturesHeight();
    }
}

void LibraryScreen::DeleteMyPicture(int picture) {
    // Library pictures and numbers already deleted are not in ownNumbers, so they are ignored.
    if (std::find(ownNumbers.begin(), ownNumbers.end(), picture) == ownNumbers.end()) return;
    Engine& engine = GetEngine();
    if (!mypictures::Delete(engine.Data(), engine.Prefs(), picture))
        LogLine("LibraryScreen: could not delete own picture " + std::to_string(picture));
    // Runs after a failed delete too, so the row shows what the folder really holds.
    SetUpMyPictures();
}

}  // namespace tinta
