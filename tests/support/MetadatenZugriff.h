#pragma once
// The tests' access to what Metadaten keeps to the kernel (its one test friend).

#include "Datenbestand.h"
#include "Liste.h"
#include "Metadaten.h"
#include "Text.h"

#include <string>
#include <vector>

namespace Verdil {

struct MetadatenZugriff {
    static bool PruefeZip(Metadaten& m, std::string const& p) { return m.PruefeZip(Text(p)); }
    static bool PruefeArchiv(Metadaten& m, std::string const& p) { return m.PruefeArchiv(Text(p)); }
    static std::string Dekomprimiere(Metadaten& m, std::string const& p)
    {
        return m.Dekomprimiere(Text(p)).AlsString();
    }
    static void Komprimiere(Metadaten& m, std::string const& q, std::string const& z)
    {
        m.Komprimiere(Text(q), Text(z));
    }
    static std::string Entpacke(Metadaten& m, std::string const& p) { return m.Entpacke(Text(p)).AlsString(); }
    static std::string Verpacke(Metadaten& m, Datenbestand* b, std::string const& p)
    {
        return m.Verpacke(b, Text(p)).AlsString();
    }
    static std::string Temp(Metadaten& m, bool archiv) { return m.GibTempVerzeichnis(archiv).AlsString(); }
    static std::vector<std::string> Fremddateien(Metadaten& m, Datenbestand* b, std::string const& datei)
    {
        Liste<Text> liste;
        m.GibFremddatenbestaende(b, liste, Text(datei));
        std::vector<std::string> ergebnis;
        for (Text const& t : liste)
            ergebnis.push_back(t.AlsString());
        return ergebnis;
    }
    static int RufeTar(std::vector<std::string> const& argumente)
    {
        Liste<Text> liste;
        for (std::string const& a : argumente)
            liste.push_back(Text(a));
        return Metadaten::RufeTar(liste, nullptr);
    }
};

} // namespace Verdil
