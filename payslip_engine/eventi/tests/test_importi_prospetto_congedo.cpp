// The amounts of a leave statement for a leave in March 2024, worked out from the reference
// payslip of February 2024: gross pay, daily divisor, daily pay, the 13th and 14th of a month
// with their divisor, the day counts of a worker paid by the day and, for a fixed-amount
// part-timer, the average of the pay declared to INPS in the twelve months before the leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/prospetto_congedo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace pm = pds::prospetto_malattia;
namespace tc = pds::tabco;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int GORIP = 20;
constexpr int FERIE = 21;
constexpr int MALATTIA = 22;
const char LAVORATORE[] = "RSSMRA80A01H501U";

class ImportiProspettoCongedo : public ::testing::Test {
  protected:
    ImportiProspettoCongedo() {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        pds::Record gorip = prova::definizione(GORIP, "GORIP ", '+', 'G');
        pds::Record ferie = prova::definizione(FERIE, "FERGOD", '+', 'H');
        pds::setLettera(ferie.dati(), ca::CA_GRUPPO, 'F');
        pds::Record malattia = prova::definizione(MALATTIA, "ASMALG", '+', 'G');
        pds::setLettera(malattia.dati(), ca::CA_GRUPPO, '1');
        prova::scriviDefinizioni({gorip, ferie, malattia});
        for (const char* a : {"buste", "cbuste", "dip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"tabco", "calenda", "inps"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"tele_r", "mtele"})
            testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // The calendar of 2024 with Saturdays off.
        char calendario[768];
        EXPECT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, calendario), 0);
        pds::setIntero(calendario, pds::calenda::CA_CODICE, 0);  // the employee's calendar code
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)),
                  0);
        // The contract record of the reference payslip, without 13th and 14th ratios.
        std::string contratto(2048, ' ');
        pds::setLettera(contratto, tc::TC_TIPO, '1');
        pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, 5);
        pds::setLettera(contratto, tc::TC_LIVELLO, '3');
        pds::setDec(contratto, tc::TC_MESI_TREDICESIMA, Dec{});
        pds::setDec(contratto, tc::TC_MESI_QUATTORDICESIMA, Dec{});
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        // The company's only INPS position, its main one.
        pds::Record posizione(pds::inps::tracciato);
        posizione.setTesto(pds::inps::IN_TIPO, "A");
        posizione.setIntero(pds::inps::IN_DITTA, 1);
        posizione.setIntero(pds::inps::IN_NUMERO, 1);
        posizione.setTesto(pds::inps::IN_CODICE, "1234567890");
        posizione.setTesto(pds::inps::IN_ACCENTRAMENTO, "S");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/inps", posizione.immagine()), 0);

        char* d = ctx->recordDitta;
        pds::setIntero(d, dt::DT_DITTA, 1);
        pds::setLettera(d, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'N');
        pds::setLettera(d, dt::DT_TREDICESIMA, 'S');
        pds::setLettera(d, dt::DT_QUATTORDICESIMA, 'S');
        ctx->gestionePresenze = 0;

        master = pds::Record(di::tracciato);
        master.setTesto(di::DIP_TIPO, "A");
        master.setIntero(di::DIP_NUMERO, DIPENDENTE);
        master.setIntero(di::DIP_ANNO, 2024);
        master.setTesto(di::DIP_CODICE_LAVORATORE, LAVORATORE);
        pds::setDec(master.dati(), di::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(master.dati(), di::DIP_ORE_TEMPO_PIENO, dec("173"));
        master.setTesto(di::DIP_TREDICESIMA, "S");
        master.setTesto(di::DIP_QUATTORDICESIMA, "S");
        master.setTesto(di::DIP_TIPO_DIPENDENTE, "N");

        riferimento = pds::Record(bu::tracciato);
        char* b = riferimento.dati();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b, bu::BU_MESE, 2);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_CONTRATTO_NUMERO, 5);
        pds::setLettera(b, bu::BU_LIVELLO, '3');
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 2, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 2, 29));

        pds::recordVuoto(pm::tracciato, prospetto);
        pds::setIntero(prospetto, pm::PM_ANNO, 2024);
        pds::setIntero(prospetto, pm::PM_DIPENDENTE, DIPENDENTE);
        pds::setIntero(prospetto, pm::PM_ANNO_CALENDARIO, 2024);
        pds::setIntero(prospetto, pm::PM_MESE_CALENDARIO, 3);
        pds::setIntero(prospetto, pm::PM_ANNO_RIFERIMENTO, 2024);
        pds::setIntero(prospetto, pm::PM_MESE_RIFERIMENTO, 2);
        pds::setIntero(prospetto, pm::PM_POSIZIONE_INPS, 1);
        tabella.assign(2048, ' ');
        std::memset(qualifica, 0, sizeof qualifica);
    }
    ~ImportiProspettoCongedo() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    void calcola(const char* codiceQualifica, int lavorati) {
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", master.immagine()), 0);
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, codiceQualifica, 2);
        const int giorni[2] = {lavorati, 0};
        sbCalcolaImportiProspetto(ctx.get(), riferimento.dati(), prospetto, tabella.data(),
                                  qualifica, giorni, tc::TC_METODO_PROSPETTO_CON151, "CON151");
    }
    std::string importo(const pds::Campo& campo) const {
        return pds::dec(prospetto, campo).testo();
    }
    // The stored items of the reference payslip.
    void voci(const std::vector<std::pair<int, const char*>>& quantita) {
        pds::Record c(cb::tracciato);
        prova::copiaChiave(c.dati(), riferimento.dati(), 'C');
        for (std::size_t i = 0; i < quantita.size(); ++i) {
            pds::setIntero(c.dati(), cb::CB_CODICE, quantita[i].first, static_cast<int>(i));
            pds::setLettera(c.dati(), cb::CB_SEGNO, 'T', static_cast<int>(i));
            pds::setDec(c.dati(), cb::CB_QUANTITA, dec(quantita[i].second), static_cast<int>(i));
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    pds::Record master{di::tracciato};
    pds::Record riferimento{bu::tracciato};
    char prospetto[2048];
    std::string tabella;
    char qualifica[2048];
};

// A clerk: 30 days, and from August 2022 the 13th and 14th of the month, each 2,150.00 / 12 =
// 179.16667, over 30 days: 358.33334 / 30 = 11.94444.
TEST_F(ImportiProspettoCongedo, ImpiegatoTrentesimiEMensilita) {
    struct Caso {
        const char* perche;
        const char* lordo;
        int dal;  // the reference period's first day (the hiring day when not the 1st)
        char mensilita;
        const char* divisore;
        const char* giornaliera;
        const char* mensilitaMese;
        const char* mensilitaGiorno;
        const char* totale;
    };
    const Caso casi[] = {
        // 2,150.00 / 30 = 71.66667; + 11.94444 = 83.61111.
        {"mese intero", "2150.00", 1, 'S', "30", "71.66667", "358.33334", "11.94444", "83.61111"},
        // Hired on 12 February: 12 to 29 February, 18 days; 1,333.33 / 18 = 74.07389.
        {"assunto il 12", "1333.33", 12, 'S', "18", "74.07389", "358.33334", "11.94444",
         "86.01833"},
        // The table does not count the additional pays.
        {"senza mensilita", "2150.00", 1, ' ', "30", "71.66667", "0", "0", "71.66667"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        char* b = riferimento.dati();
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2150.00"));
        pds::setDec(b, bu::BU_TOTALE_LORDO, dec(c.lordo));
        pds::setData(
            b, bu::BU_DATA_ASSUNZIONE,
            c.dal != 1 ? core::numeroGiorno(2024, 2, c.dal) : core::numeroGiorno(2019, 9, 2));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 2, c.dal));
        pds::setLettera(tabella, tc::TC_METODO_PROSPETTO_CON151, '0');
        pds::setLettera(tabella, tc::TC_MENSILITA_CONGEDO, c.mensilita);
        isam::rilasciaArchivio("/usr/pag/0001/dip");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        calcola("I1", 21);
        EXPECT_EQ(importo(pm::PM_LORDO_RIFERIMENTO), dec(c.lordo).testo());
        EXPECT_EQ(importo(pm::PM_DIVISORE_GIORNALIERO), dec(c.divisore).testo());
        EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), dec(c.giornaliera).testo());
        EXPECT_EQ(importo(pm::PM_MENSILITA_MESE), dec(c.mensilitaMese).testo());
        EXPECT_EQ(importo(pm::PM_MENSILITA_GIORNALIERE), dec(c.mensilitaGiorno).testo());
        EXPECT_EQ(importo(pm::PM_GIORNALIERA_TOTALE), dec(c.totale).testo());
        // A clerk's month is not counted in days.
        EXPECT_EQ(importo(pm::PM_GIORNI_DIVISORE), Dec{}.testo());
    }
}

// A worker paid by the day: 19 days worked, one rest day (GORIP, which also comes off the worked
// days), 16 hours of holiday (2 days at 8 hours) and a day of sickness: 18 + 2 + 1 + 1 = 22 days;
// on a calendar with Saturdays off the table may add a fifth, 4.4 days.
TEST_F(ImportiProspettoCongedo, OperaioGiorniDelMese) {
    struct Caso {
        char sabati;
        const char* quinto;
        const char* divisore;
        const char* giornaliera;
    };
    const Caso casi[] = {
        // 1,800.00 / 26.4 = 68.18182.
        {'S', "4.4", "26.4", "68.18182"},
        // 1,800.00 / 22 = 81.81818.
        {' ', "0", "22", "81.81818"},
    };
    voci({{GORIP, "1"}, {FERIE, "16"}, {MALATTIA, "1"}});
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", master.immagine()), 0);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sabati);
        pds::setDec(riferimento.dati(), bu::BU_TOTALE_LORDO, dec("1800.00"));
        pds::setLettera(tabella, tc::TC_METODO_PROSPETTO_CON151, '0');
        pds::setLettera(tabella, tc::TC_MAGGIORAZIONE_SABATI, c.sabati);
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, "O1", 2);
        const int giorni[2] = {19, 0};
        sbCalcolaImportiProspetto(ctx.get(), riferimento.dati(), prospetto, tabella.data(),
                                  qualifica, giorni, tc::TC_METODO_PROSPETTO_CON151, "CON151");
        EXPECT_EQ(importo(pm::PM_GIORNI_MESE_RIFERIMENTO), dec("18").testo());
        EXPECT_EQ(importo(pm::PM_GIORNI_FERIE), dec("2").testo());
        EXPECT_EQ(importo(pm::PM_GIORNI_ASSENZE), dec("1").testo());
        EXPECT_EQ(importo(pm::PM_GIORNI_RIPOSO), dec("1").testo());
        EXPECT_EQ(importo(pm::PM_GIORNI_TOTALI), dec("22").testo());
        EXPECT_EQ(importo(pm::PM_GIORNI_SABATI), dec(c.quinto).testo());
        EXPECT_EQ(importo(pm::PM_DIVISORE_GIORNALIERO), dec(c.divisore).testo());
        EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), dec(c.giornaliera).testo());
        EXPECT_EQ(importo(pm::PM_GIORNALIERA_TOTALE), dec(c.giornaliera).testo());
    }
}

// A vertical part-timer paid by the day: the divisor follows the statement's divisor kind, 26
// days when not yet chosen (and then kept as '1'), the statement's divisor days for kind '2'.
TEST_F(ImportiProspettoCongedo, VerticaleDivisoreDelCongedo) {
    master.setTesto(di::DIP_CLASSE_ORARIO, "3");
    master.setTesto(di::DIP_MODO_RIPROPORZIONE, "S");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", master.immagine()), 0);
    const struct {
        char tipo;
        char tipoDopo;
        const char* divisore;
        const char* giornaliera;
    } casi[] = {
        // 1,300.00 / 26 = 50.00.
        {'\0', '1', "26", "50"},
        // 12 worked days: 1,300.00 / 12 = 108.33333.
        {'2', '2', "12", "108.33333"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        pds::setLettera(prospetto, pm::PM_TIPO_DIVISORE, c.tipo);
        pds::setDec(riferimento.dati(), bu::BU_TOTALE_LORDO, dec("1300.00"));
        pds::setLettera(tabella, tc::TC_METODO_PROSPETTO_CON151, '0');
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, "O1", 2);
        const int giorni[2] = {12, 0};
        sbCalcolaImportiProspetto(ctx.get(), riferimento.dati(), prospetto, tabella.data(),
                                  qualifica, giorni, tc::TC_METODO_PROSPETTO_CON151, "CON151");
        EXPECT_EQ(pds::lettera(prospetto, pm::PM_TIPO_DIVISORE), c.tipoDopo);
        EXPECT_EQ(importo(pm::PM_DIVISORE_GIORNALIERO), dec(c.divisore).testo());
        EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), dec(c.giornaliera).testo());
    }
}

// A vertical part-timer with a fixed monthly amount under method '5': the pay declared to INPS
// from March 2023 to February 2024. A month the declaration does not count as vertical part-time
// (August 2023) starts the count again: September to February, 6 months of 1,000.00.
TEST_F(ImportiProspettoCongedo, ImportoFissoMediaDelleDenunce) {
    master.setTesto(di::DIP_TIPO_ORARIO, "V");
    pds::setDec(master.dati(), di::DIP_ORE_MENSILI_PROPRIE, dec("86.5"));
    master.setTesto(di::DIP_FLAG_PART_TIME, "S");
    for (int k = 0; k < 12; ++k) {
        const int mese = (2 + k) % 12 + 1;  // March 2023 ... February 2024
        const int anno = mese >= 3 ? 2023 : 2024;
        const bool dopo = anno == 2024 || mese >= 9;
        pds::Record r(pds::tele_r::tracciato);
        r.setTesto(pds::tele_r::TR_TIPO, "RC");
        r.setIntero(pds::tele_r::TR_MESE, mese);
        r.setIntero(pds::tele_r::TR_ANNO, anno);
        r.setTesto(pds::tele_r::TR_POSIZIONE, "1234567890");
        r.setTesto(pds::tele_r::TR_LAVORATORE, LAVORATORE);
        pds::setDec(r.dati(), pds::tele_r::TR_RETRIBUZIONE_TEORICA, dec(dopo ? "1000" : "1200"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/tele_r", r.immagine()), 0);
        pds::Record m(pds::mtele::tracciato);
        m.setTesto(pds::mtele::MT_TIPO, "DC");
        m.setIntero(pds::mtele::MT_MESE, mese);
        m.setIntero(pds::mtele::MT_ANNO, anno);
        m.setTesto(pds::mtele::MT_POSIZIONE, "1234567890");
        m.setTesto(pds::mtele::MT_LAVORATORE, LAVORATORE);
        m.setIntero(pds::mtele::MT_PROGRESSIVO, 1);
        m.setTesto(pds::mtele::MT_PART_TIME, anno == 2023 && mese == 8 ? "O" : "V");
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/mtele", m.immagine()), 0);
    }
    pds::setLettera(tabella, tc::TC_METODO_PROSPETTO_CON151, '5');
    calcola("O1", 12);
    EXPECT_EQ(importo(pm::PM_TOTALE_DENUNCE), dec("6000").testo());
    EXPECT_EQ(pds::intero(prospetto, pm::PM_MESI_DENUNCE), 6);
    EXPECT_EQ(pds::intero(prospetto, pm::PM_NUMERO_MENSILITA), 2);
    EXPECT_EQ(pds::intero(prospetto, pm::PM_DIVISORE_MENSILE), 26);
    // 1,000.00 / 26 = 38.46154; 13th and 14th: 1,000.00 / 12 = 83.33333 x 2 = 166.66666, over 26
    // days 6.41026; total 44.87180.
    EXPECT_EQ(importo(pm::PM_LORDO_RIFERIMENTO), dec("1000").testo());
    EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), dec("38.46154").testo());
    EXPECT_EQ(importo(pm::PM_MENSILITA_MESE), dec("166.66666").testo());
    EXPECT_EQ(importo(pm::PM_MENSILITA_GIORNALIERE), dec("6.41026").testo());
    EXPECT_EQ(importo(pm::PM_GIORNALIERA_TOTALE), dec("44.8718").testo());
}

// A building worker, whose 13th and holiday pay the Cassa Edile pays: the additional pays that
// count are the fund's 18.50 % of the ordinary pay, 1,800.00 x 18.50 % = 333.00 a month, over 25
// days 13.32 a day. 1,800.00 over his 22 days of February is 81.81818; total 95.13818.
TEST_F(ImportiProspettoCongedo, EdileMensilitaDallaCassaEdile) {
    char* b = riferimento.dati();
    pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, 3);
    pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("1800.00"));
    pds::setDec(b, bu::BU_TOTALE_LORDO, dec("1800.00"));
    dec("18.50").salva(ctx->tabelle.cassaEdile.percentualeAggiuntiva, 7);
    pds::setLettera(tabella, tc::TC_METODO_PROSPETTO_CON151, '0');
    pds::setLettera(tabella, tc::TC_MENSILITA_CONGEDO, 'S');
    calcola("O1", 22);
    EXPECT_EQ(importo(pm::PM_MENSILITA_MESE), dec("333").testo());
    EXPECT_EQ(importo(pm::PM_DIVISORE_MENSILITA), dec("25").testo());
    EXPECT_EQ(importo(pm::PM_MENSILITA_GIORNALIERE), dec("13.32").testo());
    EXPECT_EQ(importo(pm::PM_DIVISORE_GIORNALIERO), dec("22").testo());
    EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), dec("81.81818").testo());
    EXPECT_EQ(importo(pm::PM_GIORNALIERA_TOTALE), dec("95.13818").testo());
}

// A cooperative member on conventional wages (DPR 602/1970): the gross pay is the period's
// conventional monthly pay of his contract, 1,300.00, over its 26 days: 50.00 a day. Without a
// conventional pay for the period the statement is refused, told.
TEST_F(ImportiProspettoCongedo, SocioCooperativaRetribuzioneConvenzionale) {
    master.setTesto(di::DIP_TIPO_DIPENDENTE, "D");
    master.setTesto(di::DIP_REGIME_COOPERATIVA, "S");
    pds::setDec(riferimento.dati(), bu::BU_TOTALE_LORDO, dec("1450.00"));
    pds::setLettera(tabella, tc::TC_METODO_PROSPETTO_CON151, '0');
    dec("1300.00").salva(ctx->contributiInps.minimaleMensile, 7);
    dec("26").salva(ctx->contributiInps.giorniMinimale, 7);
    calcola("O1", 20);
    EXPECT_EQ(importo(pm::PM_LORDO_RIFERIMENTO), dec("1300").testo());
    EXPECT_EQ(importo(pm::PM_DIVISORE_GIORNALIERO), dec("26").testo());
    EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), dec("50").testo());

    pds::setDec(prospetto, pm::PM_RETRIBUZIONE_GIORNALIERA, Dec{});
    Dec{}.salva(ctx->contributiInps.minimaleMensile, 7);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Diagnostica, "retribuzione convenzionale del periodo");
    const int giorni[2] = {20, 0};
    EXPECT_EQ(
        sbCalcolaImportiProspetto(ctx.get(), riferimento.dati(), prospetto, tabella.data(),
                                  qualifica, giorni, tc::TC_METODO_PROSPETTO_CON151, "CON151"),
        1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), Dec{}.testo());
}

// Method '5' for a clerk who is not a fixed-amount part-timer: the pay of February, the month
// before the March leave, is its ordinary-pay items (150.00; the 99.00 of an item not marked as
// ordinary pay does not count) and the pay declared to INPS for February, 2,000.00: 2,150.00,
// over 30 days 71.66667.
TEST_F(ImportiProspettoCongedo, MeseIntercorsoRetribuzioneMesePrecedente) {
    constexpr int ORDINARIA = 30, ALTRA = 31;
    pds::Record ordinaria = prova::definizione(ORDINARIA, "SUPERM", '+', 'G');
    pds::setLettera(ordinaria.dati(), ca::CA_RETRIBUZIONE_ORDINARIA, '1');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa", ordinaria.immagine()), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa",
                                      prova::definizione(ALTRA, "RIMBOR", '+', 'G').immagine()),
              0);
    pds::setIntero(riferimento.dati(), bu::BU_POSIZIONE_INPS, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", riferimento.immagine()), 0);
    pds::Record c(cb::tracciato);
    prova::copiaChiave(c.dati(), riferimento.dati(), 'C');
    pds::setIntero(c.dati(), cb::CB_CODICE, ORDINARIA, 0);
    pds::setDec(c.dati(), cb::CB_IMPORTO, dec("150.00"), 0);
    pds::setIntero(c.dati(), cb::CB_CODICE, ALTRA, 1);
    pds::setDec(c.dati(), cb::CB_IMPORTO, dec("99.00"), 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    pds::Record r(pds::tele_r::tracciato);
    r.setTesto(pds::tele_r::TR_TIPO, "RC");
    r.setIntero(pds::tele_r::TR_MESE, 2);
    r.setIntero(pds::tele_r::TR_ANNO, 2024);
    r.setTesto(pds::tele_r::TR_POSIZIONE, "1234567890");
    r.setTesto(pds::tele_r::TR_LAVORATORE, LAVORATORE);
    pds::setDec(r.dati(), pds::tele_r::TR_RETRIBUZIONE_TEORICA, dec("2000"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/tele_r", r.immagine()), 0);
    pds::setLettera(tabella, tc::TC_METODO_PROSPETTO_CON151, '5');
    calcola("I1", 21);
    EXPECT_EQ(importo(pm::PM_LORDO_RIFERIMENTO), dec("2150").testo());
    EXPECT_EQ(importo(pm::PM_DIVISORE_GIORNALIERO), dec("30").testo());
    EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), dec("71.66667").testo());
}

// A home worker's daily pay is the pay of the orders the reference payslip paid over the working
// days the orders took (INPS counts the days from hand-over to return, Sundays off). February's
// payslip paid 1,200.00 for two orders: January's handed over on Monday 15 and back, in two lines,
// on Saturday 27 (13 days less Sunday 21: 12) and February's from Monday 5 to Saturday 10 (6).
// January's order of the 2nd to the 5th, paid in January, and an order still out do not count:
// 1,200.00 / 18 = 66.66667 a day.
TEST_F(ImportiProspettoCongedo, LavoratoreADomicilioGiorniDelleCommesse) {
    namespace dm = pds::domi;
    testing::creaArchivio("domi", "/usr/pag/0001/domi");
    struct Linea {
        int mese, numero, riga;
        int annoBusta, meseBusta;
        int32_t dal, al;
    };
    const Linea linee[] = {
        {1, 1, 1, 2024, 2, core::numeroGiorno(2024, 1, 15), core::numeroGiorno(2024, 1, 20)},
        {1, 1, 2, 2024, 2, core::numeroGiorno(2024, 1, 22), core::numeroGiorno(2024, 1, 27)},
        {2, 2, 3, 2024, 2, core::numeroGiorno(2024, 2, 5), core::numeroGiorno(2024, 2, 10)},
        {1, 3, 4, 2024, 1, core::numeroGiorno(2024, 1, 2), core::numeroGiorno(2024, 1, 5)},
        {2, 4, 5, 2024, 2, core::numeroGiorno(2024, 2, 19), 0},
    };
    for (const Linea& l : linee) {
        pds::Record r(dm::tracciato);
        r.setTesto(dm::DO_TIPO, "B");
        r.setIntero(dm::DO_ANNO, 2024);
        r.setIntero(dm::DO_DIPENDENTE, DIPENDENTE);
        r.setIntero(dm::DO_MESE, l.mese);
        r.setIntero(dm::DO_7, l.riga);
        r.setIntero(dm::DO_11, l.numero);
        r.setIntero(dm::DO_ANNO_BUSTA, l.annoBusta);
        r.setIntero(dm::DO_MESE_BUSTA, l.meseBusta);
        pds::setData(r.dati(), dm::DO_INIZIO_PERIODO, l.dal);
        pds::setData(r.dati(), dm::DO_FINE_PERIODO, l.al);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/domi", r.immagine()), 0);
    }
    master.setTesto(di::DIP_LAVORO_DOMICILIO, "S");
    pds::setDec(riferimento.dati(), bu::BU_IMPONIBILE_DOMICILIO, dec("1200"));
    pds::setLettera(tabella, tc::TC_METODO_PROSPETTO_CON151, '0');
    calcola("O1", 20);
    EXPECT_EQ(importo(pm::PM_LORDO_RIFERIMENTO), dec("1200").testo());
    EXPECT_EQ(importo(pm::PM_DIVISORE_GIORNALIERO), dec("18").testo());
    EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), dec("66.66667").testo());
    EXPECT_EQ(importo(pm::PM_GIORNALIERA_TOTALE), dec("66.66667").testo());
}

// Without an order returned and paid by the reference payslip the home worker's statement is
// refused, told, instead of dividing his home-work pay of 1,200.00 by a divisor of zero.
TEST_F(ImportiProspettoCongedo, LavoratoreADomicilioSenzaGiorniDelleCommesse) {
    testing::creaArchivio("domi", "/usr/pag/0001/domi");
    master.setTesto(di::DIP_LAVORO_DOMICILIO, "S");
    pds::setDec(riferimento.dati(), bu::BU_IMPONIBILE_DOMICILIO, dec("1200"));
    pds::setLettera(tabella, tc::TC_METODO_PROSPETTO_CON151, '0');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", master.immagine()), 0);
    std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, "O1", 2);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Diagnostica,
                  "nessuna commessa di lavoro a domicilio riconsegnata e pagata");
    const int giorni[2] = {20, 0};
    EXPECT_EQ(
        sbCalcolaImportiProspetto(ctx.get(), riferimento.dati(), prospetto, tabella.data(),
                                  qualifica, giorni, tc::TC_METODO_PROSPETTO_CON151, "CON151"),
        1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(importo(pm::PM_LORDO_RIFERIMENTO), dec("1200").testo());
    EXPECT_EQ(importo(pm::PM_RETRIBUZIONE_GIORNALIERA), Dec{}.testo());
}

}  // namespace
}  // namespace kal::payslip
