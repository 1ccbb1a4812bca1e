#pragma once

#include "ui/illustrations.h"
#include "ui/lazy_window.h"
#include "views/stats/stat_windows.h"

#include <QObject>

#include <memory>

class Form1;
class Form2;
class Form3;
class Form4;
class Form7;
class Form8;
class PreferencesWindow;

// The desktop program's windows: the year view, made with this object, and the secondary
// windows, each made on first use and deleted with it. It puts every window's entry
// points and the icon service in the window hub, owned by itself: they fall silent when
// it goes. Tests make their own, one per case.
class ProgramWindows : public QObject {
public:
    ProgramWindows();
    ~ProgramWindows() override;

    Form1& yearView() { return *m_yearView; }
    Form8& help();
    Form5& statistics();

private:
    // The members go in reverse order: the windows opened from the year view before it,
    // and before the setting they share.
    std::unique_ptr<Form1> m_yearView;
    Illustrations m_illustrations;  // the month view's and the day sheet's
    LazyWindow<Form2> m_month;
    LazyWindow<Form3> m_daySheet;
    LazyWindow<Form4> m_firstNames;
    StatisticsWindows m_statistics;
    LazyWindow<Form7> m_todayStrip;
    LazyWindow<Form8> m_help;
    LazyWindow<PreferencesWindow> m_preferences;
};
