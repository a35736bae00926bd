// The amounts beside an additional monthly pay: the accrual deductions and the advanced
// instalments of the 13th paid in December, the months of the month to be skipped, the recovery
// in the base payslip of the accrual an additional payslip of the month already paid, and the
// severance-pay quota of the 14th paid in June.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/detrazioni_ratei.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/recupero_ratei.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dd = pds::dipd;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace f = prova::rcb;
namespace tc = pds::tabco;
using testing::dec;
using testing::importo;

constexpr int TABELLA_INPS = 5;

// Employee 12 of company 0001, monthly paid, with the INPS allowance table 5; the company pays
// the 13th in the December base payslip and the 14th in the June base payslip.
class DetrazioniRecuperiRatei : public ::testing::Test {
  protected:
    DetrazioniRecuperiRatei() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        char* d = ctx->recordDitta;
        pds::setIntero(d, dt::DT_DITTA, 1);
        pds::setLettera(d, dt::DT_TREDICESIMA, 'S');
        pds::setLettera(d, dt::DT_TREDICESIMA_IN_BUSTA, 'B');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_13, 12);
        pds::setLettera(d, dt::DT_QUATTORDICESIMA, 'S');
        pds::setLettera(d, dt::DT_QUATTORDICESIMA_IN_BUSTA, 'B');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_14, 6);
        char* a = ctx->anagraficaDipendente;
        pds::setIntero(a, di::DIP_NUMERO, 12);
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setIntero(a, di::DIP_TABELLA_INDENNITA, TABELLA_INPS);
        pds::setLettera(a, di::DIP_TIPO_TREDICESIMA, 'M');
        pds::setLettera(a, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(a, di::DIP_TREDICESIMA_2, '1');
        pds::setLettera(a, di::DIP_QUATTORDICESIMA, 'S');
        pds::setLettera(a, di::DIP_QUATTORDICESIMA_2, '1');
        pds::setData(ctx.busta(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        mese(12);
        for (const char* archivio : {"buste", "abuste", "cbuste", "dipd", "dipc"})
            testing::creaArchivio(archivio, std::string("/usr/pag/0001/") + archivio);
        tabellaInps('S');
        prova::scriviDefinizioni(
            {prova::definizione(50, "TREDI ", '+', 'M'), prova::definizione(51, "TREDIP", '+', 'H'),
             prova::definizione(52, "QUATT ", '+', 'M'), prova::definizione(80, "DETR13", '-', 'M'),
             prova::definizione(81, "DET13P", '-', 'M'), prova::definizione(82, "DANT13", '-', 'M'),
             prova::definizione(83, "DAN13P", '-', 'M'), prova::definizione(84, "RECRAT", '-', 'M'),
             prova::definizione(85, "STFR14", '+', 'M'),
             prova::definizione(86, "DET14P", '-', 'M')});
    }
    ~DetrazioniRecuperiRatei() override { valoriModulo().flagValuta = 0; }

    void mese(int m) {
        pds::setIntero(ctx.busta(), bu::BU_MESE, m);
        ctx->meseRiferimento = m;
    }
    // Record '3' of the contract table: the INPS allowance table with its deduction switch.
    void tabellaInps(char interruttore) {
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        pds::Record c(tc::tracciato);
        c.setTesto(tc::TC_TIPO, "3");
        c.setIntero(tc::TC_CONTRATTO_NUMERO, TABELLA_INPS);
        c.setTesto(tc::TC_LIVELLO, "I");
        pds::setLettera(c.dati(), tc::TC_MENSILITA_IN_DETRAZIONE, interruttore);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c.immagine()), 0);
    }
    // The employee's other data of the year: the 13th's full-time deduction and the month counts
    // of the 14th.
    void altriDatiAnno(const char* detrazione13, int mesi14) {
        testing::creaArchivio("dipd", "/usr/pag/0001/dipd");
        pds::Record r(dd::tracciato);
        r.setIntero(dd::DD_ANNO, 2024);
        r.setIntero(dd::DD_DIPENDENTE, 12);
        for (int k = 0; k < 4; ++k) {
            pds::setDec(r.dati(), dd::DD_DETRAZIONE_PART_TIME, dec("0"), k);
            pds::setDec(r.dati(), dd::DD_DETRAZIONE_TEMPO_PIENO, dec("0"), k);
        }
        pds::setDec(r.dati(), dd::DD_DETRAZIONE_TEMPO_PIENO, dec(detrazione13), 0);
        pds::setIntero(r.dati(), dd::DD_MESI_RATEI_TEMPO_PIENO, mesi14, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipd", r.immagine()), 0);
    }
    // The employee's C data of the year with the 13th's full-time advance.
    void anticipo13(const char* anticipo) {
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        std::vector<char> r(4096, '\0');
        pds::recordVuoto(dc::tracciato, r.data());
        pds::setLettera(r.data(), dc::DC_TIPO, 'A');
        pds::setIntero(r.data(), dc::DC_NUMERO, 12);
        pds::setIntero(r.data(), dc::DC_ANNO, 2024);
        for (int k = 0; k < 4; ++k) {
            pds::setDec(r.data(), dc::DC_ANTICIPO_PART_TIME, dec("0"), k);
            pds::setDec(r.data(), dc::DC_ANTICIPO_TEMPO_PIENO, dec("0"), k);
        }
        pds::setDec(r.data(), dc::DC_ANTICIPO_TEMPO_PIENO, dec(anticipo), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", std::string(r.data(), r.size())),
                  0);
    }
    // A stored payslip of the employee: its key, its letter, its part-time mark, the 13th's
    // deduction of its other data and its pay items with their unit amounts.
    void bustaArchiviata(int anno, int m, char genere, char lettera, char partTime,
                         const char* detrazione13,
                         const std::vector<std::pair<int, const char*>>& voci = {}) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, anno);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, m);
        pds::setLettera(b.dati(), bu::BU_GENERE, genere);
        pds::setLettera(b.dati(), bu::BU_SOTTOGENERE, lettera);
        pds::setLettera(b.dati(), bu::BU_PART_TIME, partTime);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        if (detrazione13 != nullptr) {
            std::vector<char> altri(2048, '\0');
            pds::setDec(altri.data(), ab::AB_DETRAZIONE_RATEI, dec(detrazione13), 0);
            ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(b.dati(), altri.data(), 3, 1), 0);
        }
        if (!voci.empty()) {
            pds::Record c(cb::tracciato);
            c.setTesto(cb::CB_TIPO, "C");
            c.setIntero(cb::CB_ANNO, anno);
            c.setIntero(cb::CB_DIPENDENTE, 12);
            c.setIntero(cb::CB_MESE, m);
            pds::setLettera(c.dati(), cb::CB_GENERE, genere);
            for (std::size_t i = 0; i < voci.size(); ++i) {
                pds::setIntero(c.dati(), cb::CB_CODICE, voci[i].first, static_cast<int>(i));
                pds::setDec(c.dati(), cb::CB_TARIFFA, dec(voci[i].second), static_cast<int>(i));
            }
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
        }
    }
    void rigaPaga(int n, int codice, const char* personalizzazione, const char* importoRiga = "0",
                  int bloccata = 0) {
        prova::riga(ctx.get(), n, 'C', codice, personalizzazione);
        pds::setDec(riga(ctx.get(), n), f::RCB_IMPORTO, dec(importoRiga));
        pds::setLettera(riga(ctx.get(), n), f::RCB_BLOCCATA, static_cast<char>(bloccata));
        pds::setLettera(riga(ctx.get(), n), f::RCB_SEGNO, importoRiga[0] == '-' ? '-' : '+');
    }
    void svuotaRighe() {
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    }
    const char* rigaDi(const char* personalizzazione) {
        const int n = fnTrovaRigaPersonalizzazione(ctx.get(), personalizzazione);
        return n < 0 ? nullptr : riga(ctx.get(), n);
    }
    std::string finale(const char* personalizzazione) {
        const char* r = rigaDi(personalizzazione);
        return r == nullptr ? "assente" : importo(r, f::RCB_IMPORTO);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(DetrazioniRecuperiRatei, DetrazioniDellaTredicesimaADicembre) {
    struct Caso {
        const char* nome;
        char interruttore;       // the INPS table's deduction switch
        bool aggiuntivaDelMese;  // an additional 13th payslip in December
        bool rigaFissata;        // a DETR13 row of -50.00 fixed by hand
        const char* detr13;
    };
    // The numeric sheet's 100.00, the payslip's own 20.00 and the November payslip's 5.00 (the
    // part-time payslip's 7.00 belongs to the part-time item).
    for (const Caso& c : {Caso{"tutte le fonti", 'S', false, false, "-125.00"},
                          Caso{"tabella senza detrazioni", ' ', false, false, "assente"},
                          Caso{"busta aggiuntiva del mese", 'S', true, false, "-20.00"},
                          Caso{"riga fissata a mano", 'S', false, true, "-50.00"}}) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        tabellaInps(c.interruttore);
        altriDatiAnno("100", 0);
        bustaArchiviata(2024, 11, 'B', ' ', ' ', "5");
        bustaArchiviata(2024, 10, 'B', ' ', 'P', "7");
        if (c.aggiuntivaDelMese) bustaArchiviata(2024, 12, 'A', 'T', ' ', nullptr);
        pds::setDec(ctx->altriDatiBusta, ab::AB_DETRAZIONE_RATEI, dec("20"), 0);
        svuotaRighe();
        rigaPaga(0, 50, "TREDI ", "1993.04");
        // A stale row of an earlier calculation, never fixed by hand.
        rigaPaga(1, 80, "DETR13", c.rigaFissata ? "-50" : "-999", c.rigaFissata ? 1 : 0);
        sbCausaliDetrazioneRatei(ctx.get(), ctx->altriDatiBusta);
        EXPECT_EQ(finale("DETR13"), std::string(c.detr13));
        EXPECT_EQ(finale("DET13P"), "assente");
        EXPECT_EQ(finale("TREDI "), "1993.04");
    }
}

TEST_F(DetrazioniRecuperiRatei, MeseSuccessivoAlPagamentoSaltato) {
    struct Caso {
        int mensilita, meseDitta, meseBusta;
        char ditta, modo;
        int atteso;
    };
    for (const Caso& c : {Caso{13, 12, 1, 'S', '1', 0},     // both pay it: processed
                          Caso{13, 12, 1, 'N', '1', 1},     // the company does not: skipped
                          Caso{13, 11, 12, 'N', '1', 1},    // November pay, December payslip
                          Caso{13, 6, 7, 'N', '1', 0},      // only Nov/Dec and Dec/Jan count
                          Caso{13, 12, 1, 'N', '2', 0},     // the employee's own mode
                          Caso{14, 6, 7, 'N', '1', 1},      // the month after June
                          Caso{14, 12, 1, 'N', '1', 0}}) {  // no wrap from December
        SCOPED_TRACE(std::to_string(c.mensilita) + " " + std::to_string(c.meseDitta) + "/" +
                     std::to_string(c.meseBusta) + " " + c.ditta + c.modo);
        char* d = ctx->recordDitta;
        pds::setLettera(d, c.mensilita == 13 ? dt::DT_TREDICESIMA : dt::DT_QUATTORDICESIMA,
                        c.ditta);
        pds::setIntero(d,
                       c.mensilita == 13 ? dt::DT_FINE_MATURAZIONE_13 : dt::DT_FINE_MATURAZIONE_14,
                       c.meseDitta);
        pds::setLettera(ctx->anagraficaDipendente,
                        c.mensilita == 13 ? di::DIP_TREDICESIMA_2 : di::DIP_QUATTORDICESIMA_2,
                        c.modo);
        mese(c.meseBusta);
        EXPECT_EQ(fnSaltaDetrazioneMese(ctx.get(), c.mensilita), c.atteso);
    }
}

TEST_F(DetrazioniRecuperiRatei, RateiAnticipatiFissatiUnaVolta) {
    anticipo13("300");
    rigaPaga(0, 50, "TREDI ", "1993.04");
    sbCausaliRateiAnticipati(ctx.get());
    const char* r = rigaDi("DANT13");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(importo(r, f::RCB_IMPORTO_UNITARIO), "300.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "-300.00");
    EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1);
    // The C data now hold another advance: the row written stays as it is.
    anticipo13("400");
    sbCausaliRateiAnticipati(ctx.get());
    EXPECT_EQ(finale("DANT13"), "-300.00");
    // Without the pay's row the pass processes nothing: a part-time advance row left by an
    // earlier calculation goes, the fixed full-time one stays.
    svuotaRighe();
    rigaPaga(0, 82, "DANT13", "-300", 1);
    rigaPaga(1, 83, "DAN13P", "-80", 0);
    sbCausaliRateiAnticipati(ctx.get());
    EXPECT_EQ(finale("DANT13"), "-300.00");
    EXPECT_EQ(finale("DAN13P"), "assente");
}

TEST_F(DetrazioniRecuperiRatei, RecuperoDeiRateiPagatiNellaBustaAggiuntiva) {
    // The company pays the 13th in an additional payslip of December, which paid 166.09 a month
    // (TREDI and TREDIP items of 120.00 and 46.09); the base payslip of December then records
    // absences of a monthly-paid employee.
    pds::setLettera(ctx->recordDitta, dt::DT_TREDICESIMA_IN_BUSTA, 'A');
    struct Caso {
        const char* giorni;
        int risposta;
        const char* recrat;
    };
    for (const Caso& c :
         {Caso{"44", 0, "-166.09"}, Caso{"45", 0, "-332.18"}, Caso{"45", 1, "assente"}}) {
        SCOPED_TRACE(std::string(c.giorni) + " days, answer " + std::to_string(c.risposta));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        bustaArchiviata(2024, 12, 'A', 'T', ' ', nullptr, {{50, "120.00"}, {51, "46.09"}});
        svuotaRighe();
        std::memset(ctx->altriDatiBusta, 0, 2048);
        pds::setDec(ctx.busta(), bu::BU_TRATTENUTA_TREDICESIMA, dec(c.giorni));
        {
            testing::PromptScriptato prompt;
            prompt.atteso(base::GenereMessaggio::Domanda, "ratei di mensilit", c.risposta);
            EXPECT_EQ(sbRecuperoRateiBusteAggiuntive(ctx.get(), ctx->altriDatiBusta, 1, 1), 1);
            EXPECT_TRUE(prompt.esaurito());
        }
        EXPECT_EQ(finale("RECRAT"), std::string(c.recrat));
        if (const char* r = rigaDi("RECRAT")) {
            EXPECT_EQ(importo(r, f::RCB_IMPORTO_UNITARIO), "166.09");
        }
        // The answer is the payslip's: a second calculation asks nothing.
        testing::PromptScriptato muto;
        sbRecuperoRateiBusteAggiuntive(ctx.get(), ctx->altriDatiBusta, 1, 1);
        EXPECT_EQ(finale("RECRAT"), std::string(c.recrat));
    }
}

TEST_F(DetrazioniRecuperiRatei, QuotaTfrDellaQuattordicesimaAGiugno) {
    struct Caso {
        const char* nome;
        const char* quatt;   // the 14th paid
        const char* det14p;  // a part-time deduction row, or null
        int assunzione;      // day of hiring in March 2024, 0 hired in 2019
        int cessazione;      // day of leaving in June 2024, 0 none
        bool pagataALuglio;  // the previous 14th paid in the July 2023 payslip
        int mesiNumerica;    // months of the 14th on the other data
        const char* quantita;
        const char* unitario;
        const char* importo;
    };
    for (const Caso& c :
         {Caso{"anno intero", "1800", nullptr, 0, 0, false, 11, "12.00", "150.00", "1800.00"},
          Caso{"pagata a luglio", "1800", nullptr, 0, 0, true, 11, "11.00", "150.00", "1650.00"},
          Caso{"assunto il 20 marzo", "1800", nullptr, 20, 0, false, 2, "3.00", "600.00",
               "1800.00"},
          Caso{"detrazione part-time", "1800", "-300", 0, 0, false, 11, "12.00", "125.00",
               "1500.00"},
          Caso{"cessato il 10 giugno", "1800", nullptr, 0, 10, false, 8, "11.00", "225.00",
               "2475.00"},
          Caso{"nulla da ripartire", "0", nullptr, 0, 0, false, 11, "assente", "", ""}}) {
        SCOPED_TRACE(c.nome);
        mese(6);
        pds::setIntero(ctx.busta(), bu::BU_ANNO, 2024);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        if (c.pagataALuglio) bustaArchiviata(2023, 7, 'B', ' ', ' ', nullptr, {{52, "1750.00"}});
        altriDatiAnno("0", c.mesiNumerica);
        char* s = ctx->datiSupplementariDipendente;
        pds::setData(s, da::DA_INIZIO_PERMESSI_SOSPESI, core::numeroGiorno(2023, 7, 1));
        pds::setData(s, da::DA_FINE_PERMESSI_SOSPESI, core::numeroGiorno(2024, 6, 30));
        pds::setData(ctx.busta(), bu::BU_DATA_ASSUNZIONE,
                     c.assunzione == 0 ? core::numeroGiorno(2019, 9, 2)
                                       : core::numeroGiorno(2024, 3, c.assunzione));
        pds::setData(ctx.busta(), bu::BU_DATA_CESSAZIONE,
                     c.cessazione == 0 ? 0 : core::numeroGiorno(2024, 6, c.cessazione));
        pds::setLettera(ctx.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, c.cessazione == 0 ? 'N' : 'S');
        svuotaRighe();
        rigaPaga(0, 52, "QUATT ", c.quatt);
        if (c.det14p != nullptr) rigaPaga(1, 86, "DET14P", c.det14p);
        // A quota row of an earlier calculation.
        rigaPaga(c.det14p != nullptr ? 2 : 1, 85, "STFR14", "1");
        sbQuoteTFRMensilitaAggiuntive(ctx.get(), ctx.busta(), ctx->anagraficaDipendente,
                                      ctx->datiSupplementariDipendente);
        const char* r = rigaDi("STFR14");
        if (std::string(c.quantita) == "assente") {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(importo(r, f::RCB_ORE), c.quantita);
        EXPECT_EQ(importo(r, f::RCB_IMPORTO_UNITARIO), c.unitario);
        EXPECT_EQ(importo(r, f::RCB_IMPORTO), c.importo);
    }
}

}  // namespace
}  // namespace kal::payslip
