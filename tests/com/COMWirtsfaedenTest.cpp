// Several host threads at once, each creating the COM server through
// CoCreateInstance and loading, writing and storing with its own input, reader,
// dataset and writers: the server's start and the process's first loads of
// different sample documents, their XML and CTE writes and SpatiaLite stores
// give each thread what the same work gives one piece after another, with the
// threading setting off and on (support/Wirtsfaeden.h).

#include "COMProbe.h"

#include "support/Ordner.h"
#include "support/Wirtsfaeden.h"

#include <gtest/gtest.h>

namespace {

TEST(COMWirtsfaeden, ThreadsOfAClientLoadWriteAndStoreAsOneAfterAnother)
{
    // The drivers find the server through a registration of their own.
    Verdil::Testhilfe::Ordner const registrierung;
    {
        Verdil::Testhilfe::Variable const xdg("XDG_CONFIG_HOME", registrierung.Pfad());
        auto registriere =
            reinterpret_cast<HRESULT (*)()>(COMTest::GeladenerServer().GibSymbol("DllRegisterServer"));
        ASSERT_NE(registriere, nullptr);
        ASSERT_EQ(registriere(), S_OK);
    }
    VerdilTest::Wirtsfaeden::Installation const installation;
    VerdilTest::Wirtsfaeden::PruefeRunden(
        installation,
        [](int faeden, bool nebenlaeufig, std::string const& ordner) {
            return std::vector<std::string>{VerdilTest::Wirtsfaeden::Programm("verdil_comwirtsfaeden"),
                                            std::to_string(faeden), nebenlaeufig ? "1" : "0", ordner};
        },
        {{"XDG_CONFIG_HOME", registrierung.Pfad()}});
}

} // namespace
