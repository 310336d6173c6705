#include "shell/EkAPIView.h"

#include "cursor/CursorHooks.h"
#include "gks/DisplayPasses.h"
#include "platform/DeviceContext.h"
#include "shell/BusyFlag.h"
#include "shell/UserCalls.h"

namespace shell {

CEkAPIView::CEkAPIView(QWidget* parent)
    : platform::View(parent)
{
    gks::SetWorkstation(this);
}

std::unique_ptr<DeviceContext> CEkAPIView::clientContext()
{
    // Bring the framebuffer to the client size first, so that what is drawn
    // now lands where the user sees it.
    currentFramebuffer();
    framebufferChanged();
    return std::make_unique<DeviceContext>(framebuffer());
}

void CEkAPIView::drawFramebuffer(QImage& framebuffer)
{
    DeviceContext dc(framebuffer);
    gks::DrawDisplay(dc, *this, m_firstPaint);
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
