/*
 * Draws the engine's cameras on the CPU and skips the work while the picture's inputs stay the
 * same. RenderFrame folds the scene into a signature; when that differs from the last one, or the
 * frame is dirty, it draws cameras with a target texture, then the screen cameras, then filters
 * the frame for colour vision. For each camera, Draw selects and sorts the registered drawables
 * and passes them to DrawSprite, DrawMesh or DrawText, which get their images from the shared
 * cache and lay them onto a Canvas. Impl keeps the cache, the last signature and the target
 * versions between frames.
 */
#include "platform/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/FloatBits.h"
#include "platform/Log.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/internal/RenderCache.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// Frame signature: everything that shows, folded into one number.
class Signature {
public:
    // The multiplication carries a changed bit only upwards, so the shifted term brings the high
    // bits back down. The result depends on the order of the calls.
    void Add(uint64_t v) { h = (h ^ v) * 0x100000001b3ull + (h >> 29); }
    void Add(float v) { Add(static_cast<uint64_t>(FloatBits(v))); }
    void Add(int v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    void Add(bool v) { Add(static_cast<uint64_t>(v)); }
    // Takes any object pointer by its address: overload resolution prefers the conversion to void
    // pointer over the one to bool. What the object holds must be added separately.
    void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Rect r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    uint64_t Value() const { return h; }

private:
    uint64_t h = 0xcbf29ce484222325ull;
};

struct DrawItem {
    Drawable* drawable = nullptr;
    float distance = 0;  // along the camera's forward axis
};

// World to target pixels for one camera.
struct Projection {
    float ppu = 1;  // pixels per world unit
    float originX = 0;
    float originY = 0;
    float X(float wx) const { return originX + wx * ppu; }
    float Y(float wy) const { return originY + wy * ppu; }
};

// Rounds the two edges, not the size, so rectangles that share an edge still meet without a gap.
// The width can vary for it: x 0.4 with width 1.2 has edges 0.4 and 1.6, which give pixels 0 to 2.
PixelRect Rounded(Rect r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.x + r.width)), static_cast<int>(std::lround(r.y + r.height))};
}

// Pixels whose centres lie inside the rectangle.
PixelRect Covered(Rect r) {
    // A centre exactly on the left edge counts as inside and one on the right edge does not, so of
    // two planes that meet at x = 2.5 only the right one gets pixel 2.
    return {static_cast<int>(std::ceil(r.x - 0.5f)), static_cast<int>(std::ceil(r.y - 0.5f)),
            static_cast<int>(std::ceil(r.x + r.width - 0.5f)),
            static_cast<int>(std::ceil(r.y + r.height - 0.5f))};
}

// A negative scale mirrors: keep the rectangle positive and flip the texture region instead.
void Unmirror(Rect& r, Rect& uv) {
    // The corner has to move before the width changes sign. For example x 5 with width -2 becomes
    // x 3 with width 2, and a texture region from 0 with width 1 becomes one from 1 with width -1,
    // read right to left.
    if (r.width < 0) r.x += r.width, r.width = -r.width, uv.x += uv.width, uv.width = -uv.width;
    if (r.height < 0) r.y += r.height, r.height = -r.height, uv.y += uv.height, uv.height = -uv.height;
}

}  // namespace

struct SoftwareRenderer::Impl {
    RenderCache cache;
    uint64_t lastSignature = 0;
    // Null except during the screen pass of RenderFrame, so drawing into render targets records
    // nothing.
    std::vector<DrawnItem>* drawn = nullptr;  // what the screen frame shows, while it is drawn
    // Render targets hold the versions our own drawing gave them; those do not count as changes.
    std::unordered_map<const Texture*, uint64_t> targetVersions;
    // Scratch list of Draw, refilled for each camera; as a member it keeps its capacity.
    std::vector<DrawItem> items;

    void AddTexture(Signature& s, const Texture* t) const {
        s.Add(t);
        if (!t) return;
        auto it = targetVersions.find(t);
        // A target still at the version our own drawing left counts as 0. If its real version went
        // in, each render into it could alter the next signature and the frame would be redrawn
        // without end.
        s.Add(it != targetVersions.end() && it->second == t->Version() ? 0 : t->Version());
        s.Add(t->Width()), s.Add(t->Height());
    }

    // A change leads to a redraw only if it reaches this number or sets dirty, so a new field that
    // affects the picture has to be added here.
    uint64_t FrameSignature(Engine& engine) const {
        Signature s;
        s.Add(engine.ScreenWidth()), s.Add(engine.ScreenHeight());
        for (Camera* c : engine.Cameras()) {
            s.Add(c), s.Add(c->Object().WorldPosition()), s.Add(c->orthographicSize), s.Add(c->viewport);
            s.Add(c->depth), s.Add(c->clearColorBuffer), s.Add(c->clearColor);
            s.Add(static_cast<uint64_t>(c->cullingMask)), s.Add(c->nearClip), s.Add(c->farClip);
            AddTexture(s, c->targetTexture);
        }
        const DrawRegistry* registry = engine.Service<DrawRegistry>();
        if (!registry) return s.Value();
        // The list's order changes with removals, but only along with the version, so walking it
        // in list order gives a steady number while the set stays the same.
        s.Add(registry->Version());
        for (Drawable* d : registry->Items()) {
            const GameObject& o = d->Object();
            s.Add(d), s.Add(o.Layer()), s.Add(o.WorldPosition()), s.Add(o.WorldScale());
            s.Add(d->sortingLayer), s.Add(d->sortingOrder);
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(d)) {
                AddTexture(s, sprite->texture.get());
                s.Add(sprite->uv), s.Add(sprite->size), s.Add(sprite->pivot), s.Add(sprite->tint);
                // No blend mode is folded in as -1 to keep it apart from the mode whose value is
                // 0.
                s.Add(sprite->fillAmount),
                    s.Add(sprite->blendMode ? static_cast<int>(*sprite->blendMode) : -1);
                s.Add(sprite->opacity);
            } else if (auto* mesh = dynamic_cast<MeshRenderer*>(d)) {
                AddTexture(s, mesh->material.mainTexture.get());
                s.Add(mesh->size), s.Add(mesh->material.color);
            } else if (auto* text = dynamic_cast<TextMesh*>(d)) {
                s.Add(static_cast<uint64_t>(std::hash<std::string>{}(text->text)));
                s.Add(static_cast<int>(text->font)), s.Add(text->color),
                    s.Add(static_cast<int>(text->alignment));
                s.Add(static_cast<int>(text->anchor)), s.Add(text->characterSize), s.Add(text->wrapWidth);
                s.Add(text->lineSpacing), s.Add(text->box);
            }
        }
        return s.Value();
    }

    void Draw(Engine& engine, Camera& camera, Texture& target) {
        Canvas canvas(target);
        const Rect r = camera.PixelRect();
        // Clipping to the canvas here keeps all later drawing inside the target, since each draw
        // call below is limited to this viewport.
        const PixelRect viewport = Rounded(r).Intersect(canvas.Bounds());
        if (viewport.Empty()) return;
        if (camera.clearColorBuffer) canvas.Clear(viewport, camera.clearColor);
        // Tested after the clear, so a camera without a usable size still clears its viewport. It
        // also guards the division that follows.
        if (camera.orthographicSize <= 0) return;

        const Vec3 eye = camera.Object().WorldPosition();
        Projection proj;
        // Half the view's height is orthographicSize. A view 1080 pixels high with size 5 gives
        // 1080 / 10 = 108 pixels per unit, and the origins are chosen so that the eye falls on the
        // middle of the view.
        proj.ppu = r.height / (2 * camera.orthographicSize);
        proj.originX = r.x + r.width / 2 - eye.x * proj.ppu;
        proj.originY = r.y + r.height / 2 - eye.y * proj.ppu;

        items.clear();
        if (const DrawRegistry* registry = engine.Service<DrawRegistry>()) {
            for (Drawable* d : registry->Items()) {
                const GameObject& o = d->Object();
                if (!camera.Draws(o.Layer())) continue;
                // Depth is the plain difference in z, with no rotation read, so the view is along
                // +z. An object exactly on the near or far limit is still drawn.
                const float distance = o.WorldPosition().z - eye.z;
                if (distance < camera.nearClip || distance > camera.farClip) continue;
                items.push_back({d, distance});
            }
        }
        // The registry's order is arbitrary and std::sort is not stable, so the comparison must
        // settle ties itself. The creation number differs between drawables, which keeps
        // overlapping items from swapping places between frames.
        std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.drawable->sortingLayer != b.drawable->sortingLayer)
                return a.drawable->sortingLayer < b.drawable->sortingLayer;
            if (a.drawable->sortingOrder != b.drawable->sortingOrder)
                return a.drawable->sortingOrder < b.drawable->sortingOrder;
            // Farther items come first, so nearer ones are laid over them.
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.drawable->Sequence() < b.drawable->Sequence();
        });
        for (const DrawItem& item : items) {
            // A drawable of none of these three types is passed over without drawing.
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(item.drawable))
                DrawSprite(canvas, viewport, proj, *sprite);
            else if (auto* mesh = dynamic_cast<MeshRenderer*>(item.drawable))
                DrawMesh(canvas, viewport, proj, *mesh);
            else if (auto* text = dynamic_cast<TextMesh*>(item.drawable))
                DrawText(canvas, viewport, proj, *text);
        }
    }

    void DrawSprite(Canvas& canvas, PixelRect viewport, const Projection& proj,
                    const SpriteRenderer& sprite) {
        Rect world = sprite.WorldRect();
        Rect uv = sprite.uv;
        Unmirror(world, uv);
        const Rect dest{proj.X(world.x), proj.Y(world.y), world.width * proj.ppu, world.height * proj.ppu};
        // Sprites land on whole pixels, so a moving sprite reuses its scaled image.
        const PixelRect box = Rounded(dest);
        if (box.Empty()) return;
        // Recorded before the fill is applied, so a bar at fillAmount 0 is still listed with its
        // whole visible box. A sprite outside the view is listed too, with an empty rectangle.
        if (drawn) drawn->push_back({&sprite, box.Intersect(viewport), {}, 0, 0});
        PixelRect clip = viewport;
        const float fill = std::clamp(sprite.fillAmount, 0.0f, 1.0f);
        // The fill cuts the picture off from the right and does not squeeze it: a box 200 pixels
        // wide at 0.25 shows its first 50 columns.
        clip.x1 = std::min(clip.x1, box.x0 + static_cast<int>(std::lround(box.Width() * fill)));
        clip = clip.Intersect(box);
        if (clip.Empty()) return;
        Color tint = sprite.tint;
        tint.a *= std::clamp(sprite.opacity, 0.0f, 1.0f);
        // Without a usable texture the sprite is a plain rectangle in its tint.
        if (!sprite.texture || sprite.texture->Width() <= 0) {
            canvas.FillRect(clip, tint, sprite.blendMode);
            return;
        }
        // Compared with the viewport and not with clip, so a partly filled bar also takes the
        // first branch and asks for the same full image whatever its fill.
        const bool fits = box.Intersect(viewport) == box;
        if (fits) {
            const int w = box.Width();
            const int h = box.Height();
            const PixelImage& image = cache.Scaled(
                sprite.texture, uv, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0, 0, w, h});
            canvas.DrawImage(image, box.x0, box.y0, clip, tint, sprite.blendMode);
        } else {
            // Larger than the view: scale only what shows.
            const Rect snapped{static_cast<float>(box.x0), static_cast<float>(box.y0),
                               static_cast<float>(box.Width()), static_cast<float>(box.Height())};
            // The image holds just the clip's part of the box, which is why it is placed at the
            // clip's corner and not at the box's.
            const PixelImage& image = cache.Scaled(sprite.texture, uv, snapped, clip);
            canvas.DrawImage(image, clip.x0, clip.y0, clip, tint, sprite.blendMode);
        }
    }

    // Unlike a sprite, the plane keeps its fractional position: dest goes to the cache unrounded
    // and only the window is in whole pixels. A dest from 10.3 to 14.3 covers pixels 10 to 13.
    // Meshes are not added to the drawn list.
    void DrawMesh(Canvas& canvas, PixelRect viewport, const Projection& proj, const MeshRenderer& mesh) {
        Rect world = mesh.WorldRect();
        Rect uv{0, 0, 1, 1};
        Unmirror(world, uv);
        const Rect dest{proj.X(world.x), proj.Y(world.y), world.width * proj.ppu, world.height * proj.ppu};
        const PixelRect window = Covered(dest).Intersect(viewport);
        if (window.Empty()) return;
        const auto& texture = mesh.material.mainTexture;
        if (!texture || texture->Width() <= 0) {
            canvas.FillRect(window, mesh.material.color);
            return;
        }
        const PixelImage& image = cache.Scaled(texture, uv, dest, window);
        canvas.DrawImage(image, window.x0, window.y0, window, mesh.material.color);
    }

    void DrawText(Canvas& canvas, PixelRect viewport, const Projection& proj, const TextMesh& text) {
        if (text.text.empty() || text.color.a <= 0) return;
        const GameObject& o = text.Object();
        const Vec3 scale = o.WorldScale();
        const long pixelSize = std::lround(text.characterSize * std::abs(scale.y) * proj.ppu);
        if (pixelSize < 1) return;
        TextStyle style;
        style.face = text.font;
        // The cap is applied while the value is still a long, before the cast to int. Larger text
        // is drawn at 1024.
        style.pixelSize = static_cast<int>(std::min<long>(pixelSize, 1024));
        style.wrapWidth = text.wrapWidth > 0
                              ? static_cast<int>(std::lround(text.wrapWidth * std::abs(scale.x) * proj.ppu))
                              : 0;
        style.alignment = text.alignment;
        style.lineSpacing = text.lineSpacing;
        const TextImage* image = &cache.Text(text.text, style);

        // The box is in the parent's units: the object's own scale divided out.
        const Vec3 own = o.LocalScale();
        // Returns the box side in pixels, or 0 for no limit. With world scale 0.5 and own scale
        // 0.25 the parent's scale is 2, so a side of 3 units at 108 pixels per unit gives 648. A
        // real box yields at least 1, as 0 would turn its limit off.
        const auto boxPixels = [&](float size, float worldScale, float ownScale) {
            if (size <= 0 || ownScale == 0) return 0;
            return std::max(1,
                            static_cast<int>(std::lround(size * std::abs(worldScale / ownScale) * proj.ppu)));
        };
        const int boxWidth = boxPixels(text.box.x, scale.x, own.x);
        const int boxHeight = boxPixels(text.box.y, scale.y, own.y);
        // Kept from before the search, so the drawn list can show both the wanted size and the one
        // used.
        const int wantedPixelSize = style.pixelSize;
        if (!FitsBox(*image, boxWidth, boxHeight)) {
            // The largest size that fits; the wrap width stays, so a smaller text may need fewer lines.
            int low = 1;
            int high = style.pixelSize;
            // Throughout the loop high is a size that failed, and low is one that fitted or the
            // untested minimum of 1. If 40 fails and 23 is the largest that fits, the sizes tried
            // are 20, 30, 25, 22, 23 and 24, and low ends at 23.
            while (high - low > 1) {
                style.pixelSize = (low + high) / 2;
                (FitsBox(cache.Text(text.text, style), boxWidth, boxHeight) ? low : high) = style.pixelSize;
            }
            style.pixelSize = low;
            // The last size tried may have been one that failed, so the image is requested again
            // for the chosen size.
            image = &cache.Text(text.text, style);
        }
        if (image->width <= 0 || image->height <= 0) return;

        const Vec3 p = o.WorldPosition();
        // The anchor's values must run row by row from the upper left: 5 gives column 2 and row 1,
        // the right end of the middle row.
        const int anchor = static_cast<int>(text.anchor);
        const int column = anchor % 3;  // left, centre, right
        const int row = anchor / 3;     // upper, middle, lower
        float boxLeft = proj.X(p.x);
        if (column == 1) boxLeft -= image->layoutWidth / 2.0f;
        if (column == 2) boxLeft -= image->layoutWidth;
        // With y up, an image 40 high anchored at 300 has its bottom at 260 for upper, 280 for
        // middle and 300 for lower.
        float bottom = proj.Y(p.y);
        if (row == 0) bottom -= image->height;
        if (row == 1) bottom -= image->height / 2.0f;
        // The anchor applies to the layout box, which starts originX pixels into the image, so the
        // image itself begins that much further left.
        const int x = static_cast<int>(std::lround(boxLeft - image->originX));
        const int y = static_cast<int>(std::lround(bottom));
        canvas.DrawCoverage(*image, x, y, viewport, text.color);
        if (drawn) {
            const InkBounds& ink = image->ink;
            // Stays empty for text without a box. If only one side is limited, the other takes the
            // size of the layout.
            PixelRect place;
            if (boxWidth > 0 || boxHeight > 0) {
                const int w = boxWidth > 0 ? boxWidth : image->layoutWidth;
                const int h = boxHeight > 0 ? boxHeight : image->height;
                // Half the column or row index is the share of the box before the anchor: 0, 0.5
                // or 1. A box 200 wide with column 1 starts 100 pixels left of the object.
                const float left = proj.X(p.x) - w * (column / 2.0f);
                const float top = proj.Y(p.y) + h * (row / 2.0f);
                place = {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top - h)),
                         static_cast<int>(std::lround(left + w)), static_cast<int>(std::lround(top))};
            }
            // The ink bounds are relative to the image, hence the added x and y. They are not cut
            // to the viewport, unlike a sprite's rectangle.
            drawn->push_back({&text,
                              {x + ink.x0, y + ink.y0, x + ink.x1, y + ink.y1},
                              place,
                              style.pixelSize,
                              wantedPixelSize,
                              proj.ppu});
        }
    }
};

SoftwareRenderer::SoftwareRenderer() : impl(std::make_unique<Impl>()) {}
SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::RenderFrame(Engine& engine) {
    // A screen of zero size still gets a frame of one pixel.
    const int w = std::max(1, engine.ScreenWidth());
    const int h = std::max(1, engine.ScreenHeight());
    if (frame.Width() != w || frame.Height() != h) {
        frame.Reinitialize(w, h);
        dirty = true;
    }
    // Taken before any drawing, because rendering into targets changes their versions.
    const uint64_t signature = impl->FrameSignature(engine);
    if (!dirty && signature == impl->lastSignature) return;

    const std::vector<Camera*> cameras = engine.Cameras();
    // Render targets first, so the screen shows what they hold this frame.
    for (Camera* camera : cameras)
        if (camera->targetTexture) RenderCamera(engine, *camera);
    // A clearing screen camera that spans the full viewport overwrites the whole frame, so the
    // black fill can be left out.
    bool covered = false;
    for (Camera* camera : cameras)
        if (!camera->targetTexture && camera->clearColorBuffer && camera->viewport.x <= 0 &&
            camera->viewport.y <= 0 && camera->viewport.x + camera->viewport.width >= 1 &&
            camera->viewport.y + camera->viewport.height >= 1)
            covered = true;
    Canvas canvas(frame);
    // What no camera draws stays black, like the bars beside a letterboxed view.
    if (!covered) canvas.Clear(canvas.Bounds(), {0, 0, 0, 1});
    drawnItems.clear();
    impl->drawn = &drawnItems;
    for (Camera* camera : cameras)
        if (!camera->targetTexture) impl->Draw(engine, *camera, frame);
    impl->drawn = nullptr;
    // The filter works in place, so it runs once, after the last screen camera. Targets are left
    // unfiltered; otherwise what the screen shows of them would be filtered twice.
    vision.Apply(frame.Bytes());

    impl->cache.EndFrame();
    impl->lastSignature = signature;
    dirty = false;
    ++frameVersion;
}

void SoftwareRenderer::RenderCamera(Engine& engine, Camera& camera) {
    Texture* target = camera.targetTexture;
    if (!target) {
        impl->Draw(engine, camera, frame);
        ++frameVersion;
        return;
    }
    if (target->Width() <= 0 || target->Height() <= 0) return;
    if (target->Format() == TextureFormat::Rgba32) {
        impl->Draw(engine, camera, *target);
    } else {
        // Draw into an RGBA copy and write the colour back.
        Texture scratch(target->Width(), target->Height());
        // The old pixels are copied in first because the camera may not clear, or may cover only
        // part of the target.
        scratch.SetPixels32(target->GetPixels32());
        impl->Draw(engine, camera, scratch);
        target->SetPixels32(scratch.GetPixels32());
    }
    target->Apply();
    // Read after Apply, so it is the version that AddTexture will meet if nobody else writes to
    // the target.
    impl->targetVersions[target] = target->Version();
}

void SoftwareRenderer::SetColourVision(ColourVision mode) {
    if (mode == vision.Vision()) return;
    vision = ColourVisionFilter(mode);
    // The mode is not part of the signature, so without this an unchanged scene would keep its old
    // colours.
    dirty = true;
}

bool SoftwareRenderer::WriteFramePng(const std::string& path) const {
    const std::vector<uint8_t> png = frame.EncodeToPNG();
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that cannot be opened leaves the stream in a failed state, and the result is false.
    return static_cast<bool>(out);
}

SoftwareRenderer& InstallSoftwareRenderer(Engine& engine) {
    auto renderer = std::make_shared<SoftwareRenderer>();
    engine.SetService<SoftwareRenderer>(renderer);
    // The engine gets a plain pointer here; the shared pointer stored as a service is what keeps
    // the renderer alive after this function returns.
    engine.SetFrameRenderer(renderer.get());
    return *renderer;
}

}  // namespace tinta
