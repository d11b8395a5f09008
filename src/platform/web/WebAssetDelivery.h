// The browser's asset delivery: the page fetches the files the first screen does not need
// (WebAssetDelivery.js); the app asks here whether one has come.
#pragma once

#include "platform/io/AssetDelivery.h"

namespace tinta {

class WebAssetDelivery : public AssetDelivery {
public:
    bool Arrived(const std::string& pathWithExtension) const override;
    void Hurry(const std::string& pathWithExtension) override;
    // Begins the background fetching; called once the first screen is shown, so that it does not
    // compete with what that screen needs.
    void Start();

private:
    bool started = false;
};

}  // namespace tinta
