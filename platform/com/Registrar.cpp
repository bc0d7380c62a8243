#include "platform/com/Registrar.h"

#include "platform/Registry.h"

#include <charconv>

using Verdil::Plattform::Registrierungsdatei;

namespace {

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
    }
    return true;
}

constexpr char const* kHives[] = {"HKCR",
                                  "HKCU",
                                  "HKLM",
                                  "HKU",
                                  "HKCC",
                                  "HKEY_CLASSES_ROOT",
                                  "HKEY_CURRENT_USER",
                                  "HKEY_LOCAL_MACHINE",
                                  "HKEY_USERS",
                                  "HKEY_CURRENT_CONFIG"};

struct Wort {
    std::string text;
    bool zitiert = false;

    // A keyword or sign is never quoted.
    bool Ist(std::string_view schluesselwort) const
    {
        return !zitiert && GleichOhneFall(text, schluesselwort);
    }
};

// The script's words after the replacements; false for a quote left open or an
// unknown replacement.
bool Zerlege(std::string_view skript, std::vector<std::pair<std::string, std::string>> const& ersetzungen,
             std::vector<Wort>& woerter)
{
    auto ersetze = [&](std::string const& roh, std::string& ziel) {
        for (std::size_t i = 0; i < roh.size(); ++i) {
            if (roh[i] != '%') {
                ziel += roh[i];
                continue;
            }
            std::size_t ende = roh.find('%', i + 1);
            if (ende == std::string::npos)
                return false;
            std::string_view name(roh.data() + i + 1, ende - i - 1);
            if (name.empty()) {
                ziel += '%';
            } else {
                std::string const* wert = nullptr;
                for (auto const& [n, w] : ersetzungen)
                    if (GleichOhneFall(n, name))
                        wert = &w;
                if (wert == nullptr)
                    return false;
                ziel += *wert;
            }
            i = ende;
        }
        return true;
    };
    std::size_t i = 0;
    while (i < skript.size()) {
        char c = skript[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        std::string roh;
        Wort wort;
        if (c == '\'') {
            wort.zitiert = true;
            bool geschlossen = false;
            for (++i; i < skript.size(); ++i) {
                if (skript[i] != '\'') {
                    roh += skript[i];
                } else if (i + 1 < skript.size() && skript[i + 1] == '\'') {
                    roh += '\'';
                    ++i;
                } else {
                    geschlossen = true;
                    ++i;
                    break;
                }
            }
            if (!geschlossen)
                return false;
        } else {
            while (i < skript.size() && skript[i] != ' ' && skript[i] != '\t' && skript[i] != '\r' &&
                   skript[i] != '\n')
                roh += skript[i++];
        }
        if (!ersetze(roh, wort.text))
            return false;
        woerter.push_back(std::move(wort));
    }
    return true;
}

enum class Marke { Keine, NoRemove, ForceRemove, Delete };

struct Eintrag {
    bool istWert = false; // a named value ("val"), else a key
    Marke marke = Marke::Keine;
    std::string name;
    bool hatWert = false; // a value of its own: the named value's, or the key's default value
    std::string wert;
    std::vector<Eintrag> kinder;
};

struct Hiveblock {
    std::string hive;
    std::vector<Eintrag> schluessel;
};

class Leser {
public:
    explicit Leser(std::vector<Wort> const& woerter) : m_woerter(woerter) {}

    bool LiesSkript(std::vector<Hiveblock>& bloecke)
    {
        while (m_pos < m_woerter.size()) {
            Hiveblock block;
            Wort const& hive = m_woerter[m_pos++];
            bool bekannt = false;
            for (char const* h : kHives)
                bekannt = bekannt || hive.Ist(h);
            if (!bekannt || !LiesBlock(block.schluessel, false))
                return false;
            block.hive = hive.text;
            bloecke.push_back(std::move(block));
        }
        return true;
    }

private:
    Wort const* Naechstes() { return m_pos < m_woerter.size() ? &m_woerter[m_pos] : nullptr; }

    // "{" entries "}"; named values only below a key.
    bool LiesBlock(std::vector<Eintrag>& eintraege, bool mitWerten)
    {
        Wort const* w = Naechstes();
        if (w == nullptr || !w->Ist("{"))
            return false;
        ++m_pos;
        while ((w = Naechstes()) != nullptr && !w->Ist("}")) {
            Eintrag e;
            if (w->Ist("val")) {
                if (!mitWerten)
                    return false;
                ++m_pos;
                e.istWert = true;
                if (!LiesName(e.name) || !LiesZuweisung(e))
                    return false;
            } else if (!LiesSchluessel(e)) {
                return false;
            }
            eintraege.push_back(std::move(e));
        }
        if (w == nullptr)
            return false;
        ++m_pos;
        return true;
    }

    bool LiesSchluessel(Eintrag& e)
    {
        Wort const* w = Naechstes();
        if (w->Ist("NoRemove"))
            e.marke = Marke::NoRemove;
        else if (w->Ist("ForceRemove"))
            e.marke = Marke::ForceRemove;
        else if (w->Ist("Delete"))
            e.marke = Marke::Delete;
        if (e.marke != Marke::Keine)
            ++m_pos;
        if (!LiesName(e.name))
            return false;
        w = Naechstes();
        if (w != nullptr && w->Ist("=") && !LiesZuweisung(e))
            return false;
        w = Naechstes();
        return w == nullptr || !w->Ist("{") || LiesBlock(e.kinder, true);
    }

    // A key's or value's name: one part of a path.
    bool LiesName(std::string& name)
    {
        Wort const* w = Naechstes();
        if (w == nullptr || w->text.empty() || w->text.find('\\') != std::string::npos ||
            (!w->zitiert && (w->text == "{" || w->text == "}" || w->text == "=")))
            return false;
        name = w->text;
        ++m_pos;
        return true;
    }

    // "=" type value.
    bool LiesZuweisung(Eintrag& e)
    {
        if (m_pos + 3 > m_woerter.size())
            return false;
        Wort const& gleich = m_woerter[m_pos];
        Wort const& typ = m_woerter[m_pos + 1];
        Wort const& wert = m_woerter[m_pos + 2];
        if (!gleich.Ist("="))
            return false;
        if (typ.Ist("s")) {
            e.wert = wert.text;
        } else if (typ.Ist("d")) {
            std::string_view zahl = wert.text;
            int basis = 10;
            if (zahl.size() > 2 && zahl[0] == '0' && (zahl[1] == 'x' || zahl[1] == 'X')) {
                zahl.remove_prefix(2);
                basis = 16;
            }
            uint32_t n = 0;
            auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), n, basis);
            if (fehler != std::errc() || ende != zahl.data() + zahl.size())
                return false;
            e.wert = std::to_string(n);
        } else {
            return false;
        }
        e.hatWert = true;
        m_pos += 3;
        return true;
    }

    std::vector<Wort> const& m_woerter;
    std::size_t m_pos = 0;
};

// Applies the entries below the key oben; false when the file cannot hold a name
// or value.
bool TrageEin(Registrierungsdatei& datei, std::string const& oben, std::vector<Eintrag> const& eintraege)
{
    for (Eintrag const& e : eintraege) {
        if (e.istWert) {
            if (!datei.SetzeWert(oben, e.name, e.wert))
                return false;
            continue;
        }
        std::string pfad = oben + '\\' + e.name;
        if (e.marke == Marke::Delete) {
            datei.LoescheSchluessel(pfad);
            continue;
        }
        if (e.marke == Marke::ForceRemove)
            datei.LoescheSchluessel(pfad);
        if (!datei.LegeSchluesselAn(pfad) || (e.hatWert && !datei.SetzeWert(pfad, "", e.wert)) ||
            !TrageEin(datei, pfad, e.kinder))
            return false;
    }
    return true;
}

void TrageAus(Registrierungsdatei& datei, std::string const& oben, std::vector<Eintrag> const& eintraege)
{
    for (Eintrag const& e : eintraege) {
        if (e.istWert) {
            datei.LoescheWert(oben, e.name);
            continue;
        }
        std::string pfad = oben + '\\' + e.name;
        switch (e.marke) {
        case Marke::Delete:
            break;
        case Marke::ForceRemove:
            datei.LoescheSchluessel(pfad);
            break;
        case Marke::NoRemove:
            TrageAus(datei, pfad, e.kinder);
            break;
        case Marke::Keine:
            TrageAus(datei, pfad, e.kinder);
            if (!datei.HatUnterschluessel(pfad))
                datei.LoescheSchluessel(pfad);
            break;
        }
    }
}

} // namespace

void Registrar::FuegeErsetzungHinzu(std::string name, std::string wert)
{
    m_ersetzungen.emplace_back(std::move(name), std::move(wert));
}

HRESULT Registrar::WendeAn(std::string_view skript, bool registrieren, Registrierungsdatei& datei) const
{
    std::vector<Wort> woerter;
    std::vector<Hiveblock> bloecke;
    if (!Zerlege(skript, m_ersetzungen, woerter) || !Leser(woerter).LiesSkript(bloecke))
        return DISP_E_EXCEPTION;
    Registrierungsdatei neu = datei;
    for (Hiveblock const& block : bloecke) {
        if (!registrieren)
            TrageAus(neu, block.hive, block.schluessel);
        else if (!TrageEin(neu, block.hive, block.schluessel))
            return E_INVALIDARG;
    }
    datei = std::move(neu);
    return S_OK;
}

HRESULT Registrar::Registriere(std::string_view skript) const
{
    return Fuehre(skript, true);
}

HRESULT Registrar::Deregistriere(std::string_view skript) const
{
    return Fuehre(skript, false);
}

HRESULT Registrar::Fuehre(std::string_view skript, bool registrieren) const
{
    std::string pfad = Verdil::Plattform::GibRegistrierungsdatei();
    if (pfad.empty())
        return E_ACCESSDENIED;
    HRESULT ergebnis = S_OK;
    Registrierungsdatei::Lesefehler fehler = Registrierungsdatei::Lesefehler::keiner;
    bool geschrieben = Registrierungsdatei::Aendere(
        pfad,
        [&](Registrierungsdatei& datei) {
            ergebnis = WendeAn(skript, registrieren, datei);
            return SUCCEEDED(ergebnis);
        },
        &fehler);
    if (fehler != Registrierungsdatei::Lesefehler::keiner)
        return REGDB_E_READREGDB;
    if (FAILED(ergebnis))
        return ergebnis;
    return geschrieben ? S_OK : E_ACCESSDENIED;
}
