// The yearly INAIL values of the labour area: the year's record with the daily minimum and the
// collaborators' bounds, and an archive of the shorter records kept before the bounds, whose daily
// minimum still reads (the bounds then zero).

#include <gtest/gtest.h>

#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/labor/tabella_inail.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::labor::svc5 {
namespace {

namespace tn = pds::tinail;
using testing::dec;

// The record of 2024 at the layout given: the daily minimum 56.87 and, when the layout holds
// them, the collaborators' maximum 35,696.70 up to June.
void crea(const pds::Tracciato& tracciato) {
    pds::Record r(tracciato);
    r.setIntero(tn::TN_ANNO, 2024);
    r.setDec(tn::TN_MINIMALE_GIORNALIERO, dec("56.87"));
    if (tracciato.lunghezza >= tn::tracciato.lunghezza) {
        r.setIntero(tn::TN_MESE_CAMBIO_COLLABORATORI, 6);
        r.setDec(tn::TN_MASSIMALE_COLLABORATORI_1, dec("35696.70"));
    }
    testing::creaArchivio(tracciato, "/usr/lav/base/tinail", {r.immagine()});
}

// The layout of the records of 256 bytes.
constexpr pds::Campo campiCorti[] = {tn::TN_ANNO, tn::TN_MINIMALE_GIORNALIERO};
constexpr pds::Tracciato corto{"tinail", 256, campiCorti, tn::chiavi, 0, "lav/base"};

TEST(TabellaInail, RecordDellAnnoEArchivioDiRecordPiuCorti) {
    testing::RadiceTemporanea radice;
    struct Caso {
        const pds::Tracciato* tracciato;
        const char* massimale;
        int mese;
    } casi[] = {{&tn::tracciato, "35696.70", 6}, {&corto, "0", 0}};
    for (const Caso& c : casi) {
        crea(*c.tracciato);
        std::string r(static_cast<std::size_t>(tn::tracciato.lunghezza), 'x');
        ASSERT_EQ(fnLeggiTabellaTINAIL_W32(2024, r.data()), 1) << c.tracciato->lunghezza;
        EXPECT_EQ(pds::dec(r.data(), tn::TN_MINIMALE_GIORNALIERO), dec("56.87"));
        EXPECT_EQ(pds::dec(r.data(), tn::TN_MASSIMALE_COLLABORATORI_1), dec(c.massimale));
        EXPECT_EQ(pds::intero(r.data(), tn::TN_MESE_CAMBIO_COLLABORATORI), c.mese);
        EXPECT_EQ(fnLeggiTabellaTINAIL_W32(2023, r.data()), 0);
    }
}

}  // namespace
}  // namespace kal::labor::svc5
