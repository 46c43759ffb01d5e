#pragma once

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "desktop/asset_folder.h"
#include "desktop/sdl_view.h"
#include "engine/ports/assets.h"

namespace desktop {

/// Loads resource files for a view, which must be open by the time the first is asked for.
class SdlAssets final : public engine::Assets {
public:
    SdlAssets(AssetFolder& folder, const SdlView& view);
    ~SdlAssets() override;

    std::shared_ptr<const engine::Picture> picture(const std::string& name) override;
    std::shared_ptr<const engine::Picture> lettering(const std::string& text,
                                                     const engine::Font& font) override;
    engine::ParticleEffect particleEffect(const std::string& name) override;

private:
    /// Null for a font that is missing or damaged.
    TTF_Font* openFont(const engine::Font& font);
    std::shared_ptr<const engine::Picture> upload(Surface pixels) const;

    AssetFolder& folder_;
    const SdlView& view_;
    // Weak, so that a picture goes with the last scene that shows it.
    std::map<std::string, std::weak_ptr<const engine::Picture>> pictures_;
    std::map<std::pair<std::string, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace desktop
