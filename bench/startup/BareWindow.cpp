// What start-up costs without EkAPI: a bare Qt main window with one menu,
// shown, painted once and closed. The start-up benchmark sets EkAPI's empty
// user program against it.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace {

// The client area: white, like EkAPI's view, and the run ends after its
// first paint, as an empty script ends EkAPI's run.
class ClientArea : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, window(), &QWidget::close);
        }
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.setCentralWidget(new ClientArea);
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
