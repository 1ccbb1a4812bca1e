// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the icon store's source pictures: for each line "key<TAB>emoji<TAB>tool tip" of
// the list given (data/icones/dessins.tsv), key.gif (32 x 32, the emoji of the Noto Color
// Emoji font, transparent around it) and key.txt (the tool tip in Windows-1252), in the
// folder of the list. Usage: make_icon_pictures LIST.tsv  (needs fonts-noto-color-emoji).

#include "engine/windows1252.h"
#include "gif_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int Side = 32;        // the picture's size in pixels
constexpr int DrawnSide = 128;  // drawn large, then scaled down smoothly
const QString EmojiFamily = QStringLiteral("Noto Color Emoji");

QImage DrawEmoji(const QString& emoji)
{
    QImage large(DrawnSide, DrawnSide, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    QFont font(EmojiFamily);
    font.setPixelSize(DrawnSide * 3 / 4);
    painter.setFont(font);
    painter.drawText(large.rect(), Qt::AlignCenter, emoji);
    painter.end();
    return large.scaled(Side, Side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

using Rgb = std::array<std::uint8_t, 3>;

int Distance(const Rgb& a, QRgb b)
{
    const int dr = a[0] - qRed(b), dg = a[1] - qGreen(b), db = a[2] - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// Index 0 is the transparent colour; pixels under half opacity take it. The others are
// put over white (the sheets' ground) and get the 255 most frequent colours, counted on
// 5 bits per channel, each pixel taking the nearest of them.
IndexedPicture Quantise(const QImage& image)
{
    IndexedPicture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.transparent = 0;
    std::vector<QRgb> opaque;
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 128) {
                opaque.push_back(0);
                continue;
            }
            const auto over = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
            const QRgb c = qRgba(over(qRed(p)), over(qGreen(p)), over(qBlue(p)), 255);
            opaque.push_back(c);
            ++counts[c & 0xFFF8F8F8];
        }
    }
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.push_back({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    picture.palette.push_back({255, 0, 255});  // transparent: never shown
    for (std::size_t i = 0; i < byCount.size() && i < 255; ++i) {
        const QRgb c = byCount[i].second;
        picture.palette.push_back({std::uint8_t(qRed(c) | 4), std::uint8_t(qGreen(c) | 4),
                                   std::uint8_t(qBlue(c) | 4)});
    }
    for (const QRgb c : opaque) {
        if (c == 0) {
            picture.pixels.push_back(0);
            continue;
        }
        std::size_t best = 1;
        for (std::size_t i = 2; i < picture.palette.size(); ++i)
            if (Distance(picture.palette[i], c) < Distance(picture.palette[best], c))
                best = i;
        picture.pixels.push_back(static_cast<std::uint8_t>(best));
    }
    return picture;
}

// Qt must read back what was written: the same size and the same colours.
bool ReadsBack(const std::string& gif, const IndexedPicture& picture)
{
    const QImage read = QImage::fromData(QByteArray(gif.data(), qsizetype(gif.size())), "GIF");
    if (read.width() != picture.width || read.height() != picture.height)
        return false;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t index = picture.pixels[std::size_t(y * picture.width + x)];
            const QRgb p = read.pixel(x, y);
            const Rgb& c = picture.palette[index];
            const bool same = index == 0 ? qAlpha(p) == 0
                                         : qAlpha(p) == 255 && qRed(p) == c[0] && qGreen(p) == c[1]
                                               && qBlue(p) == c[2];
            if (!same)
                return false;
        }
    }
    return true;
}

bool WriteBytes(const QString& path, const std::string& bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Utilisation : make_icon_pictures LISTE.tsv\n");
        return 2;
    }
    if (!QFontDatabase::families().contains(EmojiFamily)) {
        std::fprintf(stderr, "Police « Noto Color Emoji » absente (paquet fonts-noto-color-emoji).\n");
        return 1;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "Impossible de lire %s.\n", argv[1]);
        return 1;
    }
    const QString folder = QFileInfo(list).absolutePath() + "/";
    QTextStream in(&list);
    int written = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split('\t');
        if (fields.size() != 3) {
            std::fprintf(stderr, "Ligne mal formée : %s\n", qPrintable(line));
            return 1;
        }
        const IndexedPicture picture = Quantise(DrawEmoji(fields[1]));
        const std::string gif = WriteGif(picture);
        if (!ReadsBack(gif, picture)) {
            std::fprintf(stderr, "Image illisible pour %s.\n", qPrintable(fields[0]));
            return 1;
        }
        const std::string tip = EncodeWindows1252(fields[2].toStdString()) + "\r\n";
        if (!WriteBytes(folder + fields[0] + ".gif", gif) || !WriteBytes(folder + fields[0] + ".txt", tip)) {
            std::fprintf(stderr, "Impossible d'écrire %s.\n", qPrintable(fields[0]));
            return 1;
        }
        ++written;
    }
    std::printf("%d images dessinées dans %s\n", written, qPrintable(folder));
    return 0;
}
