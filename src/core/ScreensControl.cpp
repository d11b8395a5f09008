#include "core/ScreensControl.h"

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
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
    nextImage = false;
}

int ScreensControl::ActiveScreen() const {
    for (int i = 0; i < screens::Count; ++i)
        if (screens[i] && screens[i]->ActiveSelf()) return i;
    return -1;
}

int ScreensControl::NextPicture(int picture) {
    const auto& order = KonstanteZaMenjanje::imagesArrangeArray;
    int position = 0;
    for (int entry : order)
        if (entry == picture) position = picture;
    const int wanted = order[position] + 1;
    int next = 0;
    for (int j = 0; j < static_cast<int>(order.size()); ++j)
        if (order[j] == wanted) next = j;
    return next;
}

void ScreensControl::Awake() {
    if (paintScreen) paintScreen->SetUpLeftAndRightPoints();
}

void ScreensControl::Start() {
    if (paintScreen) paintScreen->SetUpLeftAndRightPoints();
    Preferences& prefs = GetEngine().Prefs();
    if (!prefs.HasKey(keys::JednomPoSesisji)) {
        prefs.SetString(keys::JednomPoSesisji, keys::Marker);
        if (GameObject* gplay = Find("GPlay")) gplay->SendMessage("ProveriSignIn");
    }
    soundCtrl = SoundControl::Find(*this);
    if (soundCtrl) soundCtrl->PustiLoop(clips::Music);
    TurnOffAllScreens();

    if (!nextImage) {
        EnableScreen(fromMyWorks ? screens::MyWorks : screens::Library);
        return;
    }
    const int next = NextPicture(textureNum);
    if (next < Communication::numOfImages) {
        textureNum = next;
        if (prefs.HasKey(stored::ProgressKey(next))) {
            // The flag is spent: left set, the next leaving of the paint screen would open yet another
            // picture.
            nextImage = false;
            if (dialogCon) dialogCon->EnableDialog(dialogs::ContinueProgress);
        } else {
            OpenNextImage();
        }
    } else {
        textureNum = 0;
        nextImage = false;
        GetEngine().Scenes().ReloadActiveScene();
    }
}

}  // namespace tinta
