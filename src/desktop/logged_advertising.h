#pragma once

#include "engine/log.h"
#include "engine/ports/advertising.h"

namespace desktop {

/// The desktop has no ad network: a request is logged and nothing more.
class LoggedAdvertising : public engine::Advertising {
public:
    void showAdMobBanner(int positionCode) override {
        engine::logDebug("ad requested: AdMob banner at position %d", positionCode);
    }
    void showAdMobFullScreen() override { engine::logDebug("ad requested: AdMob full screen"); }
    void showChartboostFullScreen() override {
        engine::logDebug("ad requested: Chartboost full screen");
    }
};

}  // namespace desktop
