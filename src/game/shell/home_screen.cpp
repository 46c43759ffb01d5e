/*
 * Builds the title scene and handles its three touch targets: play, sound and more. The sound
 * switch lives in the shared MUSIC variable, not in the scene, so a choice made earlier in the
 * same run still holds when the scene is built again.
 */
#include "game/shell/home_screen.h"

#include "engine/particle_system.h"
#include "engine/services.h"
#include "game/common/sound.h"
#include "game/levels/level_screen.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

bool Home_Screen::build() {
    prepare();
    advertising().showAdMobBanner(1);

    addSprite("Main_Bg.png");
    addTitle();
    playButton = addSprite("Main_PLay.png", {480, 288});
    // The pulse is relative to scaleFactors(), so the button returns to its fitted size and not to
    // the raw size of its picture.
    playButton->run(repeatForever(
        sequence(scaleTo(0.5f, 1.1f * scaleFactors()), scaleTo(1.0f, scaleFactors()))));
    addSprite("Main_Strip_Back.png", {509, 195});
    addSprite("Main_Strip_Frount.png", {511, 178});

    soundButton = addSprite("Sound.png", {484, 63});
    // Needs soundButton to exist, since it sets that button's picture.
    applySoundSwitch();
    moreButton = addMoreButton({750, 100});
    add(place(engine::create<ParticleSystem>("show_snata_1.plist"), kCentre));
    return true;
}

// Each backing panel is added before the words and ornaments that sit on it, so that it doesn't
// cover them.
void Home_Screen::addTitle() {
    addSprite("Pane_Top.png", {512, 590});
    addSprite("Cap_Left.png", {42, 656});
    addSprite("Quenby.png", {260, 621});
    addSprite("Tree.png", {511, 624});
    addSprite("Tolvane.png", {767, 621});
    addSprite("Grass_Right.png", {965, 595});

    addSprite("Panel_Down.png", {512, 428});
    addSprite("Cap_Right.png", {980, 504});
    addSprite("Frostmere.png", {313, 460});
    addSprite("Tree.png", {598, 464});
    addSprite("Scene.png", {798, 463});
    addSprite("Grass_Left.png", {52, 498});
}

void Home_Screen::applySoundSwitch() {
    if (isSoundOn()) {
        audio().playMusic("come-from-stars.mp3");
        audio().setMusicVolume(1);
        soundButton->setImage("Sound.png");
    } else {
        // Switching off silences the music by volume alone, without stopping it, while effects
        // already playing are cut short.
        audio().stopAllEffects();
        audio().setMusicVolume(0);
        soundButton->setImage("Mute.png");
    }
}

bool Home_Screen::touchBegan(const Touch& touch) {
    if (moreButton->isHitBy(touch) && runningActionCount() == 0) {
        advertising().showChartboostFullScreen();
    }
    if (playButton->isHitBy(touch)) director().replaceScene(Level_Screen::createScene(), 1.0f);
    if (soundButton->isHitBy(touch)) {
        // MUSIC flips first, because applySoundSwitch() reads it to choose the branch.
        MUSIC = isSoundOn() ? 0 : 1;
        applySoundSwitch();
    }
    return true;
}

}  // namespace game
