#pragma once
// The stream reader of the channel's wire format: finds one message (start marker,
// decimal id, payload, end delimiter) in the bytes of a connection, fed in pieces
// of any size. The side that reads (frontend or backend) acts on what it reports
// through its Ziel. Messages have no length field, so the reader keeps at most the
// bytes of a delimiter it has not yet decided on.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Verdil {

class KanalLeser {
public:
    // What a side does with the parts of a message.
    struct Ziel {
        virtual ~Ziel() = default;
        // A new message begins: forget what an earlier one left.
        virtual void Beginn() = 0;
        // The id ended: gueltig with 1 to 17 digits (kennung read), else not.
        virtual void Kennung(bool gueltig, std::string const& ziffern, uint64_t kennung) = 0;
        // Payload bytes, in order.
        virtual void Nutzdaten(char const* daten, std::size_t anzahl) = 0;
        // The end delimiter completed the message.
        virtual void Fertig() = 0;
    };

    // Feeds bytes until the first message completes. Returns the bytes taken (all
    // of them, or up to and including the completing byte).
    std::size_t Lies(char const* daten, std::size_t anzahl, Ziel& ziel);
    // The id of the current message; 0 when it was invalid or not read.
    uint64_t GibKennung() const { return m_nKennung; }
    bool IstFertig() const { return m_bFertig; }
    // Bytes seen since the current message began (start marker included).
    uint64_t GibNachrichtenlaenge() const { return m_nLaenge; }

private:
    int m_nZustand = 0;
    std::size_t m_nTreffer = 0;
    std::string m_strZiffern;
    uint64_t m_nKennung = 0;
    std::string m_strGehalten;
    bool m_bFertig = false;
    uint64_t m_nLaenge = 0;
};

} // namespace Verdil
