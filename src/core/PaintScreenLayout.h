// What the switchers ask of the paint screen's layout; the paint screen implements it.
#pragma once

namespace tinta {

class PaintScreenLayout {
public:
    virtual ~PaintScreenLayout() = default;
    // Places the palette's left and right swipe points for the current screen.
    virtual void SetUpLeftAndRightPoints() = 0;
    // Re-places the palette holders for a possible banner once dialogs close.
    virtual void UpaliIPodesiBaner() = 0;
};

}  // namespace tinta
