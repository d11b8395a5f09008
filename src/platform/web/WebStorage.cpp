#include "platform/web/WebStorage.h"

#include <emscripten.h>

namespace tinta::WebStorage {

namespace {

// One write to the database at a time; what changes meanwhile goes with the next.
EM_JS(void, SyncToDatabase, (), {
    const storage = Module['tintaStorage'];
    if (!storage || !storage.dirty || storage.syncing) return;
    storage.dirty = false;
    storage.syncing = true;
    FS.syncfs(
        false, error = > {
            storage.syncing = false;
            if (error) {
                storage.dirty = true;
                console.warn('tinta: could not keep the data in the browser: ' + error);
            }
        });
});

}  // namespace

void Persist() {
    SyncToDatabase();
}

}  // namespace tinta::WebStorage
