/*
 * Switches the main scene between its screens by turning all of them off and then at most one on.
 * Start decides what appears after a load: normally the library or My works, but with nextImage
 * set the following picture, or a dialog first when that picture has stored progress. The choice
 * travels through the static values, which outlive the reload, while the screen pointers and
 * lastOpened belong to this one component. While a picture is painted, three screens can be
 * destroyed, and their slots are then empty.
 */
#include "core/ScreensControl.h"

#include <algorithm>

#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/MyPictures.h"
#include "core/PaintScreenLayout.h"
#include "core/PaintSession.h"
#include "core/PicturePlane.h"
#include "core/ProcessValues.h"
#include "core/SoundControl.h"
#include "core/StoredKeys.h"
#include "core/text/xmlParser.h"
#include "platform/Engine.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"

namespace tinta {

namespace {

const ProcessValues::Registration registration{
    {"textureNum", ScreensControl::textureNum},
    {"textureCat", ScreensControl::textureCat},
    {"textureNumFromMyWorks", ScreensControl::textureNumFromMyWorks},
    {"nextImage", ScreensControl::nextImage},
    {"fromMyWorks", ScreensControl::fromMyWorks},
    {"fromProgressDialog", ScreensControl::fromProgressDialog},
    {"continueProgress", ScreensControl::continueProgress},
};

// Walks up the parents from `object`, which itself counts as within; a null object gives false.
bool IsWithin(const GameObject* object, const GameObject* root) {
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}

}  // namespace

ScreensControl::ScreensControl() = default;
ScreensControl::~ScreensControl() = default;

void ScreensControl::EnableScreen(int index) {
    TurnOffAllScreens();
    // Indices 4 to 10 leave lastOpened alone: after Library (0), showing Language (5) keeps 0, so
    // EnableLastScreen goes back to the library.
    if (IsMainScreen(index)) lastOpened = index;
    if (index >= 0 && index < screens::Count && screens[index]) screens[index]->SetActive(true);
}

void ScreensControl::EnableLastScreen() {
    TurnOffAllScreens();
    if (lastOpened >= 0 && lastOpened < screens::Count && screens[lastOpened])
        screens[lastOpened]->SetActive(true);
}

void ScreensControl::TurnOffAllScreens() {
    for (GameObject* screen : screens)
        if (screen) screen->SetActive(false);
}

void ScreensControl::DestroyInActiveScreens() {
    for (int index : {screens::Library, screens::MyWorks, screens::Inspiration}) {
        GameObject* screen = screens[index];
        if (!screen) continue;
        // The dialogs keep pointers to the lists of these screens; they must not outlive them.
        if (dialogCon)
            for (ScrollView*& list : dialogCon->rectScrol)
                if (list && IsWithin(&list->Object(), screen)) list = nullptr;
        // So do the text slots bound to the screen's texts.
        if (GameObject* texts = Find("xmlParser"))
            if (auto* parser = texts->GetComponent<xmlParser>()) parser->ForgetSlotsWithin(*screen);
        GetEngine().Scenes().Destroy(*screen);
        // The emptied slot makes every later loop over the screens skip this one, and a second
        // call here do nothing for it.
        screens[index] = nullptr;
    }
    Textures(GetEngine()).ReleaseUnused();
}

void ScreensControl::OpenImageFromLibrary() {
    EnableScreen(screens::Paint);
    if (paintControl) paintControl->SetUpPaintPlane("library");
}

void ScreensControl::OpenNextImage() {
    OpenImageFromLibrary();
    // Cleared last, so nextImage is still true while SetUpPaintPlane runs.
    nextImage = false;
}

int ScreensControl::ActiveScreen() const {
    for (int i = 0; i < screens::Count; ++i)
        if (screens[i] && screens[i]->ActiveSelf()) return i;
    return -1;
}

// With order {2, 0, 1} and own pictures {30, 31}, the rows become 1, 2, 0, 30, 31. After 0 comes
// 30; after 31 the place is 5 % 5 = 0, so picture 1 again. An unknown picture counts as place 0,
// so the result is rows[1], here 2.
int ScreensControl::NextPicture(int picture, const std::vector<int>& ownPictures) {
    const auto& order = KonstanteZaMenjanje::imagesArrangeArray;
    // Picture i of the library sits at place order[i] of its grid.
    std::vector<int> rows(order.size());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) rows[i] = i;
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return order[a] < order[b]; });
    rows.insert(rows.end(), ownPictures.begin(), ownPictures.end());
    const auto at = std::find(rows.begin(), rows.end(), picture);
    const size_t next = at == rows.end() ? 1 : static_cast<size_t>(at - rows.begin()) + 1;
    return rows[next % rows.size()];
}

void ScreensControl::Awake() {
    if (paintScreen) paintScreen->SetUpLeftAndRightPoints();
}

void ScreensControl::Start() {
    if (paintScreen) paintScreen->SetUpLeftAndRightPoints();
    Preferences& prefs = GetEngine().Prefs();
    if (!prefs.HasKey(keys::JednomPoSesisji)) {
        // Stored before the message is sent, so ProveriSignIn is asked for once as long as this
        // key stays in the preferences.
        prefs.SetString(keys::JednomPoSesisji, keys::Marker);
        if (GameObject* gplay = Find("GPlay")) gplay->SendMessage("ProveriSignIn");
    }
    soundCtrl = SoundControl::Find(*this);
    if (soundCtrl) soundCtrl->PustiLoop(clips::Music);
    // The dialog branch below enables no screen itself, so a screen left active in the scene would
    // otherwise stay visible.
    TurnOffAllScreens();

    if (!nextImage) {
        EnableScreen(fromMyWorks ? screens::MyWorks : screens::Library);
        return;
    }
    // Moves to the new picture before the progress check, so the key tested, and whatever follows
    // the dialog, concern the new picture and not the one just left.
    textureNum = NextPicture(textureNum, mypictures::Numbers(GetEngine().Data()));
    if (prefs.HasKey(stored::ProgressKey(textureNum))) {
        // The flag is spent: left set, the next leaving of the paint screen would open yet another
        // picture.
        nextImage = false;
        if (dialogCon) dialogCon->EnableDialog(dialogs::ContinueProgress);
    } else {
        OpenNextImage();
    }
}

}  // namespace tinta
