#pragma once

#include "engine/day_info.h"

#include <QImage>

#include <string>

class QLabel;

// The icons on the windows: the icon store unpacked into the program's temporary folder
// (ui/temp_folder.h) and a day's picture and tool tip put on an image control. None of
// these shows a message.

// Extract_Icons(mode): 0 unpacks the store (FindDataFile("tirvicon.dat")) unless that was
// done in this run; -1 writes the unpacked pictures and tips as loose files. A temporary
// folder that has gone is made again.
void Extract_Icons(int mode);

// Build_Icon_Store(): "tirvicon.dat" of the working folder made from the key.gif and
// key.txt files there; the old store stays when the new one cannot be written.
void Build_Icon_Store();

// Marker_Present(): "qdmarku4.bmp" in the working folder enables the two commands above
// on the day sheet's Insert and Delete keys.
bool Marker_Present();

// The unpacked picture of a label cell's icon; a null image when there is none.
QImage UnpackedIconPicture(const std::string& labelCell);

// Load_Day_Icon: puts the unpacked icon of a label cell on target (whose size stays),
// with the tool tip stored after it; true when there was a picture. Otherwise
// target gets an empty picture and an empty tool tip. A tip that cannot be read (its
// length byte too large, a file over 32768 bytes) leaves the tool tip empty.
bool Load_Day_Icon(const std::string& labelCell, QLabel* target);

// An image control as the IconTarget of a DayInfo: FillDayInfo loads the day's icon on it.
class LabelIconSlot : public DayIconSlot {
public:
    explicit LabelIconSlot(QLabel* label) : m_label(label) {}
    void loadDayIcon(const std::string& labelCell) override;
    std::string toolTip() const override;

private:
    QLabel* m_label;
};
