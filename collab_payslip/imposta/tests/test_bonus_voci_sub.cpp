// The income-tax bonus rows of a collaborator payslip set from the year's amount due: the IRPEF
// bonus of May 2014 to June 2020 ("BONIRP"), the tax-wedge bonus from July 2020 ("CUNIRP") and,
// at the adjustment, its recovery in instalments ("CUNRAT") against the least the adjustment's
// balance takes. No earlier payslip of the year; what an earlier employment paid where a case
// says so.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "collab_payslip/causali/tests/preparazione_prova.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "collab_payslip/imposta/bonus_conguaglio_sub.hpp"
#include "collab_payslip/imposta/bonus_voci_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/bonus_sub.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

constexpr int COLLABORATORE = 5;

class BonusVoci : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("causa", "/usr/sub/base/causa");
        prova::definizioneVoceNetto(710, "BONUS IRPEF", "BONIRP", "+");
        prova::definizioneVoceNetto(711, "TRATTAMENTO INTEGRATIVO", "CUNIRP", "+");
        prova::definizioneVoceNetto(712, "RECUPERO TRATTAMENTO INTEGRATIVO", "CUNIRP", "-");
        prova::definizioneVoceNetto(713, "RATA RECUPERO TRATTAMENTO", "CUNRAT", "-");
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        testing::creaArchivio("dipprec", "/usr/sub/0001/dipprec");
        pds::setIntero(ctx_->ditta, pds::sub_ditte::DS_DITTA, 1);
        ctx_->busta = busta_.data();
        ctx_->datiConguaglio = conguaglio_.data();
        valoriModuloSub().flagValuta = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The collaborator of the year with both bonuses asked for, his numeric sheet, and his
    // payslip of the month: the period given, its deduction days, 365 days due for the year.
    void busta(int anno, int mese, int inizio, int fine, int giorni) {
        testing::creaArchivio("dip", "/usr/sub/0001/dip");
        pds::Record a(sd::tracciato);
        a.setTesto(sd::SD_TIPO, "A");
        a.setIntero(sd::SD_CODICE, COLLABORATORE);
        a.setIntero(sd::SD_ANNO, anno);
        a.setTesto(sd::SD_BONUS_ANNUALE, "S");
        a.setTesto(sd::SD_TRATTAMENTO_INTEGRATIVO, "S");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", a.immagine()), 0);
        std::memcpy(ctx_->anagrafica, a.immagine().data(), LUNGHEZZA_RECORD);
        pds::Record n(ns::tracciato);
        n.setTesto(ns::NS_TIPO, "N");
        n.setIntero(ns::NS_CODICE, COLLABORATORE);
        n.setIntero(ns::NS_ANNO, anno);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", n.immagine()), 0);
        busta_.assign(busta_.size(), '\0');
        conguaglio_.assign(conguaglio_.size(), '\0');
        std::memset(ctx_->righe, 0, sizeof ctx_->righe);
        char* b = busta_.data();
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, anno);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, mese);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setData(b, sb::SB_DATA_INIZIO, inizio);
        pds::setData(b, sb::SB_DATA_FINE, fine);
        pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, giorni);
        pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE_ANNO, 365);
        valoriModuloSub().annoBusta = anno;
    }
    // An earlier employment of the year that paid the amount.
    void rapportoPrecedente(int anno, const char* erogato) {
        pds::Record p(pds::dipprec::tracciato);
        p.setTesto(pds::dipprec::DPR_TIPO, "N");
        p.setIntero(pds::dipprec::DPR_ANNO, anno);
        p.setIntero(pds::dipprec::DPR_DIPENDENTE, COLLABORATORE);
        p.setIntero(pds::dipprec::DPR_PROGRESSIVO, 1);
        p.setDec(pds::sub_bonus::SBO_BONUS_EROGATO_RAPPORTO, dec(erogato));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dipprec", p.immagine()), 0);
    }
    // A stored base payslip 0 of the collaborator with one bonus row of the item code and
    // amount; an adjustment payslip with its adjustment data's bonus to take back and what it took.
    void registrata(int anno, int mese, bool conguaglio, int codice, const char* importo,
                    const char* daRecuperare, const char* recuperato, const char* rata = "0") {
        prova::bustaRegistrata(anno, COLLABORATORE, mese, 0, false, codice, importo, conguaglio);
        if (conguaglio)
            prova::recuperoBonusRegistrato(anno, COLLABORATORE, mese, daRecuperare, recuperato,
                                           rata);
    }
    // The item and amount of the first row ("" and 0 when none).
    std::string voce() const {
        std::string v(pds::testo(ctx_->righe[0], rcb::RCB_PERSONALIZZAZIONE));
        const auto fine = v.find_last_not_of(std::string(" \0", 2));
        return fine == std::string::npos ? "" : v.substr(0, fine + 1);
    }
    core::Dec importo() const { return pds::dec(ctx_->righe[0], rcb::RCB_IMPORTO); }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    std::string conguaglio_ = std::string(LUNGHEZZA_RECORD, '\0');
};

// The IRPEF bonus of 768.00 for the year (the 2019 bonus of 25,000.00): March 2019, 31 days:
// 768.00 / 365 x 31 = 65.23; April 2014 is before the bonus, May 2014 has it; from July 2020 the
// bonus is over and its row goes.
TEST_F(BonusVoci, BonusIrpefDelMese) {
    struct Caso {
        int anno, mese;
        const char *voce, *importo;
    } casi[] = {{2019, 3, "BONIRP", "65.23"},
                {2014, 4, "", "0"},
                {2014, 5, "BONIRP", "65.23"},
                {2020, 7, "", "0"}};
    for (const Caso& c : casi) {
        busta(c.anno, c.mese, core::numeroGiorno(c.anno, c.mese, 1),
              core::numeroGiorno(c.anno, c.mese, 31), 31);
        if (c.anno == 2020) {
            // A row left by an earlier computation.
            sbCalcolaBonusIrpefSub(ctx_.get(), dec("768"), true, 6);
            ASSERT_EQ(voce(), "BONIRP");
        }
        sbCalcolaBonusIrpefSub(ctx_.get(), dec("768"), false, 6);
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
        EXPECT_EQ(voce(), c.voce) << c.anno << "/" << c.mese;
        EXPECT_EQ(importo(), dec(c.importo)) << c.anno << "/" << c.mese;
    }
}

// The tax-wedge bonus of 2020 over the 184 days of the half-year: 600.00 due; a July payslip for
// 15 June to 14 July counts the 14 days from July: 600.00 / 184 x 14 = 45.65; one of July's 31
// deduction days: 101.09; June has none.
TEST_F(BonusVoci, TrattamentoDel2020PerIGiorniDaLuglio) {
    struct Caso {
        int mese, inizio, fine, giorni;
        const char* importo;
    } casi[] = {
        {7, core::numeroGiorno(2020, 6, 15), core::numeroGiorno(2020, 7, 14), 30, "45.65"},
        {7, core::numeroGiorno(2020, 7, 1), core::numeroGiorno(2020, 7, 31), 31, "101.09"},
        {6, core::numeroGiorno(2020, 6, 1), core::numeroGiorno(2020, 6, 30), 30, "0"},
    };
    for (const Caso& c : casi) {
        busta(2020, c.mese, c.inizio, c.fine, c.giorni);
        sbCalcolaBonusCuneoFiscaleSub(ctx_.get(), ctx_->datiConguaglio, dec("600"), false, 47);
        EXPECT_EQ(importo(), dec(c.importo)) << c.mese << " " << c.giorni;
    }
}

// At the adjustment's settlement, with nothing due and 120.00 paid by an earlier employment:
// the least the balance takes is 20.00; the other 100.00 (above 60.00) goes in eight instalments
// of 12.50: 20.00 + 12.50 = 32.50 taken now with "CUNRAT"; with 80.00 paid, 60.00 is left and
// is taken whole: 80.00 with "CUNIRP"; with 15.00 paid, below the least, all 15.00.
TEST_F(BonusVoci, RecuperoDelConguaglioConMinimo) {
    struct Caso {
        const char *erogato, *voce, *importo, *rata;
    } casi[] = {{"120", "CUNRAT", "-32.50", "12.50"},
                {"80", "CUNIRP", "-80", "60"},
                {"15", "CUNIRP", "-15", "0"}};
    for (const Caso& c : casi) {
        busta(2024, 12, core::numeroGiorno(2024, 12, 1), core::numeroGiorno(2024, 12, 31), 31);
        testing::creaArchivio("dipprec", "/usr/sub/0001/dipprec");
        rapportoPrecedente(2024, c.erogato);
        const core::Dec minimo = dec("20");
        sbCalcolaBonusCuneoFiscaleSub(ctx_.get(), ctx_->datiConguaglio, core::Dec{}, true, 47,
                                      &minimo);
        EXPECT_EQ(voce(), c.voce) << c.erogato;
        EXPECT_EQ(importo(), dec(c.importo)) << c.erogato;
        EXPECT_EQ(pds::dec(ctx_->datiConguaglio, sc::SC_BONUS_DA_RECUPERARE), dec(c.erogato));
        EXPECT_EQ(pds::dec(ctx_->datiConguaglio, sc::SC_BONUS_RECUPERO), dec(c.rata)) << c.erogato;
    }
}

// The annual bonus settled at the December 2019 adjustment (960.00 a year, limits 24,600.00 and
// 26,600.00 for a 2019 master), gross tax 5,900.00 above the work deduction 1,380.00: 25,000.00
// gives (26,600 - 25,000) / 2,000 = 0.8, 960.00 x 0.8 = 768.00 over 365 days; 24,600.00 the
// whole 960.00; 26,600.00 nothing; 20,000.00 over 200 days 960.00 x 200 / 365 = 526.03; a gross
// tax of 1,000.00, below the deduction, nothing unless the master waives the test (960.00).
TEST_F(BonusVoci, BonusAnnualeAlConguaglio) {
    namespace dz = pds::detraz;
    testing::creaArchivio("detraz", "/usr/base/detraz");
    for (const int anno : {2019, 2020}) {
        pds::Record r(dz::tracciato);
        r.setTesto(dz::DZ_TIPO, "I");
        r.setIntero(dz::DZ_ANNO, anno);
        r.setDec(dz::DZ_BONUS_ANNUALE, dec("960"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", r.immagine()), 0);
    }
    struct Caso {
        const char *reddito, *lorda;
        int giorni;
        bool senzaCapienza;
        const char* atteso;
    } casi[] = {{"25000", "5900", 365, false, "768.00"}, {"24600", "5900", 365, false, "960.00"},
                {"26600", "5900", 365, false, "0.00"},   {"20000", "5900", 200, false, "526.03"},
                {"20000", "1000", 365, false, "0.00"},   {"20000", "1000", 365, true, "960.00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.reddito);
        busta(2019, 12, core::numeroGiorno(2019, 12, 1), core::numeroGiorno(2019, 12, 31), 31);
        pds::setLettera(ctx_->anagrafica, sd::SD_BONUS_SENZA_CAPIENZA, c.senzaCapienza ? 'S' : 'N');
        char* e = conguaglio_.data();
        pds::setDec(e, sc::SC_REDDITO_DETRAZIONI, dec(c.reddito));
        pds::setDec(e, sc::SC_IMPOSTA_LORDA, dec(c.lorda));
        pds::setDec(e, sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO, dec("1380"));
        pds::setIntero(e, sc::SC_GIORNI, c.giorni);
        core::Dec dovuto;
        EXPECT_EQ(fnBonusAnnualeConguaglioSub(ctx_.get(), e, dovuto, 6), 0);
        EXPECT_EQ(dovuto.testo(2), c.atteso);
    }
    // 2020: the days of the first half-year, from the master's 182 (1 January to 30 June), at
    // most 181 in a year of 365 days: 960.00 x 182 / 365 = 478.68; x 181 / 365 = 476.05; 150 days
    // carried: 960.00 x 150 / 365 = 394.52.
    struct Caso2020 {
        int giorniAnno, primoSemestre;
        const char* atteso;
    } casi2020[] = {{366, 182, "478.68"}, {365, 182, "476.05"}, {365, 150, "394.52"}};
    for (const Caso2020& c : casi2020) {
        busta(2020, 12, core::numeroGiorno(2020, 12, 1), core::numeroGiorno(2020, 12, 31), 31);
        pds::setIntero(ctx_->anagrafica, sd::SD_GIORNI_PRIMO_SEMESTRE_2020, c.primoSemestre);
        char* e = conguaglio_.data();
        pds::setDec(e, sc::SC_REDDITO_DETRAZIONI, dec("20000"));
        pds::setDec(e, sc::SC_IMPOSTA_LORDA, dec("4000"));
        pds::setIntero(e, sc::SC_GIORNI, c.giorniAnno);
        core::Dec dovuto;
        EXPECT_EQ(fnBonusAnnualeConguaglioSub(ctx_.get(), e, dovuto, 6), 0);
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
        EXPECT_EQ(dovuto.testo(2), c.atteso) << c.giorniAnno << " " << c.primoSemestre;
    }
}

// The months after an adjustment that took back the tax-wedge bonus in eight instalments
// ("CUNRAT", art. 1 c. 3 D.L. 3/2020). December 2024's adjustment had 120.00 to take back and
// took the first 15.00 (120.00 / 8): January 2025 takes the next 15.00 (105.00 left before it),
// February 15.00 again (90.00 left); after seven more instalments (January to July) August has
// nothing left. With the least the balance takes: 200.00 to take back, 100.00 taken whole and
// 100.00 / 8 = 12.50 of the rest, so 112.50 taken and 12.50 a month after it. 120.99 to take
// back gives instalments of 120.99 / 8 = 15.12375 -> 15.12: after the adjustment's and six
// more (105.84) 15.15 is left, which the eighth, July's, takes whole. A row entered by hand
// stays; an adjustment that took all back at once ("CUNIRP") leaves nothing; an additional
// payslip is not where an instalment is taken; 2024's adjustment made in January 2025 leaves
// February its 15.00.
TEST_F(BonusVoci, RateDelRecuperoDopoIlConguaglio) {
    struct Registrata {
        int anno, mese, codice;
        bool conguaglio;
        const char *importo, *daRecuperare, *recuperato, *rata;
    };
    const Registrata dicembre{2024, 12, 713, true, "-15", "120", "15", "15"};
    const auto rata = [](int mese, const char* importo = "-15") {
        return Registrata{2025, mese, 713, false, importo, "0", "0", "0"};
    };
    struct Caso {
        const char* nome;
        std::vector<Registrata> registrate;
        int mese;
        char genere;
        bool rigaAMano;
        const char* riga;  // the "CUNRAT" row, "" when none
    };
    const std::vector<Caso> casi = {
        {"gennaio", {dicembre}, 1, 'B', false, "-15"},
        {"gennaio con la rata a mano", {dicembre}, 1, 'B', true, "-15"},
        {"febbraio", {dicembre, rata(1)}, 2, 'B', false, "-15"},
        {"agosto",
         {dicembre, rata(1), rata(2), rata(3), rata(4), rata(5), rata(6), rata(7)},
         8,
         'B',
         false,
         ""},
        {"con il minimo",
         {{2024, 12, 713, true, "-112.50", "200", "112.50", "12.50"}},
         1,
         'B',
         false,
         "-12.50"},
        {"l'ottava prende il resto",
         {{2024, 12, 713, true, "-15.12", "120.99", "15.12", "15.12"},
          rata(1, "-15.12"),
          rata(2, "-15.12"),
          rata(3, "-15.12"),
          rata(4, "-15.12"),
          rata(5, "-15.12"),
          rata(6, "-15.12")},
         7,
         'B',
         false,
         "-15.15"},
        {"recupero intero", {{2024, 12, 712, true, "-120", "120", "120", "0"}}, 1, 'B', false, ""},
        {"busta aggiuntiva", {dicembre}, 1, 'A', false, ""},
        {"conguaglio in gennaio",
         {{2025, 1, 713, true, "-15", "120", "15", "15"}},
         2,
         'B',
         false,
         "-15"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        testing::creaArchivio("sub_cbuste", "/usr/sub/0001/cbuste");
        testing::creaArchivio("sub_abuste", "/usr/sub/0001/abuste");
        for (const Registrata& r : c.registrate)
            registrata(r.anno, r.mese, r.conguaglio, r.codice, r.importo, r.daRecuperare,
                       r.recuperato, r.rata);
        busta(2025, c.mese, core::numeroGiorno(2025, c.mese, 1),
              core::numeroGiorno(2025, c.mese, 28), 28);
        pds::setLettera(busta_.data(), sb::SB_GENERE, c.genere);
        if (c.rigaAMano) {
            char* r = ctx_->righe[0];
            pds::host_busta::scriviParola(r, rcb::RCB_CODICE, 713);
            pds::setLettera(r, rcb::RCB_TIPO, 'C');
            pds::setLettera(r, rcb::RCB_SEGNO, '-');
            pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, "CUNRAT");
            pds::setDec(r, rcb::RCB_IMPORTO, dec("-15"));
        }
        ctx_->motivoRifiuto[0] = '\0';
        sbCalcolaBonusCuneoFiscaleSub(ctx_.get(), ctx_->datiConguaglio, core::Dec{}, false, 47);
        EXPECT_TRUE(prompt_.esaurito());
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
        if (c.riga[0] == '\0') {
            EXPECT_EQ(voce(), "");
        } else {
            EXPECT_EQ(voce(), "CUNRAT");
            EXPECT_EQ(importo(), dec(c.riga));
        }
    }
    // A stored payslip after the adjustment whose pay items cannot be read stops the payslip.
    testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
    testing::creaArchivio("sub_cbuste", "/usr/sub/0001/cbuste");
    testing::creaArchivio("sub_abuste", "/usr/sub/0001/abuste");
    registrata(2024, 12, true, 713, "-15", "120", "15");
    // January's payslip without its pay-item record.
    pds::Record gennaio(sb::tracciato);
    gennaio.setTesto(sb::SB_TIPO, "B");
    gennaio.setIntero(sb::SB_ANNO, 2025);
    gennaio.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
    gennaio.setIntero(sb::SB_MESE, 1);
    gennaio.setTesto(sb::SB_GENERE, "B");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", gennaio.immagine()), 0);
    busta(2025, 2, core::numeroGiorno(2025, 2, 1), core::numeroGiorno(2025, 2, 28), 28);
    ctx_->motivoRifiuto[0] = '\0';
    prompt_.atteso(base::GenereMessaggio::Errore, "non si possono leggere");
    sbCalcolaBonusCuneoFiscaleSub(ctx_.get(), ctx_->datiConguaglio, core::Dec{}, false, 47);
    EXPECT_NE(std::string(ctx_->motivoRifiuto).find("non si possono leggere"), std::string::npos)
        << ctx_->motivoRifiuto;
}

}  // namespace
}  // namespace kal::collab
