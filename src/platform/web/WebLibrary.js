// The browser's side of platform/web: the functions the C++ declares in WebBrowser.h, linked in
// with --js-library. Their state lives on Module: tintaAudio, tintaWakeLock, tintaStorage.
mergeInto(LibraryManager.library, {
    tinta_put_frame: function(rgba, width, height) {
        const canvas = Module['canvas'];
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
        }
        const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
        canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
        // When the page first showed the app, for the tests (ms since the page was asked for).
        if (!Module['tintaFirstFrame']) Module['tintaFirstFrame'] = performance.now();
    },

    tinta_show_toast: function(text, seconds) {
        const toast = document.getElementById('toast');
        if (!toast) return;
        toast.textContent = UTF8ToString(text);
        toast.hidden = false;
        clearTimeout(toast.hideTimer);
        toast.hideTimer = setTimeout(() => { toast.hidden = true; }, seconds * 1000);
    },

    // A page cannot close its own tab: once the app quits, it says so where it was drawn.
    tinta_show_closed: function() {
        const closed = document.getElementById('closed');
        if (closed) closed.hidden = false;
    },

    tinta_open_link: function(url) {
        window.open(UTF8ToString(url), '_blank', 'noopener');
    },

    tinta_language__deps: ['malloc'],
    tinta_language: function() {
        const language = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
        const size = lengthBytesUTF8(language) + 1;
        const copy = _malloc(size);
        stringToUTF8(language, copy, size);
        return copy;
    },

    tinta_online: function() {
        return navigator.onLine ? 1 : 0;
    },

    // The lock ends when the page is hidden; it is asked for again when the page shows.
    tinta_keep_awake: function(on) {
        const state = Module['tintaWakeLock'] = Module['tintaWakeLock'] || {};
        state.wanted = !!on;
        const request = () => {
            if (!state.wanted || !navigator.wakeLock || document.hidden) return;
            navigator.wakeLock.request('screen').then(lock => { state.lock = lock; }).catch(() => {});
        };
        if (!state.listening) {
            state.listening = true;
            document.addEventListener('visibilitychange', request);
        }
        if (on) {
            request();
        } else if (state.lock) {
            state.lock.release();
            state.lock = null;
        }
    },

    tinta_download: function(bytes, size, name) {
        const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'image/png'});
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    },

    // The context starts suspended until the user's first touch, click or key.
    tinta_audio_start: function() {
        const audio = Module['tintaAudio'] = {clips: {}, voices: {}};
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        audio.context = new Context();
        audio.master = audio.context.createGain();
        audio.master.connect(audio.context.destination);
        const resume = () => { if (audio.context.state !== 'running') audio.context.resume(); };
        for (const kind of ['touchend', 'mousedown', 'keydown']) document.addEventListener(kind, resume);
    },

    // Each clip is decoded once; a voice asked to stop before its clip is decoded never starts.
    tinta_audio_play__deps: ['$tintaAssets', '$FS'],
    tinta_audio_play: function(path, bytes, size, voice, loop, volume) {
        const audio = Module['tintaAudio'];
        if (!audio.context) return;
        const name = UTF8ToString(path);
        const entry = audio.voices[voice] = {playing: true, source: null};
        const start = buffer => {
            if (!entry.playing) return;
            const source = audio.context.createBufferSource();
            const gain = audio.context.createGain();
            source.buffer = buffer;
            source.loop = !!loop;
            gain.gain.value = volume;
            source.connect(gain).connect(audio.master);
            source.onended = () => { if (!source.loop) delete audio.voices[voice]; };
            entry.source = source;
            source.start();
        };
        if (!audio.clips[name]) {
            audio.clips[name] = bytes ? audio.context.decodeAudioData(HEAPU8.slice(bytes, bytes + size).buffer)
                                      : tintaAssets.whenArrived(name).then(() =>
                                            audio.context.decodeAudioData(FS.readFile('/assets/' + name).buffer));
            // A clip that could not come may be delivered or decoded another time.
            audio.clips[name].catch(() => { delete audio.clips[name]; });
        }
        audio.clips[name].then(start, () => { delete audio.voices[voice]; });
    },

    tinta_audio_stop: function(voice) {
        const audio = Module['tintaAudio'];
        const entry = audio.voices[voice];
        if (!entry) return;
        entry.playing = false;
        if (entry.source) entry.source.stop();
        delete audio.voices[voice];
    },

    tinta_audio_is_playing: function(voice) {
        return Module['tintaAudio'].voices[voice] ? 1 : 0;
    },

    tinta_audio_volume: function(volume) {
        const audio = Module['tintaAudio'];
        if (audio.master) audio.master.gain.value = volume;
    },

    // One write to the database at a time; what changes meanwhile goes with the next.
    tinta_persist__deps: ['$FS'],
    tinta_persist: function() {
        const storage = Module['tintaStorage'];
        if (!storage || !storage.dirty || storage.syncing) return;
        storage.dirty = false;
        storage.syncing = true;
        FS.syncfs(false, error => {
            storage.syncing = false;
            if (error) {
                storage.dirty = true;
                console.warn('tinta: could not keep the data in the browser: ' + error);
            }
        });
    },
});
