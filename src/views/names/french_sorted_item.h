#pragma once

#include <QTreeWidgetItem>

// A row of the first-name list whose columns sort as a French reader expects: letters
// first, accents and capitals only between otherwise equal names, so that Éric comes
// before Zoé and élodie beside Élodie.
class FrenchSortedItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override;
};
