#pragma once

#include <QCoreApplication>
#include <QObject>

// A secondary window: made on first use, kept while the program runs, deleted when the
// application quits.
template <class Window>
class LazyWindow {
public:
    Window& get()
    {
        if (!m_window) {
            m_window = new Window;
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] {
                delete m_window;
                m_window = nullptr;
            });
        }
        return *m_window;
    }

    bool exists() const { return m_window != nullptr; }

private:
    Window* m_window = nullptr;
};
