#include "desktop/window.h"

#include <algorithm>
#include <string_view>

#include "engine/application.h"

namespace desktop {
namespace {

/// With no display SDL quietly falls back on a driver that shows nothing.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void apply(const engine::ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

/// The part of a display between the desktop's panels. Empty if that is not known.
SDL_Rect usableAreaOf(int display) {
    SDL_Rect area;
    return SDL_GetDisplayUsableBounds(display, &area) == 0 ? area : SDL_Rect{};
}

/// The same shape, no larger than the room. An empty room sets no limit.
SDL_Point shrunkInto(const SDL_Rect& room, SDL_Point size) {
    if (SDL_RectEmpty(&room)) return size;
    return {std::min({size.x, room.w, room.h * size.x / size.y}),
            std::min({size.y, room.h, room.w * size.y / size.x})};
}

/// Shrinks and centres a window whose frame overhangs the desktop. Only a window that is already
/// shown has a frame to measure.
void makeRoomForFrame(SDL_Window* window, SDL_Point openedAt, SDL_Point fullSize) {
    // SDL learns from events what frame and size the window manager has given.
    SDL_PumpEvents();

    // A manager that chose both sides, as a tiling one does, would refuse a new size, and SDL would
    // draw for that size all the same.
    SDL_Point given;
    SDL_GetWindowSize(window, &given.x, &given.y);
    if (given.x != openedAt.x && given.y != openedAt.y) return;

    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const SDL_Rect area = usableAreaOf(SDL_GetWindowDisplayIndex(window));
    const SDL_Rect room{area.x + left, area.y + top, area.w - left - right, area.h - top - bottom};
    const SDL_Point size = shrunkInto(room, fullSize);
    if (size.x >= openedAt.x && size.y >= openedAt.y) return;

    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, room.x + (room.w - size.x) / 2, room.y + (room.h - size.y) / 2);
}

}  // namespace

Window::Window(engine::Size size) : SdlView(size) {
    // The mouse and real fingers are both read, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL's defaults are those of a game that has the whole screen to itself.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlFailure("there is no display");
    if (fellBackOnNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display: run the game from a desktop session");
    }
}

Window::~Window() {
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::open(const std::string& name) {
    apply(engine::contextAttributes());
    const SDL_Point fullSize{pixelWidth(), pixelHeight()};
    const SDL_Point size = shrunkInto(usableAreaOf(0), fullSize);
    window_.reset(SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw sdlFailure("cannot open a window");

    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) throw sdlFailure("cannot draw in the window");

    // This also has SDL map the mouse and the fingers back to the picture.
    SDL_RenderSetLogicalSize(renderer(), pixelWidth(), pixelHeight());
    makeRoomForFrame(window_.get(), size, fullSize);
}

}  // namespace desktop
