// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/help/help_window.h"

#include "drawing/twips.h"
#include "engine/data_files.h"
#include "help/help_link.h"
#include "help/manual_file.h"
#include "stats/statistics.h"
#include "ui/change_day.h"
#include "ui/fixed_look.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/lazy_window.h"
#include "ui/shared_keys.h"
#include "ui/shared_state.h"
#include "ui/window_focus.h"
#include "ui/window_hub.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>

namespace {

constexpr double DesignLeft = 210;
constexpr double DesignTop = 645;
constexpr double DesignWidth = 9180;
constexpr double DesignHeight = 7350;
// The browser fills the window less these margins of its outer size, in twips.
constexpr double BrowserWidthAllowance = 100;
constexpr double BrowserHeightAllowance = 400;

const char* const ManualPath = "Aide/Manuel.htm";

ManualFinder& Finder()
{
    static ManualFinder finder;
    return finder;
}

std::optional<std::filesystem::path> FindManual()
{
    return Finder() ? Finder()() : FindDataFile(ManualPath);
}


// A message that does not stop the program: the help window stays usable behind it.
void ShowNotice(const QString& text, const QString& detail)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QApplication::applicationName(), text,
                                QMessageBox::Ok);
    UseFixedLook(box);
    box->setInformativeText(detail);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void ShowMissingManual()
{
    ShowNotice(QStringLiteral("Fichiers d'aide absents !"),
               QStringLiteral("Le manuel est cherché d'abord ici : %1")
                   .arg(QDir::toNativeSeparators(
                       QString::fromStdString(ExpectedDataFile(ManualPath).string()))));
}

// Opens what a command link names and answers the window to bring to the front; none
// for the preferences, which come forward by themselves.
QWidget* OpenForCommand(WindowHub& hub, HelpCommand command)
{
    // The statistics of the year view's year, then the day list of their first row.
    auto openDayList = [&hub] {
        if (!hub.StatisticsVisible())
            hub.OpenYearStatistics();
        hub.ListStatisticsRow(SC_Days);
    };

    switch (command) {
    case HelpCommand::YearView:
        return hub.mainWindow;
    case HelpCommand::MonthView:
        hub.ShowMonth(std::nullopt);
        return hub.MonthWindow();
    case HelpCommand::DaySheet: {
        const DayNumber shown = hub.ShownDay();
        ShowAndSelectDay(shown != 0 ? shown : hub.ReferenceDay());
        return hub.DaySheetWindow();
    }
    case HelpCommand::FirstNames:
        hub.OpenFirstNames();
        return hub.FirstNamesWindow();
    case HelpCommand::Statistics:
        hub.OpenYearStatistics();
        return hub.StatisticsWindow();
    case HelpCommand::DayList:
        openDayList();
        hub.ShowExportPanel(false);
        return hub.DayListWindow();
    case HelpCommand::ExportPanel:
        if (!hub.DayListVisible())
            openDayList();
        hub.ShowExportPanel(true);
        return hub.DayListWindow();
    case HelpCommand::TodayStrip:
        hub.ShowToday();
        return hub.TodayWindow();
    case HelpCommand::Preferences:
        hub.ShowPreferences();
        return nullptr;
    }
    return nullptr;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("AIDE"));
    UseFixedLook(this);
    setGeometry(TwipsRect(DesignLeft, DesignTop, DesignWidth, DesignHeight));
    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("Wb"));
    m_browser->setAccessibleName(QStringLiteral("Manuel"));
    m_browser->setGeometry(TwipsRect(0, 0, 9255, 7575));
    // Links come to allowNavigation; only those it lets go are followed.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { linkClicked(link); });
    new KeyPreview(this, KeyHandlers{
                             [this](int& keyCode, int shift) { keyDown(keyCode, shift); },
                             {},
                             [this](int& keyCode, int) { keyUp(keyCode); },
                         });
}

void HelpWindow::showPage(const QUrl& page)
{
    const std::filesystem::path folder = LocalPathOf(page).parent_path();
    std::optional<std::string> bytes = readPage(page, folder);
    if (!bytes)
        return;
    m_browser->setManualFolder(folder);
    m_browser->showReadPage(page, std::move(*bytes));
    if (const QWidget* main = Windows().mainWindow)
        setWindowIcon(main->windowIcon());
    BringToFront(this);
}

void HelpWindow::linkClicked(const QUrl& link)
{
    const QUrl target = m_browser->source().resolved(link);
    if (std::optional<std::string> bytes = beforeNavigate(target))
        m_browser->showReadPage(target, std::move(*bytes));
}

bool HelpWindow::allowNavigation(const QUrl& target)
{
    return beforeNavigate(target).has_value();
}

std::optional<std::string> HelpWindow::beforeNavigate(const QUrl& target)
{
    const bool inManualFolder =
        target.isLocalFile() && IsInManualFolder(m_browser->manualFolder(), LocalPathOf(target));
    const HelpNavigation navigation =
        ClassifyHelpAddress(target.toString().toStdString(), inManualFolder);
    switch (navigation.action) {
    case HelpLinkAction::Show:
        if (!target.isLocalFile())
            break;  // no scheme, and no page to resolve it against
        return readPage(target, m_browser->manualFolder());
    case HelpLinkAction::Command:
        runCommand(*navigation.command);
        return std::nullopt;
    case HelpLinkAction::Cancel:
        return std::nullopt;
    case HelpLinkAction::Desktop:
        QDesktopServices::openUrl(target);  // a web or mail address: the system's browser
        return std::nullopt;
    case HelpLinkAction::Refuse:
        break;
    }
    ShowNotice(QStringLiteral("Ce lien n'est pas suivi : l'aide n'ouvre que ses propres pages "
                              "et les adresses web ou de courrier (http, https, mailto)."),
               target.toDisplayString());
    return std::nullopt;
}

std::optional<std::string> HelpWindow::readPage(const QUrl& page, const std::filesystem::path& folder)
{
    ManualFile file = ReadManualFile(folder, LocalPathOf(page));
    if (file.refusal.empty())
        return std::move(file.bytes);
    ShowNotice(QString::fromStdString(file.refusal), QString());
    return std::nullopt;
}

void HelpWindow::runCommand(HelpCommand command)
{
    BringToFront(OpenForCommand(Windows(), command));
}

void HelpWindow::keyDown(int& keyCode, int shift)
{
    if (HandleCloseKey(this, keyCode, shift, [this] { close(); }))
        return;
    // Back, forward and to the first page through the pages seen, wherever the focus is
    // in the window. Each page is read again first, as a link's is: one that has gone, or
    // has become something else than a file, says why and the window stays where it is.
    if (shift != ShiftStates::Alt)
        return;
    if (keyCode == KeyCodes::Left || keyCode == KeyCodes::Right) {
        const int step = keyCode == KeyCodes::Left ? -1 : 1;
        const QUrl page = m_browser->historyUrl(step);
        if (!page.isEmpty()) {
            if (std::optional<std::string> bytes = readPage(page, m_browser->manualFolder()))
                m_browser->showHistoryPage(step, std::move(*bytes));
        }
        keyCode = 0;
    } else if (keyCode == KeyCodes::Up) {
        linkClicked(m_browser->historyUrl(-m_browser->backwardHistoryCount()));
        keyCode = 0;
    }
}

void HelpWindow::keyUp(int& keyCode)
{
    // F1 goes back to the contents; Esc, which the browser leaves alone, ends the program.
    switch (SharedKeyOf(keyCode)) {
    case SharedKey::Help:
        if (const std::optional<QUrl> page = TopicPage(QStringLiteral("home")))
            showPage(*page);
        break;
    case SharedKey::Quit: Windows().Quit(); break;
    default: break;
    }
}

void HelpWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect outer = frameGeometry();
    const double height = PixelsToTwips(outer.height());
    const double width = PixelsToTwips(outer.width());
    if (height > BrowserHeightAllowance)
        m_browser->resize(m_browser->width(), TwipsToPixels(height - BrowserHeightAllowance));
    if (width > BrowserWidthAllowance)
        m_browser->resize(TwipsToPixels(width - BrowserWidthAllowance), m_browser->height());
}

std::optional<QUrl> HelpWindow::TopicPage(const QString& topic)
{
    const std::optional<std::filesystem::path> manual = FindManual();
    if (!manual) {
        ShowMissingManual();
        return std::nullopt;
    }
    QUrl page = QUrl::fromLocalFile(QString::fromStdString(manual->string()));
    page.setFragment(QStringLiteral("t") + topic);
    return page;
}

void HelpWindow::ShowHelp(LazyWindow<HelpWindow>& help, const QString& topic)
{
    if (const std::optional<QUrl> page = TopicPage(topic))
        help.get().showPage(*page);
}

void SetManualFinder(ManualFinder finder)
{
    Finder() = std::move(finder);
}

void ConnectHelp(QObject* owner, LazyWindow<HelpWindow>& help)
{
    Windows().ShowHelp.connect(owner, [&help](const QString& topic) { HelpWindow::ShowHelp(help, topic); });
}
