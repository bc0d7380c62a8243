// The catalogue's locks taken from several threads at once: the first use of the
// version table, the reflection's start and the clean-up must keep the one lock
// order of SchemaDBAdapter.h. An inversion shows as a hang here, and as a
// lock-order report in the ThreadSanitizer build (-DVERDIL_SANITIZE=thread).

#include "Umgebung.h"
#include "Version.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAdapter.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

using namespace Verdil;

namespace {

class SperrordnungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SchemaPruefer::VerwirfKatalog();
        Umgebung::SetzeNebenlaeufigkeit(true);
    }
    void TearDown() override
    {
        Umgebung::SetzeNebenlaeufigkeit(false);
        SchemaPruefer::VerwirfKatalog();
    }
};

TEST_F(SperrordnungTest, FirstUseReflectionAndCleanUpRunTogetherWithoutDeadlock)
{
    constexpr int kRunden = 40;
    std::latch start(3);
    std::vector<std::thread> faeden;
    // The first use: the version table is built, opening the database.
    faeden.emplace_back([&] {
        start.arrive_and_wait();
        // The clean-up may empty the table again at once: only the build counts.
        for (int i = 0; i < kRunden; ++i)
            Version::GibAnzahl(nullptr);
    });
    // The reflection's start builds the table too, before its own lock.
    faeden.emplace_back([&] {
        start.arrive_and_wait();
        for (int i = 0; i < kRunden; ++i) {
            Schema::Initialisiere();
            Schema::Bereinige();
        }
    });
    // The clean-up closes the database and finalises the versions.
    faeden.emplace_back([&] {
        start.arrive_and_wait();
        for (int i = 0; i < kRunden; ++i)
            SchemaDBAdapter::Bereinige();
    });
    for (std::thread& f : faeden)
        f.join();
    EXPECT_GT(Version::GibAnzahl(nullptr), 1u);
}

} // namespace
