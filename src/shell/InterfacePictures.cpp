#include "shell/InterfacePictures.h"

#include "fields/picture_drawing.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace Pictures {

namespace {

struct Entry
{
    const char* name;
    bool transparent;
};

// The catalogue: name and transparency mark.
const Entry kCatalogue[] = {
    {"msg_stop", false},
    {"msg_question", false},
    {"msg_exclam", false},
    {"msg_info", false},
    {"icon_cook_list48", false},
    {"icon_mail_list48", false},
    {"icon2_border", true},
};

const Entry* find(const QString& name)
{
    for (const Entry& e : kCatalogue) {
        if (name == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}

QImage load(const QString& name)
{
    // Compiled-in pictures first, then the resource folder beside the program.
    QImage picture(QStringLiteral(":/Resources/") + name + QStringLiteral(".png"));
    if (picture.isNull()) {
        QDir dir(QCoreApplication::applicationDirPath());
        dir.cdUp();
        picture.load(dir.filePath(QStringLiteral("Resources/") + name + QStringLiteral(".png")));
    }
    return picture;
}

} // namespace

QImage named(const QString& name)
{
    static QHash<QString, QImage> held;
    const auto it = held.constFind(name);
    if (it != held.constEnd())
        return *it;
    QImage picture = load(name);
    if (picture.isNull())
        return picture;
    if (const Entry* e = find(name); e && e->transparent)
        Module1::Mark_Transparent(picture);
    held.insert(name, picture);
    return picture;
}

QStringList Catalogue()
{
    QStringList names;
    for (const Entry& e : kCatalogue)
        names << QString::fromLatin1(e.name);
    return names;
}

bool Is_In_Catalogue(const QString& name)
{
    return find(name) != nullptr;
}

} // namespace Pictures
