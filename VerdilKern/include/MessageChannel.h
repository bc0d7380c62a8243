#ifndef VERDIL_MSG_MESSAGECHANNEL_H
#define VERDIL_MSG_MESSAGECHANNEL_H

namespace msg {

class Message;

// Output channel of a handler. The kernel's channels deliver nothing: every text
// leaves the facility through its callers.
class MessageChannel {
public:
    MessageChannel() = default;
    MessageChannel(MessageChannel const&) {}
    MessageChannel& operator=(MessageChannel const&) { return *this; }
    virtual ~MessageChannel() {}

    virtual void Output(Message* message);
    virtual void OutputSecond(Message* message);
};

} // namespace msg

#endif
