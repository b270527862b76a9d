#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

/// The graphics card, and the window that it draws to.
class Display {
public:
    /// Opens the game's window; without a size, as large as suits the monitor. Throws when there is no display.
    static Display& OpenWindow(const std::string& title, std::optional<glm::ivec2> size);
    /// The open one, or else one that nobody sees and that needs no display.
    static Display& Get();
    static bool HasWindow();
    static void Close();
    ~Display();

    SDL_Window* Window() const { return _window; }
    /// The part of the window, in pixels, that the game fills: as much as an aspect from 9:16 to 9:20 allows.
    PixelRect Viewport() const;
    /// Tells the host that size.
    void MeasureScreen() const;
    /// From the window's own coordinates to screen pixels, y up.
    Vec2 ToScreen(Vec2 windowPoint) const;
    void SetIcon(const Bitmap& icon);

    void Present(const DrawList& list);
    void Draw(const DrawList& list, Texture& target);
    Bitmap ReadBack(Texture& target);

private:
    Display(const std::string& title, std::optional<glm::ivec2> size, bool isShown);

    /// Whether every page that the list draws is on the card, or can go there without waiting for its file. Those
    /// that must wait are read on other threads, a few at a time.
    bool ArePagesReady(const DrawList& list);
    SDL_Texture* Upload(Texture& texture);
    void MakeMipmaps(Texture& texture, int levels);
    void Run(const DrawList& list, SDL_Texture* target, PixelRect viewport);
    /// A layer to draw a mask's area into, cleared there; it covers that area alone.
    SDL_Texture* BeginLayer(std::size_t index, PixelRect area);
    /// Lets go of the layers that are larger than the masks of the last while have needed.
    void FitLayers();

    SDL_Window* _window = nullptr;
    // Shared, so that a texture that outlives the display can tell.
    std::shared_ptr<SDL_Renderer> _renderer;
    std::vector<TexturePtr> _layers;
    // The largest area that each layer has been asked to cover since `FitLayers` last looked.
    std::vector<glm::ivec2> _layerNeeds;
    bool _isShown;
    int _framesHeld = 0;
};

}  // namespace Engine
