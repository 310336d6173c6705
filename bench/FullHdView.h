#pragma once

#include "tests/support/ImageWorkstation.h"

// The view the benchmarks draw into: the tests' image view, full-HD.
class FullHdView : public ImageWorkstation {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    FullHdView()
        : ImageWorkstation(kWidth, kHeight)
    {
    }
};
