// Where a picture to import comes from: a file dropped on the window (or named on the command line),
// or the desktop's file chooser behind the library's "+" card, else a path the user types. A file that reads
// is shown in the preview; one that does not gets a toast and changes nothing.
#pragma once

#include <string>

#include "core/PictureImports.h"
#include "platform/scene/Component.h"

namespace tinta {

class ImportPreviewDialog;
class PathPromptDialog;
class ScreensControl;
class xmlParser;

class PictureImportFlow : public Component, public PictureImports {
public:
    static constexpr const char* ObjectName = "PictureImports";

    // Scene slots
    ScreensControl* screenControl = nullptr;
    ImportPreviewDialog* preview = nullptr;
    PathPromptDialog* prompt = nullptr;  // where the desktop has no file chooser
    xmlParser* xml = nullptr;

    void ChoosePicture() override;
    // Reads the file and shows it in the preview, or says why it cannot.
    void Open(const std::string& path);

    void Update() override;

private:
    // Drops wait while the app starts or a dialog is open; the gallery takes them, other screens
    // say where to go, so a colouring in hand is never swapped for another picture.
    enum class DropTarget { Wait, Take, Refuse };
    DropTarget Target() const;
};

}  // namespace tinta
