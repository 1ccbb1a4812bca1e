// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/preferences/display_size_choice.h"

#include "ui/message_box.h"
#include "views/preferences/display_size_setting.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

DisplaySizeChoice::DisplaySizeChoice(QWidget* parent)
    : QWidget(parent)
{
    auto* label = new QLabel(QStringLiteral("Taille d'affichage :"), this);
    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("TailleAffichage"));
    m_size->setAccessibleName(QStringLiteral("Taille d'affichage"));
    for (const int percent : DisplaySizes)
        m_size->addItem(DisplaySizeText(percent), percent);
    label->setBuddy(m_size);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_size);
    showSize(m_shown);

    connect(m_size, &QComboBox::activated, this, [this](int index) { sizeChosen(index); });
}

void DisplaySizeChoice::showSize(int percent)
{
    m_shown = percent;
    m_size->setCurrentIndex(m_size->findData(percent));
}

void DisplaySizeChoice::sizeChosen(int index)
{
    const int percent = m_size->itemData(index).toInt();
    if (percent == m_shown)
        return;
    m_shown = percent;
    const QString notSaved = SaveDisplaySizeSetting(percent);
    if (!notSaved.isEmpty())
        ShowWarning(notSaved, this);
    if (onChosen)
        onChosen(percent);
}
