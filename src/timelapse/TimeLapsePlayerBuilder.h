#pragma once

namespace tinta {

class Engine;
class GameObject;
class TimeLapsePlayer;

// The player of a screen: a hidden overlay over the whole screen, in front of its buttons, with the
// picture on a white mat where the share screen shows it.
TimeLapsePlayer& BuildTimeLapsePlayer(Engine& engine, GameObject& screen);

}  // namespace tinta
