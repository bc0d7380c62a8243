#include "MessageChannel.h"

namespace msg {

// The kernel's texts leave the facility through their callers, never here.
void MessageChannel::Output(Message*)
{
}

void MessageChannel::OutputSecond(Message*)
{
}

} // namespace msg
