// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;
class Surface;

// Printing one page: on the default printer when one is installed; where none is, or the
// printer does not take the page, into a PDF file in the working folder.

// Where the page went. pdfPath is the PDF file written, or the one that could not be;
// for NotWritten, failure is the French sentence that names that file and why.
struct PrintOutcome {
    enum class Kind { Printed, PdfWithoutPrinter, PdfAfterPrinterFailure, NotWritten };
    Kind kind = Kind::Printed;
    QString pdfPath;
    QString failure;
};

// Draws the page with `drawPage` on a printer surface and ends the document. The PDF
// fallback is the file `pdfFileName` of the working folder, A4 with 5 mm margins, so
// that six printed months and the logo (11 300 twips) fit across. The sheet is turned
// landscape when `widthTwips`, the drawing's width from the printable area's left, does
// not fit across it upright. `drawPage` may be called twice: once for a printer that
// then fails, once for the PDF file. The PDF replaces an earlier file of that name only
// once it is whole; anything else of that name (a named pipe, a link, a folder, a device)
// is left alone and the PDF not written.
PrintOutcome PrintPage(const QString& pdfFileName, double widthTwips,
                       const std::function<void(Surface&)>& drawPage);

// Tells the user in French where the page went when it did not go to the printer.
void ReportPrintOutcome(const PrintOutcome& outcome, QWidget* parent);

// For the tests: the name of the default printer ("" for none) in place of the system's
// answer; an empty function puts the system's back.
void SetDefaultPrinterQuery(std::function<QString()> query);
// For the tests: called with every printer surface before the page is drawn on it.
void SetPrintSurfaceObserver(std::function<void(Surface&)> observer);
