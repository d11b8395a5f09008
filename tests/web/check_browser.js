// The web build in headless Chromium posing as a touch phone: the page draws its first frame, a tap
// opens the cat, a tap fills a region, two fingers pinch the page larger, a turn to landscape re-fits
// the canvas, and after a reload the cat opens with the colour still there; once loaded, the page
// opens offline. Skipped, with the reason, where Chromium cannot start.
// Usage: node check_browser.js SITE_DIR
const fs = require('fs');
const http = require('http');
const path = require('path');
const { chromium } = require('playwright-core');

const site = path.resolve(process.argv[2]);
const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const phone = { viewport: { width: 390, height: 780 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const patience = 30000;  // ms a step may take on a slow machine

function serve() {
    const server = http.createServer((request, response) => {
        const name = path.normalize(decodeURIComponent(request.url.split('?')[0])).replace(/^([/\\])+/, '');
        const file = path.join(site, name || 'index.html');
        if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
        fs.createReadStream(file).pipe(response);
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

// The library, with the cat's card drawn (mostly white: the page and its margin).
async function openLibrary(page, url) {
    const start = Date.now();
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById('canvas').width > 1, null, { timeout: patience });
    const firstFrame = (Date.now() - start) / 1000;
    await waitUntil(page, async () => whitePixels(await pixels(page, ...thumbnail)) > 40000, 'the library');
    return firstFrame;
}

async function openCat(page, cdp) {
    await tap(page, cdp, 100, 258);
    // The paper above the cat's ears is white from edge to edge; in the library a gap between cards
    // and the line art cross that strip.
    const paper = [60, 245, 270, 20];
    const count = 270 * 20 * 4;  // device pixels of the strip
    await waitUntil(page, async () => whitePixels(await pixels(page, ...paper)) > 0.97 * count, 'the cat');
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
    await openLibrary(page, url);
    await quickTaps(page, [[195, 258], [100, 258]]);
    const paperAboveTheEars = [60, 245, 270, 20];
    await waitUntil(page, async () => whitePixels(await pixels(page, ...paperAboveTheEars)) > 0.97 * 270 * 20 * 4,
        'the cat after two quick taps');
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
        const firstFrame = await openLibrary(page, url);
        console.log('first frame ' + firstFrame.toFixed(2) + ' s after the page was asked for');

        if (bluePixels(await pixels(page, ...thumbnail)) > 0) fail('the cat shows blue before any fill');
        await openCat(page, cdp);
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
        await openLibrary(page, url);
        await openCat(page, cdp);
        if (bluePixels(await pixels(page, chest[0] - 2, chest[1] - 2, 4, 4)) === 0)
            fail('after the reload the cat lost its colour');
        // Loaded once, the page opens without a network.
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.context().setOffline(true);
        await openLibrary(page, url);
        await page.context().setOffline(false);
        await checkQuickTaps(browser, url);
        if (errors.length) fail('the page reported errors: ' + errors.join('; '));
        if (!process.exitCode) console.log('tap, fill, pinch and reload behave as on a phone; the page opens offline');
    } finally {
        server.close();
        await browser.close();
    }
})().catch(error => fail(error.stack || String(error)));
