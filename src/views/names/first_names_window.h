// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "names/fete_search.h"
#include "ui/lazy_window.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

class FeteListModel;
class SexFilterControl;
class QLineEdit;
class QTreeView;

// The first-name window: finds the feast day of a first name (Text1, "*" and "?"
// patterns, case and accents ignored) or the names fêted on a day (Text2), among the
// feasts of the year the user looks at and the names file "prenoms.txt", optionally of one sex
// (the picture Image4(3)). The results fill ListView1: name, sex code, date and the
// hidden sort key "Date triée", a view over one model of the search's rows that shows (and
// tells screen readers) the first three.
//
// Controls carry their names as object names ("Text1", "Text2", "Image4_3", "ListView1").
class FirstNamesWindow : public QWidget {
    Q_OBJECT
public:
    explicit FirstNamesWindow(QWidget* parent = nullptr);
    ~FirstNamesWindow() override;

    // Fills the list: by name when Jour is -1 (fete the pattern), by day and month when
    // Jour > 0 (Annee the year whose moon gives the window's icon). sex: 0 or less every
    // name, 1 men, 2 women. A names file that is missing or holds a bad line hides the
    // window and says so; the next search tries the file again.
    // The built-in feasts are those of Annee when it is above 0 (the day sheet's year),
    // and of every later search until the window is shown again through ShowFirstNames;
    // otherwise those of the year view's year.
    void ListFirstNames(const QString& fete, int sex, int Jour, int Mois, int Annee);
    // Shows the two search fields when Rech is true or when they are hidden, else hides
    // them; the list moves up or down and the window shrinks or grows with them.
    void Toggle_Recherche(bool Rech);
    // Writes a date into the date box and empties the name box (the day sheet's way in).
    void setSearchDate(const QString& date);

    int SexFilter() const { return m_sexFilter; }
    // From now on the built-in feasts follow the year view's year.
    void followYearView() { m_feastYear = 0; }

    // Where the names file is looked for: FindDataFile("prenoms.txt") unless replaced
    // (tests).
    using NamesFileFinder = std::function<std::optional<std::filesystem::path>()>;
    void setNamesFileFinder(NamesFileFinder finder) { m_findNamesFile = std::move(finder); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createControls();
    void search(const QString& fete, int sex, int Jour, int Mois, int Annee);
    int feastYear() const;
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode);
    void searchTypedDate();
    void imageMouseDown(int button);
    // The picture of sex filter 0..2 in Image4(3), and the name a screen reader says.
    void showFilterPicture(int filter);
    void columnClick(int column);
    // A click on a result, or Return on it: its name goes into the name box.
    void copyNameOfRow(int row);
    void applyResizeRule();
    void reportFileFailure(FeteSearchStatus status, int badLine,
                           const std::filesystem::path& tried);
    double outerHeight() const;

    FirstNameSearch m_search;
    NamesFileFinder m_findNamesFile;
    int m_sexFilter = 0;
    int m_feastYear = 0;  // the day sheet's year that opened the window; 0: the year view's
    bool m_sortAscending = true;  // flipped before each column click is applied
    bool m_pressedOnWindow = false;  // a mouse button went down on the window's ground

    QLineEdit* m_nameBox = nullptr;
    QLineEdit* m_dateBox = nullptr;
    SexFilterControl* m_image43 = nullptr;
    FeteListModel* m_found = nullptr;
    QTreeView* m_listView1 = nullptr;
};

// Puts the window's entry points into the window hub; the window, `names`, is made on
// first use. The entries are owned by `owner`, which holds `names`.
void ConnectFirstNames(QObject* owner, LazyWindow<FirstNamesWindow>& names);
