/*
 * Plays the lab scene on timers. build() drops the pictures in and, a second later, starts the
 * scan, which moves the line and sets off the fingerprint's repeating step. The third step brings
 * in Next, and a touch on it leads to the puzzle or straight to the line-up. A pause stops line
 * and step; fingerprintStep keeps the progress, so a resumed scan goes on from the same print.
 */
#include "game/lab/all_lab_view.h"

#include "engine/log.h"
#include "engine/services.h"
#include "game/common/sound.h"
#include "game/lab/all_puzzle_view.h"
#include "game/lab/evidence.h"
#include "game/lineup/all_gulty_view.h"
#include "game/overlays/common_panel.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

namespace {

constexpr Point kFingerprint{863, 386};
constexpr Point kScanTop{621, 449};
constexpr Point kScanBottom{621, 267};

const Evidence& evidence() {
    // The index is not checked here: Get_Level_No must be from 1 to 30.
    return nth(kEvidence, Get_Level_No);
}

}  // namespace

bool All_Lab_View::build() {
    if (!checkPlayedLevel("lab")) return false;
    prepare();
    playSound("postmortem.mp3");

    addSprite("Lab_Bg.png");
    addSprite("Lab_Doctor.png", {216 * -1000, 352})->run(moveTo(1.0f, design({216, 352})));
    dropIn("Lab_Popup_Screen.png", {726, 462});
    fingerprint = dropIn("Fingerprint_1.png", kFingerprint);
    All_Scan_Evidance();
    scanLine = dropIn("Lab_Scan_White_line.png", kScanTop);
    // The pictures need one second to fall, so the line is in place when the scan begins.
    callOnceAfter(1.0f, &All_Lab_View::Evidance_Scanning);

    Common_Panel* hud = Common_Panel::create();
    hud->Lab_Bottom_Panal();
    add(hud);
    Set_panal_object();

    addPauseButton({.from = {-100, 50}, .to = {89, 50}, .seconds = 1.1f}, 10);
    // Waits far beyond the right edge, at 2000 in a space 1024 wide, until the print is done.
    nextButton = addSprite("Next.png", {2000, 51}, 10);
    return true;
}

void All_Lab_View::All_Scan_Evidance() {
    dropIn(evidence().scanImage, {622, 360});
}

void All_Lab_View::Set_panal_object() {
    riseIn(evidence().weaponImage, {326, 54});
    riseIn(evidence().victimImage, {712, 50});
}

Sprite* All_Lab_View::dropIn(const char* image, Point target) {
    Sprite* sprite = addSprite(image, {target.x, 10000});
    sprite->run(moveTo(1.0f, design(target), sineIn));
    return sprite;
}

void All_Lab_View::riseIn(const char* image, Point target) {
    addSprite(image, {target.x, -200}, 15)
        ->run(sequence(delay(0.2f), moveTo(0.5f, design(target))));
}

void All_Lab_View::Evidance_Scanning(float) {
    // One sweep down and up lasts 4 seconds, as long as the fingerprint's interval.
    scanLine->run(
        repeat(5, sequence(moveTo(2.0f, design(kScanBottom)), moveTo(2.0f, design(kScanTop)))));
    callEvery(4.0f, &All_Lab_View::Finger_Print_Change1);
}

void All_Lab_View::Finger_Print_Change1(float) {
    ++fingerprintStep;
    // Steps 1 and 2 show Fingerprint_2.png and Fingerprint_3.png. A scan resumed after step 3
    // counts on to 4 and beyond, where neither branch runs, so Next is not sent in twice.
    if (fingerprintStep < 3) {
        fingerprint->opacity = 0;
        fingerprint = addSprite(formatted("Fingerprint_%d.png", fingerprintStep + 1), kFingerprint);
    } else if (fingerprintStep == 3) {
        addSprite("Lab_Done.png", {869, 278});
        nextButton->run(sequence(delay(0.4f), moveTo(0.3f, design({937, 51}))));
        stopCalling(&All_Lab_View::Finger_Print_Change1);
    }
}

void All_Lab_View::Pause_btn_click() {
    scanLine->stopActions();
    stopCalling(&All_Lab_View::Finger_Print_Change1);
    openPausePopup();
}

void All_Lab_View::clickedResumePopup() {
    callOnceAfter(1.0f, &All_Lab_View::Evidance_Scanning);
    closePausePopup();
}

bool All_Lab_View::touchBegan(const Touch& touch) {
    if (!nextButton->isHitBy(touch)) return true;
    playButtonSound();
    const bool hasPuzzle = evidence().puzzle != Puzzle::None;
    director().replaceScene(
        hasPuzzle ? All_Puzzle_View::createScene() : All_Gulty_View::createScene(), 1.0f);
    return true;
}

}  // namespace game
