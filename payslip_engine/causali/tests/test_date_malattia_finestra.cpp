// The quantity of a sickness item that the host works out from the dates of its period: the days
// that fall to the payslip's month, in hours for an item in hours (the hours of a waiting day for
// the waiting-day item of a part-timer).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/date_malattia_finestra.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
using core::Dec;

// An April 2024 payslip: the period's days that fall to it, the item in days.
TEST(DateMalattiaFinestra, GiorniDelPeriodoNelMeseDellaBusta) {
    struct Caso {
        const char* nome;
        int conDate;
        int32_t inizio, fine;
        int giorni;
    } casi[] = {
        {"nel mese", 1, core::numeroGiorno(2024, 4, 8), core::numeroGiorno(2024, 4, 12), 5},
        // Begun in March: the days of April up to the 5th.
        {"iniziato prima", 1, core::numeroGiorno(2024, 3, 28), core::numeroGiorno(2024, 4, 5), 5},
        // Going on into May: 25 to 30 April.
        {"prosegue dopo", 1, core::numeroGiorno(2024, 4, 25), core::numeroGiorno(2024, 5, 3), 6},
        {"un giorno", 1, core::numeroGiorno(2024, 4, 30), core::numeroGiorno(2024, 4, 30), 1},
        {"senza richiesta", 0, core::numeroGiorno(2024, 4, 8), core::numeroGiorno(2024, 4, 12), 0},
        {"senza date", 1, 0, 0, 0},
        {"rovesciato", 1, core::numeroGiorno(2024, 4, 12), core::numeroGiorno(2024, 4, 8), 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        pds::setIntero(ctx.busta(), bu::BU_MESE, 4);
        std::vector<char> lavoro(cb::tracciato.lunghezza, '\0');
        pds::setDec(lavoro.data(), cb::CB_QUANTITA, Dec::daIntero(99));
        pds::setData(lavoro.data(), cb::CB_DATA_INIZIO, c.inizio);
        pds::setData(lavoro.data(), cb::CB_DATA_FINE, c.fine);
        std::vector<char> definizione(ca::tracciato.lunghezza, '\0');
        pds::setTesto(definizione.data(), ca::CA_CLASSE, "MALATT");
        pds::setLettera(definizione.data(), ca::CA_UNITA, 'G');
        EXPECT_EQ(
            fnElaboraDateMalattiaBusta(ctx.get(), c.conDate, lavoro.data(), definizione.data()),
            Dec::daIntero(c.giorni));
        EXPECT_EQ(pds::dec(lavoro.data(), cb::CB_QUANTITA), Dec::daIntero(c.giorni));
    }
}

// Three days of sickness, 8 to 10 April 2024, of an item in hours: the days times the hours of a
// day. For the waiting-day item of a part-timer with monthly hours of his own (6 hours a day) a
// day is worth five sixths of his hours when his calendar works on Saturdays (6 x 5 / 6 = 5,
// 3 x 5 = 15 hours), all of them on a five-day calendar (3 x 6 = 18); a full-timer's waiting day
// is his day (3 x 8 = 24).
TEST(DateMalattiaFinestra, OreDellaVoceInOre) {
    struct Caso {
        const char* nome;
        const char* personalizzazione;
        bool partTime;
        int tipoCalendario;  // 1 Saturdays off, 2 working Saturdays
        const char* ore;
    } casi[] = {
        {"malattia a tempo pieno", "MALATT", false, 1, "24"},
        {"malattia del part-time", "MALATT", true, 2, "18"},
        {"carenza a tempo pieno", "MCAREN", false, 2, "24"},
        {"carenza del part-time, sabato lavorativo", "MCAREN", true, 2, "15"},
        {"carenza del part-time, settimana corta", "MCAREN", true, 1, "18"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char calendario[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, c.tipoCalendario, 0, 0, calendario), 0);
        pds::setIntero(calendario, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)),
                  0);
        prova::Contesto ctx;
        pds::setIntero(ctx.busta(), bu::BU_MESE, 4);
        ctx->meseRiferimento = 4;
        char* a = ctx->anagraficaDipendente;
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        if (c.partTime) {
            pds::setLettera(a, dip::DIP_FLAG_PART_TIME, 'S');
            pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, testing::dec("130"));
            pds::setDec(a, dip::DIP_ORE_GIORNALIERE, testing::dec("6"));
        } else {
            pds::setDec(a, dip::DIP_ORE_GIORNALIERE, testing::dec("8"));
        }
        std::vector<char> lavoro(cb::tracciato.lunghezza, '\0');
        pds::setData(lavoro.data(), cb::CB_DATA_INIZIO, core::numeroGiorno(2024, 4, 8));
        pds::setData(lavoro.data(), cb::CB_DATA_FINE, core::numeroGiorno(2024, 4, 10));
        std::vector<char> definizione(ca::tracciato.lunghezza, '\0');
        pds::setTesto(definizione.data(), ca::CA_CLASSE, c.personalizzazione);
        pds::setLettera(definizione.data(), ca::CA_UNITA, 'H');
        EXPECT_EQ(fnElaboraDateMalattiaBusta(ctx.get(), 1, lavoro.data(), definizione.data()),
                  testing::dec(c.ore));
        // The entry keeps the days.
        EXPECT_EQ(pds::dec(lavoro.data(), cb::CB_QUANTITA), Dec::daIntero(3));
    }
}

}  // namespace
}  // namespace kal::payslip
