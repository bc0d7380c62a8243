#pragma once
// A processor of the channel's backend for the tests and fuzz targets: answers
// with the request's id and its parameters ("id=…;name=wert…"); some parameters
// change how it serves: "schlaf" waits so many milliseconds first, "wirf"
// fails with a kernel exception, "groesse" answers with that many bytes,
// "antwort" answers with its value as it is.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Liste.h"
#include "Objekthalter.h"
#include "Text.h"
#include "Verarbeiter.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace Verdil::Testhilfe {

class Echoverarbeiter : public Verarbeiter {
public:
    Verarbeiter* Kopiere() const override { return new Echoverarbeiter; }
    Text FuehreAus() override
    {
        std::string antwort = "id=" + std::to_string(GibKennung());
        // A request without parameters gives an empty value of no element type.
        Objekthalter<AnyType> namen(GibParameternamen());
        if (namen->GibAnzahl() != 0)
            for (Text const& name : namen->Gib<Liste<Text>>())
                antwort += ";" + name.AlsString() + "=" + GibParameterwert(name).AlsString();
        std::string const schlaf = GibParameterwert(Text("schlaf")).AlsString();
        if (!schlaf.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(schlaf.c_str())));
        if (GibParameterwert(Text("wirf")).length() > 0)
            throw FehlerLesen(Text("Verarbeiter scheitert"));
        if (GibParameterwert(Text("antwort")).length() > 0)
            return GibParameterwert(Text("antwort"));
        std::string const groesse = GibParameterwert(Text("groesse")).AlsString();
        if (!groesse.empty()) {
            std::string gross(static_cast<std::size_t>(std::atol(groesse.c_str())), 'x');
            for (std::size_t i = 0; i < gross.size(); i += 997)
                gross[i] = static_cast<char>('a' + (i / 997) % 26);
            return Text(std::move(gross));
        }
        return Text(antwort);
    }
};

} // namespace Verdil::Testhilfe
