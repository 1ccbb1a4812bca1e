#include "views/month/month_window.h"

#include "ui/change_day.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/lazy_window.h"
#include "ui/quit.h"
#include "ui/shared_state.h"
#include "ui/window_hub.h"
#include "drawing/fonts.h"
#include "drawing/qbcolor.h"
#include "drawing/twips.h"
#include "engine/year.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// Client area of the window, in twips.
constexpr double FormWidth = 9405;
constexpr double FormHeight = 7035;

QLabel* MakeLabel(QWidget* parent, const QString& name, double left, double top, double width,
                  double height, const QFont& font, const QColor& text, const QColor& ground)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, ground);
    label->setPalette(palette);
    PlaceAt(label, left, top, width, height);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        double points, const QString& toolTip, double left, double top,
                        double width, double height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont font = button->font();
    font.setPointSizeF(points);
    font.setBold(true);
    button->setFont(font);
    button->setToolTip(toolTip);
    PlaceAt(button, left, top, width, height);
    return button;
}

LazyWindow<Form2> TheMonthWindow;

}  // namespace

Form2::Form2(QWidget* parent)
    : SurfaceWidget(parent)
{
    setBackColor(Qt::white);
    setFont(ArialFont(WindowFontSize, true));
    surface().setFontName(WindowFontName);
    surface().setFontSize(WindowFontSize);
    surface().setFontBold(true);
    resize(TwipsRect(0, 0, FormWidth, FormHeight).size());
    if (const QWidget* main = Windows().mainWindow)
        setWindowIcon(main->windowIcon());
    createControls();
    handleKeys();
}

void Form2::createControls()
{
    const QColor green(0, 128, 0);
    const QColor window = palette().color(QPalette::Base);
    Label1 = MakeLabel(this, QStringLiteral("Label1"), 3240, 120, 2295, 405, ArialFont(18, false),
                       Qt::white, green);
    Label3 = MakeLabel(this, QStringLiteral("Label3"), 3240, 480, 2295, 255, ArialFont(9.75, true),
                       Qt::white, green);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), 120, 600, 732, 252, ArialFont(8.25, false),
                       palette().color(QPalette::Dark), Qt::white);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setText(QStringLiteral("Semaine"));
    const std::array<double, MonthGridRows> weekTops = {1515, 2475, 3420, 4365, 5325, 6270};
    for (int r = 0; r < MonthGridRows; ++r)
        AffSem[r] = MakeLabel(this, QStringLiteral("AffSem%1").arg(r), 120, weekTops[r], 495, 495,
                              ArialFont(14.25, true), QColor(128, 128, 128), window);
    // Placed and named by each drawing.
    for (int c = 0; c < MonthGridColumns; ++c) {
        AffJourSem[c] = MakeLabel(this, QStringLiteral("AffJourSem%1").arg(c), 0, 840, 0, 375,
                                  ArialFont(12, true), c == 6 ? QBColor(4) : Qt::black, window);
        AffJourSem[c]->hide();
    }
    for (QLabel* label : findChildren<QLabel*>())
        label->installEventFilter(this);

    // Each year button lies under its month button and shows as a frame around it.
    an_precedent = MakeButton(this, QStringLiteral("an_precedent"), QString(), 8.25,
                              QStringLiteral("An précédent."), 2550, 120, 700, 620);
    an_suivant = MakeButton(this, QStringLiteral("an_suivant"), QString(), 8.25,
                            QStringLiteral("An suivant."), 5520, 120, 700, 620);
    Page_Precedente = MakeButton(this, QStringLiteral("Page_Precedente"), QStringLiteral("◄"), 18,
                                 QStringLiteral("Mois précédent."), 2760, 120, 495, 435);
    Page_Suivante = MakeButton(this, QStringLiteral("Page_Suivante"), QStringLiteral("►"), 18,
                               QStringLiteral("Mois suivant."), 5520, 120, 495, 435);
    Sem_Prec = MakeButton(this, QStringLiteral("Sem_Prec"), QStringLiteral("▲"), 8.25,
                          QStringLiteral("Semaine précédente."), 160, 960, 495, 255);
    Sem_Suiv = MakeButton(this, QStringLiteral("Sem_Suiv"), QStringLiteral("▼"), 8.25,
                          QStringLiteral("Semaine suivante."), 160, 6680, 495, 255);
    connect(an_precedent, &QPushButton::clicked, this, &Form2::an_precedent_Click);
    connect(an_suivant, &QPushButton::clicked, this, &Form2::an_suivant_Click);
    connect(Page_Precedente, &QPushButton::clicked, this, &Form2::Page_Precedente_Click);
    connect(Page_Suivante, &QPushButton::clicked, this, &Form2::Page_Suivante_Click);
    connect(Sem_Prec, &QPushButton::clicked, this, &Form2::Sem_Prec_Click);
    connect(Sem_Suiv, &QPushButton::clicked, this, &Form2::Sem_Suiv_Click);
}

MonthGridGeometry Form2::grid() const
{
    const GridMetricsTable& g = GridMetrics();
    return {g(0, 3), g(1, 3), g(0, 4), g(1, 4)};
}

void Form2::Mois_Display(int ac, int mth, Surface& dest)
{
    if (ac == -1)
        ac = MonthYear > 0 ? MonthYear : YearData().CurrentYear;
    if (mth == -1)
        mth = MonthIndex < 0 ? 0 : MonthIndex;
    // Other windows only ask for shown years; anything else is refused.
    if (ac < 1583 || ac > 5000 || mth < 0 || mth > 11)
        return;
    Mois_Affiche(FirstWeekOfMonth(mth + 1, ac), mth + 1, dest);
    // The drawing may have left the tables on the year before or after.
    TablesFor(ac);
    MonthIndex = mth;
    MonthYear = ac;
}

void Form2::Mois_Revois(Surface& dest)
{
    if (MonthMode != 0)
        Mois_Display(MonthYear, MonthIndex, dest);
    else
        Mois_Affiche(FirstWeek, 0, dest);
}

void Form2::showPage(const std::optional<MonthPage>& page)
{
    if (page)
        Mois_Display(page->year, page->monthIndex);
}

void Form2::Sem_Prec_Click()
{
    Mois_Affiche(FirstWeek - 1, 0, surface());
}

void Form2::Sem_Suiv_Click()
{
    Mois_Affiche(FirstWeek + 1, 0, surface());
}

void Form2::Page_Suivante_Click()
{
    showPage(NextMonthPage({MonthYear, MonthIndex}));
}

void Form2::Page_Precedente_Click()
{
    showPage(PreviousMonthPage({MonthYear, MonthIndex}));
}

void Form2::an_suivant_Click()
{
    showPage(NextYearPage({MonthYear, MonthIndex}));
}

void Form2::an_precedent_Click()
{
    showPage(PreviousYearPage({MonthYear, MonthIndex}));
}

void Form2::Label1_Click()
{
    // Month mode turns into week mode on the same first row; week mode into month mode
    // on the title month.
    MonthMode = MonthMode != 0 ? 0 : -1;
    Mois_Revois();
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    // The labels take their own clicks: only the titles answer them.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = static_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if ((label == Label1 || label == Label3) && label->rect().contains(mouse->position().toPoint()))
            Label1_Click();
        return true;
    }
    return SurfaceWidget::eventFilter(watched, event);
}

// The second press of a double click is not a mouse-down of its own, as in the year view:
// a day cell double-clicked stays selected, and the icons switch once.
void Form2::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void Form2::mousePressEvent(QMouseEvent* event)
{
    if (MonthYear < 1583)  // nothing shown yet
        return;
    const MonthGridGeometry g = grid();
    const GridCell cell =
        CellAt(g, PixelsToTwips(event->position().x()), PixelsToTwips(event->position().y()));
    const DayNumber n = DayOfCell(FirstWeek, cell);
    if (!IsInWorkingRange(n))
        return;
    const TwipsPoint at = CellOrigin(g, cell);
    if (cell.column < 0 || cell.row < 0 || !isCellDrawn(at)) {
        switchIllustration(IllustrationAfterClickBeside(Shared().IllustrationMode));
        return;
    }
    Change_Day(n);
}

void Form2::switchIllustration(int mode)
{
    Shared().IllustrationMode = mode;
    Mois_Revois();
    if (Windows().DaySheetVisible())
        Windows().Select_Day3(Shared().ShownDay);
}

void Form2::handleKeys()
{
    KeyHandlers keys;
    keys.keyDown = [](int& keyCode, int) {
        if (keyCode == KeyCodes::Space) {
            Windows().Toggle_Today();
            keyCode = 0;
        }
    };
    keys.keyPress = [](int& keyAscii) { Windows().Form1_KeyPress(keyAscii); };
    keys.keyUp = [this](int& keyCode, int) { keyUp(keyCode); };
    new KeyPreview(this, std::move(keys));
}

void Form2::keyUp(int keyCode)
{
    switch (keyCode) {
    case KeyCodes::PageUp:
        Page_Precedente_Click();
        break;
    case KeyCodes::PageDown:
        Page_Suivante_Click();
        break;
    case KeyCodes::F1:
        Windows().Show_Help(QStringLiteral("mois"));
        break;
    case KeyCodes::F3:
        Windows().Form_KeyUp(KeyCodes::F3);
        break;
    case KeyCodes::F6:
        Windows().Display_Stat(1, MonthYear, MonthIndex + 1);
        break;
    case KeyCodes::F7:
        switchIllustration(IllustrationAfterBiorhythmKey(Shared().IllustrationMode));
        break;
    default:
        break;
    }
}

void Form2::closeEvent(QCloseEvent* event)
{
    // The user closing the last window on the screen ends the program, temporary files
    // deleted; otherwise the month window only hides and keeps its state.
    event->accept();
    const QWidget* main = Windows().mainWindow;
    if (event->spontaneous() && main && !main->isVisible())
        QTimer::singleShot(0, [] { QuitProgram(); });
}

Form2& MonthWindow()
{
    return TheMonthWindow.get();
}

bool MonthWindowExists()
{
    return TheMonthWindow.exists();
}

void ConnectMonthView()
{
    WindowHub& hub = Windows();
    hub.Select_Day2 = [](DayNumber dd, int selectit) {
        if (MonthWindowExists())
            MonthWindow().Select_Day2(dd, selectit);
    };
    hub.Mois_Display = [](int ac, int mth) { MonthWindow().Mois_Display(ac, mth); };
    hub.MonthViewVisible = [] { return MonthWindowExists() && MonthWindow().isVisible(); };
}
