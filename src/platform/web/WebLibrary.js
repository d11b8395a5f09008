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
    tinta_audio_start__deps: ['$tintaAssets', '$FS'],
    tinta_audio_start: function() {
        const audio = Module['tintaAudio'] = {clips: {}, voices: {}};
        // scripts/web-assets.py encodes every clip with this many samples of its own end before it and
        // of its start after it, so that a loop has no seam the encoder saw.
        const wrap = 2304;
        // An MP3's LAME tag: its sample rate, the samples the encoder was given and the padding it
        // added at the end; null for a file without one.
        const lameTag = bytes => {
            let at = 0;
            if (bytes[0] === 0x49 && bytes[1] === 0x44 && bytes[2] === 0x33)
                at = 10 + (bytes[6] << 21 | bytes[7] << 14 | bytes[8] << 7 | bytes[9]) + (bytes[5] & 0x10 ? 10 : 0);
            if (bytes.length < at + 200 || bytes[at] !== 0xFF || (bytes[at + 1] & 0xE6) !== 0xE2) return null;
            const version = (bytes[at + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
            const rates = {3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000]}[version];
            const rate = rates && rates[(bytes[at + 2] >> 2) & 3];
            if (!rate) return null;
            const mono = (bytes[at + 3] >> 6) === 3;
            let tag = at + 4 + (version === 3 ? (mono ? 17 : 32) : (mono ? 9 : 17));
            const name = String.fromCharCode(...bytes.subarray(tag, tag + 4));
            if (name !== 'Xing' && name !== 'Info') return null;
            const flags = bytes[tag + 7];
            if (!(flags & 1)) return null;
            const word = i => ((bytes[i] << 24) | (bytes[i + 1] << 16) | (bytes[i + 2] << 8) | bytes[i + 3]) >>> 0;
            const frames = word(tag + 8);
            tag += 12 + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
            if (String.fromCharCode(...bytes.subarray(tag, tag + 4)) !== 'LAME') return null;
            const delay = (bytes[tag + 21] << 4) | (bytes[tag + 22] >> 4);
            const padding = ((bytes[tag + 22] & 0x0F) << 8) | bytes[tag + 23];
            return {rate, length: frames * (version === 3 ? 1152 : 576) - delay - padding, padding};
        };
        // The part of a decoded clip that is the clip itself, in seconds. A browser that trims the
        // encoder's delay and padding as the tag says leaves nothing around it; one that does not
        // leaves the delay and the decoder's own 529 samples before it (and the tag's frame, if it
        // decodes that too) and the padding less those 529 after it.
        audio.window = (bytes, buffer) => {
            const tag = lameTag(bytes);
            if (!tag || tag.length <= 2 * wrap) return {start: 0, duration: buffer.duration};
            const extra = buffer.duration * tag.rate - tag.length;
            const lead = Math.max(0, extra - Math.max(0, tag.padding - 529));
            return {start: (lead + wrap) / tag.rate, duration: (tag.length - 2 * wrap) / tag.rate};
        };
        // Each clip is decoded once, from its bytes or, for one still being delivered (data null), from
        // the file once it has come; a voice asked to stop before its clip is decoded never starts. A
        // voice plays its clip's window, and a looping one goes round it, so the encoder's delay and
        // padding never sound.
        audio.play = (name, data, voice, loop, volume) => {
            if (!audio.context) return;
            const entry = audio.voices[voice] = {playing: true, source: null};
            const start = clip => {
                if (!entry.playing) return;
                const source = audio.context.createBufferSource();
                const gain = audio.context.createGain();
                source.buffer = clip.buffer;
                source.loop = !!loop;
                gain.gain.value = volume;
                source.connect(gain).connect(audio.master);
                source.onended = () => { if (!source.loop) delete audio.voices[voice]; };
                entry.source = source;
                if (loop) {
                    source.loopStart = clip.window.start;
                    source.loopEnd = clip.window.start + clip.window.duration;
                    source.start(0, clip.window.start);
                } else {
                    source.start(0, clip.window.start, clip.window.duration);
                }
            };
            if (!audio.clips[name]) {
                const bytes = data ? Promise.resolve(data) :
                                     tintaAssets.whenArrived(name).then(() => FS.readFile('/assets/' + name));
                audio.clips[name] = bytes.then(file => audio.context.decodeAudioData(file.slice().buffer)
                                                   .then(buffer => ({buffer, window: audio.window(file, buffer)})));
                // A clip that could not come may be delivered or decoded another time.
                audio.clips[name].catch(() => { delete audio.clips[name]; });
            }
            audio.clips[name].then(start, () => { delete audio.voices[voice]; });
        };
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        audio.context = new Context();
        audio.master = audio.context.createGain();
        audio.master.connect(audio.context.destination);
        const resume = () => { if (audio.context.state !== 'running') audio.context.resume(); };
        for (const kind of ['touchend', 'mousedown', 'keydown']) document.addEventListener(kind, resume);
    },

    tinta_audio_play: function(path, bytes, size, voice, loop, volume) {
        Module['tintaAudio'].play(UTF8ToString(path), bytes ? HEAPU8.slice(bytes, bytes + size) : null, voice, loop,
                                  volume);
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
