/*
 * Captures the calling thread's return addresses with backtrace, turns them into text with
 * backtrace_symbols and passes each entry through Readable_Frame, which demangles through
 * Readable_Type_Name; the two name helpers hold no state and also serve on their own, for instance
 * on std::type_info names.
 */
#include "shell/core/CallStack.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>

namespace App {

namespace {
constexpr int kMostFrames = 128;
} // namespace

QString Readable_Type_Name(const char* mangled)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free; an invalid mangled name gives a
    // nonzero status and a null pointer, and the input is then returned unchanged.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                       &std::free);
    return QString::fromUtf8(status == 0 && plain ? plain.get() : mangled);
}

QString Readable_Frame(const QString& entry)
{
    const qsizetype open = entry.indexOf(QLatin1Char('('));
    const qsizetype plus = entry.indexOf(QLatin1Char('+'), open + 1);
    // Only a "_Z" name between "(" and "+" is demangled: "app(_Z3foov+0x1c) [0x40]" becomes
    // "app(foo()+0x1c) [0x40]", while "app(+0x1c)" or "app() [0x40]" come back as they are.
    if (open < 0 || plus <= open + 1 || entry.mid(open + 1, 2) != QLatin1String("_Z"))
        return entry;
    const QByteArray name = entry.mid(open + 1, plus - open - 1).toUtf8();
    return entry.left(open + 1) + Readable_Type_Name(name.constData()) + entry.mid(plus);
}

// Not inlined, so that exactly one frame (this one) is left out.
__attribute__((noinline)) QStringList Call_Stack()
{
    void* frames[kMostFrames];
    const int count = backtrace(frames, kMostFrames);
    // backtrace_symbols returns one malloc'd block holding the array and its strings, so one free
    // releases all; a null block yields an empty list.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    QStringList stack;
    if (!symbols)
        return stack;
    // Starts at 1 to leave out this frame; stacks deeper than kMostFrames lose their outermost
    // frames.
    for (int i = 1; i < count; ++i)
        stack << Readable_Frame(QString::fromLocal8Bit(symbols.get()[i]));
    return stack;
}

} // namespace App
