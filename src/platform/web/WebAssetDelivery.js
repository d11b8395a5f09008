// The assets that come after the first screen (platform/io/AssetDelivery.h). web.sh packs what the
// first screen needs into index.data, with /assets/delivery.tsv listing every other file (its path
// and content hash) in the order they are fetched; a file a screen waits for goes first. Each file
// is kept in the page's cache storage under its hash, so a page loaded once has them all offline and
// a new build fetches only what changed.
mergeInto(LibraryManager.library, {
    $tintaAssets__deps: ['$FS'],
    $tintaAssets: {
        cacheName: 'tinta-assets',
        parallel: 3,
        state: null,

        // The list, read on first use: the audio may ask for a clip before the fetching starts.
        files: function() {
            if (tintaAssets.state) return tintaAssets.state;
            const state =
                tintaAssets.state = {byPath: new Map(), order: [], hurried: [], busy: 0, started: false};
            let list = '';
            try {
                list = FS.readFile('/assets/delivery.tsv', {encoding: 'utf8'});
            } catch (error) {
                // A build that packs everything has no list.
            }
            for (const line of list.split('\n')) {
                const [path, hash] = line.split('\t');
                if (!path || !hash) continue;
                const url = 'assets/' + path.split('/').map(encodeURIComponent).join('/') + '?v=' + hash;
                const file = {path, url, done: false, fetching: false, retryAt: 0, delay: 1000, waiters: []};
                state.byPath.set(path, file);
                state.order.push(file);
            }
            if (!state.order.length) Module['tintaAssetsComplete'] = true;
            window.addEventListener('online', () => {
                for (const file of state.order) file.retryAt = 0;
                tintaAssets.pump();
            });
            return state;
        },

        // Cache storage exists only in a secure page (https or this machine); without it files are
        // fetched each time the page opens.
        cache: function() {
            if (!tintaAssets.opened) {
                tintaAssets.opened = (typeof caches === 'undefined' ? Promise.resolve(null) :
                                                                      caches.open(tintaAssets.cacheName))
                                         .catch(() => null);
            }
            return tintaAssets.opened;
        },

        arrived: function(path) {
            const file = tintaAssets.files().byPath.get(path);
            return !file || file.done;
        },

        // Resolves once the file is in /assets, or is known to be missing for good.
        whenArrived: function(path) {
            const file = tintaAssets.files().byPath.get(path);
            if (!file || file.done) return Promise.resolve();
            tintaAssets.hurry(path);
            return new Promise(resolve => file.waiters.push(resolve));
        },

        hurry: function(path) {
            const state = tintaAssets.files();
            const file = state.byPath.get(path);
            if (!file || file.done) return;
            const at = state.hurried.indexOf(file);
            if (at >= 0) state.hurried.splice(at, 1);
            state.hurried.push(file);  // the latest wish first
            file.retryAt = 0;
            tintaAssets.pump();
        },

        next: function(state) {
            const now = Date.now();
            const waiting = file => !file.done && !file.fetching && file.retryAt <= now;
            for (let i = state.hurried.length - 1; i >= 0; --i)
                if (waiting(state.hurried[i])) return state.hurried.splice(i, 1)[0];
            return state.order.find(waiting);
        },

        pump: function() {
            const state = tintaAssets.files();
            if (!state.started) return;
            for (let file = null; state.busy < tintaAssets.parallel && (file = tintaAssets.next(state));)
                tintaAssets.fetchOne(state, file);
        },

        land: function(state, file) {
            file.done = true;
            for (const resolve of file.waiters.splice(0)) resolve();
            if (Module['tintaAssetsComplete'] || !state.order.every(f => f.done)) return;
            Module['tintaAssetsComplete'] = true;
            tintaAssets.prune(state);
        },

        fetchOne: function(state, file) {
            file.fetching = true;
            ++state.busy;
            let cache = null;
            tintaAssets.cache()
                .then(opened => (cache = opened) && cache.match(file.url))
                .then(kept => kept || fetch(file.url).then(response => {
                    // Missing on the server is missing for good: loading it fails as a missing file does.
                    if (response.status === 404) return null;
                    if (!response.ok) throw new Error('HTTP ' + response.status);
                    return response.arrayBuffer().then(bytes => {
                        if (cache) cache.put(file.url, new Response(bytes.slice(0))).catch(() => {});
                        return new Response(bytes);
                    });
                }))
                .then(response => response && response.arrayBuffer())
                .then(
                    bytes => {
                        if (bytes) {
                            const full = '/assets/' + file.path;
                            FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
                            FS.writeFile(full, new Uint8Array(bytes));
                        } else {
                            console.warn('tinta: ' + file.path + ' is not on the server');
                        }
                        tintaAssets.land(state, file);
                    },
                    error => {
                        // Offline or a broken connection: again later, sooner when the network is back.
                        file.retryAt = Date.now() + file.delay;
                        setTimeout(tintaAssets.pump, file.delay);
                        file.delay = Math.min(file.delay * 2, 30000);
                        if (!state.warned) console.warn('tinta: could not fetch ' + file.path + ': ' + error);
                        state.warned = true;
                    })
                .finally(() => {
                    file.fetching = false;
                    --state.busy;
                    tintaAssets.pump();
                });
        },

        // Files of earlier builds go once this build's are all kept.
        prune: function(state) {
            const current = new Set(state.order.map(file => new URL(file.url, location.href).href));
            tintaAssets.cache()
                .then(cache => cache && cache.keys().then(requests => {
                    for (const request of requests)
                        if (!current.has(request.url)) cache.delete(request);
                }))
                .catch(() => {});
        },
    },

    tinta_assets_start__deps: ['$tintaAssets'],
    tinta_assets_start: function() {
        const state = tintaAssets.files();
        state.started = true;
        tintaAssets.pump();
    },

    tinta_asset_arrived__deps: ['$tintaAssets'],
    tinta_asset_arrived: function(path) { return tintaAssets.arrived(UTF8ToString(path)) ? 1 : 0; },

    tinta_asset_hurry__deps: ['$tintaAssets'],
    tinta_asset_hurry: function(path) { tintaAssets.hurry(UTF8ToString(path)); },
});
