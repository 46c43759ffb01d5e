#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

template <auto destroy>
struct Destroyer {
    template <class Object>
    void operator()(Object* object) const {
        destroy(object);
    }
};

/// Owns an object of a C library.
template <class Object, auto destroy>
using Handle = std::unique_ptr<Object, Destroyer<destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// What we were doing, with SDL's reason for the last failure.
inline std::runtime_error sdlFailure(const std::string& doing) {
    return std::runtime_error(doing + ": " + SDL_GetError());
}

}  // namespace desktop
