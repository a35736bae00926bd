// The No Tax Area of a seasonal worker with the 2005 figures (3,000 euro base, 4,500 for
// employees, ceiling 26,000): the deduction accrues payslip by payslip over the days worked and
// the income paid, each payslip granting the increase over what the earlier ones granted. The
// day counts of a month and of the year's spread, the adjustment's days with earlier employments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/notax_stagionali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ricalcolo_notax.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using core::numeroGiorno;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dz = pds::detraz;
namespace rs = pds::ricalcolo_notax_stagionale;
using testing::dec;

class NoTaxStagionali : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        radice_.cartellaDati("/usr/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* archivio : {"dip", "buste", "abuste", "dipprec"})
            testing::creaArchivio(archivio, std::string("/usr/pag/0001/") + archivio);
        testing::creaArchivio("detraz", "/usr/base/detraz");
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, 2005);
        pds::setDec(t.dati(), dz::DZ_NOTAX_TETTO, dec("26000"));
        pds::setDec(t.dati(), dz::DZ_NOTAX_BASE, dec("3000"));
        pds::setDec(t.dati(), dz::DZ_NOTAX_DIPENDENTI, dec("4500"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);

        // A seasonal clerk hired on 1 April 2005, his base spread over 365 days; the numeric
        // sheet of 2005 holds nothing yet.
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setLettera(a, di::DIP_LAVORATORE_STAGIONALE, 'S');
        pds::setLettera(a, di::DIP_CATEGORIA_LAVORATORE, 'D');
        pds::setLettera(a, di::DIP_RIPARTIZIONE_BASE_STAGIONALE, 'N');
        pds::setData(a, di::DIP_DATA_ASSUNZIONE, numeroGiorno(2005, 4, 1));
        numerica_ = testing::CostruttoreRecord("dip")
                        .testo("DIP_TIPO", "N")
                        .intero("DIP_NUMERO", 12)
                        .intero("DIP_ANNO", 2005)
                        .record();
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", numerica_.immagine()), 0);
        busta(4, 30, "1800");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void busta(int mese, int giorni, const char* imponibile) {
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2005);
        pds::setIntero(b, bu::BU_ANNO_FISCALE, 2005);
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setLettera(b, bu::BU_CATEGORIA_NOTAX, 'D');
        pds::setIntero(b, bu::BU_GIORNI_DETRAZIONE, giorni);
        pds::setDec(b, bu::BU_IMPONIBILE_IRPEF, dec(imponibile));
    }
    // Stores the open payslip with its new-adjustment data, as the host saves it.
    void salva() {
        std::string b(ctx_.busta(), static_cast<std::size_t>(bu::tracciato.lunghezza));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string e(ctx_->datiNuovoConguaglio, static_cast<std::size_t>(ab::tracciato.lunghezza));
        pds::setLettera(e.data(), ab::AB_TIPO, 'E');
        for (const pds::Campo* c : {&ab::AB_ANNO, &ab::AB_DIPENDENTE, &ab::AB_MESE, &ab::AB_NUMERO})
            pds::setIntero(e.data(), *c, pds::intero(ctx_.busta(), *c));
        pds::setLettera(e.data(), ab::AB_GENERE, 'B');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/abuste", e), 0);
    }
    int giorni(const pds::Campo& c) { return pds::intero(ctx_->datiNuovoConguaglio, c); }
    std::string importo(const pds::Campo& c) {
        return pds::dec(ctx_->datiNuovoConguaglio, c).testo(5);
    }
    std::string calcola(int richiesta) {
        char risultato[7] = {};
        sbCalcolaDeduzioneNoTaxAreaLavStag(ctx_.get(), ctx_.busta(), ctx_->datiNuovoConguaglio,
                                           risultato, 1, richiesta, 1);
        return Dec::carica(risultato, 7).testo(5);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    pds::Record numerica_{di::tracciato};
};

TEST_F(NoTaxStagionali, DuePosteDellAnnoConcedonoSoloLIncremento) {
    // April: 30 days of base (hired on the 1st) and of additional deduction:
    // 3,000 / 365 x 30 + 4,500 / 365 x 30 = 246.5754 + 369.8631 = 616.4385; coefficient
    // (26,000 + 616.4385 - 1,800) / 26,000 = 0.954478, 95.44 %: 588.3289.
    EXPECT_EQ(calcola(1), "588.32890");
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_BASE_MESE), 30);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_BASE_STAGIONALE), 30);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_STAGIONALE), 30);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_ANNO_BASE), 365);
    EXPECT_EQ(importo(ab::AB_NC_REDDITO_STAGIONALE), "1800.00000");
    const char* blocco = ctx_->ricalcoloNoTax.blocco;
    EXPECT_EQ(pds::testo(blocco, rs::RS_CATEGORIA), "Dipendenti");
    EXPECT_EQ(pds::testo(blocco, rs::RS_TESTO_CENTO), "100,00");
    EXPECT_EQ(pds::dec(blocco, rs::RS_PERCENTUALE).testo(2), "95.44");
    EXPECT_EQ(pds::dec(blocco, rs::RS_DEDUZIONE).testo(5), "616.43850");
    EXPECT_EQ(pds::intero(blocco, rs::RS_DIVISORE), 365);
    // The NOTAX row grants 588.33 (rounded) and adds it to what the year has granted.
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_NOTAX_CONCESSA_STAGIONALE, dec("588.33"));
    salva();

    // May: the April payslip's figures go on; 61 days, 3,600 of income:
    // 501.36998 + 752.05497 = 1,253.42495 at 90.97 % = 1,140.24068, less 588.33 granted.
    std::fill(ctx_->datiNuovoConguaglio, ctx_->datiNuovoConguaglio + 2048, '\0');
    busta(5, 31, "1800");
    EXPECT_EQ(calcola(1), "551.91068");
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_BASE_MESI_PRECEDENTI), 30);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_BASE_MESE), 31);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_PRECEDENTI), 30);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_STAGIONALE), 61);
    EXPECT_EQ(importo(ab::AB_NC_NOTAX_PRECEDENTE), "588.33000");
    EXPECT_EQ(importo(ab::AB_NC_REDDITO_PRECEDENTE), "1800.00000");

    // Request 2 reuses the stored earlier figures; an amount above the payslip's income is cut
    // to it.
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF, dec("400"));
    EXPECT_EQ(calcola(2), "400.00000");
}

TEST_F(NoTaxStagionali, SenzaTabellaOSenzaNumerica) {
    char risultato[7] = {1, 2, 3, 4, 5, 6, 7};
    const std::string prima(risultato, 7);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, 2006);  // no table for 2006
    sbCalcolaDeduzioneNoTaxAreaLavStag(ctx_.get(), ctx_.busta(), ctx_->datiNuovoConguaglio,
                                       risultato, 1, 1, 1);
    EXPECT_EQ(std::string(risultato, 7), prima);
    // Without the numeric sheet: zero figures, coefficient 100, an amount of 0; the days and
    // figures of the new-adjustment data stay as they were.
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, 2005);
    EXPECT_EQ(calcola(1), "0.00000");
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_STAGIONALE), 0);
    EXPECT_EQ(pds::dec(ctx_->ricalcoloNoTax.blocco, rs::RS_PERCENTUALE).testo(2), "100.00");
}

TEST_F(NoTaxStagionali, GiorniDiUnMese) {
    struct Caso {
        const char* nome;
        char ripartizione;
        int32_t assunzione, cessazione;
        int anno, mese, giorni;
    } casi[] = {
        {"hired on 10 April", 'N', numeroGiorno(2005, 4, 10), 0, 2005, 4, 21},
        {"hired in April, spread from January", 'P', numeroGiorno(2005, 4, 10), 0, 2005, 4, 30},
        {"termination on 15 May", 'N', numeroGiorno(2003, 1, 1), numeroGiorno(2005, 5, 15), 2005, 5,
         15},
        {"another month of a year with a termination", 'N', numeroGiorno(2003, 1, 1),
         numeroGiorno(2005, 5, 15), 2005, 4, 0},
        {"February of a leap year", 'N', numeroGiorno(2003, 1, 1), 0, 2004, 2, 28},
    };
    for (const Caso& c : casi) {
        pds::setLettera(ctx_->anagraficaDipendente, di::DIP_RIPARTIZIONE_BASE_STAGIONALE,
                        c.ripartizione);
        EXPECT_EQ(fnGiorniMeseLavStag(ctx_.get(), c.mese, c.anno, c.assunzione, c.cessazione,
                                      ctx_.busta()),
                  c.giorni)
            << c.nome;
    }
    // Spread from 1 January, hired in April with no earlier payslip: January to March count
    // 31 + 28 + 31 = 90 days, April 30, together 120.
    pds::setLettera(ctx_->anagraficaDipendente, di::DIP_RIPARTIZIONE_BASE_STAGIONALE, 'P');
    calcola(1);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_BASE_MESI_PRECEDENTI), 90);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_BASE_MESE), 30);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_BASE_STAGIONALE), 120);
}

TEST_F(NoTaxStagionali, GiorniDellAnnoSuCuiSiRipartisceLaBase) {
    struct Caso {
        char ripartizione;
        int anno;
        int32_t assunzione, fine;
        int giorni;
    } casi[] = {
        {'A', 2005, numeroGiorno(2005, 3, 1), numeroGiorno(2005, 9, 30), 214},
        {'A', 2005, numeroGiorno(2003, 3, 1), numeroGiorno(2005, 6, 30), 181},
        {'A', 2004, numeroGiorno(2003, 3, 1), numeroGiorno(2004, 6, 30), 181},  // less the leap day
        {'A', 2005, numeroGiorno(2005, 3, 1), 0, 365},
        {'N', 2005, numeroGiorno(2005, 3, 1), 0, 365},
        {'X', 2005, numeroGiorno(2005, 3, 1), 0, 0},
    };
    for (const Caso& c : casi) {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, di::DIP_RIPARTIZIONE_BASE_STAGIONALE, c.ripartizione);
        pds::setData(a, di::DIP_DATA_ASSUNZIONE, c.assunzione);
        pds::setData(a, di::DIP_FINE_RAPPORTO_PREVISTA, c.fine);
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, c.anno);
        EXPECT_EQ(fnGiorniAnnoDeduzioneBaseLavStag(ctx_.busta(), a), c.giorni)
            << c.ripartizione << " " << c.anno;
    }
}

TEST_F(NoTaxStagionali, GiorniDelConguaglioConIRapportiPrecedenti) {
    // An earlier employment of 2005 with 59 days of deduction and 59 of base deduction.
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec",
                                      testing::CostruttoreRecord("dipprec")
                                          .testo("DPR_TIPO", "N")
                                          .intero("DPR_ANNO", 2005)
                                          .intero("DPR_DIPENDENTE", 12)
                                          .intero("DPR_PROGRESSIVO", 1)
                                          .intero("DPR_GIORNI_DETRAZIONE", 59)
                                          .intero("DPR_GIORNI_DEDUZIONE_BASE", 59)
                                          .dati()),
              0);
    busta(12, 300, "1800");
    sbCalcolaGiorniNoTaxAreaLavStag(ctx_.get(), ctx_.busta(), ctx_->datiNuovoConguaglio, 1, 1);
    // 59 + 300 = 359 days; the base days: 59 earlier plus December's 31.
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_PRECEDENTI), 59);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_STAGIONALE), 359);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_BASE_STAGIONALE), 90);
    EXPECT_EQ(pds::intero(ctx_->ricalcoloNoTax.blocco, rs::RS_GIORNI_TOTALI), 359);
    // With request 1 the days are capped at 365; any other request leaves them as they add up.
    busta(12, 320, "1800");
    sbCalcolaGiorniNoTaxAreaLavStag(ctx_.get(), ctx_.busta(), ctx_->datiNuovoConguaglio, 0, 1);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_STAGIONALE), 365);
    sbCalcolaGiorniNoTaxAreaLavStag(ctx_.get(), ctx_.busta(), ctx_->datiNuovoConguaglio, 0, 0);
    EXPECT_EQ(giorni(ab::AB_NC_GIORNI_STAGIONALE), 379);
}

}  // namespace
}  // namespace kal::payslip
