#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// A failure that the code where it happens cannot deal with. It keeps the
// call stack of the place that raised it, because by the time a handler
// far up the stack sees it, the frames it passed through are gone.
class RuntimeException : public std::runtime_error
{
public:
    explicit RuntimeException(const QString& message);

    QString Message() const { return QString::fromStdString(what()); }
    const QStringList& Stack() const { return m_stack; }

private:
    QStringList m_stack;
};
