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

bool ShowStyledMessageOr(const QString& text, int style, const QString& other, QWidget* parent)
{
    QMessageBox box(IconOfStyle(style), QApplication::applicationName(), text, QMessageBox::Ok, ParentOr(parent));
    UseFixedLook(&box);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    const QPushButton* chosen = box.addButton(other, QMessageBox::ActionRole);
    box.exec();
    return box.clickedButton() == chosen;
}

bool AskYesNo(const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, ParentOr(parent));
    UseFixedLook(&box);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Non"));
    return box.exec() == QMessageBox::Yes;
}

bool AskOkCancel(const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, ParentOr(parent));
    UseFixedLook(&box);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}
