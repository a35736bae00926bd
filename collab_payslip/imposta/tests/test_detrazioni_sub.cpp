// The collaborator's deductions of the month beside the work deduction: the further deduction of
// D.L. 3/2020 (2020 and 2021: 960 + 240 x (35,000 - income) / 7,000 from 28,000 to 35,000; 960 x
// (40,000 - income) / 5,000 up to 40,000), the annual bonus of D.L. 66/2014 and the integrative
// treatment, with the tables of the year and a collaborator of Rome.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "collab_payslip/imposta/avviso_detrazione_minima_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "collab_payslip/imposta/gruppi_detrazioni_sub.hpp"
#include "collab_payslip/imposta/ulteriore_famiglie_sub.hpp"
#include "collab_payslip/interfaccia/controllo_familiari_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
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
namespace dz = pds::detraz;
using testing::dec;

constexpr int COLLABORATORE = 7;

// The deduction table of a year from 2014 to 2021: the brackets (15,000 at 23 %, 13,000 at 27 %,
// 27,000 at 38 %, 20,000 at 41 %, then 43 %), the work deduction of art. 13 c. 1 TUIR of those
// years (1,880 = 978 + 902 up to 8,000; 978 + 902 x (28,000 - income) / 20,000 up to 28,000; 978
// x (55,000 - income) / 27,000 up to 55,000), the annual bonus of 960 and the figures of D.L.
// 3/2020 (the integrative treatment of 1,200 up to 28,000; the further deduction above).
void tabellaPrima2022(int anno) {
    pds::Record i(dz::tracciato);
    i.setTesto(dz::DZ_TIPO, "I");
    i.setIntero(dz::DZ_ANNO, anno);
    const char* ampiezze[] = {"15000", "13000", "27000", "20000", "999999999"};
    const char* aliquote[] = {"23", "27", "38", "41", "43"};
    for (int k = 0; k < 5; ++k) {
        i.setDec(dz::DZ_AMPIEZZA_ANNUA, dec(ampiezze[k]), k);
        i.setDec(dz::DZ_ALIQUOTA, dec(aliquote[k]), k);
    }
    i.setDec(dz::DZ_LAVORO_BASE, dec("978"));
    i.setDec(dz::DZ_LAVORO_AGGIUNTIVA, dec("902"));
    i.setDec(dz::DZ_LAVORO_LIMITE, dec("8000"), 0);
    i.setDec(dz::DZ_LAVORO_LIMITE, dec("28000"), 1);
    i.setDec(dz::DZ_LAVORO_LIMITE, dec("55000"), 2);
    i.setDec(dz::DZ_BONUS_ANNUALE, dec("960"));
    i.setDec(dz::DZ_CREDITO_DL32020, dec("1200"));
    i.setDec(dz::DZ_CREDITO_LIMITE, dec("28000"));
    i.setDec(dz::DZ_ULTERIORE_BASE, dec("960"));
    i.setDec(dz::DZ_ULTERIORE_AGGIUNTIVA, dec("240"));
    i.setDec(dz::DZ_ULTERIORE_PRIMO_LIMITE, dec("28000"));
    i.setDec(dz::DZ_ULTERIORE_SECONDO_LIMITE, dec("35000"));
    i.setDec(dz::DZ_ULTERIORE_TERZO_LIMITE, dec("40000"));
    // The children's income limit (95,000, 15,000 more for each further child), the spouse's
    // upper limit and the large families' further deduction of 1,200 a year.
    i.setDec(dz::DZ_FIGLI_LIMITE, dec("95000"));
    i.setDec(dz::DZ_FIGLI_AUMENTO_LIMITE, dec("15000"));
    i.setDec(dz::DZ_CONIUGE_LIMITE, dec("80000"), 2);
    i.setDec(dz::DZ_ULTERIORE_FAMIGLIE_NUMEROSE, dec("1200"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", i.immagine()), 0);
}

class DetrazioniMese : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("detraz", "/usr/base/detraz");
        testing::creaArchivio("dip", "/usr/sub/0001/dip");
        for (int anno : {2019, 2020, 2021}) tabellaPrima2022(anno);
        prova::aggiungiDetrazioni2024();
        pds::setIntero(ctx_->ditta, pds::sub_ditte::DS_DITTA, 1);
        ctx_->busta = busta_.data();
        ctx_->altriDati = altriDati_.data();
        ctx_->datiConguaglio = conguaglio_.data();
        valoriModuloSub().flagValuta = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // Marco Bianchi of Rome, a co.co.co. with the work deduction, entitled by his master of the
    // year to the bonus `voce` ('S'), and his empty numeric sheet.
    void collaboratore(int anno, const pds::Campo& voce) {
        pds::Record a(sd::tracciato);
        a.setTesto(sd::SD_TIPO, "A");
        a.setIntero(sd::SD_CODICE, COLLABORATORE);
        a.setIntero(sd::SD_ANNO, anno);
        a.setTesto(sd::SD_COGNOME, "BIANCHI");
        a.setTesto(sd::SD_NOME, "MARCO");
        a.setTesto(sd::SD_CODICE_FISCALE, "BNCMRC80A01H501C");
        a.setTesto(sd::SD_DETRAZIONE_LAVORO, "S");
        a.setTesto(voce, "S");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", a.immagine()), 0);
        pds::Record n(ns::tracciato);
        n.setTesto(ns::NS_TIPO, "N");
        n.setIntero(ns::NS_CODICE, COLLABORATORE);
        n.setIntero(ns::NS_ANNO, anno);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", n.immagine()), 0);
    }

    // His payslip of the month: the year's income for the deductions, 365 deduction days of
    // the year and `giorni` of the payslip, the month marked.
    void busta(int anno, int mese, const char* reddito, int giorni) {
        char* b = busta_.data();
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, anno);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, mese);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setIntero(b, sb::SB_ANNO_DETRAZIONI, anno);
        pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE_ANNO, 365);
        pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, giorni);
        pds::setTesto(b, *sb::mesiDetrazione[mese - 1], "X");
        pds::setDec(b, sb::SB_REDDITO_DETRAZIONI, dec(reddito));
        valoriModuloSub().annoBusta = anno;
    }

    Dec e(const pds::Campo& c) { return pds::dec(conguaglio_.data(), c); }
    Dec b(const pds::Campo& c) { return pds::dec(busta_.data(), c); }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    std::string altriDati_ = std::string(LUNGHEZZA_RECORD, '\0');
    std::string conguaglio_ = std::string(LUNGHEZZA_RECORD, '\0');
};

// Worked by hand (coefficients truncated to four decimals, each amount rounded to the cent):
// March 2021, 31 days, 365 in the year:
//   30,000.00: work 978 x 0.9259 (25,000 / 27,000) = 905.53, month 905.53 / 365 x 31 = 76.91;
//     further 960 + 240 x 0.7142 (5,000 / 7,000) = 1,131.41, month 1,131.41 / 365 x 31 = 96.09;
//   37,000.00: work 978 x 0.6666 = 651.93, month 55.37; further 960 x 0.6 = 576.00, month 48.92;
//   28,000.00: work 978 + 902 x 0 = 978.00, month 83.06; further nothing (not above 28,000);
//   40,000.00: work 978 x 0.5555 = 543.28, month 46.14; further 960 x 0 = nothing.
// September 2020, 30 days: the further deduction of 2020 is that of the half-year, 1,131.41 for
//   30,000.00, spread over the 184 days from July: 1,131.41 / 184 x 30 = 184.47; work 905.53 /
//   365 x 30 = 74.43.
TEST_F(DetrazioniMese, UlterioreDetrazioneDL3) {
    struct Caso {
        int anno, mese, giorni;
        const char *reddito, *lavoroAnno, *lavoroMese, *ulterioreAnno, *ulterioreMese;
    } casi[] = {
        {2021, 3, 31, "30000", "905.53", "76.91", "1131.41", "96.09"},
        {2021, 3, 31, "37000", "651.93", "55.37", "576", "48.92"},
        {2021, 3, 31, "28000", "978", "83.06", "0", "0"},
        {2021, 3, 31, "40000", "543.28", "46.14", "0", "0"},
        {2020, 9, 30, "30000", "905.53", "74.43", "1131.41", "184.47"},
    };
    collaboratore(2020, sd::SD_ULTERIORE_DL3);
    collaboratore(2021, sd::SD_ULTERIORE_DL3);
    for (const Caso& c : casi) {
        busta_.assign(busta_.size(), '\0');
        conguaglio_.assign(conguaglio_.size(), '\0');
        busta(c.anno, c.mese, c.reddito, c.giorni);
        sbCalcolaDetrazioniMeseSub(ctx_.get(), altriDati_.data());
        ASSERT_STREQ(ctx_->motivoRifiuto, "") << c.reddito;
        EXPECT_EQ(b(sb::SB_DETRAZIONE_LAVORO_SPETTANTE), dec(c.lavoroAnno)) << c.reddito;
        EXPECT_EQ(b(sb::SB_DETRAZIONE_LAVORO), dec(c.lavoroMese)) << c.reddito;
        EXPECT_EQ(e(sc::SC_ULTERIORE_DETRAZIONE_ANNO), dec(c.ulterioreAnno)) << c.reddito;
        EXPECT_EQ(e(sc::SC_DETRAZIONE_DL3_MESE), dec(c.ulterioreMese)) << c.reddito;
        // The month's deductions that the tax of the month takes off.
        EXPECT_EQ(fnTotaleCampiGruppoBustaSub(busta_.data(), conguaglio_.data(),
                                              GruppoDetrazioniSub::Mese),
                  dec(c.lavoroMese) + dec(c.ulterioreMese));
    }
}

// The bonuses' amounts due for the year, which the IRPEF body then pays through their items; the
// payslip goes on either way.
// 2019, annual bonus, 25,000.00: 960 x (26,600 - 25,000) / 2,000 = 768.00 (gross tax 6,150.00
//   above the work deduction 978 + 902 x 0.15 = 1,113.30) for 365 days; for 200 days 768.00 /
//   365 x 200 = 420.82; with 165 more days of an earlier employment of the year, 365 again.
// 2024, integrative treatment (1,200 up to 15,000): the tax must exceed the work deduction less
//   75.00: 8,000.00: tax 1,840.00 not above 1,955 - 75 = 1,880.00, none; 8,200.00: tax 1,886.00
//   above 1,880.00: 1,200.00 due.
TEST_F(DetrazioniMese, BonusDovutiDellAnno) {
    struct Caso {
        int anno;
        const pds::Campo* voce;
        const char* reddito;
        int giorni, giorniPrecedenti;
        const pds::Campo* dovuto;
        const char* importo;
    } casi[] = {
        {2019, &sd::SD_BONUS_ANNUALE, "25000", 365, 0, &sc::SC_BONUS_ANNUALE, "768"},
        {2019, &sd::SD_BONUS_ANNUALE, "25000", 200, 0, &sc::SC_BONUS_ANNUALE, "420.82"},
        {2019, &sd::SD_BONUS_ANNUALE, "25000", 200, 165, &sc::SC_BONUS_ANNUALE, "768"},
        {2024, &sd::SD_TRATTAMENTO_INTEGRATIVO, "8000", 365, 0, &sc::SC_TRATTAMENTO_INTEGRATIVO,
         "0"},
        {2024, &sd::SD_TRATTAMENTO_INTEGRATIVO, "8200", 365, 0, &sc::SC_TRATTAMENTO_INTEGRATIVO,
         "1200"},
    };
    for (const Caso& c : casi) {
        testing::creaArchivio("dip", "/usr/sub/0001/dip");
        collaboratore(c.anno, *c.voce);
        busta_.assign(busta_.size(), '\0');
        conguaglio_.assign(conguaglio_.size(), '\0');
        std::memset(ctx_->motivoRifiuto, 0, sizeof ctx_->motivoRifiuto);
        busta(c.anno, 3, c.reddito, 31);
        pds::setIntero(busta_.data(), sb::SB_GIORNI_DETRAZIONE_ANNO, c.giorni);
        testing::creaArchivio("dipprec", "/usr/sub/0001/dipprec");
        if (c.giorniPrecedenti != 0) {
            // An earlier employment of the year: its days and work deduction.
            pds::Record p(pds::dipprec::tracciato);
            p.setTesto(pds::dipprec::DPR_TIPO, "N");
            p.setIntero(pds::dipprec::DPR_ANNO, c.anno);
            p.setIntero(pds::dipprec::DPR_DIPENDENTE, COLLABORATORE);
            p.setIntero(pds::dipprec::DPR_PROGRESSIVO, 1);
            p.setIntero(pds::dipprec::DPR_GIORNI_DETRAZIONE, c.giorniPrecedenti);
            p.setDec(pds::dipprec::DPR_DETRAZIONE_LAVORO, dec("500"));
            ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dipprec", p.immagine()), 0);
        }
        sbCalcolaDetrazioniMeseSub(ctx_.get(), altriDati_.data());
        EXPECT_EQ(e(*c.dovuto), dec(c.importo)) << c.reddito;
        EXPECT_STREQ(ctx_->motivoRifiuto, "") << c.reddito;
    }
}

}  // namespace
}  // namespace kal::collab

namespace kal::collab {
namespace {

// The warning before an adjustment payslip is saved: 2024, first band up to 15,000.00 with
// 1,955.00 due; the collaborators' minimum 1,380.00. 12,000.00 over 200 days gives 1,955.00 /
// 365 x 200 = 1,071.23, below the minimum: warned; 16,000.00 is above the band; a payslip that is
// no adjustment is never warned.
TEST_F(DetrazioniMese, AvvisoDetrazioneMinimaDelConguaglio) {
    struct Caso {
        char conguaglio;
        const char *reddito, *detrazione;
        int atteso;
    } casi[] = {
        {'C', "12000", "1071.23", 1},
        {'C', "16000", "0", 0},
        {'C', "12000", "1380", 0},
        {' ', "12000", "1071.23", 0},
    };
    for (const Caso& c : casi) {
        busta(2024, 12, c.reddito, 31);
        pds::setLettera(busta_.data(), sb::SB_CONGUAGLIO, c.conguaglio);
        pds::setDec(conguaglio_.data(), sc::SC_REDDITO_DETRAZIONI, dec(c.reddito));
        pds::setDec(conguaglio_.data(), sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO, dec(c.detrazione));
        char testo[1024] = "invariato";
        EXPECT_EQ(fnMessaggioRedditoUtileDetrazioneSub(ctx_->ditta, busta_.data(),
                                                       altriDati_.data(), conguaglio_.data(),
                                                       testo),
                  c.atteso)
            << c.reddito << c.conguaglio;
        if (c.atteso == 1) {
            EXPECT_NE(std::strstr(testo, "non \xe8 superiore a 15.000,00 euro"), nullptr) << testo;
            EXPECT_NE(std::strstr(testo, "nella misura di 1.955,00 euro"), nullptr) << testo;
            EXPECT_NE(std::strstr(testo, "inferiore a 1.380,00 euro"), nullptr) << testo;
        } else {
            EXPECT_STREQ(testo, "invariato");
        }
    }
}

// The family deductions of the month of a collaborator of Rome with 2,000.00 a month (24,000.00
// a year for the deductions), whose dependants are in the company's family archive.
class DetrazioniFamiliariMese : public DetrazioniMese {
  protected:
    void SetUp() override {
        DetrazioniMese::SetUp();
        testing::creaArchivio("detrfam", "/usr/sub/0001/detrfam");
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        pds::Record a(sd::tracciato);
        a.setTesto(sd::SD_TIPO, "A");
        a.setIntero(sd::SD_CODICE, COLLABORATORE);
        a.setIntero(sd::SD_ANNO, 2024);
        a.setIntero(sd::SD_ANNO_FAMILIARI, 2024);
        a.setTesto(sd::SD_CODICE_FISCALE, "BNCMRC80A01H501C");
        a.setTesto(sd::SD_DETRAZIONI_FAMILIARI, "S");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", a.immagine()), 0);
        pds::Record n(ns::tracciato);
        n.setTesto(ns::NS_TIPO, "N");
        n.setIntero(ns::NS_CODICE, COLLABORATORE);
        n.setIntero(ns::NS_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", n.immagine()), 0);
    }

    void familiare(int progressivo, const char* parentela, const char* cf, int32_t nascita,
                   const char* quota, int dal = 1, int al = 12, int anno = 2024) {
        prova::aggiungiFamiliare(COLLABORATORE, anno, progressivo, parentela, cf, nascita, quota,
                                 dal, al);
    }

    // An earlier base payslip of 2024 that granted `coniuge` of the spouse's deduction.
    void bustaPrecedente(int mese, const char* coniuge) {
        pds::Record p(pds::sub_buste::tracciato);
        p.setTesto(sb::SB_TIPO, "B");
        p.setIntero(sb::SB_ANNO, 2024);
        p.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
        p.setIntero(sb::SB_MESE, mese);
        p.setTesto(sb::SB_GENERE, "B");
        p.setDec(sb::SB_DETRAZIONE_CONIUGE, dec(coniuge));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
    }
};

// Worked by hand with the 2024 table, income 24,000.00, the March payslip (one month):
//   spouse all year: 24,000 lies between 15,000 and 40,000 (outside the 29,000-35,200 bands):
//     690.00 a year; nothing granted in January and February: March to December leave 10 months,
//     690.00 / 10 = 69.00; after two payslips of 57.50 each: (690.00 - 115.00) / 10 = 57.50;
//   the spouse at 12,000.00: 690 + 110 - 110 x 12,000 / 15,000 = 712.00, month 71.20; at
//     30,000.00: 690 + 20 = 710.00, month 71.00; at 60,000.00: 690 x 20,000 / 40,000 = 345.00,
//     month 34.50; at 80,000.00 nothing;
//   a child of 23 at 50 %, and one of 14 (covered by the single allowance, not counted, nor in
//     the number of children): 950 x 50 % = 475.00 a year, coefficient (95,000 - 24,000) /
//     95,000 = 0.7473 (truncated): 354.97, month 354.97 / 10 = 35.50;
//   his mother: 750 x (80,000 - 24,000) / 80,000 = 750 x 0.7 = 525.00, month 52.50.
TEST_F(DetrazioniFamiliariMese, ConiugeFigliEAltriDelMese) {
    struct Caso {
        const char* reddito;
        bool figli, precedenti;
        const char *coniugeAnno, *coniuge, *figliAnno, *figliMese, *altriAnno, *altri;
    } casi[] = {
        {"24000", false, false, "690", "69", "0", "0", "0", "0"},
        {"12000", false, false, "712", "71.20", "0", "0", "0", "0"},
        {"30000", false, false, "710", "71", "0", "0", "0", "0"},
        {"60000", false, false, "345", "34.50", "0", "0", "0", "0"},
        {"80000", false, false, "0", "0", "0", "0", "0", "0"},
        {"24000", true, false, "690", "69", "354.97", "35.50", "525", "52.50"},
        {"24000", true, true, "690", "57.50", "354.97", "35.50", "525", "52.50"},
    };
    familiare(1, "C", "BNCGLI80A41H501C", core::numeroGiorno(1980, 1, 1), "100");
    // The cases add dependants and earlier payslips as they go, never take them away.
    bool figliScritti = false, precedentiScritte = false;
    for (const Caso& c : casi) {
        if (c.figli && !figliScritti) {
            familiare(2, "F", "BNCLCU00E10H501I", core::numeroGiorno(2000, 5, 10), "50");
            familiare(3, "F", "", core::numeroGiorno(2010, 2, 3), "100");
            familiare(4, "A", "RSSMRA55C45H501O", core::numeroGiorno(1955, 3, 5), "100");
            figliScritti = true;
        }
        if (c.precedenti && !precedentiScritte) {
            bustaPrecedente(1, "57.50");
            bustaPrecedente(2, "57.50");
            precedentiScritte = true;
        }
        busta_.assign(busta_.size(), '\0');
        conguaglio_.assign(conguaglio_.size(), '\0');
        busta(2024, 3, c.reddito, 31);
        sbCalcolaDetrazioniMeseSub(ctx_.get(), altriDati_.data());
        ASSERT_STREQ(ctx_->motivoRifiuto, "") << c.reddito;
        EXPECT_EQ(e(sc::SC_DETRAZIONE_CONIUGE), dec(c.coniugeAnno)) << c.reddito;
        EXPECT_EQ(b(sb::SB_DETRAZIONE_CONIUGE), dec(c.coniuge)) << c.reddito;
        EXPECT_EQ(e(sc::SC_DETRAZIONE_FIGLI), dec(c.figliAnno)) << c.reddito;
        EXPECT_EQ(b(sb::SB_DETRAZIONE_FIGLI), dec(c.figliMese)) << c.reddito;
        EXPECT_EQ(e(sc::SC_DETRAZIONE_ALTRI_FAMILIARI), dec(c.altriAnno)) << c.reddito;
        EXPECT_EQ(b(sb::SB_DETRAZIONE_ALTRI_FAMILIARI), dec(c.altri)) << c.reddito;
        // The month's tax takes them off with the rest of the month's deductions.
        EXPECT_EQ(fnTotaleCampiGruppoBustaSub(busta_.data(), conguaglio_.data(),
                                              GruppoDetrazioniSub::Mese),
                  dec(c.coniuge) + dec(c.figliMese) + dec(c.altri));
    }
}

// What an earlier employment of the year granted comes off the year's amount before it is spread:
// the spouse all year at 24,000.00, 690.00 due, 115.00 granted by the earlier employer (January
// and February), March's share (690.00 - 115.00) / 10 = 57.50; the other dependant's 525.00 less
// 105.00 granted there: 420.00 / 10 = 42.00.
TEST_F(DetrazioniFamiliariMese, ImportiDeiRapportiPrecedenti) {
    familiare(1, "C", "BNCGLI80A41H501C", core::numeroGiorno(1980, 1, 1), "100");
    familiare(2, "A", "RSSMRA55C45H501O", core::numeroGiorno(1955, 3, 5), "100");
    testing::creaArchivio("dipprec", "/usr/sub/0001/dipprec");
    pds::Record p(pds::dipprec::tracciato);
    p.setTesto(pds::dipprec::DPR_TIPO, "N");
    p.setIntero(pds::dipprec::DPR_ANNO, 2024);
    p.setIntero(pds::dipprec::DPR_DIPENDENTE, COLLABORATORE);
    p.setIntero(pds::dipprec::DPR_PROGRESSIVO, 1);
    p.setDec(pds::dipprec::DPR_DETRAZIONE_CONIUGE, dec("115"));
    p.setDec(pds::dipprec::DPR_DETRAZIONE_ALTRI_FAMILIARI, dec("105"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dipprec", p.immagine()), 0);
    busta(2024, 3, "24000", 31);
    sbCalcolaDetrazioniMeseSub(ctx_.get(), altriDati_.data());
    ASSERT_STREQ(ctx_->motivoRifiuto, "");
    EXPECT_EQ(e(sc::SC_DETRAZIONE_CONIUGE), dec("690"));
    EXPECT_EQ(b(sb::SB_DETRAZIONE_CONIUGE), dec("57.50"));
    EXPECT_EQ(e(sc::SC_DETRAZIONE_ALTRI_FAMILIARI), dec("525"));
    EXPECT_EQ(b(sb::SB_DETRAZIONE_ALTRI_FAMILIARI), dec("42"));
}

// The advice to have the deductions worked out again, on the March payslip of a collaborator
// with a child of 23 and his mother dependent (one child, one other member this month): none
// while the latest earlier payslip of the year counted as many (or none of a kind, or there is
// none); given when it counted two children, and when a child's under-three increment ended in
// February (a child born in February 2018, March 2021). An adjustment payslip is never checked.
TEST_F(DetrazioniFamiliariMese, ControlloComponentiFamiliari) {
    familiare(1, "F", "BNCLCU00E10H501I", core::numeroGiorno(2000, 5, 10), "100");
    familiare(2, "A", "RSSMRA55C45H501O", core::numeroGiorno(1955, 3, 5), "100");
    struct Caso {
        int figliPrima, altriPrima;
        char conguaglio;
        int atteso;
    } casi[] = {
        {-1, 0, ' ', 1}, {1, 0, ' ', 1}, {1, 1, ' ', 1}, {2, 1, ' ', 0}, {2, 1, 'C', 1},
    };
    for (const Caso& c : casi) {
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        if (c.figliPrima >= 0) {
            pds::Record p(pds::sub_buste::tracciato);
            p.setTesto(sb::SB_TIPO, "B");
            p.setIntero(sb::SB_ANNO, 2024);
            p.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
            p.setIntero(sb::SB_MESE, 2);
            p.setTesto(sb::SB_GENERE, "B");
            p.setIntero(sb::SB_NUMERO_FIGLI, c.figliPrima);
            p.setIntero(sb::SB_FAMILIARI_584, c.altriPrima);
            ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
        }
        busta_.assign(busta_.size(), '\0');
        busta(2024, 3, "24000", 31);
        pds::setLettera(busta_.data(), sb::SB_CONGUAGLIO, c.conguaglio);
        if (c.atteso == 0)
            prompt_.atteso(base::GenereMessaggio::Avviso, "cambiato il numero dei familiari");
        EXPECT_EQ(fnControllaComponentiFamiliari(busta_.data(), 1, 0, 1), c.atteso)
            << c.figliPrima << " " << c.altriPrima << c.conguaglio;
        EXPECT_TRUE(prompt_.esaurito());
    }
    // March 2021: the son born on 15 February 2018 had his under-three increment until 15
    // February 2021.
    pds::Record a(sd::tracciato);
    a.setTesto(sd::SD_TIPO, "A");
    a.setIntero(sd::SD_CODICE, COLLABORATORE);
    a.setIntero(sd::SD_ANNO, 2021);
    a.setIntero(sd::SD_ANNO_FAMILIARI, 2021);
    a.setTesto(sd::SD_DETRAZIONI_FAMILIARI, "S");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", a.immagine()), 0);
    pds::Record f(pds::detrfam::tracciato);
    f.setTesto(pds::detrfam::DF_TIPO, "A");
    f.setIntero(pds::detrfam::DF_ANNO, 2021);
    f.setIntero(pds::detrfam::DF_DIPENDENTE, COLLABORATORE);
    f.setIntero(pds::detrfam::DF_PROGRESSIVO, 1);
    f.setTesto(pds::detrfam::DF_PARENTELA, "F");
    f.setTesto(pds::detrfam::DF_CODICE_FISCALE, "BNCGPP18B15H501G");
    f.setData(pds::detrfam::DF_DATA_NASCITA, core::numeroGiorno(2018, 2, 15));
    f.setData(pds::detrfam::DF_DATA_FINE, core::numeroGiorno(2021, 2, 15));
    f.setTesto(pds::detrfam::DF_STATO, "S");
    f.setDec(pds::detrfam::DF_PERCENTUALE, dec("100"));
    for (int m = 0; m < 12; ++m)
        f.setTesto(pds::detrfam::DF_MESI, "S", m);
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/detrfam", f.immagine()), 0);
    busta_.assign(busta_.size(), '\0');
    busta(2021, 3, "24000", 31);
    prompt_.atteso(base::GenereMessaggio::Avviso, "cambiato il numero dei familiari");
    EXPECT_EQ(fnControllaComponentiFamiliari(busta_.data(), 1, 0, 1), 0);
    EXPECT_TRUE(prompt_.esaurito());
    busta(2021, 4, "24000", 30);
    EXPECT_EQ(fnControllaComponentiFamiliari(busta_.data(), 1, 0, 1), 1);
}

// The large families' further deduction, four children of 8 to 14 all year, income 30,000.00:
// their limit 95,000 + 3 x 15,000 = 140,000, coefficient (140,000 - 30,000) / 140,000 = 0.7857,
// above zero, so the deduction is due: 1,200.00 a year. Month of March 2021: 1,200 / 12 = 100.00;
// adjustment of 2021: 1,200.00, at a share of 50 % 600.00; adjustment of 2022 (January and
// February only): 1,200 / 12 x 2 = 200.00. From March 2022 it is no longer granted: nothing in a
// month of 2024, and the adjustment of 2024 grants nothing either (it only takes back what the
// year's payslips paid: none here).
TEST_F(DetrazioniFamiliariMese, UlterioreDetrazioneFamiglieNumerose) {
    tabellaPrima2022(2022);
    struct Caso {
        int anno, mese, tipo;
        const char* quota;
        int esito;
        const char* importo;
    } casi[] = {
        {2021, 3, 1, "100", 1, "100"}, {2021, 12, 3, "100", 1, "1200"},
        {2021, 12, 3, "50", 1, "600"}, {2022, 12, 3, "100", 1, "200"},
        {2024, 3, 1, "100", 0, "0"},   {2024, 12, 3, "100", 1, "0"},
    };
    const int nascite[] = {2010, 2012, 2014, 2016};
    for (int anno : {2021, 2022, 2024})
        for (int k = 0; k < 4; ++k)
            familiare(k + 1, "F", "", core::numeroGiorno(nascite[k], 6, 1), "100", 1, 12, anno);
    for (const Caso& c : casi) {
        pds::Record a(sd::tracciato);
        a.setIntero(sd::SD_CODICE, COLLABORATORE);
        a.setIntero(sd::SD_ANNO, c.anno);
        a.setIntero(sd::SD_ANNO_FAMILIARI, c.anno);
        a.setTesto(sd::SD_ULTERIORE_FAMIGLIE_NUMEROSE, "S");
        a.setDec(sd::SD_QUOTA_FAMIGLIE_NUMEROSE, dec(c.quota));
        busta_.assign(busta_.size(), '\0');
        busta(c.anno, c.mese, "30000", 31);
        std::string anagrafica = a.immagine();
        Dec importo;
        EXPECT_EQ(fnUlterioreDetrazioneFamiglieSub(ctx_.get(), anagrafica.data(), busta_.data(),
                                                   dec("30000"), importo, c.tipo),
                  c.esito)
            << c.anno << " " << c.tipo;
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
        EXPECT_EQ(importo, dec(c.importo)) << c.anno << " " << c.tipo << " " << c.quota;
    }
}

// Spreading up to the end of the collaboration (master 'R') in a closing run, the collaboration
// without an end date: the year's payslip that closes it is not saved yet, so the collaboration
// ends with the March payslip being computed; the spouse's 690.00 a year (24,000.00) is due for
// January to March, 690.00 / 12 x 3 = 172.50, granted whole in March. An ordinary run keeps the
// year's 690.00 and spreads it over March to December, 69.00.
TEST_F(DetrazioniFamiliariMese, RipartizioneFinoAllaFineSenzaDataDiCessazione) {
    std::vector<char> a(LUNGHEZZA_RECORD, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), 2024, COLLABORATORE, 1, 0),
              0);
    pds::setLettera(a.data(), sd::SD_RIPARTIZIONE_FINE, 'R');
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), 2024, COLLABORATORE, 3, 0),
              0);
    familiare(1, "C", "BNCGLI80A41H501C", core::numeroGiorno(1980, 1, 1), "100");
    struct Caso {
        int codice;
        const char *anno, *mese;
    } casi[] = {{1, "172.50", "172.50"}, {0, "690", "69"}};
    for (const auto& [codice, anno, coniuge] : casi) {
        busta_.assign(busta_.size(), '\0');
        conguaglio_.assign(conguaglio_.size(), '\0');
        busta(2024, 3, "24000", 31);
        ctx_->codiceElaborazione = codice;
        sbCalcolaDetrazioniMeseSub(ctx_.get(), altriDati_.data());
        ASSERT_STREQ(ctx_->motivoRifiuto, "") << codice;
        EXPECT_EQ(e(sc::SC_DETRAZIONE_CONIUGE), dec(anno)) << codice;
        EXPECT_EQ(b(sb::SB_DETRAZIONE_CONIUGE), dec(coniuge)) << codice;
    }
}

}  // namespace
}  // namespace kal::collab
