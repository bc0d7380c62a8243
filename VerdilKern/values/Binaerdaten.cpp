#include "Binaerdaten.h"

#include "Ausnahmen.h"
#include "values/Wertmeldungen.h"

namespace Verdil {

namespace {

namespace M = Wertmeldung;

Text const& PruefeBytes(Text const& bytes, Binaerdaten const* quelle)
{
    if (bytes.TextTyp() != Text::eByteString)
        throw AbbruchFehler(M::kUngueltigeStruktur, at_TypUnbekannt, mt_fehler,
                            const_cast<Binaerdaten*>(quelle));
    return bytes;
}

} // namespace

Binaerdaten::Binaerdaten() : m_Bytes(Text::ustring()), m_pSchreiber(nullptr)
{
}

Binaerdaten::Binaerdaten(Binaerdaten const& andere)
    : VerdilObjekt(), m_Bytes(PruefeBytes(andere.m_Bytes, &andere)), m_pSchreiber(nullptr)
{
}

Binaerdaten::Binaerdaten(Text const& bytes) : m_Bytes(bytes), m_pSchreiber(nullptr)
{
}

Binaerdaten& Binaerdaten::operator=(Binaerdaten const& andere)
{
    if (this != &andere)
        m_Bytes = PruefeBytes(andere.m_Bytes, &andere);
    return *this;
}

Binaerdaten* Binaerdaten::Erzeuge()
{
    return new Binaerdaten();
}

Binaerdaten* Binaerdaten::Kopiere() const
{
    return new Binaerdaten(*this);
}

unsigned char const* Binaerdaten::GibPuffer() const
{
    return reinterpret_cast<unsigned char const*>(m_Bytes.c_str());
}

Text Binaerdaten::GibText() const
{
    // The text form of binary property values in the exchange files.
    static char const kZiffern[] = "0123456789ABCDEF";
    unsigned char const* bytes = GibPuffer();
    unsigned int const n = GibAnzahl();
    std::string text = "Binaerdaten: \"0";
    text.reserve(text.size() + 2 * n + 1);
    for (unsigned int i = 0; i < n; ++i) {
        text += kZiffern[bytes[i] >> 4];
        text += kZiffern[bytes[i] & 0x0F];
    }
    text += '"';
    return Text(text);
}

Text Binaerdaten::GibKlassenname() const
{
    return Text("Binaerdaten");
}

bool Binaerdaten::operator==(Binaerdaten const& andere) const
{
    return this == &andere || m_Bytes == andere.m_Bytes;
}

bool Binaerdaten::operator<(Binaerdaten const& andere) const
{
    return m_Bytes < andere.m_Bytes;
}

} // namespace Verdil
