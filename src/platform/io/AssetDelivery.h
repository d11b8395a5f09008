// Assets that arrive after the program has started: the browser build packs what the first screen
// needs and fetches the rest (pictures, filters, sounds) in the background. A program whose assets
// are all on disk has no delivery.
#pragma once

#include <string>

namespace tinta {

class AssetDelivery {
public:
    virtual ~AssetDelivery() = default;
    // False while the file ("Images/3.png") is on its way; true once it is in the asset folder, and
    // for a file that never comes later (it is there from the start, or missing for good).
    virtual bool Arrived(const std::string& pathWithExtension) const = 0;
    // Fetches the file ahead of the others: a screen is waiting for it.
    virtual void Hurry(const std::string& pathWithExtension) = 0;
};

}  // namespace tinta
