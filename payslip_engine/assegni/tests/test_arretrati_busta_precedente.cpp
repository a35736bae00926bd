// The family allowance of earlier months that the first base payslip of a month settles: the
// employee's base payslips of the allowance year before it, compared with the INPS amounts of
// their months, leave one working record per month with a difference, and the totals reach the
// statement record (or, on a payslip of an older release, the allowance itself). The increase of
// July 2021 - February 2022 is compared the same way against the data F.
//
// The employee: Giulia Ferri (FRRGLI85M41F205V), clerk, married without children, family income
// in the first band: INPS communicated 46.48 a month and 1.79 a day (46.48 / 26 = 1.7877) for
// each month of the allowance years.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/assegni/arretrati_busta_precedente.hpp"
#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/assegni/assegni_periodi_precedenti.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/assegni_familiari.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ba = pds::busanfp;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
namespace lf = labor::files;
using testing::dec;
using testing::importo;

constexpr int DIPENDENTE = 12;

struct Periodo {
    int anno, mese;
};

class ArretratiBustaPrecedente : public ::testing::Test {
  protected:
    ArretratiBustaPrecedente() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        std::snprintf(ctx->codiceDittaTesto, sizeof ctx->codiceDittaTesto, "%4d", 1);
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO, DIPENDENTE);
        ctx->datiSBuste = sbuste.data();
        ctx->modoCalcolo = 2;
        for (const char* a : {"buste", "cbuste", "dip", "dipa", "dipc", "dipf", "busanfp"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        EXPECT_GT(fnPathArchivioBusAnfp(0, lavoro), 0);
        testing::creaArchivio("busanfp", lavoro);
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
    }
    ~ArretratiBustaPrecedente() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // The payslip being computed: the first base payslip of the month, of release `release`
    // (main, minor, revision).
    void corrente(int anno, int mese, int principale = 14, int secondaria = 35) {
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_ANNO, anno);
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setIntero(b, bu::BU_NUMERO, 0);
        pds::setIntero(b, bu::BU_RILASCIO, principale, 0);
        pds::setIntero(b, bu::BU_RILASCIO, secondaria, 1);
    }
    // The INPS amounts of the allowance year from July of `anno`, its elements 0 (July) to 11.
    void datiC(int anno, const char* mensile = "46.48", const char* giornaliero = "1.79") {
        std::vector<char> c(lf::LUNGHEZZA_RECORD_DIPC, '\0');
        for (int k = 0; k < 12; ++k) {
            pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_MENSILE, dec(mensile), k);
            pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_GIORNALIERO, dec(giornaliero), k);
        }
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.data(), anno, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
    }
    // A stored base payslip with its allowance days, the allowance it paid and the days its
    // wage supplement kept (field 2008 of an older release).
    void busta(Periodo p, int giorni, const char* assegno, int giorniCig = 0, int numero = 0) {
        pds::Record r(bu::tracciato);
        r.setTesto(bu::BU_TIPO, "B");
        r.setIntero(bu::BU_ANNO, p.anno);
        r.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        r.setIntero(bu::BU_MESE, p.mese);
        r.setTesto(bu::BU_GENERE, "B");
        r.setIntero(bu::BU_NUMERO, numero);
        pds::setIntero(r.dati(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorni);
        pds::setDec(r.dati(), bu::BU_IMPORTO_CIG, dec(assegno));
        pds::setIntero(r.dati(), bu::BU_GIORNI_FONDO, giorniCig);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", r.immagine()), 0);
    }
    // The working record of the payslip for a month, empty when there is none.
    std::vector<char> record(Periodo p, const char* percorso = nullptr) {
        std::vector<char> r(bus_anfp::LUNGHEZZA, '\0');
        if (fnLeggiRecordBusAnfp(percorso != nullptr ? percorso : lavoro, ctx.busta(), p.anno,
                                 p.mese, r.data()) != 1)
            r.clear();
        return r;
    }
    // The periods of the payslip's working records, in key order.
    std::vector<std::string> periodiScritti() {
        std::vector<std::string> periodi;
        fnScorriRecordBusAnfp(
            lavoro, ctx.busta(),
            [](const char* r, void* dati) {
                static_cast<std::vector<std::string>*>(dati)->push_back(
                    std::to_string(pds::intero(r, ba::BA_ANNO_PERIODO)) + "/" +
                    std::to_string(pds::intero(r, ba::BA_MESE_PERIODO)));
                return 1;
            },
            &periodi);
        return periodi;
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string sbuste = std::string(4096, '\0');
    char lavoro[LUNGHEZZA_PERCORSO] = {};
};

TEST_F(ArretratiBustaPrecedente, OttobreRegolaIMesiDaLuglio) {
    datiC(2024);
    corrente(2024, 10);
    // July: 26 days, paid nothing (the INPS amounts came later): 46.48 to pay.
    busta({2024, 7}, 26, "0");
    // August: 10 days paid 10 x 1.79 = 17.90, as due: no record.
    busta({2024, 8}, 10, "17.90");
    // September: 20 days are 20 x 1.79 = 35.80, but 40.00 was paid: 4.20 to recover.
    busta({2024, 9}, 20, "40.00");
    // The payslip of October itself, stored by an earlier calculation, is not compared.
    busta({2024, 10}, 26, "0");

    EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 1);
    EXPECT_EQ(periodiScritti(), (std::vector<std::string>{"2024/7", "2024/9"}));
    const std::vector<char> luglio = record({2024, 7});
    ASSERT_FALSE(luglio.empty());
    EXPECT_EQ(importo(luglio.data(), ba::BA_IMPORTO_23), "46.48");
    EXPECT_EQ(importo(luglio.data(), ba::BA_IMPORTO_30), "1.79");
    EXPECT_EQ(importo(luglio.data(), ba::BA_IMPORTO_37), "46.48");
    EXPECT_EQ(pds::intero(luglio.data(), ba::BA_GIORNI), 26);
    EXPECT_EQ(pds::lettera(luglio.data(), ba::BA_LETTERA), 'N');
    EXPECT_EQ(pds::lettera(luglio.data(), ba::BA_FLAG_72), 'N');
    const std::vector<char> settembre = record({2024, 9});
    ASSERT_FALSE(settembre.empty());
    EXPECT_EQ(importo(settembre.data(), ba::BA_IMPORTO_37), "-4.20");
    EXPECT_EQ(pds::intero(settembre.data(), ba::BA_GIORNI), 20);
    // Release 14350: the statement record carries both totals; the allowance stays as it is.
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), "46.48");
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_1), "-4.20");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPORTO_CIG), "0.00");

    // A second calculation rebuilds the records instead of adding to them.
    EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 1);
    EXPECT_EQ(importo(record({2024, 7}).data(), ba::BA_IMPORTO_37), "46.48");
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), "46.48");
}

TEST_F(ArretratiBustaPrecedente, IlCalcoloDellAssegnoProsegueConGliArretrati) {
    // The whole family-allowance step of October 2024, 26 days: the month's 46.48 from the data
    // C, July's 46.48 of arrears in the statement record, then the tax deductions.
    datiC(2024);
    corrente(2024, 10);
    busta({2024, 7}, 26, "0");
    ctx->datiBusta.tipoBusta = 'B';
    pds::setLettera(ctx.busta(), bu::BU_STATO_RAPPORTO, '1');
    pds::setIntero(ctx.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
    pds::setDec(ctx.busta(), bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, dec("99"));
    EXPECT_EQ(sbCalcolaAssegniNucleoFamiliare(ctx.get(), ctx->altriDatiBusta, 0, 1), 0);
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPORTO_CIG), "46.48");
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), "46.48");
    EXPECT_EQ(periodiScritti(), (std::vector<std::string>{"2024/7"}));
    EXPECT_EQ(importo(ctx.busta(), bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "0.00");
}

TEST_F(ArretratiBustaPrecedente, UnaReleasePrimaDel14260PagaGliArretratiNellAssegno) {
    datiC(2024);
    busta({2024, 7}, 26, "0");
    busta({2024, 9}, 20, "40.00");
    // Release 14.25.0 = 14250: the 46.48 go into the allowance (859) and the 4.20 to recover
    // are not carried.
    corrente(2024, 10, 14, 25);
    pds::setDec(ctx.busta(), bu::BU_IMPORTO_CIG, dec("46.48"));
    EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 1);
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPORTO_CIG), "92.96");
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), "0.00");
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_1), "0.00");
}

TEST_F(ArretratiBustaPrecedente, IMesiCheLaBustaScorre) {
    // Every stored payslip paid nothing for a full month: each month it compares leaves a record.
    datiC(2018);
    datiC(2019);
    datiC(2023);
    datiC(2024);
    for (const Periodo p : {Periodo{2019, 6}, Periodo{2019, 7}, Periodo{2024, 6}, Periodo{2024, 7},
                            Periodo{2024, 12}, Periodo{2025, 1}, Periodo{2025, 3}})
        busta(p, 26, "0");
    struct Caso {
        Periodo corrente;
        int esito;
        std::vector<std::string> periodi;
        const char* totale;  // 46.48 for each month
    };
    const Caso casi[] = {
        // July 2019 is before the INPS amounts per month.
        {{2019, 7}, 0, {}, "0.00"},
        // August 2019 compares July 2019, not June, which belongs to the year before.
        {{2019, 8}, 1, {"2019/7"}, "46.48"},
        // February 2025: July to December 2024, then January 2025.
        {{2025, 2}, 1, {"2024/7", "2024/12", "2025/1"}, "139.44"},
        // July 2024 opens a new allowance year: nothing before it.
        {{2024, 7}, 0, {}, "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.corrente.anno) + "/" + std::to_string(c.corrente.mese));
        corrente(c.corrente.anno, c.corrente.mese);
        EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), c.esito);
        EXPECT_EQ(periodiScritti(), c.periodi);
        EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), c.totale);
    }
}

TEST_F(ArretratiBustaPrecedente, UnMeseGiaDefinitivoNonSiRiconfronta) {
    datiC(2024);
    corrente(2024, 10);
    busta({2024, 7}, 26, "0");
    busta({2024, 8}, 26, "0");
    // The host made August final in the company copy.
    std::vector<char> r(bus_anfp::LUNGHEZZA, '\0');
    fnAzzeraRecordBusAnfp(r.data());
    sbChiaveBusAnfp(ctx.busta(), r.data());
    pds::setIntero(r.data(), ba::BA_ANNO_PERIODO, 2024);
    pds::setIntero(r.data(), ba::BA_MESE_PERIODO, 8);
    pds::setLettera(r.data(), ba::BA_LETTERA, 'N');
    char aziendale[LUNGHEZZA_PERCORSO] = {};
    ASSERT_GT(fnPathArchivioBusAnfp(1, aziendale), 0);
    ASSERT_EQ(fnScriviRecordLavoro(aziendale, r.data()), 0);

    EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 1);
    EXPECT_EQ(periodiScritti(), (std::vector<std::string>{"2024/7"}));
}

TEST_F(ArretratiBustaPrecedente, UnaBustaSenzaGiorniLiRiceveERiscritta) {
    datiC(2024);
    corrente(2024, 10);
    // July kept no allowance days: the month's days are counted (a whole month, 26) and the
    // payslip is rewritten with them; 26 x 1.79 is past the month, so the due amount is 46.48.
    busta({2024, 7}, 0, "0");
    EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 1);
    EXPECT_EQ(importo(record({2024, 7}).data(), ba::BA_IMPORTO_37), "46.48");

    const int fd = isam::isamoo("buste", 'r', 'm');
    ASSERT_GE(fd, 0);
    pds::Record letto(bu::tracciato);
    letto.setTesto(bu::BU_TIPO, "B");
    letto.setIntero(bu::BU_ANNO, 2024);
    letto.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    letto.setIntero(bu::BU_MESE, 7);
    letto.setTesto(bu::BU_GENERE, "B");
    letto.setIntero(bu::BU_NUMERO, 0);
    EXPECT_EQ(isam::isamrk(fd, letto.dati(), 0), 0);
    isam::isamcl(fd);
    EXPECT_EQ(pds::intero(letto.dati(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), 26);
}

TEST_F(ArretratiBustaPrecedente, GliArretratiNonPassanoIlMese) {
    datiC(2024);
    corrente(2024, 10);
    // July: 30 allowance days with wage-supplement days of its own (4, older release): the days
    // are not brought back to 26, 30 x 1.79 = 53.70 is due but the arrears stop at 46.48.
    busta({2024, 7}, 30, "0", 4);
    // August paid 20.00 for 30 days with supplement: 53.70 - 20.00 = 33.70, within the month.
    busta({2024, 8}, 30, "20.00", 4);
    EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 1);
    EXPECT_EQ(importo(record({2024, 7}).data(), ba::BA_IMPORTO_37), "46.48");
    EXPECT_EQ(importo(record({2024, 8}).data(), ba::BA_IMPORTO_37), "33.70");
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), "80.18");
}

TEST_F(ArretratiBustaPrecedente, GliArretratiGiaPagatiDaUnaReleaseVecchiaNonSiRipagano) {
    datiC(2024);
    corrente(2024, 10);
    testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    testing::creaArchivio("sbuste", "/usr/pag/0001/sbuste");
    // July paid nothing: 46.48 to pay.
    busta({2024, 7}, 26, "0");
    // September, computed by release 14.25.0, paid July's 46.48 inside its own allowance:
    // 46.48 + 46.48 = 92.96, with July in its month mask (bit 0) and in its statement record.
    pds::Record settembre(bu::tracciato);
    settembre.setTesto(bu::BU_TIPO, "B");
    settembre.setIntero(bu::BU_ANNO, 2024);
    settembre.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    settembre.setIntero(bu::BU_MESE, 9);
    settembre.setTesto(bu::BU_GENERE, "B");
    pds::setIntero(settembre.dati(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
    pds::setDec(settembre.dati(), bu::BU_IMPORTO_CIG, dec("92.96"));
    pds::setIntero(settembre.dati(), bu::BU_RILASCIO, 14, 0);
    pds::setIntero(settembre.dati(), bu::BU_RILASCIO, 25, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", settembre.immagine()), 0);
    std::vector<char> conguaglio(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    pds::setIntero(conguaglio.data(), pds::abuste::AB_NC_MESI_ARRETRATI_ANF, 1);
    ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(settembre.dati(), conguaglio.data(),
                                                     lf::MODO_SCRIVI, 0),
              0);
    std::vector<char> statistiche(4096, '\0');
    pds::setDec(statistiche.data(), sb::SB_ARRETRATI_ANF, dec("46.48"), 6);
    ASSERT_EQ(lf::fnLAVAccessoDatiArchivioSBusteW32(settembre.dati(), statistiche.data(),
                                                    lf::MODO_SCRIVI_ESTESO, 0),
              0);

    // July's difference is taken back to 0 and September, its own 46.48 left, paid what was due.
    EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 1);
    EXPECT_EQ(periodiScritti(), (std::vector<std::string>{"2024/7"}));
    EXPECT_EQ(importo(record({2024, 7}).data(), ba::BA_IMPORTO_37), "0.00");
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), "0.00");
}

TEST_F(ArretratiBustaPrecedente, LaSecondaCoppiaControIlPagatoANFCON) {
    // The C data also carry the ANFCON pair: 20.00 a month, 0.77 a day.
    std::vector<char> c(lf::LUNGHEZZA_RECORD_DIPC, '\0');
    for (int k = 0; k < 12; ++k) {
        pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_MENSILE, dec("46.48"), k);
        pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_GIORNALIERO, dec("1.79"), k);
        pds::setDec(c.data(), pds::dipc::DC_ANF_SECONDO_MENSILE, dec("20.00"), k);
        pds::setDec(c.data(), pds::dipc::DC_ANF_SECONDO_GIORNALIERO, dec("0.77"), k);
    }
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.data(), 2024, DIPENDENTE,
                                                                 lf::MODO_SCRIVI, 0),
              0);
    prova::scriviDefinizioni({prova::definizione(856, "ANFCON", '+', 'G')});
    corrente(2024, 10);
    // Whole months that paid the allowance (46.48) and, of the ANFCON pair, nothing, 10.00 kept
    // as a positive amount or 10.00 kept as a negative one: 20.00, 10.00 and 10.00 to pay.
    struct Caso {
        int mese;
        const char* anfcon;
        const char* differenza;
    };
    const Caso casi[] = {{7, "0", "20.00"}, {8, "10.00", "10.00"}, {9, "-10.00", "10.00"}};
    for (const Caso& k : casi) {
        busta({2024, k.mese}, 26, "46.48");
        pds::Record voci(pds::cbuste::tracciato);
        voci.setTesto(pds::cbuste::CB_TIPO, "C");
        voci.setIntero(pds::cbuste::CB_ANNO, 2024);
        voci.setIntero(pds::cbuste::CB_DIPENDENTE, DIPENDENTE);
        voci.setIntero(pds::cbuste::CB_MESE, k.mese);
        voci.setTesto(pds::cbuste::CB_GENERE, "B");
        pds::setIntero(voci.dati(), pds::cbuste::CB_CODICE, 856, 0);
        pds::setDec(voci.dati(), pds::cbuste::CB_IMPORTO, dec(k.anfcon), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", voci.immagine()), 0);
    }
    EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 1);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.mese);
        const std::vector<char> r = record({2024, k.mese});
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(importo(r.data(), ba::BA_IMPORTO_65), k.differenza);
        EXPECT_EQ(importo(r.data(), ba::BA_IMPORTO_37), "0.00");
    }
}

TEST_F(ArretratiBustaPrecedente, UnMeseSceltoRaccoglieTutteLeBusteDelMese) {
    datiC(2024);
    corrente(2024, 10);
    // July 2024 had two base payslips: the first for 16 days paid 16 x 1.79 = 28.64, the second
    // (10 days) paid nothing. 10 x 1.79 = 17.90 would take the month to 46.54, past 46.48: the
    // second payslip owes 46.48 - 28.64 = 17.84.
    busta({2024, 7}, 16, "28.64");
    busta({2024, 7}, 10, "0", 0, 1);
    std::vector<char> r(bus_anfp::LUNGHEZZA, '\0');
    fnAzzeraRecordBusAnfp(r.data());
    EXPECT_EQ(fnCalcoloAnfArretratoMese(ctx.get(), 1, ctx.busta(), 7, 2024, r.data()), 1);
    EXPECT_EQ(importo(r.data(), ba::BA_ASSEGNO_PAGATO), "28.64");
    EXPECT_EQ(importo(r.data(), ba::BA_IMPORTO_23), "46.48");
    EXPECT_EQ(importo(r.data(), ba::BA_IMPORTO_37), "17.84");
    EXPECT_EQ(pds::intero(r.data(), ba::BA_GIORNI), 26);
    // A month without INPS amounts contributes nothing; the increase has no months in 2024.
    std::vector<char> vuoto(bus_anfp::LUNGHEZZA, '\0');
    fnAzzeraRecordBusAnfp(vuoto.data());
    EXPECT_EQ(fnCalcoloAnfArretratoMese(ctx.get(), 1, ctx.busta(), 6, 2024, vuoto.data()), 0);
    EXPECT_EQ(fnCalcoloIncrementoArretratoMese(ctx.get(), 1, ctx.busta(), 7, 2024, r.data()), 0);
}

// The increase of 2021-2022 for a family with two children: 2 x 37.50 = 75.00 a month, 2.88 a
// day (75.00 / 26 = 2.8846), in the data F of 2021 (July-December, and January-February 2022).
class ArretratiIncremento : public ArretratiBustaPrecedente {
  protected:
    ArretratiIncremento() {
        // The allowance by qualification in July 2021: the 2021 masters.
        std::vector<char> d(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        EXPECT_EQ(
            lf::fnLAVAccessoAnagraficaDipendentiW32(d.data(), 2021, DIPENDENTE, lf::MODO_SCRIVI, 0),
            0);
        std::vector<char> a(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        pds::setLettera(a.data(), pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE, 'S');
        EXPECT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(a.data(), 2021, DIPENDENTE,
                                                                       lf::MODO_SCRIVI, 0),
                  0);
        std::vector<char> f(lf::LUNGHEZZA_RECORD_DIPC, '\0');
        for (int k = 0; k < 6; ++k) {
            pds::setDec(f.data(), pds::dipf::DF_INCREMENTO_MENSILE, dec("75.00"), k);
            pds::setDec(f.data(), pds::dipf::DF_INCREMENTO_GIORNALIERO, dec("2.88"), k);
        }
        for (int k = 0; k < 2; ++k) {
            pds::setDec(f.data(), pds::dipf::DF_INCREMENTO_MENSILE_GENNAIO, dec("75.00"), k);
            pds::setDec(f.data(), pds::dipf::DF_INCREMENTO_GIORNALIERO_GENNAIO, dec("2.88"), k);
        }
        EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(f.data(), 2021, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
    }
    // Item 10445 as the stored payslip paid it.
    void incrementoPagato(Periodo p, const char* importoPagato) {
        pds::Record c(pds::cbuste::tracciato);
        c.setTesto(pds::cbuste::CB_TIPO, "C");
        c.setIntero(pds::cbuste::CB_ANNO, p.anno);
        c.setIntero(pds::cbuste::CB_DIPENDENTE, DIPENDENTE);
        c.setIntero(pds::cbuste::CB_MESE, p.mese);
        c.setTesto(pds::cbuste::CB_GENERE, "B");
        c.setIntero(pds::cbuste::CB_NUMERO, 0);
        pds::setIntero(c.dati(), pds::cbuste::CB_CODICE, 10445, 0);
        pds::setDec(c.dati(), pds::cbuste::CB_IMPORTO, dec(importoPagato), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
};

TEST_F(ArretratiIncremento, GiugnoDuemilaventiduePagaLIncrementoMancato) {
    corrente(2022, 6);
    // October 2021, a whole month without the increase: 75.00.
    busta({2021, 10}, 26, "0");
    // November 2021 paid it: no record.
    busta({2021, 11}, 26, "0");
    incrementoPagato({2021, 11}, "75.00");
    // February 2022, 13 days (from the data F of 2021): 13 x 2.88 = 37.44.
    busta({2022, 2}, 13, "0");
    // March 2022 is past the increase: no amounts, nothing to compare.
    busta({2022, 3}, 26, "0");

    EXPECT_EQ(sbCalcolaArretratiAssegniFamiliari(ctx.get()), 1);
    EXPECT_EQ(periodiScritti(), (std::vector<std::string>{"2021/10", "2022/2"}));
    const std::vector<char> ottobre = record({2021, 10});
    ASSERT_FALSE(ottobre.empty());
    EXPECT_EQ(importo(ottobre.data(), ba::BA_INCREMENTO_MENSILE), "75.00");
    EXPECT_EQ(importo(ottobre.data(), ba::BA_INCREMENTO_GIORNALIERO), "2.88");
    EXPECT_EQ(importo(ottobre.data(), ba::BA_IMPORTO_RECUPERATO), "75.00");
    EXPECT_EQ(pds::intero(ottobre.data(), ba::BA_GIORNI), 26);
    EXPECT_EQ(importo(record({2022, 2}).data(), ba::BA_IMPORTO_RECUPERATO), "37.44");
    // 75.00 + 37.44 = 112.44 to pay.
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), "112.44");
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_1), "0.00");
}

TEST_F(ArretratiIncremento, UnMeseSceltoPortaLIncrementoNellaDifferenzaDellAssegno) {
    corrente(2022, 6);
    busta({2021, 10}, 26, "0");
    std::vector<char> r(bus_anfp::LUNGHEZZA, '\0');
    fnAzzeraRecordBusAnfp(r.data());
    EXPECT_EQ(fnCalcoloIncrementoArretratoMese(ctx.get(), 1, ctx.busta(), 10, 2021, r.data()), 1);
    EXPECT_EQ(importo(r.data(), ba::BA_INCREMENTO_MENSILE), "75.00");
    EXPECT_EQ(importo(r.data(), ba::BA_IMPORTO_RECUPERATO), "75.00");
    // The payslip carries the months chosen through the allowance's difference only.
    EXPECT_EQ(importo(r.data(), ba::BA_IMPORTO_37), "75.00");
    // March 2022 is outside the increase.
    EXPECT_EQ(fnCalcoloIncrementoArretratoMese(ctx.get(), 1, ctx.busta(), 3, 2022, r.data()), 0);
}

}  // namespace
}  // namespace kal::payslip
