#include "platform/Registrierungsdatei.h"

#include "platform/RegulaereDatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Verdil::Plattform {

namespace {

struct Hive {
    char const* kurz;
    char const* lang;
};
constexpr Hive kHives[] = {
    {"hkcr", "hkey_classes_root"}, {"hkcu", "hkey_current_user"},   {"hklm", "hkey_local_machine"},
    {"hku", "hkey_users"},         {"hkcc", "hkey_current_config"},
};
constexpr char kStandardwert[] = "@";

char Klein(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Klein(std::string_view s)
{
    std::string k(s);
    for (char& c : k)
        c = Klein(c);
    return k;
}

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
        std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Klein(x) == Klein(y); });
}

bool IstRand(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view OhneRand(std::string_view s)
{
    while (!s.empty() && IstRand(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IstRand(s.back()))
        s.remove_suffix(1);
    return s;
}

bool HatZeilenende(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// The path as a section writes it (empty parts dropped) and the form it is
// compared by (with the hive, lower case); both empty for a path no section can
// name.
struct Pfad {
    std::string name;
    std::string schluessel;
};

Pfad Zerlege(std::string_view pfad)
{
    Pfad p;
    if (HatZeilenende(pfad))
        return p;
    std::vector<std::string_view> teile;
    while (!pfad.empty()) {
        std::size_t trenner = pfad.find('\\');
        std::string_view teil = pfad.substr(0, trenner);
        if (!teil.empty())
            teile.push_back(teil);
        pfad.remove_prefix(trenner == std::string_view::npos ? pfad.size() : trenner + 1);
    }
    if (teile.empty())
        return p;
    char const* hive = nullptr;
    for (Hive const& h : kHives)
        if (GleichOhneFall(teile.front(), h.kurz) || GleichOhneFall(teile.front(), h.lang))
            hive = h.kurz;
    p.schluessel = hive != nullptr ? std::string(hive) : std::string("hkcu\\") + Klein(teile.front());
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) {
            p.name += '\\';
            p.schluessel += '\\';
            p.schluessel += Klein(teile[i]);
        }
        p.name += teile[i];
    }
    // A section trims its name: blanks at either end would not read back.
    if (OhneRand(p.name).size() != p.name.size())
        return Pfad();
    return p;
}

bool IstUnter(std::string const& schluessel, std::string const& ober)
{
    return schluessel.size() > ober.size() && schluessel[ober.size()] == '\\' &&
        schluessel.compare(0, ober.size(), ober) == 0;
}

std::string_view Dateiname(std::string_view name)
{
    return name.empty() ? std::string_view(kStandardwert) : name;
}

bool IstGueltigerName(std::string_view name)
{
    if (name.empty())
        return true;
    return !HatZeilenende(name) && name.find('=') == std::string_view::npos &&
        OhneRand(name).size() == name.size() && name.front() != ';' && name.front() != '#' &&
        name.front() != '[' && name != kStandardwert;
}

bool SchreibeAlles(int fd, std::string const& text)
{
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

Registrierungsdatei Registrierungsdatei::AusText(std::string_view text)
{
    Registrierungsdatei datei;
    Abschnitt* aktuell = nullptr;
    while (!text.empty()) {
        std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        while (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        std::string_view rein = OhneRand(zeile);
        if (rein.empty())
            continue;
        if (rein.front() == ';' || rein.front() == '#') {
            if (aktuell != nullptr)
                aktuell->zeilen.push_back({true, std::string(rein), {}});
            else
                datei.m_vorspann.emplace_back(rein);
            continue;
        }
        if (rein.front() == '[' && rein.back() == ']' && rein.size() >= 2) {
            Pfad pfad = Zerlege(OhneRand(rein.substr(1, rein.size() - 2)));
            if (pfad.schluessel.empty()) {
                // Its values belong to no key and are skipped with it.
                aktuell = nullptr;
                continue;
            }
            aktuell = datei.Suche(pfad.schluessel);
            if (aktuell != nullptr)
                aktuell->mehrdeutig = true;
            else
                aktuell = &datei.NeuerAbschnitt(std::move(pfad.name), std::move(pfad.schluessel));
            continue;
        }
        std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos || aktuell == nullptr)
            continue;
        std::string_view name = OhneRand(zeile.substr(0, gleich));
        if (name.empty())
            continue;
        if (name == kStandardwert)
            name = {};
        // The value keeps its bytes: leading blanks of a path are part of it.
        if (aktuell->werte.emplace(Klein(name), aktuell->zeilen.size()).second)
            aktuell->zeilen.push_back({false, std::string(name), std::string(zeile.substr(gleich + 1))});
        else
            aktuell->mehrdeutig = true;
    }
    return datei;
}

Registrierungsdatei::Lesefehler Registrierungsdatei::Lies(std::string const& pfad, Registrierungsdatei& inhalt)
{
    inhalt = Registrierungsdatei();
    std::uint64_t groesse = 0;
    int const fd = OeffneRegulaereDatei(pfad.c_str(), &groesse);
    if (fd < 0) {
        if (errno == ENOENT)
            return Lesefehler::keiner;
        return errno == EINVAL ? Lesefehler::keineRegulaereDatei : Lesefehler::nichtLesbar;
    }
    Lesefehler fehler = groesse > kGroessteDatei ? Lesefehler::zuGross : Lesefehler::keiner;
    std::string text;
    // Read to its end, but never more than the bound: the file may grow.
    char puffer[8192];
    while (fehler == Lesefehler::keiner) {
        ssize_t const n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fehler = Lesefehler::nichtLesbar;
        if (n <= 0)
            break;
        if (text.size() + static_cast<std::size_t>(n) > kGroessteDatei)
            fehler = Lesefehler::zuGross;
        else
            text.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (fehler == Lesefehler::keiner)
        inhalt = AusText(text);
    return fehler;
}

Registrierungsdatei Registrierungsdatei::Lies(std::string const& pfad)
{
    Registrierungsdatei inhalt;
    Lies(pfad, inhalt);
    return inhalt;
}

std::string Registrierungsdatei::AlsText() const
{
    std::string text;
    for (std::string const& kommentar : m_vorspann)
        text.append(kommentar).push_back('\n');
    for (Abschnitt const& a : m_abschnitte) {
        text.append("[").append(a.name).append("]\n");
        for (Zeile const& z : a.zeilen) {
            if (z.kommentar)
                text.append(z.name);
            else
                text.append(Dateiname(z.name)).append("=").append(z.wert);
            text.push_back('\n');
        }
    }
    return text;
}

bool Registrierungsdatei::Schreibe(std::string const& pfad) const
{
    std::error_code fehler;
    std::filesystem::path ziel(pfad);
    if (ziel.has_parent_path())
        std::filesystem::create_directories(ziel.parent_path(), fehler);
    std::string muster = pfad + ".XXXXXX";
    int fd = ::mkstemp(muster.data());
    if (fd < 0)
        return false;
    // The new file keeps the old one's permissions; a first one is the user's alone.
    struct stat alt {};
    if (::stat(pfad.c_str(), &alt) == 0)
        ::fchmod(fd, alt.st_mode & 07777);
    bool gut = SchreibeAlles(fd, AlsText()) && ::fsync(fd) == 0;
    gut = ::close(fd) == 0 && gut;
    if (gut && std::rename(muster.c_str(), pfad.c_str()) == 0)
        return true;
    std::remove(muster.c_str());
    return false;
}

bool Registrierungsdatei::Aendere(std::string const& pfad,
                                  std::function<bool(Registrierungsdatei&)> const& aendere, Lesefehler* grund)
{
    if (grund != nullptr)
        *grund = Lesefehler::keiner;
    std::error_code fehler;
    std::filesystem::path ziel(pfad);
    if (ziel.has_parent_path())
        std::filesystem::create_directories(ziel.parent_path(), fehler);
    std::string sperrdatei = pfad + ".lock";
    int sperre = ::open(sperrdatei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (sperre < 0)
        return false;
    int r;
    while ((r = ::flock(sperre, LOCK_EX)) != 0 && errno == EINTR) {}
    bool gut = false;
    if (r == 0) {
        // A file that is refused is not replaced: it may be another's.
        Registrierungsdatei inhalt;
        Lesefehler const gelesen = Lies(pfad, inhalt);
        if (grund != nullptr)
            *grund = gelesen;
        gut = gelesen == Lesefehler::keiner && aendere(inhalt) && inhalt.Schreibe(pfad);
    }
    // Closing gives the lock back.
    ::close(sperre);
    return gut;
}

Registrierungsdatei::Abschnitt* Registrierungsdatei::Suche(std::string_view schluessel)
{
    auto const it = m_index.find(std::string(schluessel));
    return it != m_index.end() ? &m_abschnitte[it->second] : nullptr;
}

Registrierungsdatei::Abschnitt& Registrierungsdatei::NeuerAbschnitt(std::string name, std::string schluessel)
{
    m_index.emplace(schluessel, m_abschnitte.size());
    m_abschnitte.push_back({std::move(name), std::move(schluessel), {}, {}, false});
    return m_abschnitte.back();
}

Registrierungsdatei::Zeile const* Registrierungsdatei::SucheWert(Abschnitt const& abschnitt, std::string_view name)
{
    auto const it = abschnitt.werte.find(Klein(name));
    return it != abschnitt.werte.end() ? &abschnitt.zeilen[it->second] : nullptr;
}

Registrierungsdatei::Zeile* Registrierungsdatei::SucheWert(Abschnitt& abschnitt, std::string_view name)
{
    return const_cast<Zeile*>(SucheWert(static_cast<Abschnitt const&>(abschnitt), name));
}

void Registrierungsdatei::IndiziereWerte(Abschnitt& abschnitt)
{
    abschnitt.werte.clear();
    for (std::size_t i = 0; i < abschnitt.zeilen.size(); ++i)
        if (!abschnitt.zeilen[i].kommentar)
            abschnitt.werte.emplace(Klein(abschnitt.zeilen[i].name), i);
}

Registrierungsdatei::Abschnitt const* Registrierungsdatei::Suche(std::string_view schluessel) const
{
    return const_cast<Registrierungsdatei*>(this)->Suche(schluessel);
}

bool Registrierungsdatei::HatSchluessel(std::string_view schluessel) const
{
    Pfad p = Zerlege(schluessel);
    if (p.schluessel.empty())
        return false;
    return Suche(p.schluessel) != nullptr || HatUnterschluessel(schluessel);
}

bool Registrierungsdatei::HatUnterschluessel(std::string_view schluessel) const
{
    Pfad p = Zerlege(schluessel);
    return !p.schluessel.empty() &&
        std::any_of(m_abschnitte.begin(), m_abschnitte.end(),
                    [&](Abschnitt const& a) { return IstUnter(a.schluessel, p.schluessel); });
}

bool Registrierungsdatei::LiesWert(std::string_view schluessel, std::string_view name,
                                   std::string& wert) const
{
    Abschnitt const* a = Suche(Zerlege(schluessel).schluessel);
    Zeile const* z = a != nullptr ? SucheWert(*a, name) : nullptr;
    if (z == nullptr)
        return false;
    wert = z->wert;
    return true;
}

bool Registrierungsdatei::IstMehrdeutig(std::string_view schluessel) const
{
    Abschnitt const* a = Suche(Zerlege(schluessel).schluessel);
    return a != nullptr && a->mehrdeutig;
}

bool Registrierungsdatei::LegeSchluesselAn(std::string_view schluessel)
{
    Pfad p = Zerlege(schluessel);
    if (p.schluessel.empty())
        return false;
    if (Suche(p.schluessel) == nullptr)
        NeuerAbschnitt(std::move(p.name), std::move(p.schluessel));
    return true;
}

bool Registrierungsdatei::SetzeWert(std::string_view schluessel, std::string_view name, std::string_view wert)
{
    if (!IstGueltigerName(name) || HatZeilenende(wert) || !LegeSchluesselAn(schluessel))
        return false;
    Abschnitt* a = Suche(Zerlege(schluessel).schluessel);
    if (Zeile* z = SucheWert(*a, name)) {
        z->wert = wert;
        return true;
    }
    a->werte.emplace(Klein(name), a->zeilen.size());
    a->zeilen.push_back({false, std::string(name), std::string(wert)});
    return true;
}

bool Registrierungsdatei::LoescheWert(std::string_view schluessel, std::string_view name)
{
    Abschnitt* a = Suche(Zerlege(schluessel).schluessel);
    if (a == nullptr || SucheWert(*a, name) == nullptr)
        return false;
    std::erase_if(a->zeilen, [&](Zeile const& z) { return !z.kommentar && GleichOhneFall(z.name, name); });
    IndiziereWerte(*a);
    return true;
}

bool Registrierungsdatei::LoescheSchluessel(std::string_view schluessel)
{
    Pfad p = Zerlege(schluessel);
    if (p.schluessel.empty())
        return false;
    bool const entfernt = std::erase_if(m_abschnitte, [&](Abschnitt const& a) {
                              return a.schluessel == p.schluessel || IstUnter(a.schluessel, p.schluessel);
                          }) > 0;
    if (entfernt) {
        m_index.clear();
        for (std::size_t i = 0; i < m_abschnitte.size(); ++i)
            m_index.emplace(m_abschnitte[i].schluessel, i);
    }
    return entfernt;
}

} // namespace Verdil::Plattform
