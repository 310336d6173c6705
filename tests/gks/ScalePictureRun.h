#pragma once

// Runs the user program of scale_picture.f90 through a script, in a scratch
// folder, on a screen of the given device pixel ratio.
#include "ScriptedRun.h"

#include <QImage>
#include <QString>

#include <string>

// `script` names its files in `dir` through the placeholder DIR.
inline ScriptedRun runScalePicture(const TempDir& dir, std::string script, const std::string& scaleFactor = "1")
{
    for (std::size_t at = script.find("DIR"); at != std::string::npos; at = script.find("DIR", at))
        script.replace(at, 3, dir.path());
    return runScript(SCALE_PICTURE_PROGRAM, "", script, dir, {}, { { "QT_SCALE_FACTOR", scaleFactor } });
}

inline QImage loadImage(const TempDir& dir, const std::string& name)
{
    return QImage(QString::fromStdString(dir.path(name))).convertToFormat(QImage::Format_RGB32);
}
