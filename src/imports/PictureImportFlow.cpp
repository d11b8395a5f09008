/*
 * Brings picture files to the preview from the host's chooser, the typed path and dropped files.
 * Update polls for the chooser's answer and for drops, Target decides from the current screen and
 * open dialogs what happens to them, and Open is where the three sources meet.
 */
#include "imports/PictureImportFlow.h"

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/text/xmlParser.h"
#include "imports/ImportPreviewDialog.h"
#include "imports/ImportToasts.h"
#include "imports/OwnPictureStore.h"
#include "imports/PathPromptDialog.h"
#include "platform/Engine.h"
#include "platform/HostPlatform.h"
#include "platform/Log.h"

namespace tinta {

void PictureImportFlow::ChoosePicture() {
    auto* host = GetEngine().Service<HostPlatform>();
    const std::string title = xml ? xml->VratiMiTekst(ToIndex(TextId::AddPicture)) : std::string();
    if (host && host->StartPictureChooser(title)) return;
    if (prompt) prompt->Ask();
}

void PictureImportFlow::Open(const std::string& path) {
    ImportSource source = ReadImportSource(path);
    // The empty picture, not the error code, marks a failed read.
    if (source.picture.pixels.empty()) {
        LogLine("PictureImportFlow: cannot import " + path);
        ShowImportToast(xml, ToastFor(source.error));
        return;
    }
    if (preview) preview->Show(std::move(source.picture), source.guess);
}

PictureImportFlow::DropTarget PictureImportFlow::Target() const {
    const int screen = screenControl ? screenControl->ActiveScreen() : -1;
    // Waiting is tested first, so an open dialog outranks the screen under it.
    if (screen < 0 || DialogsControl::dialogActive || (preview && preview->Shown())) return DropTarget::Wait;
    return screen == screens::Library || screen == screens::MyWorks ? DropTarget::Take : DropTarget::Refuse;
}

void PictureImportFlow::Update() {
    // The chooser's answer waits, as a drop does, until the gallery is shown.
    if (auto* host = GetEngine().Service<HostPlatform>(); host && Target() == DropTarget::Take)
        if (auto chosen = host->TakeChosenPicture(); chosen && !chosen->empty()) Open(*chosen);
    Input& input = GetInput();
    if (!input.HasDroppedFiles()) return;
    // Target is asked afresh: a chosen picture that has just opened the preview makes a drop in
    // the same frame wait.
    switch (Target()) {
        case DropTarget::Wait:
            return;
        case DropTarget::Refuse:
            // Taken although unused, as files left waiting would bring the toast up again every
            // frame.
            input.TakeDroppedFiles();
            ShowImportToast(xml, TextId::ImportNotHere);
            return;
        case DropTarget::Take:
            // Several files at once: the first is shown, as one preview is all there is room for.
            Open(input.TakeDroppedFiles().front());
            return;
    }
}

}  // namespace tinta
