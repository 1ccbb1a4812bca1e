#include "ui/message_box.h"

#include "ui/fixed_look.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget* ParentOr(QWidget* parent)
{
    return parent ? parent : QApplication::activeWindow();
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
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style & 0x70) {
    case 16: icon = QMessageBox::Critical; break;
    case 32: icon = QMessageBox::Question; break;
    case 48: icon = QMessageBox::Warning; break;
    case 64: icon = QMessageBox::Information; break;
    default: break;
    }
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, ParentOr(parent));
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
