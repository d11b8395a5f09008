// The painting engine's view of the shell: the picture values of ScreensControl, the dialog flag,
// the screen class of Communication and the sound player.
#pragma once

#include "core/PaintSession.h"

namespace tinta {

class Component;

class ShellPaintSession final : public PaintSession {
public:
    // `owner` finds the sound player while the app runs.
    explicit ShellPaintSession(const Component& owner) : owner(owner) {}

    int TextureNum() const override;
    void SetTextureNum(int picture) override;
    int TextureCat() const override;
    int TextureNumFromMyWorks() const override;
    bool FromMyWorks() const override;
    void SetFromMyWorks(bool value) override;
    bool FromProgressDialog() const override;
    bool ContinueProgress() const override;
    bool SmallScreen() const override;
    bool DialogActive() const override;
    bool Editor() const override;
    void PlaySound(int clip) override;

private:
    const Component& owner;
};

}  // namespace tinta
