// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/message_box.h"

#include "ui/fixed_look.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {

QWidget* ParentOr(QWidget* parent)
{
    return parent ? parent : QApplication::activeWindow();
}

QMessageBox::Icon IconOfStyle(int style)
{
    switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

void ShowWarning(const QString& text, QWidget* parent)
{
    ShowStyledMessage(text, 48, parent);
}

void ShowInformation(const QString& text, QWidget* parent)
{
    ShowStyledMessage(text, 64, parent);
}

void ShowStyledMessage(const QString& text, int style, QWidget* parent)
{
    QMessageBox box(IconOfStyle(style), QApplication::applicationName(), text, QMessageBox::Ok, ParentOr(parent));
    UseFixedLook(&box);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

namespace {

// A question with two French buttons, whatever the system's language; true when the
// first is chosen.
bool Ask(const QString& text, QWidget* parent, QMessageBox::StandardButton first,
         const QString& firstText, QMessageBox::StandardButton second, const QString& secondText)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, first | second,
                    ParentOr(parent));
    UseFixedLook(&box);
    box.button(first)->setText(firstText);
    box.button(second)->setText(secondText);
    box.setDefaultButton(first);
    return box.exec() == first;
}

}  // namespace

bool ShowStyledMessageOr(const QString& text, int style, const QString& other, QWidget* parent)
{
    QMessageBox box(IconOfStyle(style), QApplication::applicationName(), text, QMessageBox::Ok, ParentOr(parent));
    UseFixedLook(&box);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    const QPushButton* chosen = box.addButton(other, QMessageBox::ActionRole);
    // Esc and the desktop's Ctrl+W close the box as OK does: the other choice only by its
    // button.
    box.setEscapeButton(ok);
    const QShortcut close(QKeySequence(Qt::CTRL | Qt::Key_W), &box, [ok] { ok->click(); });
    box.exec();
    return box.clickedButton() == chosen;
}

bool AskYesNo(const QString& text, QWidget* parent)
{
    return Ask(text, parent, QMessageBox::Yes, QStringLiteral("Oui"), QMessageBox::No,
               QStringLiteral("Non"));
}

bool AskOkCancel(const QString& text, QWidget* parent)
{
    return Ask(text, parent, QMessageBox::Ok, QStringLiteral("OK"), QMessageBox::Cancel,
               QStringLiteral("Annuler"));
}
