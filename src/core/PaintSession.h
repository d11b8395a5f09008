// What the painting engine reads and changes outside the paint screen: the process-wide picture
// values, the dialog flag, the screen class and the sound player. The shell implements it.
#pragma once

namespace tinta {

class PaintSession {
public:
    virtual ~PaintSession() = default;

    // The picture values of the navigation.
    virtual int TextureNum() const = 0;
    virtual void SetTextureNum(int picture) = 0;
    virtual int TextureCat() const = 0;
    virtual int TextureNumFromMyWorks() const = 0;
    virtual bool FromMyWorks() const = 0;
    virtual void SetFromMyWorks(bool value) = 0;
    virtual bool FromProgressDialog() const = 0;
    virtual bool ContinueProgress() const = 0;

    virtual bool SmallScreen() const = 0;   // screen height below 900 pixels
    virtual bool DialogActive() const = 0;  // a dialog lies over the screen
    virtual bool Editor() const = 0;        // pointer rules even with fingers down

    // Plays a clip of the sound player (1 = the fill sound) when sounds are on.
    virtual void PlaySound(int clip) = 0;
};

}  // namespace tinta
