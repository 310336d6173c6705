/*
 * Helpers for the demonstration tests. runDemo runs the given program through runScript with an
 * empty second argument. apiTraceOn and tracedCalls turn the API trace on and read it back from
 * the child's standard error. Mapping::pixel finds the drawing-area pixel a world point lands on.
 */
#include "DemoRun.h"

#include <cmath>
#include <sstream>

DemoRun runDemo(const std::string& script, const TempDir& dir, const std::vector<std::string>& extraArgs,
                const std::string& program, const std::map<std::string, std::string>& environment)
{
    return runScript(program, "", script, dir, extraArgs, environment);
}

std::map<std::string, std::string> apiTraceOn()
{
    return { { "QT_LOGGING_RULES", "ekapi.api=true" }, { "QT_MESSAGE_PATTERN", "%{category}: %{message}" } };
}

std::vector<std::string> tracedCalls(const ChildResult& child)
{
    const std::string prefix = "ekapi.api: ";
    std::vector<std::string> calls;
    std::istringstream lines(child.err);
    // Only lines that begin with the prefix are kept, since rfind from position 0 matches nowhere
    // else; lines of other logging categories are skipped.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0)
            calls.push_back(line.substr(prefix.size()));
    return calls;
}

// Normalised x runs over the drawing area's width, y over 0.75 of it,
// upwards from its bottom row.
QPoint Mapping::pixel(float x, float y) const
{
    // Window to viewport per axis: with window 0..10000 and viewport 0..1, x = 1600 gives nx =
    // 0.16.
    const double nx = viewport[0] + (x - window[0]) / double(window[1] - window[0]) * (viewport[1] - viewport[0]);
    const double ny = viewport[2] + (y - window[2]) / double(window[3] - window[2]) * (viewport[3] - viewport[2]);
    const double unitsX = drawingWidth - 1, unitsY = (drawingHeight - 1) / 0.75;
    // Pixel y counts down from the bottom row. With 481 rows, unitsY is 640, and ny = 0.45 gives
    // 481 - 288 - 0.5 = 192.5, which int truncates to 192.
    return QPoint(int(std::lround(unitsX * nx)), int(drawingHeight - unitsY * ny - 0.5));
}
