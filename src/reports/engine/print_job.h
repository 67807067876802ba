#pragma once

#include "fields/seam.h"

#include <QPageLayout>
#include <QPageSize>
#include <memory>
#include <optional>

class QPagedPaintDevice;

namespace modREPORTS {

// What a report asks of the printer: the orientation (none: the printer
// setup's own), the resolution it would like (0: the printer's own) and
// the paper it is made for (none: the printer setup's own), which the
// print dialog proposes.
struct Print_Request
{
    std::optional<QPageLayout::Orientation> orientation;
    int dpi = 0;
    std::optional<QPageSize> paper;
};

// Opens a print job: the application shows the print dialog over a copy of
// the printer setup made at start and hands back the chosen printer; tests
// hand back a PDF writer. Nothing means the user cancelled, and so does the
// default, which has no printer to offer. The job ends when the device is
// destroyed.
Seam<std::unique_ptr<QPagedPaintDevice>(const Print_Request&)>& Print_Job();

} // namespace modREPORTS
