#include "Sync.h"
#include "base/Zahlform.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iomanip>
#include <map>
#include <mutex>
#include <new>
#include <sstream>
#include <vector>

namespace Sync {

namespace {
// Texts of the table of waits.
constexpr char kKopfModul[] = "Modul";
constexpr char kKopfWartezeit[] = "Wartezeit";
constexpr char kKopfHaeufigkeit[] = "  Häufigkeit";
constexpr int kBreiteModul = 32;
constexpr int kBreiteWartezeit = 15;
} // namespace

struct LockStatistics::Impl {
    std::atomic<bool> aktiv{false};
    // Several timed regions may report at once, so the table has a lock of its own.
    mutable std::mutex mutex;
    // Module key -> (total wait in microseconds, number of waits).
    std::map<std::string, std::pair<uint64_t, uint64_t>> eintraege;
};

LockStatistics::LockStatistics() : m_pImpl(new Impl)
{
}

LockStatistics& LockStatistics::Instance()
{
    // Never destroyed: locks timed by static destructors or exit handlers of other
    // modules may still report.
    alignas(LockStatistics) static unsigned char speicher[sizeof(LockStatistics)];
    static LockStatistics* instanz = new (speicher) LockStatistics;
    return *instanz;
}

bool LockStatistics::IsActive() const
{
    return m_pImpl->aktiv.load(std::memory_order_relaxed);
}

void LockStatistics::SetActive(bool aktiv)
{
    m_pImpl->aktiv.store(aktiv, std::memory_order_relaxed);
}

void LockStatistics::Add(uint64_t wartezeit, int zeile, char const* datei)
{
    std::string name = datei != nullptr ? datei : "";
    std::string::size_type const trenner = name.find_last_of("\\/");
    if (trenner != std::string::npos)
        name.erase(0, trenner + 1);
    std::string const schluessel = name + ":" + std::to_string(zeile);

    std::lock_guard<std::mutex> sperre(m_pImpl->mutex);
    auto [eintrag, neu] = m_pImpl->eintraege.try_emplace(schluessel, wartezeit, 1);
    if (!neu) {
        eintrag->second.first += wartezeit;
        eintrag->second.second += 1;
    }
}

void LockStatistics::Clear()
{
    std::lock_guard<std::mutex> sperre(m_pImpl->mutex);
    m_pImpl->eintraege.clear();
}

std::string LockStatistics::Write() const
{
    struct Zeile {
        std::string const* schluessel;
        double mittel;
        uint64_t anzahl;
    };
    std::ostringstream aus;
    aus << std::left << std::setw(kBreiteModul) << kKopfModul << std::right << std::setw(kBreiteWartezeit)
        << kKopfWartezeit << kKopfHaeufigkeit << '\n';

    std::lock_guard<std::mutex> sperre(m_pImpl->mutex);
    std::vector<Zeile> zeilen;
    zeilen.reserve(m_pImpl->eintraege.size());
    for (auto const& [schluessel, werte] : m_pImpl->eintraege)
        zeilen.push_back({&schluessel, static_cast<double>(werte.first) / static_cast<double>(werte.second),
                          werte.second});
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](Zeile const& a, Zeile const& b) { return a.mittel > b.mittel; });
    // The stream only lays out texts; the numbers are written in the classic form.
    for (Zeile const& z : zeilen)
        aus << std::left << std::setw(kBreiteModul) << *z.schluessel << std::right
            << std::setw(kBreiteWartezeit) << Verdil::Zahlform::Fest(z.mittel, 2) << "  "
            << Verdil::Zahlform::Ganz(static_cast<unsigned long long>(z.anzahl)) << '\n';
    return aus.str();
}

void RecordLockWait(uint64_t wartezeit, int zeile, char const* datei)
{
    LockStatistics::Instance().Add(wartezeit, zeile, datei);
}

} // namespace Sync
