#pragma once

#include "engine/interface.h"

namespace engine {

/// Requests for ads. Whether one is shown is the platform's business.
class Advertising : public Interface {
public:
    virtual void showAdMobBanner(int positionCode) = 0;
    virtual void showAdMobFullScreen() = 0;
    virtual void showChartboostFullScreen() = 0;
};

}  // namespace engine
