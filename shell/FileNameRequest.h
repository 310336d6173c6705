#pragma once

#include "platform/ui/FileDialog.h"

namespace shell {

// ekfilename's arguments, read safely: each text no longer than its buffer,
// each filter text no longer than its element.
struct FileNameArguments {
    bool save = false;
    const char* name = nullptr;
    int nameLength = 0;
    const char* title = nullptr;
    const char* defaultExtension = nullptr;
    const char* initialDirectory = nullptr;
    int filterCount = 0;
    const char* descriptions = nullptr;
    int descriptionLength = 0;
    const char* patterns = nullptr;
    int patternLength = 0;
};

// Checks the arguments (fatal on a bad filter count or name length) and
// builds the dialog request.
platform::FileDialogRequest fileNameRequest(const FileNameArguments& arguments);

} // namespace shell
