// Plays a picture's time-lapse on screen over everything else until a tap stops it (or it has shown
// the finished work a while), and meanwhile writes its file into the data folder on a worker, with a
// toast when it is there.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "timelapse/TimeLapse.h"
#include "timelapse/TimeLapseExport.h"
#include "timelapse/TimeLapseSource.h"

namespace tinta {

class GameObject;
class Texture;
struct Material;

// A time-lapse file made for the player, and where it went (empty when it could not be written).
struct WrittenTimeLapse {
    TimeLapseExport made;
    std::string path;
};

class TimeLapsePlayer : public Component {
public:
    static constexpr const char* ViewName = "TimeLapseView";  // the overlay; its collider takes every tap
    static constexpr float HoldSeconds = 2;                   // the finished work stays this long
    // English, for a run whose text tables cannot answer.
    static constexpr const char* SavedToast = "Time-lapse saved to [path]";
    static constexpr const char* DamagedNote =
        "Part of the colouring record is damaged: the time-lapse shows only the first [count] fills.";

    // Scene slots
    GameObject* view = nullptr;    // shown while playing
    Material* planeMat = nullptr;  // shows the replay

    ~TimeLapsePlayer() override;

    // Starts the replay of the picture's journal; false (and nothing shown) when it has none to play.
    bool Play(int picture);
    void Stop();
    bool Playing() const { return replay != nullptr; }

    void Update() override;
    void OnDisable() override;

private:
    void Show();
    void ToastWhenWritten();

    TimeLapseSource source;             // the replay reads its line art
    std::unique_ptr<TimeLapse> replay;  // null when not playing
    std::shared_ptr<Texture> shown;
    double startTime = 0;                   // seconds of game time
    uint64_t startFrame = 0;                // the tap that started it is not the one that stops it
    std::future<WrittenTimeLapse> writing;  // the file being made
};

}  // namespace tinta
