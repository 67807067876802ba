/*
 * Builds the exception and captures the call stack at the raising place.
 */
#include "shell/core/RuntimeException.h"

#include "shell/core/CallStack.h"

RuntimeException::RuntimeException(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_stack(App::Call_Stack())
{
}
