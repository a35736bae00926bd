// The holiday, leave and other-absence balances of the payslip: carried in from the ledger year's
// earlier payslips, the month's accrual added once however often the payslip is calculated, the
// absences taken charged to the year's residue, the first month of a ledger year and a hiring
// late in the month.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace fp = pds::feper;
namespace tc = pds::tabco;
namespace rcb = pds::riga_causale_busta;

constexpr int DIPENDENTE = 12;
constexpr const char* LIBRO = "/usr/pag/0001/feper";

std::string movimento(int anno, int mese, char codice, char segno, const char* quantita,
                      int annoSlot = 0) {
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    pds::recordVuoto(fp::tracciato, r.data());
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, 'F');
    pds::setIntero(r.data(), fp::FP_ANNO, anno);
    pds::setIntero(r.data(), fp::FP_MESE, mese);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, DIPENDENTE);
    pds::setLettera(r.data(), fp::FP_CODICE_MOVIMENTO, codice);
    pds::setLettera(r.data(), fp::FP_SOTTOCODICE, ' ');
    pds::setLettera(r.data(), fp::FP_ORIGINE, 'A');
    pds::setLettera(r.data(), fp::FP_SEGNO, segno);
    pds::setDec(r.data(), fp::FP_QUANTITA, testing::dec(quantita));
    pds::setLettera(r.data(), fp::FP_UNITA, 'G');
    if (annoSlot != 0) {
        pds::setIntero(r.data(), fp::FP_ANNO_MATURAZIONE, annoSlot, 0);
        pds::setDec(r.data(), fp::FP_RESIDUO, testing::dec(quantita), 0);
    }
    return r;
}

class MaturazioneFerie : public ::testing::Test {
  protected:
    void SetUp() override {
        ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("feper", LIBRO);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setTesto(c, tc::TC_TIPO, "1");
        pds::setTesto(c, tc::TC_CONTRATTO, "07");
        pds::setTesto(c, tc::TC_LIVELLO, "A");
        pds::setDec(c.data(), tc::TC_ORE_GIORNALIERE, testing::dec("8"));
        pds::setLettera(c.data(), tc::TC_MATURAZIONE_FERIE, 'M');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
        pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(a, di::DIP_CONTRATTO, "07");
        pds::setTesto(a, di::DIP_LIVELLO, "A");
        pds::setLettera(a, di::DIP_PERMESSI_IN_ORE, 'G');
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, testing::dec("8"));
        pds::setDec(a, di::DIP_ORE_MENSILI, testing::dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, testing::dec("173"));
        // 26 days of holidays a year, accrued month by month.
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_RATEO_ANNUO_FERIE, testing::dec("26"));
        pds::setDec(b, bu::BU_RATEO_MENSILE_FERIE, testing::dec("2.16667"));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_RATEO_ANNUO_PERMESSI, testing::dec("104"));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_RATEO_MENSILE_PERMESSI, testing::dec("8.66667"));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void libro(const std::vector<std::string>& righe) {
        for (const std::string& r : righe)
            ASSERT_EQ(testing::aggiungiRecord(LIBRO, r), 0);
    }
    std::string ferie(const pds::Campo& campo) { return pds::dec(ctx_.busta(), campo).testo(5); }
    void calcola() {
        ctx_->feriePermessi.caricati = 0;
        ASSERT_EQ(sbMaturazioneFeriePermessi(ctx_.get(), ctx_->altriDatiBusta), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// March: January and February accrued 2.16667 days each on top of 4 days left from 2023; the
// month adds its accrual and the 3 days taken come off the year's residue.
TEST_F(MaturazioneFerie, MarzoConFerieGodute) {
    libro({movimento(2024, 1, '1', '+', "4", 2023), movimento(2024, 1, '5', '+', "2.16667"),
           movimento(2024, 2, '5', '+', "2.16667")});
    prova::riga(ctx_.get(), 0, 'C', 301, "FERGOD");
    char* r = ctx_->righeCausali[0];
    pds::setLettera(r, rcb::RCB_CLASSE_ASSENZA, '1');
    pds::setLettera(r, rcb::RCB_UNITA, 'G');
    pds::setDec(r, rcb::RCB_ORE, testing::dec("3"));
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        calcola();
        ASSERT_EQ(sbMaturazioneFeriePermessi(ctx_.get(), ctx_->altriDatiBusta), 0);
        EXPECT_EQ(ferie(bu::BU_RESIDUO_PRECEDENTE_FERIE), "4.00000");
        EXPECT_EQ(ferie(bu::BU_GODUTO_PRECEDENTE_FERIE), "0.00000");
        EXPECT_EQ(ferie(bu::BU_MATURATO_FERIE), "6.50001");
        EXPECT_EQ(ferie(bu::BU_GODUTO_ANNO_FERIE), "3.00000");
        EXPECT_EQ(ferie(bu::BU_RESIDUO_FERIE), "3.50001");
        EXPECT_EQ(ferie(bu::BU_RATEO_MENSILE_FERIE), "2.16667");
        EXPECT_EQ(ferie(bu::BU_RATEO_ANNUO_FERIE), "26.00000");
        EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_RATEO_MENSILE_PERMESSI).testo(5),
                  "8.66667");
        EXPECT_EQ(ferie(bu::BU_MATURATO_PERMESSI), "8.66667");
    }
}

// Hired on the 18th of April: the month does not accrue; the residue of earlier years taken
// first by a class "5" row.
TEST_F(MaturazioneFerie, AssuntoDopoIlQuindiciNonMatura) {
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    pds::setData(ctx_.busta(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2024, 4, 18));
    calcola();
    EXPECT_EQ(ferie(bu::BU_MATURATO_FERIE), "0.00000");
    EXPECT_EQ(ferie(bu::BU_RESIDUO_FERIE), "0.00000");

    libro({movimento(2024, 1, '1', '+', "5", 2023)});
    pds::setData(ctx_.busta(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2019, 4, 1));
    prova::riga(ctx_.get(), 0, 'C', 305, "FERPRE");
    char* r = ctx_->righeCausali[0];
    pds::setLettera(r, rcb::RCB_CLASSE_ASSENZA, '5');
    pds::setLettera(r, rcb::RCB_UNITA, 'G');
    pds::setDec(r, rcb::RCB_ORE, testing::dec("2"));
    calcola();
    EXPECT_EQ(ferie(bu::BU_RESIDUO_PRECEDENTE_FERIE), "3.00000");
    EXPECT_EQ(ferie(bu::BU_GODUTO_PRECEDENTE_FERIE), "2.00000");
    EXPECT_EQ(ferie(bu::BU_MATURATO_FERIE), "2.16667");
    EXPECT_EQ(ferie(bu::BU_GODUTO_ANNO_FERIE), "0.00000");
}

// The first month of the ledger year: what is left of the year before becomes the earlier
// residue, and the year starts from the month's accrual.
TEST_F(MaturazioneFerie, PrimoMeseDellAnnoDelLibro) {
    pds::setIntero(ctx_->recordDitta, dt::DT_INIZIO_FERIE, 1);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 1);
    pds::setDec(ctx_.busta(), bu::BU_RESIDUO_FERIE, testing::dec("6"));
    ::setenv("NEW_FERIE_PERMESSI_ALTRI", "NO", 1);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2010);  // without the ledger: the payslip's figures
    calcola();
    ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
    EXPECT_EQ(ferie(bu::BU_RESIDUO_PRECEDENTE_FERIE), "6.00000");
    EXPECT_EQ(ferie(bu::BU_MATURATO_FERIE), "2.16667");
    EXPECT_EQ(ferie(bu::BU_RESIDUO_FERIE), "2.16667");
    EXPECT_EQ(ferie(bu::BU_GODUTO_ANNO_FERIE), "0.00000");
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// An intermittent worker accrues the year's entitlement over 52 weeks of the contract's 40 hours
// for the hours he worked, less the hours of his DISINT rows: 26 / 2,080 x 173.33 = 2.167 days.
// Hours of DISINT above those worked leave the month's accrual as it was carried in.
TEST_F(MaturazioneFerie, LavoratoreIntermittenteMaturaSulleOreLavorate) {
    std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
    {
        isam::ArchivioAperto tabco("/usr/pag/base/tabco", 'u', 'm');
        ASSERT_TRUE(tabco);
        pds::setTesto(c, tc::TC_TIPO, "1");
        pds::setTesto(c, tc::TC_CONTRATTO, "07");
        pds::setTesto(c, tc::TC_LIVELLO, "A");
        ASSERT_EQ(tabco.leggiEsatto(c), 0);
        pds::setDec(c.data(), tc::TC_ORE_SETTIMANALI, testing::dec("40"));
        ASSERT_EQ(tabco.riscrivi(c), 0);
    }
    pds::setLettera(ctx_->anagraficaDipendente, di::DIP_ORE_DICHIARATE, 'S');
    struct Caso {
        const char* lavorate;
        const char* disint;
        const char* mensileFerie;
        const char* mensilePermessi;
    };
    // Leave: 104 / 2,080 x 173.33 = 8.6665, to 8.667 hours.
    for (const Caso& k :
         {Caso{"173.33", nullptr, "2.16700", "8.66700"}, Caso{"193.33", "20", "2.16700", "8.66700"},
          Caso{"100", "120", "2.16667", "8.66667"}}) {
        SCOPED_TRACE(k.lavorate);
        pds::setDec(ctx_->altriDatiBusta, ab::AB_ORE_MESE, testing::dec(k.lavorate));
        pds::setDec(ctx_.busta(), bu::BU_RATEO_MENSILE_FERIE, testing::dec("2.16667"));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_RATEO_MENSILE_PERMESSI, testing::dec("8.66667"));
        std::memset(ctx_->righeCausali, 0, sizeof ctx_->righeCausali);
        if (k.disint != nullptr) {
            prova::riga(ctx_.get(), 0, 'C', 410, "DISINT");
            pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, testing::dec(k.disint));
        }
        calcola();
        EXPECT_EQ(ferie(bu::BU_RATEO_MENSILE_FERIE), k.mensileFerie);
        EXPECT_EQ(ferie(bu::BU_MATURATO_FERIE), k.mensileFerie);
        EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_RATEO_MENSILE_PERMESSI).testo(5),
                  k.mensilePermessi);
    }
    // With the flag of no accrual the month accrues nothing.
    pds::setLettera(ctx_->anagraficaDipendente, di::DIP_MAGFPA, 'S');
    ctx_->feriePermessi.caricati = 0;
    sbCaricaFeriePermessiRiportati(ctx_.get(), ctx_->altriDatiBusta);
    sbMaturazioneLavoratoreIntermittente(ctx_.get(), c.data(), ctx_->altriDatiBusta);
    sbMaturazioneFerieMese(ctx_.get(), false);
    sbRiportaFeriePermessiInBusta(ctx_.get(), ctx_->altriDatiBusta);
    EXPECT_EQ(ferie(bu::BU_RATEO_MENSILE_FERIE), "0.00000");
    EXPECT_EQ(ferie(bu::BU_MATURATO_FERIE), "0.00000");
}

// One payslip's takings of one code and sub-code: counted, totalled as written, in the kind's
// unit (days for this employee) and in hours; another payslip's and another sub-code's rows are
// left out, and the last row read is handed back.
TEST_F(MaturazioneFerie, SommaDeiMovimentiDiUnaBusta) {
    auto presa = [](int numero, char sotto, const char* q, char unita, const char* altra) {
        std::string r = movimento(2024, 3, '8', '-', q);
        pds::setIntero(r.data(), fp::FP_NUMERO, numero);
        pds::setLettera(r.data(), fp::FP_SOTTOCODICE, sotto);
        pds::setLettera(r.data(), fp::FP_UNITA, unita);
        pds::setIntero(r.data(), fp::FP_CAUSALE, unita == 'G' ? 301 : 302);
        pds::setDec(r.data(), fp::FP_QUANTITA_ALTRA_UNITA, testing::dec(altra));
        return r;
    };
    libro({presa(0, 'C', "2", 'G', "16"), presa(0, 'C', "4", 'H', "0.5"),
           presa(0, 'P', "1", 'G', "8"), presa(1, 'C', "3", 'G', "24")});
    char copia[256] = {}, totale[7], inTipo[7], inOre[7];
    EXPECT_EQ(fnSommaMovimentiBustaFeper(copia, 'F', 2024, 3, DIPENDENTE, 0, '8', 'C', totale,
                                         inTipo, ctx_->anagraficaDipendente, inOre, 'H'),
              2);
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(5), "6.00000");
    EXPECT_EQ(core::Dec::carica(inTipo, 7).testo(5), "2.50000");
    EXPECT_EQ(core::Dec::carica(inOre, 7).testo(5), "20.00000");
    EXPECT_EQ(pds::intero(copia, fp::FP_CAUSALE), 302);
    EXPECT_EQ(fnSommaMovimentiBustaFeper(nullptr, 'F', 2024, 3, DIPENDENTE, 2, '8', 'C', nullptr,
                                         nullptr, ctx_->anagraficaDipendente, nullptr, 'H'),
              0);
}

}  // namespace
}  // namespace kal::payslip
