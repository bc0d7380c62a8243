#ifndef VERDIL_MSG_FORMATTINGMESSAGECHANNEL_H
#define VERDIL_MSG_FORMATTINGMESSAGECHANNEL_H

#include "MessageChannel.h"

namespace msg {

// A channel with a line layout; like its base it delivers nothing.
class FormattingMessageChannel : public MessageChannel {
public:
    FormattingMessageChannel();
    FormattingMessageChannel(FormattingMessageChannel const& other);
    FormattingMessageChannel& operator=(FormattingMessageChannel const&) = default;
    ~FormattingMessageChannel() override {}

    void Output(Message* message) override;
    void OutputSecond(Message* message) override;

    int GetLineWidth() const { return m_nLineWidth; }
    char const* GetPrefixFormat() const { return m_pszPrefix; }

private:
    int m_nColumn = 0;
    int m_nLine = 0;
    int m_nLineWidth = 59;
    int m_nIndent = 0;
    char const* m_pszPrefix;
};

} // namespace msg

#endif
