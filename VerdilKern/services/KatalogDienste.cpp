// The catalogue's side of the hook through which the exception base reaches it,
// and the entry that every kernel exception names.

#include "base/Katalogdienste.h"

#include "Katalog.h"
#include "Message.h"
#include "MessageDefinition.h"
#include "MessageHandler.h"

#include <memory>

namespace Verdil {

namespace {

bool Setze(msg::Message* meldung, std::vector<char const*> const& parameter, std::string& text)
{
    std::unique_ptr<msg::Message> halter(meldung);
    if (!halter)
        return false;
    for (std::size_t i = 0; i < parameter.size(); ++i)
        halter->SetParameter(static_cast<int>(i), parameter[i]);
    text = halter->GetText();
    return true;
}

constexpr Katalogdienste kDienste{
    [](char const* domain, char const* key, std::vector<char const*> const& parameter, std::string& text) {
        RegistriereAusnahmemeldung();
        return Setze(msg::MessageHandler::Instance()->Find(domain, key), parameter, text);
    },
    [](std::vector<char const*> const& parameter, std::string& text) {
        return Setze(msg::MessageHandler::Instance()->NotFound(), parameter, text);
    },
};

} // namespace

void RegistriereAusnahmemeldung()
{
    // Registered without the duplicate check: a later registration replaces it.
    static msg::MessageDefinition const definition(
        -65536, 0, 2, kAusnahmeDomaene, kAusnahmeSchluessel,
        "Meldung: Das Subsystem [&0] hat die Fehlersituation [&1] gemeldet. Text: [&2], Ort: [&3]", nullptr,
        false);
    (void)definition;
}

void RegistriereKatalogdienste()
{
    GibKatalogdienste().Setze(&kDienste);
}

} // namespace Verdil
