/*
 * Gives the kernel tests a fixture that registers an image-backed view before each test and
 * detaches it after, plus wrappers that take plain values and hand their addresses to the API
 * routines, which take every argument by pointer.
 */
#pragma once

#include "ImageWorkstation.h"
#include "api/ekapi.h"
#include "gks/GraphicsState.h"

#include <gtest/gtest.h>

#include <vector>

// Every test starts from the kernel's program-start state with a 640 x 480
// view registered, as after the shell's start-up.
class KernelTest : public ::testing::Test {
protected:
    void SetUp() override { startKernelOn(view); }
    // Detached here, before the member view is destroyed with the fixture.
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
    // The count comes from xs alone, so ys must hold at least as many points; returns the handle
    // the routine gives back.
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
    // For any setter taking a single int by pointer, such as eksetlinetype.
    static void setInt(void (*routine)(const int*), int value) { routine(&value); }

    ImageWorkstation view { 640, 480 };
};
