// Draws every interface picture of the catalogue into a folder as
// "<name>.png", with the resource list that compiles them into the program
// under ":/Resources/". Run at build time.
//
//   picture_painter <output folder> [--sheet <file prefix> [zoom]]
//
// --sheet also writes contact sheets of the pictures for looking them over.

#include "Catalogue.h"
#include "ContactSheet.h"
#include "Renderer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

bool writeResourceList(const QDir& folder, const QList<Painter::PictureRow>& rows)
{
    QFile file(folder.filePath(QStringLiteral("interface_pictures.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<RCC>\n  <qresource prefix=\"/Resources\">\n";
    for (const Painter::PictureRow& row : rows)
        out << "    <file>" << row.name << ".png</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: picture_painter <output folder> [--sheet <file prefix> [zoom]]\n");
        return 2;
    }
    QDir folder(args[1]);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
        return 1;
    }

    const QList<Painter::PictureRow> rows = Painter::catalogue();
    QList<Painter::SheetItem> sheetItems;
    for (const Painter::PictureRow& row : rows) {
        const QImage picture = Painter::render(row);
        if (!picture.save(folder.filePath(row.name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "cannot write %s.png\n", qPrintable(row.name));
            return 1;
        }
        sheetItems.append({row.name, picture, row.marked});
    }
    if (!writeResourceList(folder, rows)) {
        std::fprintf(stderr, "cannot write the resource list\n");
        return 1;
    }

    const int sheetAt = int(args.indexOf(QStringLiteral("--sheet")));
    if (sheetAt > 0 && sheetAt + 1 < args.size()) {
        const int zoom = sheetAt + 2 < args.size() ? std::max(1, args[sheetAt + 2].toInt()) : 1;
        const int perSheet = 40;
        for (int first = 0, page = 1; first < sheetItems.size(); first += perSheet, ++page)
            Painter::contactSheet(sheetItems.mid(first, perSheet), zoom)
                .save(QStringLiteral("%1_%2.png").arg(args[sheetAt + 1]).arg(page));
    }
    return 0;
}
