/*
 * Answers the painting engine from the static values of ScreensControl, Communication and
 * DialogsControl. Nothing is cached: each getter reads the value at the moment of the call, and
 * the two setters write straight into ScreensControl, so a change made on either side is seen by
 * the other at once. Only PlaySound needs the owner, which must therefore outlive this session.
 */
#include "core/ShellPaintSession.h"

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/SoundControl.h"

namespace tinta {

int ShellPaintSession::TextureNum() const {
    return ScreensControl::textureNum;
}
void ShellPaintSession::SetTextureNum(int picture) {
    ScreensControl::textureNum = picture;
}
int ShellPaintSession::TextureCat() const {
    return ScreensControl::textureCat;
}
int ShellPaintSession::TextureNumFromMyWorks() const {
    return ScreensControl::textureNumFromMyWorks;
}
bool ShellPaintSession::FromMyWorks() const {
    return ScreensControl::fromMyWorks;
}
void ShellPaintSession::SetFromMyWorks(bool value) {
    ScreensControl::fromMyWorks = value;
}
bool ShellPaintSession::FromProgressDialog() const {
    return ScreensControl::fromProgressDialog;
}
bool ShellPaintSession::ContinueProgress() const {
    return ScreensControl::continueProgress;
}
bool ShellPaintSession::SmallScreen() const {
    return Communication::smallScreen;
}
bool ShellPaintSession::DialogActive() const {
    return DialogsControl::dialogActive;
}
bool ShellPaintSession::Editor() const {
    return Communication::Editor;
}
void ShellPaintSession::PlaySound(int clip) {
    // The player is looked up for each sound; when none is found, the request is dropped.
    if (SoundControl* sounds = SoundControl::Find(owner)) sounds->PustiZvuk(clip);
}

}  // namespace tinta
