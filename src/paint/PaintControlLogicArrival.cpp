// A picture whose drawing is still on its way: the plane waits on blank paper and says so.
#include <cmath>
#include <numbers>

#include "core/text/LocalisedMessage.h"
#include "core/text/TextIds.h"
#include "core/ui/HudCamera.h"
#include "core/ui/Label.h"
#include "paint/PaintControlLogic.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

constexpr double PollSeconds = 0.1;
constexpr double BreathSeconds = 1.6;  // the label fades in and out while it waits
constexpr Vec2 LabelBox{8, 1};         // plane units: the plane is 10 wide
constexpr Vec3 LabelAt{0, 2.8f, 0};    // above the tutorial's first hint, which taps the middle

}  // namespace

bool PaintControlLogic::PictureResourceReady(int picture) const {
    // Own pictures are the user's files, never delivered.
    const std::optional<std::string> resource = LibraryPictureResource(picture);
    return !resource || GetEngine().Assets().Ready(*resource + ".png");
}

Routine PaintControlLogic::AwaitPictureResource(int picture) {
    if (PictureResourceReady(picture)) co_return;
    ShowLoadingPicture(true);
    const double start = Time().time;
    while (!PictureResourceReady(picture)) {
        const double phase = (Time().time - start) / BreathSeconds;
        if (auto* text = loadingPicture ? loadingPicture->GetComponent<TextMesh>() : nullptr)
            text->color.a = 0.6f + 0.4f * static_cast<float>(std::cos(2 * std::numbers::pi * phase));
        co_await Seconds(PollSeconds);
    }
    ShowLoadingPicture(false);
}

void PaintControlLogic::ShowLoadingPicture(bool shown) {
    if (!shown) {
        if (loadingPicture) loadingPicture->SetActive(false);
        return;
    }
    if (!loadingPicture && plane) {
        TextMesh& text =
            MakeLabel(GetEngine(), plane,
                      {.name = "LoadingPicture", .position = LabelAt, .size = 0.6f, .box = LabelBox});
        loadingPicture = &text.Object();
        loadingPicture->SetLayer(PaintPlaneLayer);
    }
    if (!loadingPicture) return;
    loadingPicture->GetComponent<TextMesh>()->text =
        LocalisedMessage(*this, TextId::LoadingPictureLabel, "Loading picture…");
    loadingPicture->SetActive(true);
}

}  // namespace tinta
