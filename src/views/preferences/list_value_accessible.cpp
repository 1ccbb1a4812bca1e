// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/preferences/list_value_accessible.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace {

// The list as a value between its first and last entries, named with its entry as Qt
// names a list box on Linux (its label is told by the label's own relation).
class ListValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ListValueAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override { return box()->currentIndex(); }
    void setCurrentValue(const QVariant& value) override
    {
        const int index = value.toInt();
        if (index < 0 || index >= box()->count() || index == box()->currentIndex())
            return;
        box()->setCurrentIndex(index);
        emit box()->activated(index);  // as the user's choice
    }
    QVariant maximumValue() const override { return box()->count() - 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

void ReadListAsValue(QComboBox* box)
{
    // Qt's own interface for a list box, made the first time one is asked for, gives way
    // to ours, which stays with the list while it lives.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(new ListValueAccessible(box));
}
