#pragma once

// Runs the user program of scale_picture.f90 through a script, in a scratch
// folder, on a screen of the given device pixel ratio.
#include "ChildRun.h"

#include <QImage>
#include <QString>

#include <string>

struct PictureRun {
    ChildResult child;
    std::string transcript;
};

// `script` names its files in `dir` through the placeholder DIR.
inline PictureRun runScalePicture(const TempDir& dir, std::string script, const std::string& scaleFactor = "1")
{
    for (std::size_t at = script.find("DIR"); at != std::string::npos; at = script.find("DIR", at))
        script.replace(at, 3, dir.path());
    const std::string scriptFile = dir.path("scale-" + scaleFactor + ".script");
    const std::string transcriptFile = dir.path("transcript-" + scaleFactor + ".txt");
    writeFile(scriptFile, script);
    PictureRun run;
    run.child = runChild(SCALE_PICTURE_PROGRAM, {"--script", scriptFile, "--transcript", transcriptFile},
                         {{"QT_SCALE_FACTOR", scaleFactor}, {"HOME", dir.path()}, {"XDG_CONFIG_HOME", dir.path()}});
    run.transcript = readFile(transcriptFile);
    return run;
}

inline QImage loadImage(const TempDir& dir, const std::string& name)
{
    return QImage(QString::fromStdString(dir.path(name))).convertToFormat(QImage::Format_RGB32);
}
