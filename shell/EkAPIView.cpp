#include "shell/EkAPIView.h"

#include "cursor/CursorHooks.h"
#include "cursor/ShellCalls.h"
#include "gks/DisplayPasses.h"
#include "platform/DeviceContext.h"
#include "platform/MouseInputLoop.h"
#include "shell/BusyFlag.h"
#include "shell/UserCalls.h"

namespace shell {

CEkAPIView::CEkAPIView(QWidget* parent)
    : platform::View(parent)
{
    gks::SetWorkstation(this);
    cursor::InstallCursorFramework({&callCursor, [] { g_busyFlag = 0; }});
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
    framebufferChanged(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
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
    platform::runMouseInputLoop(*this, stillWaiting);
}

void CEkAPIView::drawFramebuffer(QImage& framebuffer)
{
    {
        DeviceContext dc(framebuffer);
        gks::DrawDisplay(dc, *this, m_firstPaint);
    }
    cursor::CursorRedrawBand();
}

void CEkAPIView::painted()
{
    if (!m_firstPaint)
        return;
    m_firstPaint = false;
    callIniStp();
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
