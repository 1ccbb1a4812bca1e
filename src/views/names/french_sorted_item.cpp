#include "views/names/french_sorted_item.h"

#include <QCollator>
#include <QLocale>
#include <QTreeWidget>

namespace {

const QCollator& FrenchCollator()
{
    static const QCollator collator(QLocale(QLocale::French, QLocale::France));
    return collator;
}

}  // namespace

bool FrenchSortedItem::operator<(const QTreeWidgetItem& other) const
{
    const QTreeWidget* list = treeWidget();
    const int column = list ? list->sortColumn() : 0;
    return FrenchCollator().compare(text(column), other.text(column)) < 0;
}
