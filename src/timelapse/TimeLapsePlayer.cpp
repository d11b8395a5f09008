/*
 * Shows a replay in a texture on an overlay while its file is made in the background. Play loads
 * the journal, starts the replay and starts the file unless one is still under way. Update then
 * looks for a completed file, advances the replay by game time and copies the changed pixels
 * through Show, until a tap or the end of the hold calls Stop. The replay and the file are
 * independent after Play, so stopping one leaves the other running.
 */
#include "timelapse/TimeLapsePlayer.h"

#include <algorithm>
#include <ctime>

#include "core/Communication.h"
#include "core/StoredKeys.h"
#include "core/text/LocalisedMessage.h"
#include "core/text/TextIds.h"
#include "platform/Engine.h"
#include "platform/HostPlatform.h"
#include "platform/Log.h"
#include "platform/ThreadedTask.h"
#include "platform/io/PictureExport.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace tinta {

// The worker uses the engine's data folder by reference, so the player does not go away before the
// worker is done with it.
TimeLapsePlayer::~TimeLapsePlayer() {
    if (writing.valid()) writing.wait();
}

bool TimeLapsePlayer::Play(int picture) {
    DataFolder& data = GetEngine().Data();
    TimeLapseSource next = LoadTimeLapseSource(data, picture);
    // Returning before any member is touched leaves a replay already on screen as it was.
    if (!next.art) {
        LogLine("TimeLapsePlayer: " + next.problem);
        return false;
    }
    // The source must be in its member before the replay is made, since the replay refers to the
    // art held there. The start pixels are passed as a copy.
    source = std::move(next);
    replay = std::make_unique<TimeLapse>(*source.art, source.start, source.records);
    shown = std::make_shared<Texture>(source.art->Width(), source.art->Height());
    startTime = GetEngine().Time().time;
    startFrame = GetEngine().Time().frameCount;
    // Time 0 already begins the first moment, and the first change covers the whole page, so Show
    // fills all of the new texture.
    replay->AdvanceTo(0);
    Show();
    if (view) view->SetActive(true);
    if (planeMat) planeMat->mainTexture = shown;

    // One file at a time: a second tap while it is made plays again without making it twice.
    // The file goes beside the shared pictures where the host keeps them, else into the data folder.
    if (!writing.valid()) {
        const HostPlatform* host = GetEngine().Service<HostPlatform>();
        const std::string pictures = host ? host->SharedPicturesFolder() : std::string();
        auto make = [&data, picture, pictures] {
            // Default settings make a WebP of 512 pixels, which the .webp ending below relies on.
            WrittenTimeLapse written{ExportTimeLapse(data, picture, {}), {}};
            if (written.made.bytes.empty()) return written;
            // The data folder is used when the host names no pictures folder, not as a second try
            // after a failed save there.
            if (!pictures.empty()) {
                written.path = PictureExport::Save(pictures, "time-lapse-" + std::to_string(picture),
                                                   written.made.bytes, std::time(nullptr), ".webp")
                                   .string();
            } else if ((data.FolderExists(stored::TimeLapseFolder(data)) ||
                        data.CreateFolder(stored::TimeLapseFolder(data))) &&
                       data.Write(stored::TimeLapsePath(data, picture), written.made.bytes)) {
                written.path = stored::TimeLapsePath(data, picture);
            }
            // Clearing the bytes turns a failed write into the same signal as a failed export, so
            // ToastWhenWritten has one case to test.
            if (written.path.empty()) {
                written.made.bytes.clear();
                written.made.problem = "could not write the time-lapse of picture " + std::to_string(picture);
            }
            return written;
        };
        if (auto started = StartOnThread(make)) {
            writing = std::move(*started);
        } else {
            // No thread to be had (a browser without them): the file is made in this frame.
            std::promise<WrittenTimeLapse> made;
            // The future is ready at once, and the next Update reports it just as it would a
            // worker's.
            made.set_value(make());
            writing = made.get_future();
        }
    }
    return true;
}

void TimeLapsePlayer::Stop() {
    replay.reset();
    if (view) view->SetActive(false);
    if (planeMat) planeMat->mainTexture.reset();
    shown.reset();
    GetEngine().MarkChanged();
}

void TimeLapsePlayer::Show() {
    const std::optional<PixelRect> changed = replay->TakeChanged();
    if (!changed) return;
    const std::vector<uint8_t>& pixels = replay->Pixels();
    const size_t row = static_cast<size_t>(shown->Width()) * 4;
    // Rows are copied one by one because the rectangle may be narrower than the page; both buffers
    // share the same row length.
    for (int y = changed->y0; y < changed->y1; ++y)
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(row * y + changed->x0 * 4), changed->Width() * 4,
                    shown->Bytes().begin() + static_cast<ptrdiff_t>(row * y + changed->x0 * 4));
    shown->Apply(*changed);
    GetEngine().MarkChanged();
}

void TimeLapsePlayer::Update() {
    // This comes before the check for a replay because the file may be completed after the replay
    // was stopped.
    ToastWhenWritten();
    if (!replay) return;
    const GameTime& time = GetEngine().Time();
    const Input& input = GetEngine().GetInput();
    const float seconds = static_cast<float>(time.time - startTime);
    // The frame check ignores the tap that called Play. With the default timing the replay closes
    // itself after 10 + 2 seconds.
    if ((time.frameCount > startFrame && input.GetMouseButtonDown(0)) ||
        seconds > replay->Duration() + HoldSeconds)
        return Stop();
    replay->AdvanceTo(seconds);
    Show();
}

void TimeLapsePlayer::ToastWhenWritten() {
    // Waiting zero seconds asks for the state without holding up the frame.
    if (!writing.valid() || writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get leaves the future invalid, so the result is reported once and the next Play may start
    // another file.
    const WrittenTimeLapse written = writing.get();
    if (written.made.bytes.empty()) {
        LogLine("TimeLapsePlayer: no time-lapse file: " + written.made.problem);
        return;
    }
    std::string toast =
        LocalisedMessage(*this, TextId::TimeLapseSavedToast, SavedToast, {{"path", written.path}});
    if (written.made.damaged)
        toast += " " + LocalisedMessage(*this, TextId::TimeLapseDamagedNote, DamagedNote,
                                        {{"count", std::to_string(written.made.fills)}});
    if (Communication::instanca) Communication::instanca->Toastuj(toast);
}

// Only the replay ends here; a file under way is still completed, though its toast waits for the
// next Update.
void TimeLapsePlayer::OnDisable() {
    if (replay) Stop();
}

}  // namespace tinta
