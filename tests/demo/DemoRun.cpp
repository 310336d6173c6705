#include "DemoRun.h"

#include <algorithm>
#include <cmath>
#include <sstream>

bool DemoRun::has(const std::string& line) const
{
    return std::find(transcript.begin(), transcript.end(), line) != transcript.end();
}

std::vector<std::string> DemoRun::linesStartingWith(const std::string& prefix) const
{
    std::vector<std::string> lines;
    for (const std::string& line : transcript)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

std::string DemoRun::text() const
{
    std::string all;
    for (const std::string& line : transcript)
        all += line + "\n";
    return all;
}

DemoRun runDemo(const std::string& script, const TempDir& dir, const std::vector<std::string>& extraArgs,
                const std::string& program, const std::map<std::string, std::string>& environment)
{
    writeFile(dir.path("demo.script"), script);
    std::vector<std::string> args = { "--script", dir.path("demo.script"), "--transcript", dir.path("transcript.txt") };
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    DemoRun run;
    std::map<std::string, std::string> env = environment;
    env["HOME"] = dir.path();
    env["XDG_CONFIG_HOME"] = dir.path();
    run.child = runChild(program, args, env, dir.path());
    std::istringstream lines(readFile(dir.path("transcript.txt")));
    for (std::string line; std::getline(lines, line);)
        run.transcript.push_back(line);
    return run;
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
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0)
            calls.push_back(line.substr(prefix.size()));
    return calls;
}

QImage loadImage(const std::string& path)
{
    return QImage(QString::fromStdString(path));
}

QRgb colourAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += colourAt(image, x, y) == colour;
    return n;
}

// Normalised x runs over the drawing area's width, y over 0.75 of it,
// upwards from its bottom row.
QPoint Mapping::pixel(float x, float y) const
{
    const double nx = viewport[0] + (x - window[0]) / double(window[1] - window[0]) * (viewport[1] - viewport[0]);
    const double ny = viewport[2] + (y - window[2]) / double(window[3] - window[2]) * (viewport[3] - viewport[2]);
    const double unitsX = drawingWidth - 1, unitsY = (drawingHeight - 1) / 0.75;
    return QPoint(int(std::lround(unitsX * nx)), int(drawingHeight - unitsY * ny - 0.5));
}
