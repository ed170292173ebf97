#include "program/launcher.h"

#include "flagboard/mmflags.h"
#include "morse/pulsewaveplayer.h"
#include "practice/practicewindow.h"
#include "progress/store.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

#include <cstdio>
#include <memory>

namespace Launcher {

namespace {

// The windows that start-up opens and that open one another. There is one store of progress for
// the whole program, opened when it is first needed.
class Windows : public QObject
{
public:
    ~Windows() override
    {
        // Windows still open when the program ends go before the store they use.
        delete m_practice.data();
    }

    progress::Store& store()
    {
        if (!m_store)
            m_store = std::make_unique<progress::Store>();
        return *m_store;
    }

    void openPractice()
    {
        if (!m_practice) {
            m_practice = new PracticeWindow(store(), std::make_unique<PulseWavePlayer>());
        }
        m_practice->show();
        m_practice->raise();
        m_practice->activateWindow();
    }

    /** Puts the entries of the other windows at the top of the main window's menu. */
    void fillMenu(MMFlags& main)
    {
        QMenu* menu = main.contextMenu();
        QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
        auto* practice = new QAction(QApplication::translate("Launcher", "P&ractice…"), menu);
        connect(practice, &QAction::triggered, this, [this] { openPractice(); });
        menu->insertAction(first, practice);
    }

private:
    std::unique_ptr<progress::Store> m_store;
    QPointer<PracticeWindow> m_practice;
};

} // namespace

int run(const commandline::Options& options)
{
    Windows windows;
    switch (options.mode) {
    case commandline::Mode::MainWindow: {
        MMFlags window(std::make_unique<PulseWavePlayer>());
        windows.fillMenu(window);
        window.show();
        return QApplication::exec();
    }
    case commandline::Mode::Practice:
        windows.openPractice();
        return QApplication::exec();
    default:
        std::fputs("pennolo: this option is not available yet\n", stderr);
        return 1;
    }
}

} // namespace Launcher
