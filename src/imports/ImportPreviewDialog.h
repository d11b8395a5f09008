// The short look at a picture before it is imported: its line art as it will be coloured, drawing or
// photo, and a slider for the thickness of its lines; yes keeps it and opens it on the paint screen.
#pragma once

#include <memory>

#include "gallery/CardPrompt.h"
#include "platform/import/LineArtExtractor.h"

namespace tinta {

class GameObject;
class SpriteRenderer;
class Texture;
class xmlParser;

class ImportPreviewDialog : public CardPrompt {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* ObjectName = "ImportPreviewDialog";
    static constexpr const char* CloseButtonName = "CloseButtonImport";
    static constexpr const char* YesButtonName = "YesButtonImport";
    static constexpr const char* NoButtonName = "NoButtonImport";
    static constexpr const char* DrawingButtonName = "ImportDrawingButton";
    static constexpr const char* PhotoButtonName = "ImportPhotoButton";
    static constexpr const char* SliderName = "ImportThicknessSlider";
    static constexpr int ThicknessSteps = 4;  // the slider's stops, thinnest first

    // Scene slots
    SpriteRenderer* preview = nullptr;  // shows the line art
    GameObject* knob = nullptr;         // the slider's knob, child of the dialog
    GameObject* drawingButton = nullptr;
    GameObject* photoButton = nullptr;
    float sliderLeft = 0;   // world x of the slider's first stop
    float sliderWidth = 1;  // world units from the first stop to the last
    xmlParser* xml = nullptr;

    ImportPreviewDialog();

    // Shows the picture (OwnPictureEdge², grey) as line art found as `source` says.
    void Show(GreyImage picture, LineArtSource source);
    bool Shown() const;
    const LineArtSettings& Settings() const { return settings; }
    int ThicknessStep() const;

    void Update() override;

protected:
    void Closed() override;

private:
    void SetSource(LineArtSource source);
    void SetThicknessStep(int step);
    void Extract();
    void Keep();

    GreyImage picture;
    GreyImage lineArt;
    LineArtSettings settings;
    std::shared_ptr<Texture> shown;
};

}  // namespace tinta
