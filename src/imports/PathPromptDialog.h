// The path prompt where the desktop has no file chooser: the user types or pastes the path of a
// picture file; Enter or "Open" imports it, Escape or "Cancel" closes the prompt.
#pragma once

#include <string>

#include "gallery/CardPrompt.h"

namespace tinta {

class PictureImportFlow;
class TextMesh;

class PathPromptDialog : public CardPrompt {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* ObjectName = "ImportPathDialog";
    static constexpr const char* CloseButtonName = "CloseButtonImportPath";
    static constexpr const char* YesButtonName = "YesButtonImportPath";
    static constexpr const char* NoButtonName = "NoButtonImportPath";
    static constexpr size_t ShownCharacters = 34;  // the end of a longer path is shown

    // Scene slots
    TextMesh* field = nullptr;  // shows the path typed so far
    PictureImportFlow* flow = nullptr;

    PathPromptDialog();
    // Shows the prompt with an empty path.
    void Ask();
    const std::string& Typed() const { return typed; }
    // What a typed or pasted path names: quotes and a file:// prefix gone, ~ as the home folder.
    static std::string FilePath(const std::string& typed);

    void Update() override;

protected:
    void Closed() override { typed.clear(); }

private:
    void Open();
    void ShowTyped();

    std::string typed;
};

}  // namespace tinta
