// The web build in headless Chromium posing as a touch phone: the page draws its first frame after
// at most 5 MB of download (served gzipped, as a web server does), a tap opens the cat while its
// drawing is still held back by the server (the picture waits and takes no taps), then the drawing
// comes and a tap fills a region, two fingers pinch the page larger, a turn to landscape re-fits the
// canvas, and after a reload the cat opens with the colour still there; once everything has been
// fetched, the page and the cat open offline; the music, decoded as the page decodes it, loops on the
// WAV's samples. Skipped, with the reason, where Chromium cannot start.
// Usage: node check_browser.js SITE_DIR MUSIC_WAV (the native build's, whose loop the page's must keep)
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');

const site = path.resolve(process.argv[2]);
const wavPath = process.argv[3];
const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const phone = { viewport: { width: 390, height: 780 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const patience = 30000;  // ms a step may take on a slow machine
const firstScreenBudget = 5 * 1000 * 1000;  // bytes on the wire before the first frame
const compressed = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest']);

// Requests for a held file wait until it is let go: a slow network for one picture.
const held = new Map();  // path -> the requests waiting
function hold(name) { held.set(name, []); }
function letGo(name) {
    const waiting = held.get(name) || [];
    held.delete(name);
    for (const send of waiting) send();
}

function serve() {
    const server = http.createServer((request, response) => {
        const name = path.normalize(decodeURIComponent(request.url.split('?')[0])).replace(/^([/\\])+/, '');
        const file = path.join(site, name || 'index.html');
        if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        const send = () => {
            const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' };
            const gzip = compressed.has(path.extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
            if (gzip) headers['Content-Encoding'] = 'gzip';
            response.writeHead(200, headers);
            const body = fs.createReadStream(file);
            (gzip ? body.pipe(zlib.createGzip()) : body).pipe(response);
        };
        if (held.has(name)) held.get(name).push(send);
        else send();
    });
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A finger held for a few frames, as a real tap is.
async function tap(page, cdp, x, y) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await page.waitForTimeout(100);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function pinch(page, cdp, x, y, from, to) {
    const points = gap => [{ x: x - gap / 2, y, id: 0 }, { x: x + gap / 2, y, id: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from) });
    for (let step = 1; step <= 10; ++step) {
        await page.waitForTimeout(30);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(from + (to - from) * step / 10) });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The canvas's pixels in a rectangle of CSS pixels.
function pixels(page, x, y, width, height) {
    return page.evaluate(([x, y, width, height]) => {
        const canvas = document.getElementById('canvas');
        const ratio = canvas.width / canvas.clientWidth;
        return Array.from(canvas.getContext('2d').getImageData(x * ratio, y * ratio, width * ratio, height * ratio).data);
    }, [x, y, width, height]);
}

// Pixels clearly bluer than grey: the default crayon's colour over the line art.
function bluePixels(rgba) {
    let count = 0;
    for (let i = 0; i < rgba.length; i += 4) if (rgba[i + 2] > rgba[i] + 60 && rgba[i + 2] > rgba[i + 1] + 30) ++count;
    return count;
}

function whitePixels(rgba) {
    let count = 0;
    for (let i = 0; i < rgba.length; i += 4) if (rgba[i] > 240 && rgba[i + 1] > 240 && rgba[i + 2] > 240) ++count;
    return count;
}

// Polls until the test holds: a screen shows once the app has loaded and animated it in.
async function waitUntil(page, test, what) {
    const end = Date.now() + patience;
    while (!(await test())) {
        if (Date.now() > end) throw new Error('gave up waiting: ' + what);
        await page.waitForTimeout(250);
    }
    await page.waitForTimeout(500);  // the screen's own animation comes to rest
}

const thumbnail = [20, 180, 160, 160];  // the cat's card in the library, CSS pixels
const chest = [180, 430];               // inside the cat's body on the paint screen

// The library, with the cat's card drawn (mostly white: the page and its margin). Returns the
// seconds to the first frame and the bytes received before it.
async function openLibrary(page, cdp, url) {
    let received = 0;
    const count = event => { received += event.encodedDataLength; };
    cdp.on('Network.loadingFinished', count);
    await page.goto(url);
    const firstFrame = await (await page.waitForFunction(() => Module.tintaFirstFrame, null, { timeout: patience })).jsonValue() / 1000;
    cdp.off('Network.loadingFinished', count);
    await waitUntil(page, async () => whitePixels(await pixels(page, ...thumbnail)) > 40000, 'the library');
    return { firstFrame, received };
}

// The paper above the cat's ears is white from edge to edge; in the library a gap between cards
// and the line art cross that strip, and on a picture still being fetched the paper is all white.
const paper = [60, 245, 270, 20];
const catFeet = [100, 470, 180, 30];  // the feet and the rug, clear of the waiting label and the tutorial's hand

async function openCat(page, cdp) {
    await tap(page, cdp, 100, 258);
    const count = 270 * 20 * 4;  // device pixels of the strip
    await waitUntil(page, async () => whitePixels(await pixels(page, ...paper)) > 0.97 * count, 'the cat');
    await waitUntil(page, async () => whitePixels(await pixels(page, ...catFeet)) < 0.97 * 180 * 30 * 4, 'the cat\'s lines');
}

// The cat's drawing held back by the server: the paint screen opens on paper and a tap fills
// nothing; once the drawing comes, the cat is there to colour.
const catDrawings = ['assets/Images/0.png', 'assets/SmallImages/0.png'];

async function openCatSlowly(page, cdp) {
    await tap(page, cdp, 100, 258);
    await page.waitForTimeout(1500);
    const blank = whitePixels(await pixels(page, ...catFeet)) >= 0.97 * 180 * 30 * 4;
    if (!blank) fail('the cat showed lines before its drawing came');
    await tap(page, cdp, ...chest);
    await page.waitForTimeout(500);
    if (bluePixels(await pixels(page, chest[0] - 2, chest[1] - 2, 4, 4)) > 0) fail('a tap filled paper while the drawing was on its way');
    catDrawings.forEach(letGo);
    await waitUntil(page, async () => whitePixels(await pixels(page, ...catFeet)) < 0.97 * 180 * 30 * 4, 'the cat after its drawing came');
}

// The music's loop in the page: decoded as the app decodes it, the window the app loops must be the
// WAV's length and lie where the WAV's first and last samples came out, to a few samples; and the
// playing music must loop that window. Both files decode at the context's rate, so they compare.
async function checkMusicLoop(page, wavPath) {
    const mp3 = fs.readFileSync(path.join(site, '..', 'assets', 'Sounds', 'music.mp3')).toString('base64');
    const wav = fs.readFileSync(wavPath).toString('base64');
    const found = await page.evaluate(async ([mp3, wav]) => {
        const audio = Module['tintaAudio'];
        const bytes = text => Uint8Array.from(atob(text), c => c.charCodeAt(0));
        const samples = (await audio.context.decodeAudioData(bytes(wav).buffer)).getChannelData(0);
        // The shift within ±64 samples at which the decoded music best matches the WAV's samples.
        const shift = (decoded, at, from) => {
            let best = 0, least = Infinity;
            for (let lag = -64; lag <= 64; ++lag) {
                let sum = 0;
                for (let i = 0; i < 4096; ++i) sum += (decoded[at + lag + i] - samples[from + i]) ** 2;
                if (sum < least) [best, least] = [lag, sum];
            }
            return best;
        };
        const measure = async data => {
            const music = await audio.context.decodeAudioData(data.buffer);
            const window = audio.window(bytes(mp3), music), rate = music.sampleRate, decoded = music.getChannelData(0);
            const start = Math.round(window.start * rate), end = Math.round((window.start + window.duration) * rate);
            return {loop: end - start, shifts: [shift(decoded, start, 0), shift(decoded, end - 4096, samples.length - 4096)]};
        };
        // A browser that does not read the LAME tag keeps the encoder's delay: as one without it
        // decodes the file, the window must still fall on the WAV's samples.
        const untagged = bytes(mp3);
        const tag = new TextDecoder('latin1').decode(untagged.subarray(0, 400)).indexOf('LAME');
        untagged.set([0x58, 0x58, 0x58, 0x58], tag);
        // Started as the app starts it, silent: the page's sound stays off in a fresh browser.
        const voice = 1e6;
        audio.play('Sounds/music.mp3', bytes(mp3), voice, 1, 0);
        const clip = await audio.clips['Sounds/music.mp3'];
        const player = audio.voices[voice].source;
        player.stop();
        delete audio.voices[voice];
        return {
            length: samples.length, trimmed: await measure(bytes(mp3)), untrimmed: await measure(untagged),
            playing: [player.loop, player.loopStart, player.loopEnd],
            window: [clip.window.start, clip.window.start + clip.window.duration],
        };
    }, [mp3, wav]);
    for (const [how, { loop, shifts }] of [['trimmed', found.trimmed], ['untrimmed', found.untrimmed]]) {
        if (Math.abs(loop - found.length) > 2) fail(`${how}, the music loops ${loop} samples, the WAV has ${found.length}`);
        if (shifts.some(value => Math.abs(value) > 2))
            fail(`${how}, the music's loop is off the WAV's by ${shifts[0]} samples at its start, ${shifts[1]} at its end`);
    }
    const [loops, ...points] = found.playing;
    if (!loops || points.some((value, i) => Math.abs(value - found.window[i]) > 1e-6))
        fail(`the music plays ${loops ? points.join(' … ') + ' s round' : 'once'}, not round ${found.window.join(' … ')} s`);
    if (!process.exitCode) console.log(`the music loops its ${found.length} samples, with the encoder's delay trimmed or kept`);
}

// Taps at the points, each by a new finger as the browser numbers every new touch, their touchstarts
// and touchends all sent in one task: they reach the page before its next frame, as quick taps do.
function quickTaps(page, points) {
    return page.evaluate(points => {
        const canvas = document.getElementById('canvas');
        const send = (type, touch, touches) => canvas.dispatchEvent(new TouchEvent(type, {
            touches, targetTouches: touches, changedTouches: [touch], bubbles: true, cancelable: true,
        }));
        points.forEach(([x, y], i) => {
            const touch = new Touch({ identifier: 10 + i, target: canvas, clientX: x, clientY: y });
            send('touchstart', touch, [touch]);
            send('touchend', touch, []);
        });
    }, points);
}

// Quick taps open the cat (the first of two, in the gap between the cards, opens nothing) and fill
// the heart in the picture on its wall, as held taps do; on a page of its own, whose tutorial lets
// the first tap fill.
async function checkQuickTaps(browser, url) {
    const page = await (await browser.newContext(phone)).newPage();
    await openLibrary(page, await page.context().newCDPSession(page), url);
    await quickTaps(page, [[195, 258], [100, 258]]);
    await waitUntil(page, async () => whitePixels(await pixels(page, ...paper)) > 0.97 * 270 * 20 * 4,
        'the cat after two quick taps');
    await waitUntil(page, async () => whitePixels(await pixels(page, ...catFeet)) < 0.97 * 180 * 30 * 4,
        'the cat\'s lines after two quick taps');
    const heart = [276, 316];
    const heartPixels = () => pixels(page, heart[0] - 2, heart[1] - 2, 4, 4);
    if (bluePixels(await heartPixels()) > 0) fail('the heart shows blue before its tap');
    await quickTaps(page, [heart]);
    await page.waitForTimeout(1000);
    if (bluePixels(await heartPixels()) === 0) fail('a quick tap filled no colour');
    await page.context().close();
}

function fail(message) {
    console.error(message);
    process.exitCode = 1;
}

(async () => {
    let browser;
    try {
        browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
    } catch (error) {
        console.log('skipped: Chromium cannot start here (' + error.message.split('\n')[0] + ')');
        return;
    }
    const server = await serve();
    const url = 'http://127.0.0.1:' + server.address().port + '/';
    try {
        const page = await (await browser.newContext(phone)).newPage();
        const errors = [];
        page.on('pageerror', error => errors.push(error.message));
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Network.enable');
        catDrawings.forEach(hold);  // from the start: the page fetches the pictures once it shows
        const { firstFrame, received } = await openLibrary(page, cdp, url);
        console.log('first frame ' + firstFrame.toFixed(2) + ' s after the page was asked for, after ' +
                    (received / 1e6).toFixed(2) + ' MB on the wire');
        if (received > firstScreenBudget) fail('the first screen needed ' + received + ' bytes, more than ' + firstScreenBudget);

        if (bluePixels(await pixels(page, ...thumbnail)) > 0) fail('the cat shows blue before any fill');
        await openCatSlowly(page, cdp);
        await checkMusicLoop(page, wavPath);
        await tap(page, cdp, ...chest);
        await page.waitForTimeout(1000);
        if (bluePixels(await pixels(page, chest[0] - 2, chest[1] - 2, 4, 4)) === 0) fail('the tap filled no colour');

        const before = await pixels(page, 100, 350, 190, 300);
        await pinch(page, cdp, 195, 500, 60, 220);
        await page.waitForTimeout(1000);
        const after = await pixels(page, 100, 350, 190, 300);
        if (before.every((value, i) => value === after[i])) fail('the pinch did not change the picture');

        // Turned on its side, the page re-fits: the canvas takes the new shape at the device's pixels.
        await page.setViewportSize({ width: 780, height: 390 });
        await page.waitForTimeout(1000);
        const turned = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
        if (turned[0] !== 1560 || turned[1] !== 780) fail('turned, the canvas is ' + turned.join(' x ') + ', not 1560 x 780');
        await page.setViewportSize(phone.viewport);
        await page.waitForTimeout(500);

        // The page goes while the picture is open: what the journal wrote must bring the fill back.
        await openLibrary(page, cdp, url);
        await openCat(page, cdp);
        if (bluePixels(await pixels(page, chest[0] - 2, chest[1] - 2, 4, 4)) === 0)
            fail('after the reload the cat lost its colour');
        // Once everything has come, the page opens without a network, and every later file comes
        // again from what the page kept.
        await page.evaluate(() => navigator.serviceWorker.ready);
        const complete = () => page.waitForFunction(() => Module.tintaAssetsComplete === true, null, { timeout: patience });
        await complete();
        await page.context().setOffline(true);
        await openLibrary(page, cdp, url);
        await complete().catch(() => fail('offline, the page could not find the files it had fetched'));
        await page.context().setOffline(false);
        await checkQuickTaps(browser, url);
        if (errors.length) fail('the page reported errors: ' + errors.join('; '));
        if (!process.exitCode) console.log('a picture waits for its drawing; tap, fill, pinch and reload behave as on a phone; the page opens offline');
    } finally {
        server.close();
        await browser.close();
    }
})().catch(error => fail(error.stack || String(error)));
