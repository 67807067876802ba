#include "shell/core/InterfacePictures.h"

#include "fields/picture_drawing.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <array>

// The pictures are compiled into the shell library; naming the resource's
// initialiser here makes the linker keep it. (The macro may not be used
// inside a namespace.)
static void registerCompiledPictures()
{
    Q_INIT_RESOURCE(interface_pictures);
}

namespace Pictures {

namespace {

enum Mark { Unmarked, Marked };

enum Index {
#define HOLDVEX_PICTURE_INDEX(name, ...) k_##name,
    HOLDVEX_INTERFACE_PICTURES(HOLDVEX_PICTURE_INDEX)
#undef HOLDVEX_PICTURE_INDEX
    kPictureCount
};

struct Entry
{
    const char* name;
    Mark mark;
};

constexpr Entry kCatalogue[] = {
#define HOLDVEX_PICTURE_ENTRY(name, width, height, mark, ...) {#name, mark},
    HOLDVEX_INTERFACE_PICTURES(HOLDVEX_PICTURE_ENTRY)
#undef HOLDVEX_PICTURE_ENTRY
};

int indexOf(const QString& name)
{
    static const QHash<QString, int> indexes = [] {
        QHash<QString, int> byName;
        for (int i = 0; i < kPictureCount; ++i)
            byName.insert(QLatin1String(kCatalogue[i].name), i);
        return byName;
    }();
    return indexes.value(name, -1);
}

QImage load(const QString& fileName)
{
    static const bool compiledIn = (registerCompiledPictures(), true);
    Q_UNUSED(compiledIn);
    // Compiled-in pictures first, then the resource folder beside the program
    // folder, looked up anew each time so a picture put there later is found.
    QImage picture(QStringLiteral(":/Resources/") + fileName);
    if (picture.isNull()) {
        QDir dir(QCoreApplication::applicationDirPath());
        dir.cdUp();
        picture.load(dir.filePath(QStringLiteral("Resources/") + fileName));
    }
    return picture;
}

// A picture is read on its first successful use and kept for the run; a
// failed read keeps nothing, so the next use tries again.
QImage held(int index)
{
    static std::array<QImage, kPictureCount> slots;
    QImage& slot = slots[index];
    if (slot.isNull()) {
        const Entry& entry = kCatalogue[index];
        slot = load(QLatin1String(entry.name) + QLatin1String(".png"));
        if (entry.mark == Marked)
            Module1::Mark_Transparent(slot);
    }
    return slot;
}

} // namespace

QImage named(const QString& name)
{
    const int index = indexOf(name);
    return index < 0 ? QImage() : held(index);
}

bool Is_In_Catalogue(const QString& name)
{
    return indexOf(name) >= 0;
}

#define HOLDVEX_PICTURE_ACCESSOR(name, ...) \
    QImage name() { return held(k_##name); }
HOLDVEX_INTERFACE_PICTURES(HOLDVEX_PICTURE_ACCESSOR)
#undef HOLDVEX_PICTURE_ACCESSOR

} // namespace Pictures
