// The second step of the rate prompt (dialog 4): the prompt text with the app's name, and the way to
// the store's rating page. The paint plane's touch camera is off while it is shown.
#pragma once

#include <string>

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class GameObject;
class TextMesh;
class xmlParser;

class RateDialog2 : public TouchButtonComponent {
public:
    static constexpr const char* AppNamePlaceholder = "[appname]";

    GameObject* mainCam = nullptr;
    TextMesh* rateText = nullptr;
    xmlParser* xmlParser_ = nullptr;

    RateDialog2();
    void OnEnable() override;
    void OnDisable() override;

    // `text` with every "[appname]" replaced by `appName`.
    static std::string WithAppName(std::string text, const std::string& appName);

protected:
    void BackAction() override;
};

}  // namespace tinta
