/*
 * Carries the message as UTF-8 plus the call stack captured at construction.
 */
#include "shell/RuntimeException.h"

#include "shell/CallStack.h"

RuntimeException::RuntimeException(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_stack(App::Call_Stack())
{
}
