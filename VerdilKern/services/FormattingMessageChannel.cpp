/*
 * Hands both output calls unchanged to MessageChannel and adds a prefix pattern as its own state.
 */
#include "FormattingMessageChannel.h"

namespace msg {

FormattingMessageChannel::FormattingMessageChannel() : m_pszPrefix("&s:&s &c ")
{
}

// The prefix is set afresh, not taken from the other channel.
FormattingMessageChannel::FormattingMessageChannel(FormattingMessageChannel const& other)
    : MessageChannel(other), m_pszPrefix("&s:&s &c ")
{
}

void FormattingMessageChannel::Output(Message* message)
{
    MessageChannel::Output(message);
}

void FormattingMessageChannel::OutputSecond(Message* message)
{
    MessageChannel::OutputSecond(message);
}

} // namespace msg
