#include "services/Timer.h"

#include "AlsText.h"
#include "Sync.h"
#include "Text.h"
#include "base/Umgebungsdienste.h"

namespace Verdil {

namespace {

// Elapsed times up to this many microseconds are not worth a line.
constexpr uint64_t kSchwelle = 1500;

} // namespace

Timer::Timer() : m_nStart(0), m_nZeile(0)
{
}

Timer::Timer(int zeile, char const* datei) : m_nStart(0), m_nZeile(0)
{
    if (!*GibUmgebungsdienste()->bVerboseMultithreading)
        return;
    if (datei != nullptr)
        m_strDatei = datei;
    m_nZeile = zeile;
    m_nStart = Jetzt();
}

uint64_t Timer::Jetzt()
{
    int zeit[2] = {0, 0};
    Sync::CurrentTime(zeit, nullptr);
    return static_cast<uint64_t>(static_cast<uint32_t>(zeit[0])) * 1000000u + static_cast<uint64_t>(zeit[1]);
}

void Timer::Melde()
{
    // A timer made while the debug output was off has no start to measure from.
    if (!*GibUmgebungsdienste()->bVerboseMultithreading || m_nStart == 0)
        return;
    uint64_t const dauer = Jetzt() - m_nStart;
    if (dauer <= kSchwelle)
        return;
    std::string::size_type const trenner = m_strDatei.find_last_of("\\/");
    std::string const name = trenner == std::string::npos ? m_strDatei : m_strDatei.substr(trenner + 1);
    Text zeile = Text("   ") + Text(name);
    zeile += Text(":");
    zeile += AlsText(m_nZeile);
    zeile += Text(" ");
    zeile += AlsText(static_cast<unsigned long long>(dauer));
    zeile += Text("µs");
    GibUmgebungsdienste()->Melde(-1, zeile, mt_debug, pt_meldungen);
}

} // namespace Verdil
