#pragma once

#include "cursor/CursorHost.h"
#include "gks/Workstation.h"
#include "platform/ui/View.h"

namespace shell {

// The view: the drawing pass renders the graphics kernel's segments into its
// framebuffer (and a rubber band that is up on top), its first paint calls
// EKINISTP, and left-button input goes to the cursor framework unless the
// busy flag is set. It is the kernel's workstation and the cursors' host.
class CEkAPIView : public platform::View, public gks::Workstation, public cursor::CursorHost {
    Q_OBJECT
public:
    explicit CEkAPIView(QWidget* parent = nullptr);
    ~CEkAPIView() override;

    // gks::Workstation
    void invalidate() override { platform::View::invalidate(); }
    int clientWidth() const override { return clientSize().width(); }
    int clientHeight() const override { return clientSize().height(); }
    std::unique_ptr<platform::gdi::DeviceContext> clientContext() override;
    std::unique_ptr<platform::gdi::DeviceContext> bandContext() override;
    void showChanged(const platform::gdi::DeviceRect& rect) override;
    void showCrossCursor(bool on) override;
    void waitForInput(const std::function<bool()>& stillWaiting) override;

    // cursor::CursorHost
    void callCursorRoutine(int* kind, int n, float* xs, float* ys, float* radius, int* value) override;
    void clearBusyFlag() override;

    bool firstPaintDone() const { return !m_firstPaint; }
    bool iniStpBegun() const { return m_iniStpBegun; }

signals:
    // EKINISTP has returned: the program has started up.
    void startedUp();

protected:
    void drawFramebuffer(QImage& framebuffer) override;
    void painted() override;
    void leftButtonDown(int x, int y) override;
    void leftButtonUp(int x, int y) override;
    void mouseMoved(int x, int y) override;

private:
    // True while busy: the wait cursor shows and the event goes no further.
    bool swallowedWhileBusy();

    bool m_firstPaint = true;
    bool m_iniStpBegun = false;
};

} // namespace shell
