// The user's data folder in the browser: /data is kept in IndexedDB (the page's start loads it
// back, see app/web/BrowserStorage.js). Persist writes what changed since the last time to the
// database; the page calls it after each frame and when it is hidden, so what the journal wrote is
// kept even if the tab is closed next.
#pragma once

namespace tinta::WebStorage {

void Persist();

}  // namespace tinta::WebStorage
