/*
 * Passes asset questions and wishes straight to the page's JavaScript; the flag makes Start begin
 * the fetching once, however often it is called.
 */
#include "platform/web/WebAssetDelivery.h"

#include "platform/web/WebBrowser.h"

namespace tinta {

bool WebAssetDelivery::Arrived(const std::string& pathWithExtension) const {
    return tinta_asset_arrived(pathWithExtension.c_str()) != 0;
}

void WebAssetDelivery::Hurry(const std::string& pathWithExtension) {
    tinta_asset_hurry(pathWithExtension.c_str());
}

void WebAssetDelivery::Start() {
    if (started) return;
    started = true;
    tinta_assets_start();
}

}  // namespace tinta
