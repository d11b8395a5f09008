// The app's three scenes by build index.
#pragma once

namespace tinta {

inline constexpr int FirstSceneIndex = 0;    // the host bridge and the loading bar
inline constexpr int MainSceneIndex = 1;     // every screen and dialog
inline constexpr int LoadingSceneIndex = 2;  // shows a picture while the main scene reloads

}  // namespace tinta
