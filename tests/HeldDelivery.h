// An asset delivery that keeps files back until the test lets them come, as the browser's
// background fetching does; it notes what the app asked for first.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/io/AssetDelivery.h"

namespace tinta::testing {

struct HeldDelivery : AssetDelivery {
    std::set<std::string> held;
    std::vector<std::string> hurried;

    bool Arrived(const std::string& pathWithExtension) const override {
        return !held.count(pathWithExtension);
    }
    void Hurry(const std::string& pathWithExtension) override { hurried.push_back(pathWithExtension); }
};

}  // namespace tinta::testing
