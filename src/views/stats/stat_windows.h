#pragma once

class Form5;
class Form6;
class QObject;

// The two statistics windows, each made on first use, and what passes between them: the
// day list follows the statistics window's title and rows, and the statistics window's
// icon shows the progress of the list's counting. Neither window knows the other.

// The statistics window and the day list, made on first use; whether each has been made.
Form5& StatWindow();
bool StatWindowExists();
Form6& DayListWindow();
bool DayListWindowExists();

// Puts the two windows' entry points in the window hub, owned by `owner`, the main window.
void ConnectStatistics(QObject* owner);
