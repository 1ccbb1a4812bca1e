// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/single_instance.h"

#include "app/command_line_date.h"
#include "program_version.h"
#include "ui/window_focus.h"
#include "ui/window_hub.h"
#include "views/year/year_window.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <algorithm>

namespace {

// The call a later launch makes: ShowYearView(date), the date as "AAAA-MM-JJ" or empty.
constexpr auto ShowYearViewMethod = "ShowYearView";
constexpr int AnswerWaitMilliseconds = 1000;

QString serviceName()
{
    return QString::fromLatin1(ApplicationId);
}

// "/invalid/calendrier/Calendrier" for the id "invalid.calendrier.Calendrier".
QString objectPath()
{
    return QStringLiteral("/") + serviceName().replace(u'.', u'/');
}

QString dateArgument(const std::optional<CivilDate>& date)
{
    if (!date)
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(date->year, 4, 10, QLatin1Char('0'))
        .arg(date->month, 2, 10, QLatin1Char('0'))
        .arg(date->day, 2, 10, QLatin1Char('0'));
}

// The year view on the page of `date`'s month, that date the reference day as when the
// program starts with it; then every open view drawn again, and the year view in front.
void showYearView(const std::optional<CivilDate>& date)
{
    auto* year = qobject_cast<YearWindow*>(Windows().mainWindow.data());
    if (!year)
        return;
    if (date) {
        Windows().SetReferenceDay(DayNumberOf(date->day, date->month, date->year));
        year->setPageIndex((date->month - 1) / std::max(year->MonthsPerPage(), 1));
        year->showYear(date->year);
    }
    year->RedrawViews();
    BringToFront(year);
}

// Answers ShowYearView on the program's object; anything else is refused as unknown.
class LaunchAnswer : public QDBusVirtualObject {
public:
    using QDBusVirtualObject::QDBusVirtualObject;

    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"%1\"><method name=\"%2\">"
                              "<arg name=\"date\" type=\"s\" direction=\"in\"/>"
                              "</method></interface>")
            .arg(serviceName(), QLatin1String(ShowYearViewMethod));
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QList<QVariant> arguments = message.arguments();
        if (message.member() != QLatin1String(ShowYearViewMethod) || arguments.size() != 1)
            return false;
        // Answered at once, so that the later launch ends without waiting for the drawing.
        connection.send(message.createReply());
        showYearView(ParseCommandLineDate(arguments.front().toString()));
        return true;
    }
};

}  // namespace

bool AskRunningProgramToShow(const std::optional<CivilDate>& date)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName(), objectPath(), serviceName(),
                                                       QLatin1String(ShowYearViewMethod));
    call << dateArgument(date);
    const QDBusMessage reply = bus.call(call, QDBus::Block, AnswerWaitMilliseconds);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void AnswerLaterLaunches(QObject* owner)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* answer = new LaunchAnswer(owner);
    if (bus.registerVirtualObject(objectPath(), answer) && !bus.registerService(serviceName()))
        bus.unregisterObject(objectPath());
}
