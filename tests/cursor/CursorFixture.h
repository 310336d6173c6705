#pragma once

#include "ImageWorkstation.h"
#include "api/ekapi.h"
#include "cursor/CursorHost.h"
#include "cursor/CursorRouting.h"
#include "cursor/CursorState.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

// One left-button event over the view, in client pixels.
struct Mouse {
    enum Kind { Press, Move, Release } kind;
    int x, y;
};

inline void send(const Mouse& m)
{
    if (m.kind == Mouse::Press)
        cursor::CursorLButtonDown(m.x, m.y);
    else if (m.kind == Mouse::Move)
        cursor::CursorMouseMove(m.x, m.y);
    else
        cursor::CursorLButtonUp(m.x, m.y);
}

inline void send(const std::vector<Mouse>& events)
{
    for (const Mouse& m : events)
        send(m);
}

// The view as the cursors see it: a 640 x 480 image, the rectangles shown
// after immediate drawing, and for a locator's wait the mouse input a person
// would give.
class BandWorkstation : public ImageWorkstation {
public:
    BandWorkstation()
        : ImageWorkstation(640, 480)
    {
    }

    void showChanged(const platform::gdi::DeviceRect& rect) override { shown.push_back(rect); }
    void waitForInput(const std::function<bool()>& stillWaiting) override
    {
        while (stillWaiting() && !input.empty()) {
            const Mouse m = input.front();
            input.pop_front();
            send(m);
        }
    }

    // A drawing pass as the view runs it: the segments, then a band that is up.
    void pass()
    {
        paint();
        cursor::CursorRedrawBand();
    }

    std::vector<platform::gdi::DeviceRect> shown;
    std::deque<Mouse> input;

protected:
    void takeOffBand() override { cursor::CursorRedrawBand(); }
};

// What EKCURSOR received.
struct Delivery {
    int kind = 0, n = 0, value = 0;
    std::vector<float> xs, ys;
    float radius = 0;
};

// Every test starts with cursor input off, a fresh kernel and the world of
// 10000 x 7500 over the whole 640 x 480 view: one pixel is 15.625 world
// units, device x 0 is world 0 and device y 481 is world 0.
class CursorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startKernelOn(view);
        view.pass();
        useTenThousandWindow();
        cursor::RestartCursorState();
        deliveries().clear();
        onCursor() = nullptr;
        busyClears() = 0;
        cursor::InstallCursorFramework(&host);
    }
    void TearDown() override
    {
        cursor::RestartCursorState();
        cursor::InstallCursorFramework(nullptr);
        gks::SetWorkstation(nullptr);
    }

    // The shell as the cursors see it: EKCURSOR records what it receives,
    // and the busy flag counts how often it was cleared.
    struct Host : cursor::CursorHost {
        void callCursorRoutine(int* kind, int n, float* xs, float* ys, float* radius, int* value) override
        {
            userCursor(kind, n, xs, ys, radius, value);
        }
        void clearBusyFlag() override { ++busyClears(); }
    };

    static std::vector<Delivery>& deliveries()
    {
        static std::vector<Delivery> d;
        return d;
    }
    // What the user program's EKCURSOR does after it has been recorded.
    static std::function<void(int* kind, float* radius, int* value)>& onCursor()
    {
        static std::function<void(int*, float*, int*)> f;
        return f;
    }
    static int& busyClears()
    {
        static int n = 0;
        return n;
    }

    static void userCursor(int* kind, int n, float* xs, float* ys, float* radius, int* value)
    {
        deliveries().push_back(
            Delivery { *kind, n, *value, std::vector<float>(xs, xs + n), std::vector<float>(ys, ys + n), *radius });
        if (onCursor())
            onCursor()(kind, radius, value);
    }

    static void continuous(int mode, int value, const float* parameters = nullptr)
    {
        const int ws = 1;
        const float none[2] = { 0, 0 };
        ekcursormode(&ws, &mode, parameters ? parameters : none, &value);
    }

    static float worldX(int x) { return float(x * 15.625); }
    static float worldY(int y) { return float((481 - y) * 15.625); }

    BandWorkstation view;
    Host host;
};
