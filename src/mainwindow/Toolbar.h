#pragma once

#include <QRect>
#include <QString>
#include <array>

class classImageButton;
class QWidget;

// The fifteen buttons of the top strip, by index: each stands for one
// command word of the dispatcher.
namespace Toolbar {

struct Tool
{
    const char* word;
    const char* caption;   // "*": none drawn
    const char* help;      // empty: no help tag
    const char* picture;
    const char* disabled_picture;
    QRect design;          // where it stands until a page places it
};

inline constexpr int kTools = 15;
extern const std::array<Tool, kTools> kToolbar;

// Makes the member index with its pictures, command word, caption and help.
classImageButton* Make_Tool(int index, QWidget* parent);

} // namespace Toolbar
