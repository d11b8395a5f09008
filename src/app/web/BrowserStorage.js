// The page's file system: the assets packed beside the wasm at /assets, the user's data in
// IndexedDB at /data, loaded back before the program starts. Every change to a file marks the data
// for the next write to the database (platform/web/WebLibrary.js).
Module['preRun'] = (Module['preRun'] || []).concat(() => {
    ENV['XDG_DATA_HOME'] = '/data';
    ENV['TINTA_ASSETS'] = '/assets';
    ENV['LIBTHAI_DICTDIR'] = '/assets/libthai';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    const storage = Module['tintaStorage'] = {dirty: false, syncing: false};
    // Files delivered into /assets are not the user's: only a change that may be under /data counts.
    for (const name of ['write', 'rename', 'unlink', 'rmdir', 'mkdir', 'truncate', 'ftruncate']) {
        const call = FS[name];
        FS[name] = function(target) {
            const path = typeof target === 'string' ? target : target && target.path;
            if (typeof path !== 'string' || !path.startsWith('/assets/')) storage.dirty = true;
            return call.apply(this, arguments);
        };
    }
    addRunDependency('tinta-data');
    FS.syncfs(true, error => {
        if (error) console.warn('tinta: could not read the data kept in the browser: ' + error);
        storage.dirty = false;
        removeRunDependency('tinta-data');
    });
});
