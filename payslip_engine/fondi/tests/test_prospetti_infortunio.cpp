// The injury statements of a May 2024 payslip of a daily-paid worker (8 hours a day, 26 days a
// month, daily pay 80.00) on a five-day calendar: the rows of the day of the event, the waiting
// days, the indemnity and the advance with their totals, two statements in one row, a statement
// of another payslip, the waiting days of an injury starting on a holiday or carried over from
// April, a full grid, the clean-up of empty rows; and a building worker's statement in March 2024
// with the fund's waiting-day bases and compensation bands.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/prospetti_infortunio.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace inf = pds::infor;
namespace rcb = pds::riga_causale_busta;
using testing::dec;
using testing::giorno;

class ProspettiInfortunio : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        definizioni('G');
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '1');
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '2');
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173.33"));
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_MESE, 5);
        pds::setLettera(b, bu::BU_INFORTUNIO, 'S');
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("10"));
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("80"));
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        ctx_->meseRiferimento = 5;
        ctx_->tabelle.opzioneGiornoInfortunio = '1';
        std::memcpy(ctx_->tipoOperazione, "IMM  ", 5);

        // An injury at work on Thursday 2 May, to Friday 10 May: three waiting days worth 150.00,
        // four days of indemnity advanced by the employer (200.00), four days of the insurer's
        // advance (180.00), 3 hours worked on the day of the event, paid in full.
        std::memset(prospetto_, 0, sizeof prospetto_);
        char* p = prospetto_;
        pds::setLettera(p, inf::IF_TIPO, 'B');
        pds::setIntero(p, inf::IF_ANNO, 2024);
        pds::setIntero(p, inf::IF_DIPENDENTE, 12);
        pds::setIntero(p, inf::IF_MESE, 5);
        pds::setLettera(p, inf::IF_GENERE, 'I');
        std::memcpy(pds::posto(p, inf::IF_BUSTA_COLLEGATA), b, 10);
        pds::setTesto(p, inf::IF_TIPO_EVENTO, "1 ");
        pds::setLettera(p, inf::IF_REGIME_EVENTO, 'U');
        pds::setLettera(p, inf::IF_PRIMO_PROSPETTO, 'S');
        evento(giorno(2024, 5, 2), giorno(2024, 5, 2), giorno(2024, 5, 10));
        pds::setIntero(p, inf::IF_MESE_CALENDARIO, 5);
        pds::setIntero(p, inf::IF_ANNO_CALENDARIO, 2024);
        pds::setIntero(p, inf::IF_GIORNI_PROSPETTO, 3);
        pds::setDec(p, inf::IF_IMPORTO_CARENZA, dec("150"));
        pds::setIntero(p, inf::IF_GIORNI_INDENNITA, 4);
        pds::setDec(p, inf::IF_IMPORTO, dec("200"));
        pds::setIntero(p, inf::IF_GIORNI_ANTICIPO, 4);
        pds::setDec(p, inf::IF_IMPORTO_ANTICIPO, dec("180"));
        pds::setDec(p, inf::IF_IMPORTO_TOTALE_454, dec("75"));
        pds::setDec(p, inf::IF_PERCENTUALE_GIORNO_EVENTO, dec("100"));
        pds::setDec(p, inf::IF_ORE, dec("3"));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The statement items, the day of the event in days or in hours.
    static void definizioni(char unitaGiorno) {
        prova::scriviDefinizioni({prova::definizione(501, "CARINF", '+', unitaGiorno),
                                  prova::definizione(502, "CAREIF", '+', 'G'),
                                  prova::definizione(503, "ITIFDT", '+', 'G'),
                                  prova::definizione(504, "INIFIA", '+', 'G'),
                                  prova::definizione(505, "GGLINF", '+', 'G'),
                                  prova::definizione(506, "HHLINF", '+', 'H'),
                                  prova::definizione(507, "ASIFPG", '+', 'G'),
                                  prova::definizione(508, "ASINFG", '+', 'G'),
                                  prova::definizione(100, "PAGBAS", '+', 'M'),
                                  prova::definizione(300, "FERETG", '+', 'G')});
    }
    // The statement names another payslip of the month (number 5) as its own.
    void altraBusta() {
        std::string chiave(ctx_.busta(), 10);
        pds::setIntero(chiave.data(), bu::BU_NUMERO, 5);
        std::memcpy(pds::posto(prospetto_, inf::IF_BUSTA_COLLEGATA), chiave.data(), 10);
    }

    void evento(int32_t giornoEvento, int32_t dal, int32_t al) {
        pds::setData(prospetto_, inf::IF_DATA_EVENTO, giornoEvento);
        pds::setData(prospetto_, inf::IF_INIZIO, dal);
        pds::setData(prospetto_, inf::IF_FINE, al);
    }
    void registra(int numero) {
        pds::setIntero(prospetto_, inf::IF_NUMERO, numero);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/infor", std::string(prospetto_, 2048)), 0);
    }
    // "quantity / unit value / amount" of the row of the personalisation, "-" when none.
    std::string rigaDi(const char* personalizzazione) {
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), personalizzazione);
        if (n < 0) return "-";
        const char* r = ctx_->righeCausali[n];
        return pds::dec(r, rcb::RCB_ORE).testo(3) + " / " +
               pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(2) + " / " +
               pds::dec(r, rcb::RCB_IMPORTO).testo(2);
    }
    std::string totale(const pds::Campo& campo) { return pds::dec(ctx_.busta(), campo).testo(2); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char prospetto_[2048];
};

TEST_F(ProspettiInfortunio, RigheETotaliDiUnProspetto) {
    registra(0);
    sbProspettiMalattiaInfortunio(ctx_.get(), 0);
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_INFORTUNIO), 'S');
    // The day of the event: 5 of its 8 hours not worked, at the daily pay.
    EXPECT_EQ(rigaDi("CARINF"), "0.625 / 80.00 / 50.00");
    // Friday, Saturday and Sunday after it, at the statement's 50.00 a day.
    EXPECT_EQ(rigaDi("CAREIF"), "3.000 / 50.00 / 150.00");
    EXPECT_EQ(rigaDi("ITIFDT"), "4.000 / 50.00 / 200.00");
    EXPECT_EQ(rigaDi("INIFIA"), "4.000 / 45.00 / 180.00");
    // The hours worked on the day, in days as the day's row: a quantity without value, kept.
    EXPECT_EQ(rigaDi("GGLINF"), "0.375 / 0.00 / 0.00");
    EXPECT_EQ(unitaGiornoInfortunio(), 'G');
    EXPECT_EQ(totale(bu::BU_TOTALE_ANTICIPI_INFORTUNIO), "180.00");
    EXPECT_EQ(totale(bu::BU_TOTALE_INDENNITA_INFORTUNIO), "200.00");
    EXPECT_EQ(totale(bu::BU_TOTALE_PROSPETTI_INFORTUNIO), "75.00");

    // A recalculation rebuilds the rows and totals from the statement instead of adding again.
    sbProspettiMalattiaInfortunio(ctx_.get(), 0);
    EXPECT_EQ(rigaDi("CAREIF"), "3.000 / 50.00 / 150.00");
    EXPECT_EQ(totale(bu::BU_TOTALE_INDENNITA_INFORTUNIO), "200.00");
}

TEST_F(ProspettiInfortunio, DueProspettiInUnaRigaEUnoDiAltraBusta) {
    registra(0);
    registra(1);
    // A statement of another payslip of the month.
    altraBusta();
    registra(2);
    sbProspettiMalattiaInfortunio(ctx_.get(), 0);
    EXPECT_EQ(rigaDi("CAREIF"), "6.000 / 50.00 / 300.00");
    // The unit value follows the totals of the two statements.
    EXPECT_EQ(rigaDi("ITIFDT"), "8.000 / 50.00 / 400.00");
    EXPECT_EQ(rigaDi("INIFIA"), "8.000 / 45.00 / 360.00");
    EXPECT_EQ(rigaDi("CARINF"), "1.250 / 80.00 / 100.00");
    EXPECT_EQ(totale(bu::BU_TOTALE_ANTICIPI_INFORTUNIO), "360.00");
    EXPECT_EQ(totale(bu::BU_TOTALE_PROSPETTI_INFORTUNIO), "150.00");
}

TEST_F(ProspettiInfortunio, BustaSenzaProspettiTieneLeSueRighe) {
    // Only a statement of another payslip; the payslip keeps a pay row and a holiday row, and a
    // waiting-day row left by an earlier run.
    altraBusta();
    registra(0);
    prova::riga(ctx_.get(), 0, 'T', 100, "PAGBAS");
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec("1993.04"));
    prova::riga(ctx_.get(), 1, 'C', 300, "FERETG");
    pds::setLettera(ctx_->righeCausali[1], rcb::RCB_BLOCCATA, 1);
    prova::riga(ctx_.get(), 2, 'C', 502, "CAREIF");
    const std::string pagaBase(ctx_->righeCausali[0], riga_causale::DIMENSIONE);
    sbProspettiMalattiaInfortunio(ctx_.get(), 0);
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_INFORTUNIO), 'N');
    EXPECT_EQ(std::string(ctx_->righeCausali[0], riga_causale::DIMENSIONE), pagaBase);
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 300);
    EXPECT_EQ(pds::lettera(ctx_->righeCausali[1], rcb::RCB_BLOCCATA), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
    EXPECT_EQ(totale(bu::BU_TOTALE_INDENNITA_INFORTUNIO), "0.00");
}

// The waiting days after the day of the event: a holiday is always one, the weekend only without
// the statement's option; an event of regime 'P' opened in April keeps the days April left it.
TEST_F(ProspettiInfortunio, GiorniDiCarenza) {
    struct Caso {
        const char* nome;
        int mese;
        int32_t giornoEvento, dal;
        char regime;
        int opzione;
        const char* carenza;
    };
    const Caso casi[] = {
        // Liberation Day, Thursday 25 April: Friday, Saturday, Sunday.
        {"infortunio il 25 aprile", 4, giorno(2024, 4, 25), giorno(2024, 4, 25), 'U', 0, "3.000"},
        {"infortunio il 25 aprile, senza riposi", 4, giorno(2024, 4, 25), giorno(2024, 4, 25), 'U',
         1, "1.000"},
        // Wednesday 24 April: the holiday, Friday and Saturday; the holiday stays a waiting day.
        {"infortunio il 24 aprile", 4, giorno(2024, 4, 24), giorno(2024, 4, 24), 'U', 0, "3.000"},
        {"infortunio il 24 aprile, senza riposi", 4, giorno(2024, 4, 24), giorno(2024, 4, 24), 'U',
         1, "2.000"},
        // Carried over into May from the last days of April: none, one or two days left there.
        {"aperto il 30 aprile", 5, giorno(2024, 4, 30), giorno(2024, 5, 1), 'P', 0, "3.000"},
        {"aperto il 29 aprile", 5, giorno(2024, 4, 29), giorno(2024, 5, 1), 'P', 0, "2.000"},
        {"aperto il 28 aprile", 5, giorno(2024, 4, 28), giorno(2024, 5, 1), 'P', 0, "1.000"},
    };
    int dipendente = 20;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case is a payslip of its own employee, so that it reads its own statement.
        ++dipendente;
        for (int k = 0; k < RIGHE_CONTESTO; ++k)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], k);
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        ctx_->meseRiferimento = c.mese;
        pds::setIntero(prospetto_, inf::IF_DIPENDENTE, dipendente);
        pds::setIntero(prospetto_, inf::IF_MESE, c.mese);
        pds::setIntero(prospetto_, inf::IF_MESE_CALENDARIO, c.mese);
        std::memcpy(pds::posto(prospetto_, inf::IF_BUSTA_COLLEGATA), ctx_.busta(), 10);
        evento(c.giornoEvento, c.dal, giorno(2024, c.mese, 30));
        pds::setLettera(prospetto_, inf::IF_REGIME_EVENTO, c.regime);
        pds::setIntero(prospetto_, inf::IF_OPZIONE_CARENZA, c.opzione);
        registra(0);
        sbProspettiMalattiaInfortunio(ctx_.get(), 0);
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), "CAREIF");
        ASSERT_GE(n, 0);
        EXPECT_EQ(pds::dec(ctx_->righeCausali[n], rcb::RCB_ORE).testo(3), c.carenza);
    }
}

TEST_F(ProspettiInfortunio, GrigliaPienaUsaLaRigaDiLavoro) {
    registra(0);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'T', 100, "PAGBAS");
    const std::string prima = prova::griglia(ctx_.get());
    sbProspettiMalattiaInfortunio(ctx_.get(), 0);
    // The statement's items never reach the caller's 40 rows.
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    EXPECT_EQ(totale(bu::BU_TOTALE_INDENNITA_INFORTUNIO), "200.00");
}

TEST_F(ProspettiInfortunio, PuliziaDelleRigheVuote) {
    prova::riga(ctx_.get(), 0, 'T', 100, "PAGBAS");
    prova::riga(ctx_.get(), 1, 'C', 502, "CAREIF");
    prova::riga(ctx_.get(), 2, 'C', 503, "ITIFDT");
    prova::riga(ctx_.get(), 3, 'C', 508, "ASINFG");
    prova::riga(ctx_.get(), 4, 'C', 504, "INIFIA");
    pds::setDec(ctx_->righeCausali[4], rcb::RCB_IMPORTO, dec("45"));
    prova::riga(ctx_.get(), 5, 'C', 300, "FERETG");
    char asinf[7] = {}, asifp[7] = {};
    sbPulisciRigheProspetti(ctx_.get(), asinf, asifp, 2, 1);
    // The two adjacent empty statement rows go; the absence row and a valued row stay.
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 100);
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 508);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 504);
    EXPECT_EQ(codiceRiga(ctx_.get(), 3), 300);
    EXPECT_EQ(codiceRiga(ctx_.get(), 4), 0);
    // Mode 0 takes the absence quantity before removing every statement row.
    pds::setDec(ctx_->righeCausali[1], rcb::RCB_ORE, dec("4"));
    sbPulisciRigheProspetti(ctx_.get(), asinf, asifp, 0, 1);
    EXPECT_EQ(core::Dec::carica(asinf, 7).testo(2), "4.00");
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 300);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
}

TEST_F(ProspettiInfortunio, OreDelGiornoPariAllaGiornata) {
    // Hourly items: 8 hours worked on the day of the event leave nothing of the day.
    definizioni('H');
    pds::setDec(prospetto_, inf::IF_ORE, dec("8"));
    pds::setIntero(prospetto_, inf::IF_GIORNI_PROSPETTO, 0);
    registra(0);
    sbProspettiMalattiaInfortunio(ctx_.get(), 0);
    EXPECT_EQ(rigaDi("CARINF"), "0.000 / 10.00 / 0.00");
    EXPECT_EQ(rigaDi("CAREIF"), "-");
}

// A building labourer of a Cassa Edile (fund table 3) injured at work on Monday 4 March 2024
// and absent to Saturday 9 March: hourly pay 11.20, 8 hours a day (daily pay 89.60), 173 hours a
// month. The waiting days are Tuesday 5 to Thursday 7 at 60% of the day (3 x 53.76 = 161.28);
// the insurer's 60% of Friday and Saturday is advanced by the employer, 107.52 on the general
// daily pay or 127.42 on the building-sector one (the day raised by the fund's 18.5%, 2 x 63.71).
// The fund's first compensation band runs from Friday 8 to Saturday 9 March.
class ProspettiInfortunioEdile : public ProspettiInfortunio {
  protected:
    void SetUp() override {
        ProspettiInfortunio::SetUp();
        // The fund's deductions are rounded to the cent of the euro.
        valoriModulo().flagValuta = 1;
        testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        prova::scriviDefinizioni({prova::definizione(501, "CARINF", '+', 'G'),
                                  prova::definizione(502, "CAREIF", '+', 'G'),
                                  prova::definizione(509, "CAREIF", '+', 'H'),
                                  prova::definizione(503, "ITIFDT", '+', 'G'),
                                  prova::definizione(508, "ASINFG", '+', 'G')});
        char* a = ctx_->anagraficaDipendente;
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, 3);
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("11.20"));
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("89.60"));
        ctx_->meseRiferimento = 3;
        aliquoteInfed("60", "75", "100");

        char* p = prospetto_;
        pds::setIntero(p, inf::IF_MESE, 3);
        pds::setIntero(p, inf::IF_MESE_CALENDARIO, 3);
        std::memcpy(pds::posto(p, inf::IF_BUSTA_COLLEGATA), b, 10);
        evento(giorno(2024, 3, 4), giorno(2024, 3, 4), giorno(2024, 3, 9));
        pds::setIntero(p, inf::IF_GIORNI_PROSPETTO, 3);
        pds::setDec(p, inf::IF_IMPORTO_CARENZA, dec("161.28"));
        pds::setIntero(p, inf::IF_GIORNI_INDENNITA, 2);
        pds::setDec(p, inf::IF_IMPORTO, dec("107.52"));
        pds::setDec(p, inf::IF_INDENNITA_EDILI, dec("127.42"));
        pds::setIntero(p, inf::IF_GIORNI_ANTICIPO, 0);
        pds::setDec(p, inf::IF_IMPORTO_ANTICIPO, dec("0"));
        pds::setDec(p, inf::IF_IMPORTO_TOTALE_454, dec("0"));
        pds::setDec(p, inf::IF_ORE, dec("0"));
        pds::setData(p, inf::IF_INIZIO_FASCIA, giorno(2024, 3, 8), 0);
        pds::setData(p, inf::IF_FINE_FASCIA, giorno(2024, 3, 9), 0);
        registra(0);
    }

    void TearDown() override {
        valoriModulo().flagValuta = 0;
        ProspettiInfortunio::TearDown();
    }

    void aliquoteInfed(const char* a1, const char* a2, const char* a3) {
        const char* v[3] = {a1, a2, a3};
        for (int k = 0; k < 3; ++k)
            dec(v[k]).salva(ctx_->infortunioEdile.aliquoteInfed[k], 7);
    }
    // The fund table 3 with the worker's 0.80% deduction and its options, as the base-table
    // set-up copies them into the context: the statement option, the fund's own waiting days,
    // the waiting days at the statement's amount and the hourly pay of the bands.
    void fondo(char prospetto, char carenza, char valoreCarenza, char pagaOraria) {
        testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        namespace tce = pds::tabcae;
        std::string t(2048, '\0');
        pds::setLettera(t.data(), tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
        pds::setIntero(t.data(), tce::TCE_CODICE, 3);
        pds::setTesto(t.data(), tce::TCE_MENSILITA_IN_BUSTA, std::string(" ") + prospetto);
        pds::setTesto(t.data(), tce::TCE_RETFIG_IMPONIBILI,
                      std::string("  ") + valoreCarenza + " ");
        pds::setTesto(t.data(), tce::TCE_BASE_CONTRIBUTO_APPRENDISTI,
                      std::string("  ") + carenza + "        ");
        pds::setTesto(t.data(), tce::TCE_OPZIONE_INIZIO_FASCE, "NN");
        pds::setDec(t.data(), tce::TCE_V02, dec("0.80"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
        auto& ce = ctx_->tabelle.cassaEdile;
        ce.caratteri[1] = pds::lettera(t.data(), tce::TCE_OPZIONE_PROSPETTO);
        ce.caratteri[2] = pds::lettera(t.data(), tce::TCE_OPZIONE_CARENZA);
        ce.caratteri[6] = pds::lettera(t.data(), tce::TCE_INIZIO_FASCE_INFORTUNIO);
        ce.caratteri[7] = pds::lettera(t.data(), tce::TCE_CARENZA_INFORTUNIO);
        ce.caratteri[10] = pds::testo(t.data(), tce::TCE_RETFIG_IMPONIBILI).at(2);
        ce.carattere703 = pagaOraria;
    }
    void calcola() {
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, core::Dec{});
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_GRATIFICA_CE, core::Dec{});
        sbProspettiMalattiaInfortunio(ctx_.get(), 0);
    }
};

// The employer's advance of the insurer's indemnity: the building-sector amount unless the
// three injury rates of the fund's INFED items all exceed 1.
TEST_F(ProspettiInfortunioEdile, IndennitaAnticipataSecondoLeAliquoteEdili) {
    struct Caso {
        const char* nome;
        const char* a1;
        const char* a2;
        const char* a3;
        const char* riga;
        const char* totale;
    };
    const Caso casi[] = {
        {"tre aliquote oltre 1", "60", "75", "100", "2.000 / 53.76 / 107.52", "107.52"},
        {"INFED3 senza aliquota", "60", "75", "0", "2.000 / 63.71 / 127.42", "127.42"},
        {"INFED1 pari a 1", "1", "75", "100", "2.000 / 63.71 / 127.42", "127.42"},
    };
    fondo(' ', ' ', 'N', ' ');
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        aliquoteInfed(c.a1, c.a2, c.a3);
        calcola();
        EXPECT_EQ(rigaDi("ITIFDT"), c.riga);
        EXPECT_EQ(totale(bu::BU_TOTALE_INDENNITA_INFORTUNIO), c.totale);
    }
}

// The waiting days of a building worker: at 53.76 a day (161.28 over the 3 days) or 6.72 an hour
// as any worker; when the fund values them at the statement's amount, net of the worker's 0.80%
// fund deduction per unit (0.43 of a day, 0.05 of an hour).
TEST_F(ProspettiInfortunioEdile, CarenzaDalValoreDelProspetto) {
    struct Caso {
        const char* nome;
        char paga;
        char valore;
        const char* carenza;
    };
    const Caso casi[] = {
        {"a giorni, dal prospetto", '2', 'S', "3.000 / 53.33 / 159.99"},
        {"a ore, dal prospetto", '1', 'S', "24.000 / 6.67 / 160.08"},
        {"a giorni", '2', 'N', "3.000 / 53.76 / 161.28"},
        {"a ore", '1', 'N', "24.000 / 6.72 / 161.28"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, c.paga);
        fondo(' ', ' ', c.valore, ' ');
        calcola();
        EXPECT_EQ(rigaDi("CAREIF"), c.carenza);
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), "CAREIF");
        ASSERT_GE(n, 0);
        EXPECT_EQ(pds::dec(ctx_->righeCausali[n], rcb::RCB_PERCENTUALE).testo(2), "0.00");
    }
}

// The fund's bases of the 24 waiting hours: the provision at the hourly pay less the territorial
// element the provision does not bear (11.20 - 86.50 / 173 = 10.70, 256.80), the gratuity at the
// full 11.20 (268.80); none when the fund pays the waiting days itself.
TEST_F(ProspettiInfortunioEdile, AccantonamentoEGratificaDellaCarenza) {
    struct Caso {
        char prospetto;
        char carenza;
        const char* accantonamento;
        const char* gratifica;
    };
    const Caso casi[] = {
        {' ', ' ', "256.80", "268.80"}, {'2', 'S', "256.80", "268.80"},
        {'1', 'N', "256.80", "268.80"}, {'3', 'N', "256.80", "268.80"},
        {'1', 'S', "0.00", "0.00"},     {'3', ' ', "0.00", "0.00"},
    };
    prova::riga(ctx_.get(), 0, 'T', 110, "EET");
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec("86.50"));
    pds::setLettera(ctx_->righeCausali[0], rcb::RCB_CODICE_CASSA_EDILE, '2');
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("opzioni ") + c.prospetto + c.carenza);
        fondo(c.prospetto, c.carenza, 'N', ' ');
        calcola();
        EXPECT_EQ(totale(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE), c.accantonamento);
        EXPECT_EQ(totale(bu::BU_IMPONIBILE_GRATIFICA_CE), c.gratifica);
    }
}

// The first compensation band: Friday 8 March, 8 hours, at the hourly pay less the ELDIS items'
// hourly share (34.60 / 173 = 0.20: 8 x 11.00 = 88.00), never below nothing, or at the payslip's
// hourly pay when the fund names no conventional pay; nothing under the fund's own statement
// option or without a pay option. A recalculation rebuilds the band instead of adding to it.
TEST_F(ProspettiInfortunioEdile, FasceDiCompensazione) {
    struct Caso {
        const char* nome;
        char pagaOraria;
        char prospetto;
        const char* eldis;
        const char* fascia;
    };
    const Caso casi[] = {
        {"al netto ELDIS", '2', ' ', "34.60", "88.00"},
        {"ELDIS oltre la paga oraria", '2', ' ', "2076.00", "0.00"},
        {"paga oraria della busta", '1', '2', "34.60", "89.60"},
        {"prospetto del fondo", '2', '1', "34.60", "0.00"},
        {"senza opzione di paga", ' ', ' ', "34.60", "0.00"},
    };
    prova::riga(ctx_.get(), 0, 'C', 120, "ELDIS1");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec(c.eldis));
        fondo(c.prospetto, ' ', 'N', c.pagaOraria);
        calcola();
        EXPECT_EQ(totale(bu::BU_IMPONIBILE_CE_PRIMA_FASCIA), c.fascia);
        EXPECT_EQ(totale(bu::BU_IMPONIBILE_CE_SECONDA_FASCIA), "0.00");
        calcola();
        EXPECT_EQ(totale(bu::BU_IMPONIBILE_CE_PRIMA_FASCIA), c.fascia);
    }
}

}  // namespace
}  // namespace kal::payslip
