// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print_page.h"

#include "drawing/surface.h"
#include "engine/whole_file.h"
#include "ui/message_box.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <filesystem>
#include <string_view>

namespace {

std::function<QString()>& DefaultPrinterQuery()
{
    static std::function<QString()> query;
    return query;
}

std::function<void(Surface&)>& PrintSurfaceObserver()
{
    static std::function<void(Surface&)> observer;
    return observer;
}

QString DefaultPrinterName()
{
    if (DefaultPrinterQuery())
        return DefaultPrinterQuery()();
    return QPrinterInfo::defaultPrinter().printerName();
}

// Draws and ends the document; false when the printer refused it.
bool DrawOn(QPagedPaintDevice& printer, double widthTwips, const std::function<void(Surface&)>& drawPage)
{
    constexpr double TwipsPerInch = 1440;
    if (printer.pageLayout().paintRect(QPageLayout::Inch).width() * TwipsPerInch < widthTwips)
        printer.setPageOrientation(QPageLayout::Landscape);
    Surface paper(printer);
    if (PrintSurfaceObserver())
        PrintSurfaceObserver()(paper);
    if (!paper.beginDoc())
        return false;
    drawPage(paper);
    return paper.endDoc();
}

bool PrintOnPrinter(const QString& printerName, const QString& documentName, double widthTwips,
                    const std::function<void(Surface&)>& drawPage)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    // An unknown printer name leaves the printer on PDF output: that is not a printer.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid())
        return false;
    printer.setDocName(documentName);
    return DrawOn(printer, widthTwips, drawPage) && printer.printerState() != QPrinter::Error;
}

// The PDF is drawn in memory, then written as every file of the program is: whole or not
// at all (a full disk or a file-size limit keeps the earlier file), and never into a
// named pipe, a link, a folder or a device of that name. Returns an empty text when it
// is written, otherwise the French sentence that says why not.
QString PrintToPdf(const QString& path, double widthTwips, const std::function<void(Surface&)>& drawPage)
{
    const std::filesystem::path target = QFile::encodeName(path).toStdString();
    if (const std::string refusal = ReplaceableFileRefusal(target); !refusal.empty())
        return QString::fromStdString(refusal);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(QFileInfo(path).completeBaseName());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        if (!DrawOn(writer, widthTwips, drawPage))
            return QStringLiteral("Impossible de créer le fichier « %1 » : la page n'a pas pu être dessinée.")
                .arg(path);
    }
    const QByteArray& bytes = pdf.data();
    return QString::fromStdString(
        WriteWholeFile(target, std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

}  // namespace

PrintOutcome PrintPage(const QString& pdfFileName, double widthTwips,
                       const std::function<void(Surface&)>& drawPage)
{
    const QString printerName = DefaultPrinterName();
    const QString documentName = QFileInfo(pdfFileName).completeBaseName();
    if (!printerName.isEmpty() && PrintOnPrinter(printerName, documentName, widthTwips, drawPage))
        return {PrintOutcome::Kind::Printed, QString(), QString()};

    const QString path = QDir::current().absoluteFilePath(pdfFileName);
    if (const QString failure = PrintToPdf(path, widthTwips, drawPage); !failure.isEmpty())
        return {PrintOutcome::Kind::NotWritten, path, failure};
    return {printerName.isEmpty() ? PrintOutcome::Kind::PdfWithoutPrinter
                                  : PrintOutcome::Kind::PdfAfterPrinterFailure,
            path, QString()};
}

void ReportPrintOutcome(const PrintOutcome& outcome, QWidget* parent)
{
    const QString path = QDir::toNativeSeparators(outcome.pdfPath);
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        break;
    case PrintOutcome::Kind::PdfWithoutPrinter:
        ShowInformation(QStringLiteral("Aucune imprimante n'est installée.\n"
                                       "La page est enregistrée dans le fichier :\n%1")
                            .arg(path),
                        parent);
        break;
    case PrintOutcome::Kind::PdfAfterPrinterFailure:
        ShowInformation(QStringLiteral("L'impression n'a pas abouti.\n"
                                       "La page est enregistrée dans le fichier :\n%1")
                            .arg(path),
                        parent);
        break;
    case PrintOutcome::Kind::NotWritten:
        ShowWarning(QStringLiteral("Impression impossible.\n") + outcome.failure, parent);
        break;
    }
}

void SetDefaultPrinterQuery(std::function<QString()> query)
{
    DefaultPrinterQuery() = std::move(query);
}

void SetPrintSurfaceObserver(std::function<void(Surface&)> observer)
{
    PrintSurfaceObserver() = std::move(observer);
}
