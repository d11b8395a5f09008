/*
 * Passes the configured link to the host platform to open, and does nothing when the engine has no
 * such service.
 */
#include "settings/StoreLink.h"

#include <string>

#include "core/KonstanteZaMenjanje.h"
#include "platform/Engine.h"
#include "platform/HostPlatform.h"

namespace tinta {

void OpenStoreLink(Engine& engine) {
    if (auto* host = engine.Service<HostPlatform>())
        host->OpenUrl(std::string(KonstanteZaMenjanje::interstitialClickLink));
}

}  // namespace tinta
