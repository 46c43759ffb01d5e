/*
 * Shows a progress bar driven by a repeating 0.1 s callback, then hands over to the title scene.
 * Each tick adds one per cent, and the tick that finds the bar full stops the callback and
 * schedules the change of scene.
 */
#include "game/shell/loading_screen.h"

#include "engine/log.h"
#include "engine/services.h"
#include "game/shell/home_screen.h"

namespace game {

using namespace engine;

bool LoadingScreen::build() {
    logDebug("%3.0f", director().visibleSize().width);
    fitTo(director().visibleSize());

    addSprite("Main_Bg.png");
    addSprite("loading_landscape.png");
    // Each dot's two times add up to 1.5 s, so the dots light up one after another, at 0.5, 0.8
    // and 1.0 s, and go out together.
    addBlinkingDot(675, 0.5f, 1.0f);
    addBlinkingDot(695, 0.8f, 0.7f);
    addBlinkingDot(715, 1.0f, 0.5f);

    percentLabel =
        add(engine::create<TextLabel>(formatted("%d  %%", 0), Font{"fonts/arial.ttf", 30}));
    percentLabel->position = design({513, 381});
    addSprite("Loadindbar_1.png", {513, 300});
    bar = add(place(engine::create<ProgressBar>("Loadindbar_2.png"), {518, 300}));

    callEvery(0.1f, &LoadingScreen::loadingProcess);
    listenForTouches(Listening::Swallowing);
    return true;
}

void LoadingScreen::addBlinkingDot(float x, float hiddenFor, float shownFor) {
    Sprite* dot = addSprite("Loadinddot.png", {x, 440});
    // The loop opens with a delay, during which the dot would otherwise show.
    dot->run(hide());
    dot->run(repeatForever(sequence(delay(hiddenFor), show(), delay(shownFor), hide())));
}

void LoadingScreen::touchMoved(const Touch& touch) {
    logDebug("%3.0f %3.0f", touch.location.x, touch.location.y);
}

void LoadingScreen::loadingProcess(float) {
    // An exact comparison works because whole steps of 1 are exact in floating point at this size.
    if (bar->percentage == 100) {
        stopCalling(&LoadingScreen::loadingProcess);
        callOnceAfter(0, &LoadingScreen::replaceScreen);
        return;
    }
    percentLabel->setText(formatted("%d %%", static_cast<int>(bar->percentage)));
    bar->percentage += 1;
}

void LoadingScreen::replaceScreen(float) {
    director().replaceScene(Home_Screen::createScene(), 1.0f);
}

}  // namespace game
