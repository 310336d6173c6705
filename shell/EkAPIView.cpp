#include "shell/EkAPIView.h"
#include "api/ekapi_routines.h"

#include "binding/OutOfMemory.h"
#include "binding/UserCalls.h"
#include "cursor/CursorRouting.h"
#include "gks/DisplayPasses.h"
#include "platform/automation/RunMode.h"
#include "platform/automation/ScriptDriver.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/MouseInputLoop.h"
#include "shell/BusyFlag.h"

#include <algorithm>
#include <new>

using platform::gdi::DeviceContext;
using platform::gdi::DeviceRect;

namespace shell {

CEkAPIView::CEkAPIView(QWidget* parent)
    : platform::View(parent)
{
    gks::SetWorkstation(this);
    cursor::InstallCursorFramework(this);
}

CEkAPIView::~CEkAPIView()
{
    cursor::InstallCursorFramework(nullptr);
    gks::SetWorkstation(nullptr);
}

std::unique_ptr<DeviceContext> CEkAPIView::clientContext()
{
    // Bring the framebuffer to the client size first, so that what is drawn
    // now lands where the user sees it.
    currentFramebuffer();
    framebufferChanged();
    return std::make_unique<DeviceContext>(framebuffer());
}

std::unique_ptr<DeviceContext> CEkAPIView::bandContext()
{
    if (framebuffer().isNull())
        return nullptr;
    return std::make_unique<DeviceContext>(framebuffer());
}

void CEkAPIView::showChanged(const DeviceRect& rect)
{
    // Only the part in the view can have changed; a band reaching far beyond
    // it must not overflow the rectangle's size.
    const auto within = [](int v, int size) { return std::clamp(v, 0, size); };
    const QRect changed(QPoint(within(rect.left, clientWidth()), within(rect.top, clientHeight())),
                        QPoint(within(rect.right, clientWidth()), within(rect.bottom, clientHeight())));
    framebufferChanged(changed.adjusted(0, 0, -1, -1));
}

void CEkAPIView::showCrossCursor(bool on)
{
    if (on)
        setCursor(Qt::CrossCursor);
    else if (cursor().shape() == Qt::CrossCursor)
        unsetCursor();
}

void CEkAPIView::waitForInput(const std::function<bool()>& stillWaiting)
{
    // Waiting would never end, and returning would hand the user program a
    // point nobody gave.
    platform::RunMode& mode = platform::RunMode::instance();
    if (mode.nobodyCanAnswer())
        mode.endRunForWantOfAnswer(
            0,
            mode.scripted() ? QStringLiteral("the script ended while the program still waits for input")
                            : QStringLiteral("nobody can answer the locator: the program waits for the mouse"));
    // Called before the window is shown (from EKNEWDOC at start-up, say), a
    // locator shows it first, so that a person can give the input.
    if (!window()->isVisible())
        window()->show();
    platform::runMouseInputLoop(*this, stillWaiting);
}

void CEkAPIView::callCursorRoutine(int* kind, int n, float* xs, float* ys, float* radius, int* value)
{
    binding::callCursor(kind, &n, xs, ys, radius, value);
}

void CEkAPIView::clearBusyFlag()
{
    g_busyFlag = 0;
}

void CEkAPIView::drawFramebuffer(QImage& framebuffer)
{
    const bool changesOnly = gks::ChangesOnlyDue(*this, framebufferKept());
    // A band that is up is an exclusive-or: drawn again it is taken off,
    // and the framebuffer is as the last pass left it.
    if (changesOnly)
        cursor::CursorRedrawBand();
    try {
        DeviceContext dc(framebuffer);
        if (changesOnly)
            gks::DrawChanges(dc, *this);
        else
            gks::DrawDisplay(dc, *this, m_firstPaint);
    } catch (const std::bad_alloc&) {
        // Not through Qt's paint event, which must not see an exception.
        binding::fatalOutOfMemory(api::kOutOfMemory);
    }
    cursor::CursorRedrawBand();
}

void CEkAPIView::painted()
{
    if (!m_firstPaint)
        return;
    m_firstPaint = false;
    // A locator that showed the window can take a script's lines now.
    platform::wakeScript();
    const auto startUp = [this] {
        m_iniStpBegun = true;
        binding::callIniStp();
        emit startedUp();
    };
    // A first paint inside a user routine (a locator of EKNEWDOC showed the
    // window) must not call into the user program while that routine still
    // runs: EKINISTP follows when it has returned.
    if (binding::userRoutineRunning())
        binding::whenNoUserRoutineRuns(startUp);
    else
        startUp();
}

bool CEkAPIView::swallowedWhileBusy()
{
    if (!g_busyFlag) {
        if (cursor().shape() == Qt::WaitCursor)
            unsetCursor();
        return false;
    }
    setCursor(Qt::WaitCursor);
    return true;
}

void CEkAPIView::leftButtonDown(int x, int y)
{
    if (!swallowedWhileBusy())
        cursor::CursorLButtonDown(x, y);
}

void CEkAPIView::leftButtonUp(int x, int y)
{
    if (!swallowedWhileBusy())
        cursor::CursorLButtonUp(x, y);
}

void CEkAPIView::mouseMoved(int x, int y)
{
    if (!swallowedWhileBusy())
        cursor::CursorMouseMove(x, y);
}

} // namespace shell
