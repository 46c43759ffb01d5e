#pragma once

#include <array>

#include "game/common/design_layer.h"
#include "game/common/factories.h"
#include "game/lineup/lineup_variants.h"

namespace game {

/// The line-up: the player ticks three clue cards and then accuses one of three suspects. Its
/// variant is drawn at random, and has nothing to do with the played level.
class All_Gulty_View final : public DesignLayer, public SceneFactory<All_Gulty_View> {
private:
    template <class Entry>
    using BySlot = std::array<Entry, kSlotCount>;

    bool build() override;
    void Set_Criminal_Charcter();
    void Set_Gulty_Panel_Object();
    void addTicks();
    const LineupVariant& variant() const;

    bool touchBegan(const Touch& touch) override;
    void tickTouchedCards(const Touch& touch);
    void giveRightVerdict(int rightSlot);
    void giveWrongVerdict();
    void moveSuspect(int slot, engine::Action move);
    void hide_panel_object();

    int lineup_variant = 0;
    BySlot<bool> card_pending{true, true, true};
    bool hasVerdict = false;

    BySlot<Sprite*> choice_marker{};  ///< Behind each portrait; this is what takes the touch.
    BySlot<Sprite*> portrait{};
    BySlot<Sprite*> clue_card{};
    BySlot<Sprite*> tick{};
    Sprite* background = nullptr;
    Sprite* jail_bars = nullptr;
    Sprite* verdict_banner = nullptr;
};

}  // namespace game
