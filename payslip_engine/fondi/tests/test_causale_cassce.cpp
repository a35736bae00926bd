// The Cassa Edile advance of a building worker's March 2024 payslip: 18.50 % of the building-fund
// base of the year, from the 1,000.00 his numeric card starts the year with and the bases of the
// January, February and February-additional payslips before this one.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/fondi/causale_cassce.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace nu = pds::numerica;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;

void bustaAnno(int mese, char genere, const char* base) {
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    b.setIntero(bu::BU_MESE, mese);
    pds::setLettera(b.dati(), bu::BU_GENERE, genere);
    b.setIntero(bu::BU_NUMERO, genere == 'A' ? 1 : 0);
    pds::setDec(b.dati(), bu::BU_IMPONIBILE_CASSA_EDILE, dec(base));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
}

TEST(CausaleCASSCE, BaseDellAnnoEPercentuale) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    bustaAnno(1, 'B', "2150.00");
    bustaAnno(2, 'B', "2150.00");
    bustaAnno(2, 'A', "500.00");
    bustaAnno(4, 'B', "2150.00");  // a later month does not count
    pds::Record n(nu::tracciato);
    n.setTesto(nu::NU_TIPO, "N");
    n.setIntero(nu::NU_NUMERO, DIPENDENTE);
    n.setIntero(nu::NU_ANNO, 2024);
    pds::setDec(n.dati(), nu::NU_CASSCE_INIZIALE, dec("1000.00"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);

    struct Caso {
        const char* perche;
        char segno;
        int anno;  // of the payslip: 2023 has no numeric card
        const char* base;
        const char* importo;
        char segnoDopo;
    };
    const Caso casi[] = {
        // 1,000.00 + 2,150.00 + 2,150.00 + 500.00 + this payslip's 2,150.00 = 7,950.00.
        {"segno vuoto", ' ', 2024, "7950.00", "1470.75", 'N'},
        {"segno N", 'N', 2024, "7950.00", "1470.75", 'N'},
        {"inserita a mano", 'M', 2024, "1.00", "2.00", 'M'},
        {"tolta dalla busta", 'C', 2024, "1.00", "2.00", 'C'},
        {"senza scheda numerica", 'N', 2023, "1.00", "2.00", 'N'},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        prova::Contesto ctx;
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, c.anno);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("2150.00"));
        pds::setLettera(b, bu::BU_SEGNO_CASSCE, c.segno);
        char base[7], importo[7], percentuale[7];
        dec("1.00").salva(base, 7);
        dec("2.00").salva(importo, 7);
        dec("18.50").salva(percentuale, 7);
        sbCalcolaCausaleCASSCE(b, base, percentuale, importo);
        EXPECT_EQ(Dec::carica(base, 7).testo(), dec(c.base).testo());
        EXPECT_EQ(Dec::carica(importo, 7).testo(), dec(c.importo).testo());
        EXPECT_EQ(pds::lettera(b, bu::BU_SEGNO_CASSCE), c.segnoDopo);
    }
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
