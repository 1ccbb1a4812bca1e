// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/surface.h"
#include "ui/print_page.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <set>
#include <utility>
#include <vector>

// What the program's printing drew: the printer surfaces' texts and shapes. The default
// printer is the one named (none by default) while the recorder lives.
struct PrintRecorder {
    std::vector<Surface::PrintRecord> texts;
    std::vector<Surface::ShapeRecord> shapes;
    int surfaces = 0;
    // Called when a printer surface opens, before the page is drawn.
    std::function<void()> whenOpened;
    // Called with each text the printer prints, as it prints it.
    std::function<void(const Surface::PrintRecord&)> whenPrinting;

    explicit PrintRecorder(const QString& defaultPrinter = QString())
    {
        SetDefaultPrinterQuery([defaultPrinter] { return defaultPrinter; });
        SetPrintSurfaceObserver([this](Surface& paper) {
            ++surfaces;
            if (whenOpened)
                whenOpened();
            texts.clear();
            shapes.clear();
            paper.setPrintTrace([this](const Surface::PrintRecord& r) {
                texts.push_back(r);
                if (whenPrinting)
                    whenPrinting(r);
            });
            paper.setShapeTrace([this](const Surface::ShapeRecord& r) { shapes.push_back(r); });
        });
    }
    ~PrintRecorder()
    {
        SetDefaultPrinterQuery({});
        SetPrintSurfaceObserver({});
    }
    PrintRecorder(const PrintRecorder&) = delete;
    PrintRecorder& operator=(const PrintRecorder&) = delete;

    std::vector<Surface::ShapeRecord> shapesOf(Surface::ShapeRecord::Kind kind) const
    {
        std::vector<Surface::ShapeRecord> found;
        for (const auto& s : shapes)
            if (s.kind == kind)
                found.push_back(s);
        return found;
    }
    // The texts printed, in order, that are exactly `text`.
    std::vector<Surface::PrintRecord> textsOf(const QString& text) const
    {
        std::vector<Surface::PrintRecord> found;
        for (const auto& r : texts)
            if (r.text == text)
                found.push_back(r);
        return found;
    }
    // The points drawn, as (x, y).
    std::set<std::pair<double, double>> points() const
    {
        std::set<std::pair<double, double>> found;
        for (const auto& s : shapesOf(Surface::ShapeRecord::Kind::Point))
            found.insert({s.x1, s.y1});
        return found;
    }
};

// Answers every message box shown while it lives with OK, keeping its text and icon.
class MessageCatcher {
public:
    MessageCatcher()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                icons.push_back(box->icon());
                titles << box->windowTitle();
                box->accept();
            }
        });
        m_timer.start();
    }
    QStringList texts;
    QStringList titles;
    std::vector<QMessageBox::Icon> icons;

private:
    QTimer m_timer;
};

#ifdef LOGO_EXPECTED_PBM
// The logo's points as tests/drawing/logo_expected.pbm draws them (made with the logo's
// strings by scripts/make-logo.py), placed as Draw_Logo places them: (x0, y0) the bottom
// left point, xstep and ystep apart.
inline std::set<std::pair<double, double>> ExpectedLogoPoints(double x0, double y0, double xstep,
                                                              double ystep)
{
    QFile file(QStringLiteral(LOGO_EXPECTED_PBM));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith(u'#'); });
    // "P1", "18 356", then one line of 18 digits per row, the top row first.
    const QStringList size = lines.value(1).split(u' ');
    const int height = size.value(1).toInt();
    std::set<std::pair<double, double>> points;
    for (int row = 0; row < height; ++row) {
        const QStringList bits = lines.value(2 + row).split(u' ', Qt::SkipEmptyParts);
        const int j = height - 1 - row;  // from the bottom
        for (int x = 0; x < bits.size(); ++x)
            if (bits[x] == QStringLiteral("1"))
                points.insert({x0 + x * xstep, y0 - j * ystep});
    }
    return points;
}
#endif
