#pragma once

#include "ChildRun.h"

#include <QImage>

#include <map>
#include <string>
#include <vector>

// One scripted run of the demonstration, in a scratch folder that is also its
// working folder, with the transcript split into lines.
struct DemoRun {
    ChildResult child;
    std::vector<std::string> transcript;

    bool has(const std::string& line) const;
    // The lines that begin with `prefix`, in order.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;
    std::string text() const;
};

// `environment` adds to the child's (ChildRun's EKAPI_TEST_... settings too).
DemoRun runDemo(const std::string& script, const TempDir& dir, const std::vector<std::string>& extraArgs = {},
                const std::string& program = DEMO_PROGRAM, const std::map<std::string, std::string>& environment = {});

// The environment that turns the API trace on, in the trace's own format
// whatever the developer's QT_MESSAGE_PATTERN.
std::map<std::string, std::string> apiTraceOn();
// The lines of the API trace a run wrote on standard error, without their
// "ekapi.api: ".
std::vector<std::string> tracedCalls(const ChildResult& child);

// A snapshot taken by a run, and its pixels without the alpha byte.
QImage loadImage(const std::string& path);
QRgb colourAt(const QImage& image, int x, int y);
int countColour(const QImage& image, const QRect& area, QRgb colour);

// Where a world point lands for a viewport (normalised) and window (world),
// each given as x0, x1, y0, y1, on a drawing area of the given pixels: 641 by
// 481 in the 640 by 480 view a run starts with.
struct Mapping {
    float viewport[4];
    float window[4];
    int drawingWidth = 641;
    int drawingHeight = 481;
    QPoint pixel(float x, float y) const;
};
