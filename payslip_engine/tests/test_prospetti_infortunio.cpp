// The injury statements of a May 2024 payslip of a daily-paid worker (8 hours a day, 26 days a
// month, daily pay 80.00) on a five-day calendar: the rows of the day of the event, the waiting
// days, the indemnity and the advance with their totals, two statements in one row, a statement
// of another payslip, the waiting days of an injury starting on a holiday or carried over from
// April, a full grid, the clean-up of empty rows and the refusal of a building worker's statement.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario_lavoro.hpp"
#include "payslip_engine/prospetti_infortunio.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace inf = pds::infor;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

int32_t giorno(int mese, int g) {
    return core::numeroGiorno(2024, mese, g);
}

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
        evento(giorno(5, 2), giorno(5, 2), giorno(5, 10));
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
        {"infortunio il 25 aprile", 4, giorno(4, 25), giorno(4, 25), 'U', 0, "3.000"},
        {"infortunio il 25 aprile, senza riposi", 4, giorno(4, 25), giorno(4, 25), 'U', 1, "1.000"},
        // Wednesday 24 April: the holiday, Friday and Saturday; the holiday stays a waiting day.
        {"infortunio il 24 aprile", 4, giorno(4, 24), giorno(4, 24), 'U', 0, "3.000"},
        {"infortunio il 24 aprile, senza riposi", 4, giorno(4, 24), giorno(4, 24), 'U', 1, "2.000"},
        // Carried over into May from the last days of April: none, one or two days left there.
        {"aperto il 30 aprile", 5, giorno(4, 30), giorno(5, 1), 'P', 0, "3.000"},
        {"aperto il 29 aprile", 5, giorno(4, 29), giorno(5, 1), 'P', 0, "2.000"},
        {"aperto il 28 aprile", 5, giorno(4, 28), giorno(5, 1), 'P', 0, "1.000"},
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
        evento(c.giornoEvento, c.dal, giorno(c.mese, 30));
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

TEST_F(ProspettiInfortunio, EdileFermaLaBusta) {
    pds::setIntero(ctx_.busta(), bu::BU_110, 3);
    std::memcpy(pds::posto(prospetto_, inf::IF_BUSTA_COLLEGATA), ctx_.busta(), 10);
    registra(0);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "sbPagheOrarieCassaEdile");
    sbProspettiMalattiaInfortunio(ctx_.get(), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(rigaDi("CAREIF"), "-");
    EXPECT_EQ(totale(bu::BU_TOTALE_INDENNITA_INFORTUNIO), "0.00");
}

}  // namespace
}  // namespace kal::payslip
