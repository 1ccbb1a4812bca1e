// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/names/first_names_window.h"

#include "drawing/moon_pictures.h"
#include "drawing/twips.h"
#include "engine/data_files.h"
#include "engine/day_numbers.h"
#include "engine/moon.h"
#include "ui/desktop_calendar.h"
#include "ui/fixed_look.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/lazy_window.h"
#include "ui/shared_keys.h"
#include "ui/sort_keys.h"
#include "ui/window_focus.h"
#include "ui/window_hub.h"
#include "views/names/fete_list_model.h"
#include "views/names/sex_filter_control.h"
#include "views/names/sex_filter_pictures.h"
#include "views/names/typed_date.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTreeView>

#include <array>

namespace {

const QColor WindowColor(255, 192, 128);

// The window's outer size and place, in twips; the frame (caption and borders) takes
// FrameWidth across and FrameHeight down of it.
constexpr double OuterLeft = 1275;
constexpr double OuterTop = 1185;
constexpr double OuterWidth = 4380;
constexpr double OuterHeight = 2955;
constexpr double FrameWidth = 120;
constexpr double FrameHeight = 405;

// The list: its left and width, its top with and without the search fields above it.
constexpr double ListLeft = 240;
constexpr double ListWidth = 3915;
constexpr double ListTopWithFields = 720;
constexpr double ListTopWithoutFields = 260;
// The search fields take this much height; the window grows or shrinks by it.
constexpr double FieldsHeight = 495;
// Resize: the list is SmallListHeight high in a window lower than SmallWindowHeight,
// else the outer height less what lies above and below it.
constexpr double SmallWindowHeight = 1650;
constexpr double SmallListHeight = 325;
constexpr double OuterLessListWithFields = 1370;
constexpr double OuterLessListWithoutFields = 875;

constexpr int PicturePixels = 16;  // Image4: 240 twips
const QString DateError = QStringLiteral("Date incorrecte");

QPixmap FilterPixmap(int filter)
{
    return QPixmap::fromImage(SexFilterPicture(filter, PicturePixels));
}

// The results as the list shows them: the sort key, which only orders the dates, is no
// column of the view, so that a screen reader reads none of it.
class ShownResults : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : FeteListModel::ColumnSortKey;
    }
};

}  // namespace

FirstNamesWindow::FirstNamesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_findNamesFile([] { return FindDataFile("prenoms.txt"); })
{
    setObjectName(QStringLiteral("FirstNamesWindow"));
    UseFixedLook(this);
    QPalette p = palette();
    p.setColor(QPalette::Window, WindowColor);
    setPalette(p);
    setAutoFillBackground(true);
    createControls();
    PlaceAt(this, OuterLeft, OuterTop, OuterWidth - FrameWidth, OuterHeight - FrameHeight);
    applyResizeRule();

    new KeyPreview(this, {
        [this](int& code, int shift) { keyDown(code, shift); },
        [this](int& ascii) { keyPress(ascii); },
        [this](int& code, int) { keyUp(code); },
    });
}

// The list's rows point into the search's cache, which goes before the child widgets:
// the list is emptied first.
FirstNamesWindow::~FirstNamesWindow()
{
    m_found->clear();
}

void FirstNamesWindow::createControls()
{
    m_nameBox = new QLineEdit(this);
    m_nameBox->setObjectName(QStringLiteral("Text1"));
    PlaceAt(m_nameBox, 240, 240, 1525, 285);
    m_nameBox->setAccessibleName(QStringLiteral("Prénom cherché"));
    m_nameBox->setToolTip(QStringLiteral("Prénom cherché (* et ? permis), puis Entrée"));

    m_dateBox = new QLineEdit(this);
    m_dateBox->setObjectName(QStringLiteral("Text2"));
    PlaceAt(m_dateBox, 2280, 240, 1525, 285);
    m_dateBox->setAccessibleName(QStringLiteral("Date cherchée"));
    m_dateBox->setToolTip(QStringLiteral("Date cherchée (9/7, 9 juil.), puis Entrée"));

    m_image43 = new SexFilterControl(this);
    m_image43->setObjectName(QStringLiteral("Image4_3"));
    PlaceAt(m_image43, 1920, 255, 240, 240);
    showFilterPicture(0);
    m_image43->setToolTip(QStringLiteral("Tous, hommes ou femmes"));
    m_image43->onClick = [this](int button) { imageMouseDown(button); };

    m_found = new FeteListModel(this);
    m_listView1 = new QTreeView(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setAccessibleName(QStringLiteral("Prénoms trouvés"));
    m_listView1->setRootIsDecorated(false);
    m_listView1->setUniformRowHeights(true);
    auto* shown = new ShownResults(this);
    shown->setSourceModel(m_found);
    m_listView1->setModel(shown);
    m_listView1->header()->setMinimumSectionSize(0);  // "Sexe" is narrower than the style's least
    m_listView1->setColumnWidth(FeteListModel::ColumnName, TwipsToPixels(1200));
    m_listView1->setColumnWidth(FeteListModel::ColumnSex, TwipsToPixels(300));
    m_listView1->setColumnWidth(FeteListModel::ColumnDate, TwipsToPixels(1200));
    // "Sexe" does not fit in its 300 twips.
    WidenColumnsToTitles(m_listView1);
    m_listView1->header()->setSectionsClickable(true);
    m_listView1->header()->setSortIndicatorShown(false);
    PlaceAt(m_listView1, ListLeft, ListTopWithFields, ListWidth, 2010);
    connect(m_listView1, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            copyNameOfRow(index.row());
    });
    // Tab goes through the controls as they stand: the name, its filter, the date, the list.
    setTabOrder(m_nameBox, m_image43);
    setTabOrder(m_image43, m_dateBox);
    setTabOrder(m_dateBox, m_listView1);
    connect(m_listView1->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { columnClick(column); });
}

void FirstNamesWindow::ListFirstNames(const QString& fete, int sex, int Jour, int Mois, int Annee)
{
    if (Annee > 0)
        m_feastYear = Annee;
    search(fete, sex, Jour, Mois, Annee);
}

int FirstNamesWindow::feastYear() const
{
    if (m_feastYear > 0)
        return m_feastYear;
    const int shown = Windows().ShownYear();
    return IsWorkingYear(shown) ? shown : TheCalendar().context().today.year;
}

void FirstNamesWindow::search(const QString& fete, int sex, int Jour, int Mois, int Annee)
{
    m_nameBox->setText(fete);
    setWindowTitle(fete);
    if (sex <= 0)
        showFilterPicture(0);
    if (Jour > 0) {
        m_dateBox->setText(ShortFrenchDate(Jour, Mois));
        const JulianDay jd = DayNumberOf(Jour, Mois, Annee) + DayNumberToJulian;
        setWindowIcon(MoonIcon(MoonPhaseOf(jd).eighth));
    } else {
        m_dateBox->clear();
    }

    setCursor(Qt::WaitCursor);
    // The list is emptied before the search: its rows point into the cache, which a
    // search that reads the file fills anew. A failed search leaves the list empty.
    m_found->setTitle(FeteListModel::ColumnName, QStringLiteral("Fête"));
    m_found->clear();
    std::filesystem::path tried;
    const NamesFileLoader load = [&]() -> std::optional<std::string> {
        const std::optional<std::filesystem::path> found = m_findNamesFile();
        tried = found.value_or(ExpectedDataFile("prenoms.txt"));
        return found ? ReadWholeFile(*found) : std::nullopt;
    };
    FeteHits hits =
        m_search.findHits({fete.toStdString(), sex, Jour, Mois, Annee, feastYear()}, load);
    if (hits.status != FeteSearchStatus::Done) {
        unsetCursor();
        reportFileFailure(hits.status, hits.badLine, tried);
        return;
    }

    const int count = static_cast<int>(hits.builtIns.size() + hits.records.size());
    m_found->setHits(std::move(hits), m_search);
    if (count > 0)
        setWindowTitle(m_found->text(0, FeteListModel::ColumnName));
    m_found->setTitle(FeteListModel::ColumnName, QString::fromStdString(FeteColumnTitle(count)));
    unsetCursor();
}

void FirstNamesWindow::reportFileFailure(FeteSearchStatus status, int badLine,
                              const std::filesystem::path& tried)
{
    hide();
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                    QStringLiteral("Fichier prenoms.txt absent.\nConsultez l'aide."),
                    QMessageBox::Ok, this);
    UseFixedLook(&box);
    const QString path = QString::fromStdString(tried.string());
    box.setInformativeText(status == FeteSearchStatus::BadRecord
                               ? QStringLiteral("La ligne %1 de %2 n'est pas un prénom.")
                                     .arg(badLine)
                                     .arg(path)
                               : QStringLiteral("Fichier cherché : %1").arg(path));
    box.exec();
    Windows().ShowHelp(QStringLiteral("nopren"));
}

void FirstNamesWindow::setSearchDate(const QString& date)
{
    m_dateBox->setText(date);
    m_nameBox->clear();
}

void FirstNamesWindow::Toggle_Recherche(bool Rech)
{
    const bool show = Rech || m_nameBox->isHidden();
    m_nameBox->setVisible(show);
    m_dateBox->setVisible(show);
    MoveTo(m_listView1, ListLeft, show ? ListTopWithFields : ListTopWithoutFields);
    if (!isMaximized()) {
        const double change = show ? FieldsHeight : -FieldsHeight;
        resize(width(), TwipsToPixels(HeightOf(this) + change));
    }
    applyResizeRule();
}

double FirstNamesWindow::outerHeight() const
{
    return HeightOf(this) + FrameHeight;
}

void FirstNamesWindow::applyResizeRule()
{
    if (isMinimized())
        return;
    const double outer = outerHeight();
    double listHeight = SmallListHeight;
    if (outer >= SmallWindowHeight)
        listHeight = outer - (m_nameBox->isHidden() ? OuterLessListWithoutFields
                                                  : OuterLessListWithFields);
    PlaceAt(m_listView1, ListLeft, TopOf(m_listView1), ListWidth, listHeight);
}

void FirstNamesWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyResizeRule();
}

void FirstNamesWindow::mousePressEvent(QMouseEvent* event)
{
    m_pressedOnWindow = true;
    QWidget::mousePressEvent(event);
}

// A click is a press and a release on the window's own ground: the release of a click on
// the sex picture, which the picture leaves to its parent, is no click on the window.
void FirstNamesWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressedOnWindow && rect().contains(event->position().toPoint());
    m_pressedOnWindow = false;
    if (click)
        Toggle_Recherche(false);
}

void FirstNamesWindow::imageMouseDown(int button)
{
    m_sexFilter = (m_sexFilter + (button == 1 ? 1 : 2)) % 3;
    showFilterPicture(m_sexFilter);
    ListFirstNames(m_nameBox->text(), m_sexFilter, -1, -1, -1);
}

void FirstNamesWindow::showFilterPicture(int filter)
{
    static const std::array<QString, 3> names = {QStringLiteral("Sexe : tous"),
                                                 QStringLiteral("Sexe : hommes"),
                                                 QStringLiteral("Sexe : femmes")};
    m_image43->setPixmap(FilterPixmap(filter));
    m_image43->setAccessibleName(names[std::size_t(filter)]);
    QAccessibleEvent changed(m_image43, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void FirstNamesWindow::columnClick(int column)
{
    m_sortAscending = !m_sortAscending;
    const int key = column == FeteListModel::ColumnDate ? FeteListModel::ColumnSortKey : column;
    m_found->sort(key, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void FirstNamesWindow::copyNameOfRow(int row)
{
    m_nameBox->setText(m_found->text(row, FeteListModel::ColumnName));
}

void FirstNamesWindow::searchTypedDate()
{
    const std::optional<QDate> date = ReadTypedDate(m_dateBox->text(), TheCalendar().context().today.year);
    if (!date) {
        m_dateBox->setText(DateError);
        return;
    }
    // The typed year gives the moon; the feasts stay those of the year looked at.
    search(QString(), m_sexFilter, date->day(), date->month(), date->year());
}

void FirstNamesWindow::keyDown(int& keyCode, int shift)
{
    if (HandleCloseKey(this, keyCode, shift, [this] { close(); }))
        return;
    if (const int column = ColumnOfSortKey(*m_listView1, keyCode, shift); column >= 0) {
        columnClick(column);
        keyCode = 0;
    }
}

void FirstNamesWindow::keyPress(int& keyAscii)
{
    // The window's own focus child, which is known even while another window is active.
    QWidget* focus = focusWidget();
    if (focus == m_dateBox && keyAscii != 0 && m_dateBox->text() == DateError)
        m_dateBox->clear();
    if (keyAscii == KeyCodes::Enter) {
        if (focus == m_nameBox)
            ListFirstNames(m_nameBox->text(), m_sexFilter, -1, -1, -1);
        else if (focus == m_dateBox)
            searchTypedDate();
        else if (focus == m_listView1 && m_listView1->currentIndex().isValid())
            copyNameOfRow(m_listView1->currentIndex().row());
    }
    if (SharedKeyOf(keyAscii) == SharedKey::Quit)
        Windows().Quit();
}

void FirstNamesWindow::keyUp(int& keyCode)
{
    switch (SharedKeyOf(keyCode)) {
    case SharedKey::FirstNames: Toggle_Recherche(false); break;
    case SharedKey::Help: Windows().ShowHelp(QStringLiteral("pren")); break;
    default: break;
    }
}

void ConnectFirstNames(QObject* owner, LazyWindow<FirstNamesWindow>& names)
{
    WindowHub& hub = Windows();
    hub.ShowFirstNames.connect(owner, [&names](const QIcon& icon) {
        FirstNamesWindow& window = names.get();
        window.followYearView();
        window.setWindowIcon(icon);
        window.showNormal();
    });
    hub.ListFirstNames.connect(owner, [&names](const QString& fete, int sex, int jour, int mois, int annee) {
        names.get().ListFirstNames(fete, sex, jour, mois, annee);
    });
    hub.FirstNamesWindow.connect(owner, [&names]() -> QWidget* { return names.ifMade(); });
    hub.FirstNamesVisible.connect(owner, [&names] { return names.isVisible(); });
    hub.ShowFirstNamesForDate.connect(owner, [&names](const QString& date) {
        FirstNamesWindow& window = names.get();
        window.showNormal();
        window.setSearchDate(date);
    });
}
