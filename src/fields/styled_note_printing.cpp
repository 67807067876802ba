#include "fields/styled_note_printing.h"

#include "shell/core/modOPTIONS.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace Module1 {

namespace {

void newPageOnPagedDevice(QPainter& g, bool last)
{
    if (last)
        return;
    if (auto* pages = dynamic_cast<QPagedPaintDevice*>(g.device()))
        pages->newPage();
}

struct LineSpan
{
    double top;
    double bottom;
};

// Every laid-out line of the document, top to bottom, in document coordinates.
std::vector<LineSpan> lineSpans(const QTextDocument& doc)
{
    std::vector<LineSpan> lines;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* text = block.layout();
        if (!text || !block.isVisible())
            continue;
        const double block_top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.push_back({block_top + line.y(), block_top + line.y() + line.height()});
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const LineSpan& a, const LineSpan& b) { return a.top < b.top; });
    return lines;
}

// Draws the lines whose tops lie in [from, to) with `from` at the block's top.
void drawSlice(QPainter& g, const QTextDocument& doc, double from, double to, int x, int y, int width)
{
    g.save();
    g.translate(x, y - from);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    // The slice is narrowed by half a pixel at each end so that the lines
    // touching its edges, which belong to the neighbouring blocks, stay out.
    context.clip = QRectF(0, from + 0.5, width, to - from - 1.0);
    doc.documentLayout()->draw(&g, context);
    g.restore();
}

} // namespace

std::unique_ptr<QTextDocument> Print_Layout(const QTextDocument& note, QPaintDevice* device, int width, int text_size)
{
    std::unique_ptr<QTextDocument> doc(note.clone());
    doc->documentLayout()->setPaintDevice(device);
    doc->setDocumentMargin(0);
    QTextCursor all(doc.get());
    all.select(QTextCursor::Document);
    QTextCharFormat sized;
    sized.setFontPointSize(text_size);
    all.mergeCharFormat(sized);
    all.mergeBlockCharFormat(sized);
    doc->setTextWidth(width);
    return doc;
}

Seam<void(QPainter& g, bool last)>& Page_End()
{
    static Seam<void(QPainter& g, bool last)> seam(newPageOnPagedDevice);
    return seam;
}

void Output_Styled_Text(QPainter& g, const QTextDocument& note, int x, int y, int width, int height, int text_size,
                        bool continue_pages)
{
    const int size = text_size == 0 ? modOPTIONS::optionFONTReportSize : text_size;

    const std::unique_ptr<QTextDocument> doc = Print_Layout(note, g.device(), width, size);

    const std::vector<LineSpan> lines = lineSpans(*doc);
    size_t next = 0;
    while (next < lines.size()) {
        const double from = lines[next].top;
        double to = from;
        size_t taken = next;
        while (taken < lines.size() && lines[taken].bottom - from <= height) {
            to = std::max(to, lines[taken].bottom);
            ++taken;
        }
        if (taken == next)
            return;   // the block is lower than one line: nothing would ever fit
        drawSlice(g, *doc, from, to, x, y, width);
        next = taken;
        if (!continue_pages || next >= lines.size())
            return;
        Page_End()(g, false);
    }
}

} // namespace Module1
