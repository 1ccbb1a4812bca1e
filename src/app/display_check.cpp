// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A message of Qt's, kept with copies of its context's texts.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

std::vector<HeldMessage>& HeldMessages()
{
    static std::vector<HeldMessage> messages;
    return messages;
}

// Qt's fatal message while the application is made means it found no display it could
// use: Qt would abort right after this handler returns, so it does not return.
void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray display = qgetenv("DISPLAY");
        if (!platform.isEmpty() && !platform.startsWith("xcb"))
            std::fprintf(stderr,
                         "calendrier : la plateforme graphique « %s » (QT_QPA_PLATFORM) ne peut "
                         "pas être ouverte ; le calendrier ne peut pas ouvrir sa fenêtre.\n",
                         platform.constData());
        else if (display.isEmpty())
            std::fputs("calendrier : aucun affichage graphique (la variable DISPLAY n'est pas "
                       "définie) ; le calendrier ne peut pas ouvrir sa fenêtre.\n",
                       stderr);
        else
            std::fprintf(stderr,
                         "calendrier : l'affichage graphique « %s » ne peut pas être ouvert ; "
                         "le calendrier ne peut pas ouvrir sa fenêtre.\n",
                         display.constData());
        // Nothing is made yet that needs cleaning up; static objects are left alone
        // while the application is half made.
        std::_Exit(1);
    }
    auto copy = [](const char* s) { return s ? std::string(s) : std::string(); };
    HeldMessages().push_back(
        {type, copy(context.file), context.line, copy(context.function), copy(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> MakeApplicationOrExit(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrExit);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : HeldMessages()) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    HeldMessages().clear();
    return app;
}
