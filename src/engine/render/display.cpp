#include "engine/render/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <atomic>
#include <chrono>
#include <future>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/host.h"
#include "engine/core/lateness.h"
#include "engine/core/runtime.h"
#include "engine/render/page_pixels.h"

namespace Engine {
namespace {

constexpr float WidestAspect = 9.0f / 16;
constexpr float NarrowestAspect = 9.0f / 20;
constexpr int TallestDefaultWindow = 1280;
constexpr int RoomForTitleBars = 80;
constexpr Pixel Letterbox{0x4D, 0x2A, 0x26, 0xFF};
constexpr float MipmapSharpening = -0.75f;
constexpr int LargeBlock = 1 << 20;
constexpr int RowsABand = 64;
// How often the window's mask layers are fitted to what the masks drawn since have needed.
constexpr std::int64_t LayersFitEveryFrames = std::int64_t{10} * Runtime::FramesPerSecond;
// A page goes to the graphics card at the size that it is drawn, in steps of this share of each side.
constexpr float PageScaleStep = 1.0f / 16;
// How much larger than it is held a page may be drawn before it goes again, as when a sprite pops up for a moment;
// and how much room it is then given, so that a picture that grows takes few steps.
constexpr float Blurring = 1.1f;
constexpr float RoomToGrow = 1.5f;
// A page gets its mipmap levels once it is drawn smaller than this share of its size. Bilinear filtering reads two
// by two of the page's pixels for each of the screen's, which is all of them down to half the size and nearly all a
// little below; smaller still, it skips some and outlines shimmer. (With the sharpening the card would mix in a
// smaller level from 0.59 down, but above this share a quarter of it at most, which changes little.)
constexpr float DrawnSmaller = 0.45f;

// A page drawn at most this much larger than it is held shows no softer: a guest drawn at 0.69 of the page's size is
// as sharp from a page held at eleven sixteenths as from one held at twelve.
constexpr float UnseenBlurring = 1.01f;

float PageScale(float largestScale) {
    if (largestScale <= 0) return 1;
    return std::clamp(std::ceil(largestScale / UnseenBlurring / PageScaleStep) * PageScaleStep, PageScaleStep, 1.0f);
}

// Atlas sprites lie on a grid of 4 pixels with 4 of padding around each, so the first two levels of a whole page mix
// no sprite with another. A page held smaller lies off that grid: a level's texels must then stay within the 8
// pixels between two sprites' art, bilinear filtering reaching one and a half of them past an edge.
int MipmapsFor(float scale, float smallestDrawn) {
    if (smallestDrawn >= scale * DrawnSmaller) return 0;
    if (scale >= 1) return 2;
    int levels = 0;
    while (levels < 2 && 1.5f * static_cast<float>(2 << levels) <= 8 * scale) ++levels;
    return levels;
}

// While pages that a frame needs are read on other threads, the last frame stays on the screen, so long at most; each
// read holds its result and a strip of the page while it is decoded, so only a few go at once.
constexpr int MostFramesHeld = Runtime::FramesPerSecond / 2;
constexpr int MostReadsAhead = 1;
std::atomic<int> readsAhead = 0;

// A page's pixels at the size that it goes to the card, its files decoded a strip at a time; empty when they are not
// PNGs of their sizes.
Bitmap ReadPageSized(const PageFiles& files, glm::ivec2 whole, glm::ivec2 size) {
    Bitmap read(size.x, size.y);
    const bool isRead =
        ReadPageAt(files, whole, size, [&](int y, const Pixel* row) { std::copy_n(row, size.x, &read.At(0, y)); });
    return isRead ? read : Bitmap();
}

// Freed by `Close` alone: at exit the graphics driver may be gone before this would be.
Display* current = nullptr;

SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode Over() {
    return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Rect ToSdl(PixelRect rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

glm::ivec2 DefaultSize() {
    SDL_Rect usable{0, 0, 0, TallestDefaultWindow};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::min(usable.h - RoomForTitleBars, TallestDefaultWindow) / 16 * 16;
    return {height * 9 / 16, height};
}

template <class Function>
Function GlFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

Display& Display::OpenWindow(const std::string& title, std::optional<glm::ivec2> size) {
    Close();
    // Asked first, because the libraries that SDL would try complain aloud.
    const auto isSet = [](const char* variable) { return std::getenv(variable) != nullptr; };
    if (std::ranges::none_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, isSet)) {
        throw std::runtime_error("there is no display to open a window on");
    }
#ifdef __GLIBC__
    // A window's pages come and go in blocks of megabytes: a decoded strip, a smaller copy and the graphics driver's.
    // Left to itself the allocator raises the size above which it maps such blocks on their own each time one is
    // freed, and then keeps the next ones in its heap, where they are not given back once freed. A fixed threshold
    // gives each back as it goes.
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
    current = new Display(title, size, true);
    return *current;
}

Display& Display::Get() {
    if (!current) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        current = new Display("", glm::ivec2(16), false);
    }
    return *current;
}

bool Display::HasWindow() {
    return current && current->_isShown;
}

void Display::Close() {
    delete std::exchange(current, nullptr);
}

Display::Display(const std::string& title, std::optional<glm::ivec2> size, bool isShown) : _isShown(isShown) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!isShown) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // With no display SDL falls back on drivers that show nothing, which is only right when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display to open a window on");
    }

    const glm::ivec2 pixels = size ? *size : DefaultSize();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) Fail("the window cannot be opened");
    if (isShown) SDL_SetWindowMinimumSize(_window, 180, 320);
    SDL_Renderer* renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) Fail("OpenGL is not available");
    _renderer.reset(renderer, &SDL_DestroyRenderer);
}

Display::~Display() {
    _layers.clear();
    _renderer.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelRect Display::Viewport() const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(_window, &windowWidth, &windowHeight);
    const int width = std::max(1, std::min(windowWidth, Math::RoundToInt(windowHeight * WidestAspect)));
    const int height = std::max(1, std::min(windowHeight, Math::RoundToInt(windowWidth / NarrowestAspect)));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

void Display::MeasureScreen() const {
    Host::Current().ScreenWidth = Viewport().Width;
    Host::Current().ScreenHeight = Viewport().Height;
}

Vec2 Display::ToScreen(Vec2 windowPoint) const {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    const Vec2 pixel = windowPoint * Vec2(pixels) / Vec2(points);
    const PixelRect viewport = Viewport();
    return {pixel.x - viewport.X, viewport.Y + viewport.Height - pixel.y};
}

void Display::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Display::Present(const DrawList& list) {
    // Drawn at once, a frame whose pages are still being read would wait for them on this thread.
    if (!ArePagesReady(list) && ++_framesHeld <= MostFramesHeld) return;
    _framesHeld = 0;
    if (Time::Frame() % LayersFitEveryFrames == 0) FitLayers();
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(_renderer.get(), Letterbox.R, Letterbox.G, Letterbox.B, Letterbox.A);
    SDL_RenderClear(_renderer.get());
    Run(list, nullptr, Viewport());
    SDL_RenderPresent(_renderer.get());
}

bool Display::ArePagesReady(const DrawList& list) {
    bool isReady = true;
    for (const DrawList::Batch& batch : list.Batches) {
        // A mask's start and end draw no page.
        if (batch.What != DrawList::Command::Triangles || !batch.Page) continue;
        Texture& page = *batch.Page;
        if (page._handle || page._source != Texture::Source::File) continue;
        page._lastDrawn = Time::Frame();  // wanted, if not yet drawn: what is read for it is kept
        if (page._readAhead) {
            // Each page that has been read goes to the card now, and its pixels need not wait for the others'.
            // On a virtual clock the read takes no time, so that a run's frames never hang on how busy the machine is.
            if (Host::Current().IsVirtual()) page._readAhead->wait();
            if (page._readAhead->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                Upload(page);
            } else {
                isReady = false;
            }
            continue;
        }
        isReady = false;
        if (readsAhead >= MostReadsAhead) continue;
        // The decoder sets itself up when first used, and that is here, on this thread.
        static const bool decoderIsReady = IMG_Init(IMG_INIT_PNG) != 0;
        (void)decoderIsReady;
        ++readsAhead;
        page._uploadedScale = PageScale(page._largestScale);
        const glm::ivec2 whole(page.Width(), page.Height());
        page._readAhead = std::make_shared<std::future<Bitmap>>(
            std::async(std::launch::async, [files = page._files, whole, size = page.CardSize()] {
                Lateness::Delay();
                Bitmap read = ReadPageSized(files, whole, size);
                --readsAhead;
                return read;
            }));
    }
    return isReady;
}

void Display::Draw(const DrawList& list, Texture& target) {
    Run(list, Upload(target), {0, 0, target.Width(), target.Height()});
}

Bitmap Display::ReadBack(Texture& target) {
    Bitmap bitmap(target.Width(), target.Height());
    SDL_SetRenderTarget(_renderer.get(), Upload(target));
    SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Data(),
                         bitmap.Width() * sizeof(Pixel));
    return bitmap;
}

SDL_Texture* Display::Upload(Texture& texture) {
    texture._lastDrawn = Time::Frame();
    const bool isTarget = texture._source == Texture::Source::Target;
    const bool isPage = texture._source == Texture::Source::File;
    // A page shown larger than it went to the card goes again, with room to grow, while its file is still there.
    float& scale = texture._uploadedScale;
    if (isPage && texture._handle && scale < 1 && texture._largestScale > scale * Blurring) {
        texture._handle = nullptr;
        scale = PageScale(texture._largestScale * RoomToGrow);
    } else if (!texture._handle) {
        scale = isPage ? PageScale(texture._largestScale) : 1;
    }
    const int mipmaps = isPage ? MipmapsFor(scale, texture._smallestScale) : 0;
    if (!texture._handle) {
        const glm::ivec2 size = texture.CardSize();
        SDL_Texture* handle = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                                std::max(size.x, 1), std::max(size.y, 1));
        if (!handle) Fail("a texture cannot be made");
        SDL_SetTextureBlendMode(handle, Over());
        texture._handle.reset(handle, [renderer = std::weak_ptr(_renderer)](SDL_Texture* doomed) {
            if (!renderer.expired()) SDL_DestroyTexture(doomed);
        });
        texture._mipmapLevels = 0;
        texture._isChanged = true;
    }
    SDL_Texture* handle = texture._handle.get();
    if (!std::exchange(texture._isChanged, false)) {
        if (texture._mipmapLevels < mipmaps) MakeMipmaps(texture, mipmaps);
        return handle;
    }
    const int pitch = texture.Width() * sizeof(Pixel);
    if (texture._source == Texture::Source::Bitmap) {
        SDL_UpdateTexture(handle, nullptr, texture._bitmap.Data(), pitch);
    } else if (texture._source == Texture::Source::Coverage) {
        // A band of rows at a time, so that the page's white is never held whole.
        Bitmap band(texture.Width(), std::min(texture.Height(), RowsABand));
        for (int top = 0; top < texture.Height(); top += band.Height()) {
            const int rows = std::min(band.Height(), texture.Height() - top);
            texture.WhiteAtCoverage(top, rows, band.Data());
            const SDL_Rect area{0, top, texture.Width(), rows};
            SDL_UpdateTexture(handle, &area, band.Data(), pitch);
        }
    } else if (isTarget) {
        SDL_UpdateTexture(handle, nullptr, Bitmap(texture.Width(), texture.Height()).Data(), pitch);
    } else {
        const glm::ivec2 size = texture.CardSize();
        const glm::ivec2 whole(texture.Width(), texture.Height());
        const int rowBytes = size.x * static_cast<int>(sizeof(Pixel));
        // A strip of the page at a time, so that it is never held whole; a smaller one a band of rows at a time.
        const auto send = [&] {
            if (size == whole) {
                return ReadPage(texture._files, whole, [&](const PageBand& band) {
                    const SDL_Rect rows{0, band.Top, size.x, band.Rows};
                    SDL_UpdateTexture(handle, &rows, band.Pixels, band.Pitch * static_cast<int>(sizeof(Pixel)));
                });
            }
            Bitmap band(size.x, std::min(size.y, RowsABand));
            int bandTop = 0;
            return ReadPageAt(texture._files, whole, size, [&](int y, const Pixel* row) {
                std::copy_n(row, size.x, &band.At(0, y - bandTop));
                if (y - bandTop + 1 < band.Height() && y + 1 < size.y) return;
                const SDL_Rect rows{0, bandTop, size.x, y - bandTop + 1};
                SDL_UpdateTexture(handle, &rows, band.Data(), rowBytes);
                bandTop = y + 1;
            });
        };
        Bitmap ahead = texture._readAhead ? std::exchange(texture._readAhead, nullptr)->get() : Bitmap();
        if (ahead.Width() == size.x && ahead.Height() == size.y) {
            SDL_UpdateTexture(handle, nullptr, ahead.Data(), rowBytes);
        } else if (!send()) {
            // Files that the decoder gives in another form, or not at all, go the long way, with its warning.
            const Bitmap pixels = texture.Read();
            if (size == whole) {
                SDL_UpdateTexture(handle, nullptr, pixels.Data(), rowBytes);
            } else {
                const Bitmap smaller = pixels.Averaged(size.x, size.y);
                SDL_UpdateTexture(handle, nullptr, smaller.Data(), rowBytes);
            }
        }
        if (mipmaps > 0) MakeMipmaps(texture, mipmaps);
    }
    return handle;
}

// SDL has no mipmaps, and without them the art's outlines shimmer where a page is drawn smaller than it is held.
void Display::MakeMipmaps(Texture& texture, int levels) {
    SDL_Texture* handle = texture._handle.get();
    texture._mipmapLevels = levels;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    if (std::string_view(info.name) != "opengl") return;
    const auto generate = GlFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
    const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    Vec2 extent;
    if (!generate || !set || SDL_GL_BindTexture(handle, &extent.x, &extent.y) != 0) return;
    if (extent == Vec2(1)) {
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(texture._mipmapLevels));
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MipmapSharpening);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        generate(GL_TEXTURE_2D);
    }
    SDL_GL_UnbindTexture(handle);
}

SDL_Texture* Display::BeginLayer(std::size_t index, PixelRect area) {
    if (_layers.size() <= index) {
        _layers.resize(index + 1);
        _layerNeeds.resize(index + 1);
    }
    TexturePtr& layer = _layers[index];
    glm::ivec2& need = _layerNeeds[index];
    need = glm::max(need, glm::ivec2(std::max(area.Width, 1), std::max(area.Height, 1)));
    if (!layer || layer->Width() < need.x || layer->Height() < need.y) layer = Texture::Target(need.x, need.y);
    SDL_SetRenderTarget(_renderer.get(), Upload(*layer));
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 0);
    const SDL_Rect rect{0, 0, area.Width, area.Height};
    SDL_RenderFillRect(_renderer.get(), &rect);
    return Upload(*layer);
}

void Display::FitLayers() {
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        const glm::ivec2 need = std::exchange(_layerNeeds[index], glm::ivec2(0));
        const TexturePtr& layer = _layers[index];
        if (layer && layer->Width() * layer->Height() > 2 * need.x * need.y) _layers[index] = nullptr;
    }
}

void Display::Run(const DrawList& list, SDL_Texture* target, PixelRect viewport) {
    SDL_Renderer* renderer = _renderer.get();
    // A mask's layer covers the mask's area alone, its corner there: what is drawn into it is moved by that corner.
    struct Layer {
        SDL_Texture* Picture;
        int X, Y;
    };
    std::vector<Layer> layers;
    const auto aim = [&] {
        SDL_SetRenderTarget(renderer, layers.empty() ? target : layers.back().Picture);
        const SDL_Rect area =
            layers.empty() ? ToSdl(viewport) : SDL_Rect{-layers.back().X, -layers.back().Y, list.Width, list.Height};
        SDL_RenderSetViewport(renderer, &area);
        SDL_RenderSetClipRect(renderer, nullptr);
    };
    const auto mergeDown = [&](const SDL_Rect& area, SDL_BlendMode blend) {
        const Layer layer = layers.back();
        layers.pop_back();
        aim();
        SDL_SetTextureBlendMode(layer.Picture, blend);
        const SDL_Rect from{area.x - layer.X, area.y - layer.Y, area.w, area.h};
        SDL_RenderCopy(renderer, layer.Picture, &from, &area);
    };

    aim();
    const Pixel background = Pixel::From(list.Background);
    SDL_SetRenderDrawColor(renderer, background.R, background.G, background.B, background.A);
    SDL_RenderFillRect(renderer, nullptr);
    for (const DrawList::Batch& batch : list.Batches) {
        const SDL_Rect clip = ToSdl(batch.Clip);
        if (batch.What == DrawList::Command::Triangles) {
            const DrawList::Vertex& first = list.Vertices[batch.FirstVertex];
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_RenderGeometryRaw(renderer, Upload(*batch.Page), &first.Position.x, sizeof first,
                                  reinterpret_cast<const SDL_Color*>(&first.Tint), sizeof first, &first.Uv.x,
                                  sizeof first, batch.VertexCount, &list.Indices[batch.FirstIndex], batch.IndexCount,
                                  sizeof(int));
        } else if (batch.What == DrawList::Command::EndMasked) {
            mergeDown(clip, Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
            mergeDown(clip, Over());
        } else {
            layers.push_back({BeginLayer(layers.size(), batch.Clip), batch.Clip.X, batch.Clip.Y});
            aim();
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace Engine
