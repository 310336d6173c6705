#include "platform/diagnostics/Logging.h"

namespace platform {

Q_LOGGING_CATEGORY(lcFatal, "ekapi.fatal")
Q_LOGGING_CATEGORY(lcRun, "ekapi.run")
Q_LOGGING_CATEGORY(lcUnattended, "ekapi.unattended")
// A trace of every call would bury everything else: only warnings by default.
Q_LOGGING_CATEGORY(lcApi, "ekapi.api", QtWarningMsg)

} // namespace platform
