#pragma once

#include "ScriptedRun.h"
#include "Snapshot.h"

#include <QImage>

#include <map>
#include <string>
#include <vector>

// One scripted run of the demonstration.
using DemoRun = ScriptedRun;

// `environment` adds to the child's (ChildRun's EKAPI_TEST_... settings too).
DemoRun runDemo(const std::string& script, const TempDir& dir, const std::vector<std::string>& extraArgs = {},
                const std::string& program = DEMO_PROGRAM, const std::map<std::string, std::string>& environment = {});

// The environment that turns the API trace on, in the trace's own format
// whatever the developer's QT_MESSAGE_PATTERN.
std::map<std::string, std::string> apiTraceOn();
// The lines of the API trace a run wrote on standard error, without their
// "ekapi.api: ".
std::vector<std::string> tracedCalls(const ChildResult& child);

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
