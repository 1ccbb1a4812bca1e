#pragma once

#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QTextBrowser;

// The help window (Form8, caption "AIDE"): the manual Aide/Manuel.htm in a browser, Wb.
// Every link goes through Wb_BeforeNavigate first: command links ("bx_st.gif") open a
// window of the program and are not followed; the manual stays on its page.
class Form8 : public QWidget {
public:
    explicit Form8(QWidget* parent = nullptr);

    // Opens the help window at the manual's anchor "t" + topic ("an", "mois", "stat",
    // "home"...). When the manual cannot be found, shows "Fichiers d'aide absents !" and
    // leaves the help window as it was (not even made).
    static void Show_Help(const QString& topic);

    QTextBrowser* Wb() const { return m_wb; }

    // Shows the manual page `page` (a file URL, usually with the anchor "t" + topic),
    // with the main window's icon, restored when minimised and brought to the front.
    void showPage(const QUrl& page);

    // The test made before each navigation to `target`: true lets it go on. A cancelled
    // command link carries out its command.
    bool Wb_BeforeNavigate(const QUrl& target);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void linkClicked(const QUrl& link);
    void keyUp(int& keyCode);
    void runCommand(const std::string& command);

    QTextBrowser* m_wb = nullptr;
};

// Where the manual is: FindDataFile("Aide/Manuel.htm") unless a test installed its own
// finder (an empty function puts FindDataFile back).
using ManualFinder = std::function<std::optional<std::filesystem::path>()>;
void SetManualFinder(ManualFinder finder);

// The help window, made on first use; whether it has been made.
Form8& HelpWindow();
bool HelpWindowExists();

// Puts Form8::Show_Help in the window hub, so that F1 of every window reaches it.
void ConnectHelp();
