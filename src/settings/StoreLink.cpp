#include "settings/StoreLink.h"

#include <string>

#include "platform/Engine.h"
#include "platform/HostPlatform.h"
#include "shell/KonstanteZaMenjanje.h"

namespace tinta {

void OpenStoreLink(Engine& engine) {
    if (auto* host = engine.Service<HostPlatform>())
        host->OpenUrl(std::string(KonstanteZaMenjanje::interstitialClickLink));
}

}  // namespace tinta
