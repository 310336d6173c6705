#pragma once

#include "ekapi.h"
#include "gks/DisplayPasses.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"
#include "platform/DeviceContext.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The view as the kernel sees it: a framebuffer image of the client area.
class ImageWorkstation : public gks::Workstation {
public:
    ImageWorkstation(int width, int height)
        : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
    }

    void invalidate() override { ++invalidations; }
    int clientWidth() const override { return image.width(); }
    int clientHeight() const override { return image.height(); }
    std::unique_ptr<DeviceContext> clientContext() override { return std::make_unique<DeviceContext>(image); }

    // One screen pass, as the view's paint runs it.
    void paint()
    {
        DeviceContext dc(image);
        gks::DrawDisplay(dc, *this, false);
    }

    QRgb pixel(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    QImage image;
    int invalidations = 0;
};

// Every test starts from the kernel's program-start state with a 640 x 480
// view registered, as after the shell's start-up.
class KernelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gks::RestartGraphicsState();
        gks::SetWorkstation(&view);
        gks::ResetGraphicsDefaults();
    }
    void TearDown() override { gks::SetWorkstation(nullptr); }

    static void setColour(int index, float r, float g, float b)
    {
        const int ws = 1;
        eksetcolour(&ws, &index, &r, &g, &b);
    }
    static void setWindow(float x0, float x1, float y0, float y1)
    {
        const int t = 1;
        eksetwindow(&t, &x0, &x1, &y0, &y1);
    }
    static void setViewport(float x0, float x1, float y0, float y1)
    {
        const int t = 1;
        eksetviewport(&t, &x0, &x1, &y0, &y1);
    }
    static int polyline(std::vector<float> xs, std::vector<float> ys)
    {
        const int n = int(xs.size());
        return ekpolyline(&n, xs.data(), ys.data());
    }
    static int polymarker(std::vector<float> xs, std::vector<float> ys)
    {
        const int n = int(xs.size());
        return ekpolymarker(&n, xs.data(), ys.data());
    }
    static int polygon(std::vector<float> xs, std::vector<float> ys, int edge)
    {
        const int n = int(xs.size());
        return ekpolygon(&n, xs.data(), ys.data(), &edge);
    }
    static void selectSegment(int number) { ekselectsegment(&number); }
    static void setInt(void (*routine)(const int*), int value) { routine(&value); }

    // The world window the user program's coordinates are given in: 1 unit
    // per pixel-ish, 10000 x 7500 over the whole normalised space.
    static void useTenThousandWindow()
    {
        setViewport(0, 1, 0, 0.75f);
        setWindow(0, 10000, 0, 7500);
    }

    ImageWorkstation view{640, 480};
};
