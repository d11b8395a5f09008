#include "timelapse/TimeLapsePlayer.h"

#include <algorithm>

#include "core/Communication.h"
#include "core/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace tinta {

TimeLapsePlayer::~TimeLapsePlayer() {
    if (writing.valid()) writing.wait();
}

bool TimeLapsePlayer::Play(int picture) {
    DataFolder& data = GetEngine().Data();
    TimeLapseSource next = LoadTimeLapseSource(data, picture);
    if (!next.art) {
        LogLine("TimeLapsePlayer: " + next.problem);
        return false;
    }
    source = std::move(next);
    replay = std::make_unique<TimeLapse>(*source.art, source.start, source.records);
    shown = std::make_shared<Texture>(source.art->Width(), source.art->Height());
    startTime = GetEngine().Time().time;
    startFrame = GetEngine().Time().frameCount;
    replay->AdvanceTo(0);
    Show();
    if (view) view->SetActive(true);
    if (planeMat) planeMat->mainTexture = shown;

    // One file at a time: a second tap while it is made plays again without making it twice.
    if (!writing.valid()) {
        writingPath = stored::TimeLapsePath(data, picture);
        writing = std::async(std::launch::async, [&data, picture, path = writingPath] {
            TimeLapseExport made = ExportTimeLapse(data, picture, {});
            if (!made.bytes.empty() && !((data.FolderExists(stored::TimeLapseFolder(data)) ||
                                          data.CreateFolder(stored::TimeLapseFolder(data))) &&
                                         data.Write(path, made.bytes))) {
                made.bytes.clear();
                made.problem = "could not write " + path;
            }
            return made;
        });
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
    for (int y = changed->y0; y < changed->y1; ++y)
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(row * y + changed->x0 * 4), changed->Width() * 4,
                    shown->Bytes().begin() + static_cast<ptrdiff_t>(row * y + changed->x0 * 4));
    shown->Apply(*changed);
    GetEngine().MarkChanged();
}

void TimeLapsePlayer::Update() {
    ToastWhenWritten();
    if (!replay) return;
    const GameTime& time = GetEngine().Time();
    const Input& input = GetEngine().GetInput();
    const float seconds = static_cast<float>(time.time - startTime);
    if ((time.frameCount > startFrame && input.GetMouseButtonDown(0)) ||
        seconds > replay->Duration() + HoldSeconds)
        return Stop();
    replay->AdvanceTo(seconds);
    Show();
}

void TimeLapsePlayer::ToastWhenWritten() {
    if (!writing.valid() || writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const TimeLapseExport made = writing.get();
    if (made.bytes.empty()) {
        LogLine("TimeLapsePlayer: no time-lapse file: " + made.problem);
        return;
    }
    const std::string note = TimeLapseNote(made);
    if (Communication::instanca)
        Communication::instanca->Toastuj(SavedToast + writingPath + (note.empty() ? "" : " (" + note + ")"));
}

void TimeLapsePlayer::OnDisable() {
    if (replay) Stop();
}

}  // namespace tinta
