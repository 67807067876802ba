#pragma once

#include "fields/seam.h"

#include <memory>

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace Module1 {

// Prints a styled note into the block (x, y, width, height) of a printer
// page, every run at text_size points (0: the report font size). With
// continue_pages the rest goes on further pages, each in the same block and
// with nothing else on it; without, the text that does not fit is dropped.
// A block is always cut between lines, and printing stops when a block
// would take no text (a block lower than one line), so it never loops.
void Output_Styled_Text(QPainter& g, const QTextDocument& note, int x, int y, int width, int height, int text_size,
                        bool continue_pages);

// A private copy of the note laid out as it prints on a device: every run
// at text_size points, no margin, wrapped at width. The caller's note keeps
// its own sizes.
std::unique_ptr<QTextDocument> Print_Layout(const QTextDocument& note, QPaintDevice* device, int width, int text_size);

// Ends the current page and starts a new, empty one (last false) or leaves
// it as the job's last page (last true). The report engine installs its own;
// until then a paged device (a printer) is asked for a new page.
Seam<void(QPainter& g, bool last)>& Page_End();

} // namespace Module1
