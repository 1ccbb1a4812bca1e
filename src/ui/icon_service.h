// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;

// The icon service: the icon store ("tirvicon.dat", found as a data file) unpacked into
// the program's temporary folder, once per run, and the day sheet's two maintenance
// commands. It answers through the window hub's entries ExtractIcons, BuildIconStore
// and IconMarkerPresent, so that the windows ask for the icons without handling the store;
// app/ starts it with the windows. While it is not started no store is unpacked, and the
// windows show no icon. None of its entries shows a message.
//
// ExtractIcons(mode): 0 unpacks the store unless that was done in this run; -1 writes
// the unpacked pictures and tips as loose files. A temporary folder that has gone is made
// again. BuildIconStore(): "tirvicon.dat" of the working folder made from the key.gif
// and key.txt files there; the old store stays when the new one cannot be written.
// IconMarkerPresent(): "qdmarku4.bmp" in the working folder enables the two commands above.

// Puts the service's entries in the window hub, owned by `owner`, the main window.
void StartIconService(QObject* owner);
