#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

// A secondary window: made on first use, kept while the program runs, deleted when the
// application quits. A window deleted some other way is made again on its next use.
template <class Window>
class LazyWindow {
public:
    Window& get()
    {
        if (!m_window) {
            m_window = new Window;
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, m_window, [this] {
                delete m_window;
            });
        }
        return *m_window;
    }

    bool exists() const { return !m_window.isNull(); }

private:
    QPointer<Window> m_window;
};
