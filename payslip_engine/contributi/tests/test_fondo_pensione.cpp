// The payslip's pension-fund share and the TFR: the exemption kind derived from the supplementary
// master, the months a kind may apply, the fund share of the INPS base (exempt share, D.L.
// 76/2013 halving, benefit and productivity-bonus shares), the monthly exemption that exempts a
// part of the share, and the TFR of the payslip net of the share.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/esoneri_busta.hpp"
#include "payslip_engine/contributi/esoneri_fondo_pensione.hpp"
#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "payslip_engine/contributi/tfr_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace sb = pds::sbuste;
using testing::dec;
using testing::giorno;
using testing::importo;

constexpr int DIPENDENTE = 12;
constexpr int QUALIFICA = 5;

// ---------------------------------------------------------------------------------------------
// The exemption kind and the months it may apply.

struct CasoTipo {
    const char* descrizione;
    int32_t inizio;
    int tipo;
    char trasporto, tipo14;
    int annoAssunzione;
    int tipoDipc;
    int atteso;
};

TEST(EsoneriBusta, TipoDalleAnagrafiche) {
    const CasoTipo casi[] = {
        {"2015, any type", giorno(2015, 3, 1), 9, ' ', ' ', 2015, 0, 1},
        {"2016, any type", giorno(2016, 1, 1), 0, ' ', ' ', 2016, 0, 2},
        {"before 2015 without flags", giorno(2014, 6, 1), 4, ' ', ' ', 2014, 0, 0},
        {"2017 takes only types 1 to 3", giorno(2017, 5, 1), 4, ' ', ' ', 2017, 0, 0},
        {"2017 type 2", giorno(2017, 5, 1), 2, ' ', ' ', 2017, 0, 4},
        {"transport flag before kind 14's", giorno(2019, 1, 1), 4, 'S', 'S', 2019, 0, 6},
        {"kind 14's flag", giorno(2019, 1, 1), 4, ' ', 'S', 2019, 0, 14},
        {"type 7 hired in 2018", giorno(2018, 2, 1), 7, ' ', ' ', 2018, 0, 10},
        {"type 7 hired later", giorno(2019, 2, 1), 7, ' ', ' ', 2019, 0, 14},
        {"type 12, master hired in 2021", giorno(2020, 9, 1), 12, ' ', ' ', 2021, 0, 27},
        {"type 12, master hired in 2020", giorno(2020, 9, 1), 12, ' ', ' ', 2020, 0, 19},
        {"type 26", giorno(2022, 1, 1), 26, ' ', ' ', 2022, 0, 35},
        {"type 27 after kind 36's place", giorno(2022, 1, 1), 27, ' ', ' ', 2022, 0, 37},
        {"type 32", giorno(2023, 7, 1), 32, ' ', ' ', 2023, 0, 42},
        {"type 33 derived from the dipc type", giorno(2021, 7, 1), 33, ' ', ' ', 2021, 21, 30},
    };
    for (const CasoTipo& c : casi) {
        std::vector<char> an(2048, '\0'), sup(2048, '\0'), dipc(4096, '\0');
        pds::setData(an.data(), dip::DIP_DATA_ASSUNZIONE, giorno(c.annoAssunzione, 1, 10));
        pds::setData(sup.data(), da::DA_DATA_ASSUNZIONE, c.inizio);
        pds::setIntero(sup.data(), da::DA_TIPO_ESONERO, c.tipo);
        pds::setLettera(sup.data(), da::DA_PIANO_R668, c.trasporto);
        pds::setLettera(sup.data(), da::DA_RIDUZIONE_CONTRIBUTI, c.tipo14);
        pds::setIntero(dipc.data(), pds::dipc::DC_TIPO_SECONDO_ESONERO, c.tipoDipc);
        EXPECT_EQ(fnTipoEsoneroCompleto(an.data(), sup.data(), dipc.data()), c.atteso)
            << c.descrizione;
    }
}

TEST(EsoneriBusta, MesiInCuiIlTipoSiApplica) {
    struct Caso {
        const char* descrizione;
        int tipo;
        int32_t dallaData;
        int mese, anno;
        int32_t assunzione;
        int atteso;
    } casi[] = {
        {"kind 19 from April 2020", 19, giorno(2020, 4, 1), 4, 2020, giorno(2020, 4, 1), 1},
        {"kind 19 not from December 2020", 19, giorno(2020, 12, 1), 12, 2020, giorno(2020, 4, 1),
         0},
        {"kind 16 up to January 2021", 16, giorno(2021, 1, 1), 1, 2021, giorno(2019, 1, 1), 1},
        {"kind 16 not from February 2021", 16, giorno(2021, 2, 1), 2, 2021, giorno(2019, 1, 1), 0},
        {"kind 29 hired in the window, month in it", 29, giorno(2022, 9, 1), 9, 2022,
         giorno(2022, 8, 1), 0},
        {"kind 29 hired before the window", 29, giorno(2022, 9, 1), 9, 2022, giorno(2022, 3, 1), 1},
        {"kind 29 hired in the window, month after it", 29, giorno(2023, 7, 1), 7, 2023,
         giorno(2022, 8, 1), 1},
        {"kind 42 never", 42, giorno(2024, 3, 1), 3, 2024, giorno(2023, 7, 1), 0},
    };
    for (const Caso& c : casi) {
        std::vector<char> an(2048, '\0');
        pds::setData(an.data(), dip::DIP_DATA_ASSUNZIONE, c.assunzione);
        EXPECT_EQ(fnEsoneroAmmessoNelPeriodo(an.data(), c.tipo, c.dallaData, c.mese, c.anno, 0),
                  c.atteso)
            << c.descrizione;
    }
}

TEST(EsoneriBusta, RateEGiorniDellAnno) {
    std::vector<char> sup(2048, '\0');
    pds::setIntero(sup.data(), da::DA_TIPO_ESONERO, 4);
    pds::setIntero(sup.data(), da::DA_SECONDI_MESI, 6);
    EXPECT_EQ(fnMesiEsonero(7, sup.data()), 12) << "no instalments at 1368: 12, whatever 1481";
    pds::setIntero(sup.data(), da::DA_MESI_INCENTIVO, 36);
    EXPECT_EQ(fnMesiEsonero(7, sup.data()), 6) << "kind 7 takes the alternative count";
    EXPECT_EQ(fnMesiEsonero(8, sup.data()), 36);
    pds::setData(sup.data(), da::DA_DATA_ASSUNZIONE, giorno(2017, 1, 1));
    pds::setData(sup.data(), da::DA_FINE_ESONERO, giorno(2017, 12, 31));
    pds::setIntero(sup.data(), da::DA_GIORNI_512, 5);
    EXPECT_EQ(fnGiorniAnnoEsonero(4, sup.data()), 360);
    EXPECT_EQ(fnGiorniAnnoEsonero(5, sup.data()), 1095);
    EXPECT_EQ(fnGiorniAnnoEsonero(9, sup.data()), 365);
}

// ---------------------------------------------------------------------------------------------
// The pension-fund share, the exemption and the TFR on a small data root.

class FondoPensione : public ::testing::Test {
  protected:
    FondoPensione() : sBuste_(4096, '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        for (const char* a : {"buste", "abuste", "sbuste", "dipa", "dipc", "dipprec"})
            testing::creaArchivio(a, "/usr/pag/0001/" + std::string(a));
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record t(pds::tabe::tracciato);
        t.setTesto(pds::tabe::TE_TIPO, "1");
        t.setIntero(pds::tabe::TE_NUMERO, 1);
        pds::setDec(t.dati(), pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE, dec("0.5"));
        pds::setDec(t.dati(), pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI, dec("0.5"));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", t.immagine()), 0);
        pds::Record d(pds::ditte::tracciato);
        d.setTesto(pds::ditte::DT_TIPO, "A");
        d.setIntero(pds::ditte::DT_DITTA, 1);
        pds::setDec(d.dati(), pds::ditte::DT_IMPORTO_ANNUO_ESONERO_2, dec("3250"));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
        pds::Record c(pds::dipc::tracciato);
        c.setTesto(pds::dipc::DC_TIPO, "A");
        c.setIntero(pds::dipc::DC_NUMERO, DIPENDENTE);
        c.setIntero(pds::dipc::DC_ANNO, 2024);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
        char* an = ctx_->anagraficaDipendente;
        pds::setIntero(an, dip::DIP_ANNO, 2024);
        pds::setIntero(an, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(an, dip::DIP_QUALIFICA, QUALIFICA);
        pds::setData(an, dip::DIP_DATA_ASSUNZIONE, giorno(2018, 1, 1));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b, bu::BU_QUALIFICA, QUALIFICA);
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, giorno(2018, 1, 1));
        pds::setData(b, bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, giorno(2024, 3, 31));
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("2000"));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2000"));
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9"));
        pds::setDec(b, bu::BU_ALIQUOTA_2, dec("33"));
        ctx_->datiSBuste = sBuste_.data();
        std::memcpy(ctx_->codiceDittaTesto, "   1", 4);
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
    }
    ~FondoPensione() override { valoriModulo().flagValuta = 0; }

    void qualifica(const char* quotaEsente) {
        pds::Record q(pds::tabqu::tracciato);
        q.setTesto(pds::tabqu::TQ_TIPO, "2");
        q.setIntero(pds::tabqu::TQ_CODICE, QUALIFICA);
        q.setTesto(pds::tabqu::TQ_70, "I1");
        pds::setDec(q.dati(), pds::tabqu::TQ_PERCENTUALE_RIDUZIONE, dec(quotaEsente));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    }
    // The supplementary master of the year; `imposta` fills its exemption fields.
    template <typename F>
    void supplementari(F imposta) {
        pds::Record a(da::tracciato);
        a.setTesto(da::DA_TIPO, "A");
        a.setIntero(da::DA_NUMERO, DIPENDENTE);
        a.setIntero(da::DA_ANNO, 2024);
        imposta(a.dati());
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", a.immagine()), 0);
    }
    // The fund share of the payslip: the fund and the exempted fund.
    std::pair<std::string, std::string> fondo() {
        char* b = ctx_.busta();
        char* nc = ctx_->datiNuovoConguaglio;
        char d1[7] = {}, d2[7] = {};
        fnCalcolaFondoPensioneEsonerato(b, ctx_->altriDatiBusta, ctx_->anagraficaDipendente,
                                        nullptr, pds::posto(b, bu::BU_IMPONIBILE_CONTRIBUTI),
                                        pds::posto(b, bu::BU_CONTRIBUTO_FONDO),
                                        pds::posto(nc, ab::AB_NC_FONDO_ESONERATO),
                                        pds::posto(nc, ab::AB_NC_CONTRIBUTI_ESONERATI),
                                        pds::posto(nc, ab::AB_NC_CONTRIBUTI_ESONERATI_2), d1, d2, 1,
                                        1, 0, ctx_.get(), nc, sBuste_.data(), 0);
        return {importo(b, bu::BU_CONTRIBUTO_FONDO), importo(nc, ab::AB_NC_FONDO_ESONERATO)};
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sBuste_;
};

TEST_F(FondoPensione, QuotaDellImponibile) {
    struct Caso {
        const char* descrizione;
        const char* quotaEsente;
        char dl76;
        int meseFine, annoFine;
        const char* beneficio;
        const char* premi;
        const char* atteso;
    } casi[] = {
        {"0.50 % of the base", "0", ' ', 0, 0, "0", "0", "10.00"},
        {"exempt share 100", "100", ' ', 0, 0, "0", "0", "0.00"},
        {"exempt share 40: 60 % of the rate", "40", ' ', 0, 0, "0", "0", "6.00"},
        {"D.L. 76/2013 without an end", "0", 'S', 0, 0, "0", "0", "5.00"},
        {"D.L. 76/2013 in its end month", "0", 'S', 3, 2024, "0", "0", "5.00"},
        {"D.L. 76/2013 the month after its end", "0", 'S', 2, 2024, "0", "0", "10.00"},
        {"benefit larger than the fund", "0", ' ', 0, 0, "12", "0", "0.00"},
        {"productivity-bonus share", "0", ' ', 0, 0, "0", "4", "6.00"},
        {"productivity-bonus share larger than the halved fund", "0", 'S', 0, 0, "0", "7", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        for (const char* a : {"dipa", "tabqu"})
            testing::creaArchivio(
                a, std::string(a) == "dipa" ? "/usr/pag/0001/dipa" : "/usr/pag/base/tabqu");
        qualifica(c.quotaEsente);
        supplementari([&](char* s) {
            pds::setLettera(s, da::DA_RECUPERO_FONDO, c.dl76);
            pds::setIntero(s, da::DA_MESE_FINE_LUGLIO_2013, c.meseFine);
            pds::setIntero(s, da::DA_ANNO_FINE_LUGLIO_2013, c.annoFine);
        });
        pds::setDec(sBuste_.data(), sb::SB_IMPORTO_2, dec(c.beneficio));
        pds::setDec(sBuste_.data(), sb::SB_FONDO_PENSIONE_SGRAVATO, dec(c.premi));
        const auto [f, esonerato] = fondo();
        EXPECT_EQ(f, c.atteso);
        EXPECT_EQ(esonerato, "0.00") << "no exemption";
    }
}

TEST_F(FondoPensione, SenzaAnagraficaSupplementareIlFondoResta) {
    qualifica("0");
    pds::setDec(ctx_.busta(), bu::BU_CONTRIBUTO_FONDO, dec("3.21"));
    EXPECT_EQ(fondo().first, "3.21");
}

// Company contributions of the payslip: 2,000.00 x (33 - 9) % = 480.00; fund 10.00.
TEST_F(FondoPensione, EsoneroDelMese) {
    struct Caso {
        const char* descrizione;
        int32_t inizio;
        int tipo;
        const char* annuo;
        const char* fondo;
        const char* esonerato;
        const char* contributi;
    } casi[] = {
        {"theoretical amount equal to the contributions: 100 %", giorno(2018, 6, 1), 4, "5760",
         "0.00", "10.00", "480.00"},
        {"theoretical amount above the contributions", giorno(2018, 6, 1), 4, "8000", "0.00",
         "10.00", "480.00"},
        {"half of the contributions", giorno(2018, 6, 1), 4, "2880", "5.00", "5.00", "240.00"},
        {"kind 2 lowered to 40 % of the contributions", giorno(2016, 6, 1), 0, "0", "6.00", "4.00",
         "192.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        qualifica("0");
        supplementari([&](char* s) {
            pds::setLettera(s, da::DA_ESONERO_PRESENTE, 'S');
            pds::setData(s, da::DA_DATA_ASSUNZIONE, c.inizio);
            pds::setData(s, da::DA_FINE_ESONERO, giorno(2026, 5, 31));
            pds::setIntero(s, da::DA_TIPO_ESONERO, c.tipo);
            pds::setDec(s, da::DA_IMPORTO_ANNUO, dec(c.annuo));
            pds::setIntero(s, da::DA_MESI_INCENTIVO, 12);
        });
        const auto [f, esonerato] = fondo();
        EXPECT_EQ(f, c.fondo);
        EXPECT_EQ(esonerato, c.esonerato);
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_CONTRIBUTI_ESONERATI), c.contributi);
    }
}

TEST_F(FondoPensione, TFRDellaBusta) {
    struct Caso {
        const char* descrizione;
        const char* imponibileTfr;
        const char* codice;
        const char* quotaEsente;
        const char* esonerato;
        const char* tesoreria;
        const char* atteso;
    } casi[] = {
        {"1,350.00 / 13.5 less 0.50 % of 2,000.00", "1350", "I1", "0", "0", "0", "90.00"},
        {"apprentice: no fund", "1350", "A1", "0", "0", "0", "100.00"},
        {"second character 4: no fund", "1350", "O4", "0", "0", "0", "100.00"},
        {"exempt share 100: no fund", "1350", "I1", "100", "0", "0", "100.00"},
        {"exempt share 40: 60 % of the rate", "1350", "I1", "40", "0", "0", "94.00"},
        {"exempted fund", "1350", "I1", "0", "4", "0", "94.00"},
        {"exempted fund above the fund", "1350", "I1", "0", "14", "0", "100.00"},
        {"treasury fund: no floor", "1350", "I1", "0", "0", "200", "-110.00"},
        {"no TFR base", "0", "I1", "0", "0", "0", "0.00"},
    };
    supplementari([](char*) {});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_IMPONIBILE_TFR_MESE, dec(c.imponibileTfr));
        pds::setDec(b, bu::BU_DIVISORE_QUOTE, dec("55"));
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, c.codice, 2);
        dec(c.quotaEsente).salva(ctx_->tabelle.percentualeQualifica, 7);
        pds::setDec(ctx_->altriDatiBusta, ab::AB_IMPORTO_CIG_STRAORDINARIA, dec(c.tesoreria));
        char esonerato[7] = {};
        dec(c.esonerato).salva(esonerato, 7);
        EXPECT_EQ(sbCalcolaTFRBusta(ctx_.get(), ctx_->altriDatiBusta, esonerato), 0);
        EXPECT_EQ(importo(b, bu::BU_DIVISORE_QUOTE), c.atteso);
    }
}

TEST_F(FondoPensione, TFRSenzaTabellaGeneraleNonCambia) {
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_TFR_MESE, dec("1350"));
    pds::setDec(ctx_.busta(), bu::BU_DIVISORE_QUOTE, dec("55"));
    EXPECT_EQ(sbCalcolaTFRBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr), 1);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_DIVISORE_QUOTE), "55.00");
}

}  // namespace
}  // namespace kal::payslip
