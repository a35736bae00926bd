// The tax assistance (730) of the payslip: the figures of the 730-4 result loaded with the
// header, the compensation of credits and debits, the amount of each item in the month with its
// instalment interest, and the rows the preparation inserts for them.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/imposta/causali_addizionali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace a7 = pds::assistenza_730;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace f = prova::rcb;
using core::Dec;
using testing::dec;
using testing::importoSalvato;

constexpr int DIPENDENTE = 12;
// Two debts in the order of the context.
enum Debito : int { P_IRPVER = 0, P_IRPAC1 = 2 };

class AssistenzaFiscale : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dipd", "/usr/pag/0001/dipd");
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 7);
        std::memset(altri_, 0, sizeof altri_);
        std::memset(supplementari_, 0, sizeof supplementari_);
        // Instalments at 0.33 % a month, late interest at 0.40 %.
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string tabe(pds::tabe::tracciato.lunghezza, ' ');
        pds::setTesto(tabe.data(), pds::tabe::TE_TIPO, "1");
        pds::setIntero(tabe.data(), pds::tabe::TE_NUMERO, 1);
        pds::setDec(tabe.data(), pds::tabe::TE_1_INTERESSE_RATE_730, dec("0.33"));
        pds::setDec(tabe.data(), pds::tabe::TE_1_INTERESSE_MORA_730, dec("0.40"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // A 730-4 of 2024: an IRPEF balance of 300.00 in `rate` instalments from `primoMese`.
    void piano(int primoMese, int rate, const char* dovuto = "300.00",
               const char* trattenuto = "0") {
        pds::setIntero(altri_, a7::A7_NUMERO_RATE, rate);
        pds::setIntero(altri_, a7::A7_PRIMO_MESE, primoMese);
        pds::setDec(altri_, a7::A7_IRPVER_DOVUTO, dec(dovuto));
        pds::setDec(altri_, a7::A7_IRPVER_RATA, Dec::dividi(dec(dovuto), Dec::daIntero(rate)));
        pds::setDec(altri_, a7::A7_IRPVER_TRATTENUTO, dec(trattenuto));
    }
    void salvaDatiDipendente() {
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri_, 2024, DIPENDENTE, 3, 1),
                  0);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari_, 2024,
                                                                           DIPENDENTE, 3, 1),
                  0);
    }
    int carica() {
        return fnCaricaAssistenzaFiscaleTestata(ctx_.get(), altri_, supplementari_, 2024);
    }
    void studio(char opzione) {
        radice_.cartellaDati("/usr/base");
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 1;
        chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 4};
        ASSERT_EQ(isam::ais_build("/usr/base/studio", 2048, 0, &chiave, 1, 'C'), 0);
        std::string record(2048, ' ');
        pds::setTesto(record.data(), pds::studio::ST_PROCEDURA, "pagh");
        pds::setLettera(record.data(), pds::studio::ST_COMPENSA_730, opzione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/studio", record), 0);
    }
    std::string importo(int indice, std::string* interesse = nullptr,
                        std::string* tasso = nullptr) {
        char a[7], b[7], c[7];
        const int esito = fnImportoAssistenzaFiscaleNumerica(ctx_.get(), indice, a, b, c);
        if (interesse != nullptr) *interesse = importoSalvato(b);
        if (tasso != nullptr) *tasso = importoSalvato(c);
        return esito == 0 ? "nessuno" : importoSalvato(a);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char altri_[2048];
    char supplementari_[2048];
};

TEST_F(AssistenzaFiscale, RateDelPianoMeseDopoMese) {
    // Three instalments from July: each month 100.00 with 0.33 % more interest a month; October
    // is past the plan.
    struct Caso {
        int mese;
        const char* trattenuto;  // withheld by the posted payslips
        const char* importo;
        const char* interesse;  // of the interest index IRPINS
        const char* tasso;
    };
    const Caso casi[] = {
        {7, "0", "100.00", "nessuno", "0.00"},
        {8, "100.00", "100.00", "0.33", "0.33"},
        {9, "200.00", "100.00", "0.66", "0.66"},
        {10, "300.00", "nessuno", "nessuno", "0.99"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.mese);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        piano(7, 3, "300.00", c.trattenuto);
        ASSERT_EQ(carica(), 0);
        sbCalcolaRateAssistenzaFiscale(ctx_.get());
        EXPECT_EQ(importo(3), c.importo);
        std::string interesse, tasso;
        const std::string base = importo(8, &interesse, &tasso);
        EXPECT_EQ(base == "nessuno" ? "nessuno" : interesse, c.interesse);
        EXPECT_EQ(tasso, c.tasso);
    }
    // A payslip that is not the main one, or of an excluded category, takes nothing.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 8);
    piano(7, 3, "300.00", "100.00");
    carica();
    pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, '7');
    EXPECT_EQ(importo(3), "nessuno");
    pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, ' ');
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    carica();
    EXPECT_EQ(importo(3), "nessuno");
}

TEST_F(AssistenzaFiscale, UnPianoDiUnaRataNonPortaInteressiDopoIlSuoMese) {
    piano(7, 1);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 9);
    // Past its month the plan is over for the header load; the carried context still answers
    // for an item whose figures stay (as after an unpaid month).
    carica();
    dec("300.00").salva(ctx_->progressivi.residuiAssistenza[P_IRPVER], 7);
    dec("300.00").salva(ctx_->assistenza730.rata[P_IRPVER], 7);
    EXPECT_EQ(importo(3), "300.00");
    EXPECT_EQ(importo(8), "nessuno");
}

TEST_F(AssistenzaFiscale, SecondoAccontoNelMeseDellAzienda) {
    pds::setDec(altri_, a7::A7_IRPAC2_DOVUTO, dec("250.00"));
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_MESE_SECONDO_ACCONTO, '1');
    struct Caso {
        int mese;
        const char* nonTrattenuto;  // carried from the November payslip
        const char* atteso;
    };
    const Caso casi[] = {{11, "0", "250.00"}, {12, "80.00", "80.00"}, {10, "0", "nessuno"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.mese);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        carica();
        // December has the advance through the carried amount added to it.
        if (c.mese == 12) dec("80.00").salva(ctx_->assistenza730.secondiAcconti[0], 7);
        dec(c.nonTrattenuto).salva(ctx_->assistenza730.nonTrattenuti[1], 7);
        EXPECT_EQ(importo(1), c.atteso);
    }
}

TEST_F(AssistenzaFiscale, SecondoAcconto2013RicalcolatoAl100PerCento) {
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2013);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 11);
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_MESE_SECONDO_ACCONTO, '1');
    pds::setDec(altri_, a7::A7_IRPAC1_DOVUTO, dec("40.00"));
    pds::setDec(altri_, a7::A7_IRPAC2_DOVUTO, dec("59.00"));
    ASSERT_EQ(fnCaricaAssistenzaFiscaleTestata(ctx_.get(), altri_, supplementari_, 2013), 0);
    EXPECT_EQ(importoSalvato(ctx_->assistenza730.secondiAcconti[0]), "60.00");
    EXPECT_EQ(fnCaricaAssistenzaFiscaleTestata(ctx_.get(), nullptr, supplementari_, 2013), 1);
}

TEST_F(AssistenzaFiscale, CompensazioneDiUnCreditoConUnDebito) {
    struct Caso {
        const char* credito;
        const char* debito;
        int esito;
        const char* creditoDopo;
        const char* debitoDopo;
        const char* rataDopo;
        const char* compensato;
    };
    const Caso casi[] = {
        {"100.00", "300.00", 1, "0.00", "200.00", "40.00", "100.00"},
        {"300.00", "200.00", -1, "100.00", "0.00", "0.00", "200.00"},
        {"0", "200.00", 0, "0.00", "200.00", "40.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.credito);
        char credito[7], debito[7], rata[7], compCredito[7] = {}, compDebito[7] = {};
        dec(c.credito).salva(credito, 7);
        dec(c.debito).salva(debito, 7);
        dec("40.00").salva(rata, 7);
        EXPECT_EQ(fnCompensaCreditoDebito(credito, debito, rata, 5, compCredito, compDebito),
                  c.esito);
        EXPECT_EQ(importoSalvato(credito), c.creditoDopo);
        EXPECT_EQ(importoSalvato(debito), c.debitoDopo);
        EXPECT_EQ(importoSalvato(rata), c.rataDopo);
        EXPECT_EQ(importoSalvato(compCredito), c.compensato);
        EXPECT_EQ(importoSalvato(compDebito), c.compensato);
    }
}

TEST_F(AssistenzaFiscale, CompensazioneNelPrimoMeseDelPiano) {
    studio('S');
    piano(7, 5);
    pds::setDec(altri_, pds::dipd::DD_CREDITO_ASSISTENZA_915, dec("100.00"));
    salvaDatiDipendente();
    ASSERT_EQ(carica(), 0);
    sbCalcolaRateAssistenzaFiscale(ctx_.get());
    char* busta = ctx_.busta();
    // Another month compensates nothing.
    pds::setIntero(busta, bu::BU_MESE, 8);
    EXPECT_EQ(fnCalcolaAssistenzaFiscale730(ctx_.get(), busta, 1, 0), 0);
    EXPECT_EQ(pds::lettera(busta, bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO), 'N');
    EXPECT_EQ(importoSalvato(ctx_->progressivi.residuiAssistenza[P_IRPVER]), "300.00");

    pds::setIntero(busta, bu::BU_MESE, 7);
    EXPECT_EQ(fnCalcolaAssistenzaFiscale730(ctx_.get(), busta, 1, 0), 0);
    EXPECT_EQ(importoSalvato(ctx_->progressivi.residuiAssistenza[P_IRPVER]), "200.00");
    EXPECT_EQ(importoSalvato(ctx_->assistenza730.rata[P_IRPVER]), "40.00");
    EXPECT_EQ(importoSalvato(ctx_->assistenza730.crediti[0]), "0.00");
    EXPECT_EQ(fnImportoCredito730(ctx_.get(), "IRPVER"), ctx_->assistenza730.crediti[0]);
    EXPECT_EQ(fnImportoCredito730(ctx_.get(), "IRPAC1"), nullptr);
    EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, a7::A7_NC_COMP_CRED_IRPEF_D).testo(2), "100.00");
    EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, a7::A7_NC_COMP_IRPVER).testo(2), "100.00");
    EXPECT_EQ(pds::lettera(busta, bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO), 'S');
    EXPECT_EQ(pds::lettera(busta, bu::BU_COMPENSAZIONE_730), 'S');
    EXPECT_EQ(importoSalvato(ctx_->progressivi.residuiAssistenza[P_IRPAC1]), "0.00");

    // Without debts there is nothing to compensate.
    dec("100.00").salva(ctx_->assistenza730.crediti[0], 7);
    for (char* rata : ctx_->assistenza730.rata)
        std::memset(rata, 0, 7);
    EXPECT_EQ(fnCalcolaAssistenzaFiscale730(ctx_.get(), busta, 1, 0), 1);
}

TEST_F(AssistenzaFiscale, SenzaPersonalizzazioneDelloStudioNienteCompensazione) {
    piano(7, 5);
    salvaDatiDipendente();
    carica();
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "/usr/base/studio");
        EXPECT_EQ(fnCalcolaAssistenzaFiscale730(ctx_.get(), ctx_.busta(), 1, 0), -1);
        EXPECT_TRUE(prompt.esaurito());
    }
    studio('S');
    isam::ArchivioAperto s("/usr/base/studio", 'u', 'm');
    std::string record(2048, ' ');
    pds::setTesto(record.data(), pds::studio::ST_PROCEDURA, "pagh");
    ASSERT_EQ(s.cancella(record), 0);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "Non e' stata inserita la personalizzazione");
    EXPECT_EQ(fnCalcolaAssistenzaFiscale730(ctx_.get(), ctx_.busta(), 1, 0), -1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(importoSalvato(ctx_->progressivi.residuiAssistenza[P_IRPVER]), "300.00");
}

TEST_F(AssistenzaFiscale, RigheDelleRitenuteEDegliInteressi) {
    prova::scriviDefinizioni({prova::definizione(501, "IRPVER", '-', 'M'),
                              prova::definizione(502, "IRPINS", '-', 'M'),
                              prova::definizione(503, "IRPVER", '+', 'M')});
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 8);
    piano(7, 3, "300.00", "100.00");
    carica();
    sbCalcolaRateAssistenzaFiscale(ctx_.get());
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    int conteggio = 0;
    EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "IRPVER", 3, '-', &conteggio, causa), 1);
    EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "IRPINS", 8, ' ', &conteggio, causa), 1);
    ASSERT_EQ(conteggio, 2);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 501);
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 0), f::RCB_IMPORTO_UNITARIO).testo(2), "100.00");
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 502);
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 1), f::RCB_IMPORTO_UNITARIO).testo(2), "100.00");
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 1), f::RCB_IMPORTO).testo(2), "0.33");
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 1), f::RCB_PERCENTUALE).testo(2), "0.33");

    // The refund of a credit: the '+' item, asked about once when the 730-4 came before the
    // hiring; a no stops every later insertion of the operation.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 7);
    ctx_->assistenza730.dataRicezione = core::numeroGiorno(2019, 6, 20);
    char credito[7];
    dec("55.00").salva(credito, 7);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Domanda, "modello 730-4", 1);
        EXPECT_EQ(
            fnInserisciCausaleAssistenzaFiscale(ctx_.get(), "IRPVER", credito, &conteggio, causa),
            0);
        EXPECT_EQ(
            fnInserisciCausaleAssistenzaFiscale(ctx_.get(), "IRPVER", credito, &conteggio, causa),
            0);
        EXPECT_TRUE(prompt.esaurito());
    }
    ctx_->assistenza730.domandaRicezione = 0;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Domanda, "modello 730-4", 0);
    EXPECT_EQ(fnInserisciCausaleAssistenzaFiscale(ctx_.get(), "IRPVER", credito, &conteggio, causa),
              1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(ctx_->assistenza730.dataRicezione, 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 503);
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 2), f::RCB_IMPORTO_UNITARIO).testo(2), "55.00");
    // Never past the last row.
    int pieno = riga_causale::NUMERO_RIGHE;
    EXPECT_EQ(fnInserisciCausaleAssistenzaFiscale(ctx_.get(), "IRPVER", credito, &pieno, causa), 0);
    EXPECT_EQ(pieno, riga_causale::NUMERO_RIGHE);
}

TEST_F(AssistenzaFiscale, EsitoDeiRimborsiSullaBustaAggiuntivaDiCessazione) {
    char* busta = ctx_.busta();
    pds::setLettera(busta, bu::BU_GENERE, 'A');
    pds::setLettera(busta, bu::BU_SOTTOGENERE, 'N');
    ctx_->modoCalcolo = 1;
    // Unreadable data count as a credit to refund.
    EXPECT_EQ(fnControllaEsitoRimborsiAssistenzaFiscale(ctx_.get(), 1), 1);
    pds::setDec(altri_, pds::dipd::DD_CREDITO_ASSISTENZA_915, dec("120.00"));
    pds::setDec(altri_, a7::A7_IRPVER_DOVUTO, dec("20.00"));
    salvaDatiDipendente();
    EXPECT_EQ(fnControllaEsitoRimborsiAssistenzaFiscale(ctx_.get(), 1), 1);
    char credito[7], debito[7];
    EXPECT_EQ(fnSaldoCreditiDebiti730(altri_, supplementari_, credito, debito), 1);
    EXPECT_EQ(importoSalvato(credito), "100.00");
    EXPECT_EQ(importoSalvato(debito), "0.00");
    // With an outcome code nothing is refunded, and the user is told once.
    pds::setLettera(altri_, a7::A7_ESITO_RIMBORSI, '3');
    salvaDatiDipendente();
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, "<ESITO>");
        EXPECT_EQ(fnControllaEsitoRimborsiAssistenzaFiscale(ctx_.get(), 1), 0);
        EXPECT_EQ(fnControllaEsitoRimborsiAssistenzaFiscale(ctx_.get(), 1), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    // A base payslip is not an end-of-employment one.
    pds::setLettera(busta, bu::BU_GENERE, 'B');
    EXPECT_EQ(fnControllaEsitoRimborsiAssistenzaFiscale(ctx_.get(), 1), 0);
}

TEST_F(AssistenzaFiscale, AvvisoDellaBustaCompensataDaAggiornare) {
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    pds::Record luglio(bu::tracciato);
    luglio.setTesto(bu::BU_TIPO, "B");
    luglio.setIntero(bu::BU_ANNO, 2024);
    luglio.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    luglio.setIntero(bu::BU_MESE, 7);
    luglio.setTesto(bu::BU_GENERE, "B");
    pds::setLettera(luglio.dati(), bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", luglio.immagine()), 0);
    piano(7, 3);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 8);
    carica();
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, "aggiornare la busta del mese precedente");
        EXPECT_EQ(fnAvvisoCompensazioneAssistenzaFiscale(ctx_.get()), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
    // The first month itself is not told.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 7);
    EXPECT_EQ(fnAvvisoCompensazioneAssistenzaFiscale(ctx_.get()), 0);
}

// The settlement of the month's 730 amounts against the net pay: an IRPEF balance and a regional
// surcharge of 300.00 each in one instalment in July, their rows already on the payslip.
class IncapienzaAssistenzaFiscale : public AssistenzaFiscale {
  protected:
    void SetUp() override {
        AssistenzaFiscale::SetUp();
        prova::scriviDefinizioni({prova::definizione(501, "IRPVER", '-', 'M'),
                                  prova::definizione(510, "ADDREG", '-', 'M'),
                                  prova::definizione(521, "IRPINC", '-', 'M')});
        piano(7, 1);
        pds::setDec(altri_, a7::A7_ADDREG_DOVUTO, dec("300.00"));
        ASSERT_EQ(carica(), 0);
        rigaRitenuta(0, 501, "IRPVER", "-300.00");
        rigaRitenuta(1, 510, "ADDREG", "-300.00");
    }
    void rigaRitenuta(int n, int codice, const char* voce, const char* importo) {
        prova::riga(ctx_.get(), n, 'C', codice, voce);
        pds::setLettera(riga(ctx_.get(), n), f::RCB_SEGNO, '-');
        pds::setDec(riga(ctx_.get(), n), f::RCB_IMPORTO, dec(importo));
    }
    std::string netto() { return pds::dec(ctx_.busta(), bu::BU_NETTO_LIRE).testo(2); }
    std::string campo(const pds::Campo& c) {
        return pds::dec(ctx_->datiNuovoConguaglio, c).testo(2);
    }
    std::string righe() {
        std::string testo;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) > 0; ++n)
            testo += std::to_string(codiceRiga(ctx_.get(), n)) + " " +
                     pds::dec(riga(ctx_.get(), n), f::RCB_IMPORTO).testo(2) + ";";
        return testo;
    }
};

TEST_F(IncapienzaAssistenzaFiscale, NettoCheBastaNettoInParteNettoCheNonBasta) {
    struct Caso {
        const char* nome;
        const char* netto;  // after the 730 rows
        const char* nettoDopo;
        const char* righe;
        const char* nonTrattenutoIrpver;
        const char* interesseIrpver;
    };
    const Caso casi[] = {
        {"il netto basta", "400.00", "400.00", "501 -300.00;510 -300.00;", "0.00", "0.00"},
        // X = 400 of T = 600: two thirds of each item, the second taking the exact rest.
        {"in parte", "-200.00", "0.00", "501 -200.00;510 -200.00;", "100.00", "0.40"},
        {"non basta", "-700.00", "-700.00", "", "300.00", "1.20"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        pds::setDec(ctx_.busta(), bu::BU_NETTO_LIRE, dec(c.netto));
        sbTrattenuteAssistenzaFiscaleIncapienza(ctx_.get());
        EXPECT_EQ(netto(), c.nettoDopo);
        EXPECT_EQ(righe(), c.righe);
        EXPECT_EQ(campo(a7::A7_NC_NON_TRATTENUTO_IRPVER), c.nonTrattenutoIrpver);
        EXPECT_EQ(campo(a7::A7_NC_INTERESSE_IRPVER), c.interesseIrpver);
        EXPECT_EQ(campo(a7::A7_NC_NON_TRATTENUTO_ADDREG), c.nonTrattenutoIrpver);
        EXPECT_EQ(fnControllaCampoIncapienza730(ctx_->datiNuovoConguaglio, "IRPVER"),
                  std::string(c.nonTrattenutoIrpver) == "0.00" ? 0 : 1);
        TearDown();
    }
}

TEST_F(IncapienzaAssistenzaFiscale, IlMeseDopoRiportaIlNonTrattenutoSulPiano) {
    // The July payslip left 100.00 of IRPVER unpaid, with 0.40 of late interest.
    testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    std::vector<char> luglio(host::DIMENSIONE_SLOT, '\0');
    pds::recordVuoto(bu::tracciato, luglio.data());
    pds::setLettera(luglio.data(), bu::BU_TIPO, 'B');
    pds::setIntero(luglio.data(), bu::BU_ANNO, 2024);
    pds::setIntero(luglio.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(luglio.data(), bu::BU_MESE, 7);
    pds::setLettera(luglio.data(), bu::BU_GENERE, 'B');
    std::vector<char> conguaglio(DIMENSIONE_RECORD, '\0');
    pds::setDec(conguaglio.data(), a7::A7_NC_NON_TRATTENUTO_IRPVER, dec("100.00"));
    pds::setDec(conguaglio.data(), a7::A7_NC_INTERESSE_IRPVER, dec("0.40"));
    ASSERT_EQ(
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(luglio.data(), conguaglio.data(), 3, 1),
        0);
    // Two months later nothing is carried; the month after, the unpaid amount joins what is due.
    for (int mese : {9, 8}) {
        SCOPED_TRACE(mese);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        piano(7, 3, "300.00", "0");
        ASSERT_EQ(carica(), 0);
        sbRiportaNonTrattenuti730(ctx_.get(), luglio.data());
        sbAccodaNonTrattenutiAlPiano(ctx_.get());
        EXPECT_EQ(fnEsistonoNonTrattenuti730(ctx_.get()), mese == 8 ? 1 : 0);
    }
    EXPECT_EQ(importoSalvato(ctx_->assistenza730.interessiNonTrattenuti[3]), "0.40");
    // August, instalment 2 of 3: July's instalment was not withheld, so August's 100.00 grows
    // by it.
    EXPECT_EQ(importoSalvato(ctx_->assistenza730.rata[P_IRPVER]), "200.00");
    EXPECT_EQ(importo(3), "200.00");
}

// The preparation of the August payslip walks the employee's earlier payslips of the year: the
// July payslip's 100.00 of IRPVER left unpaid (0.40 of late interest) is taken over, and a
// code outside the 730 items records nothing.
TEST_F(IncapienzaAssistenzaFiscale, LaPreparazioneRiportaINonTrattenutiDelleBustePrecedenti) {
    testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    pds::Record luglio(bu::tracciato);
    luglio.setTesto(bu::BU_TIPO, "B");
    luglio.setIntero(bu::BU_ANNO, 2024);
    luglio.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    luglio.setIntero(bu::BU_MESE, 7);
    luglio.setTesto(bu::BU_GENERE, "B");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", luglio.immagine()), 0);
    std::vector<char> slot(host::DIMENSIONE_SLOT, '\0');
    std::memcpy(slot.data(), luglio.dati(), static_cast<std::size_t>(bu::tracciato.lunghezza));
    std::vector<char> conguaglio(DIMENSIONE_RECORD, '\0');
    pds::setDec(conguaglio.data(), a7::A7_NC_NON_TRATTENUTO_IRPVER, dec("100.00"));
    pds::setDec(conguaglio.data(), a7::A7_NC_INTERESSE_IRPVER, dec("0.40"));
    ASSERT_EQ(
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(slot.data(), conguaglio.data(), 3, 1), 0);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 8);
    piano(7, 3, "300.00", "0");
    ASSERT_EQ(carica(), 0);
    sbRiportaNonTrattenutiBustePrecedenti(ctx_.get());
    EXPECT_EQ(fnEsistonoNonTrattenuti730(ctx_.get()), 1);
    EXPECT_EQ(importoSalvato(ctx_->assistenza730.interessiNonTrattenuti[3]), "0.40");

    sbRegistraNonTrattenuto730(ctx_.get(), "XYZ123", dec("50.00"));
    sbRegistraNonTrattenuto730(ctx_.get(), "IRPVER", dec("50.00"));
    EXPECT_EQ(fnControllaCampoIncapienza730(ctx_->datiNuovoConguaglio, "IRPVER"), 1);
    // The same question by the pay item's code, as the desk asks it.
    prova::scriviDefinizioni({prova::definizione(501, "IRPVER", '-', 'M')});
    EXPECT_EQ(fnControllaCampoIncapienzaImpostaAssFisc(ctx_->datiNuovoConguaglio, 501), 1);
    EXPECT_EQ(fnControllaCampoIncapienzaImpostaAssFisc(ctx_->datiNuovoConguaglio, 502), 0);
    sbAzzeraNonTrattenuti730(ctx_.get());
    EXPECT_EQ(fnControllaCampoIncapienza730(ctx_->datiNuovoConguaglio, "IRPVER"), 0);
}

TEST_F(IncapienzaAssistenzaFiscale, UnaRitenutaSenzaRigaTornaNelNettoERestaDaTrattenere) {
    // The previous computation of this payslip left 50.00 unpaid, so the rows are written again;
    // the regional surcharge has no '-' definition, and its 300.00 must not vanish from the net
    // pay without a row: it goes back to the net pay and stays to be withheld.
    prova::scriviDefinizioni({prova::definizione(501, "IRPVER", '-', 'M')});
    pds::setDec(ctx_->datiNuovoConguaglio, a7::A7_NC_NON_TRATTENUTO_IRPVER, dec("50.00"));
    pds::setDec(ctx_.busta(), bu::BU_NETTO_LIRE, dec("1000.00"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "ADDREG");
    sbTrattenuteAssistenzaFiscaleIncapienza(ctx_.get());
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(righe(), "501 -300.00;");
    EXPECT_EQ(netto(), "1300.00");
    EXPECT_EQ(campo(a7::A7_NC_NON_TRATTENUTO_IRPVER), "0.00");
    EXPECT_EQ(campo(a7::A7_NC_NON_TRATTENUTO_ADDREG), "300.00");
}

// The supplementary data carry the worker's IBAN, association code and e-mail addresses over
// bytes that also hold four of the 730 credits: only an amount of the 730-4 result is a credit.
TEST_F(AssistenzaFiscale, CreditiDeiDatiSupplementariSoloSeSonoImporti) {
    namespace da = pds::dipa;
    // The context's credits: municipal advance D, TAS C, IMP D, IMP C.
    enum : int { ACC_D = 6, TAS_C = 9, IMP_D = 10, IMP_C = 11 };
    struct Caso {
        const char* nome;
        bool recapiti;
        const char* credito;
        const char* atteso;
    };
    const Caso casi[] = {
        {"IBAN, associazione ed e-mail, nessun 730", true, nullptr, "0.00"},
        {"credito del 730-4", false, "58.40", "58.40"},
        {"credito con millesimi", false, "58.405", "0.00"},
        {"importo negativo", false, "-58.40", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::memset(supplementari_, 0, sizeof supplementari_);
        if (c.recapiti) {
            pds::setTesto(supplementari_, da::DA_IBAN, "IT60X0542811101000000123456");
            pds::setTesto(supplementari_, da::DA_ASSOCIAZIONE, "CNA001");
            pds::setTesto(supplementari_, da::DA_EMAIL, "giulia.ferraro@postacert.it");
        }
        for (const pds::Campo* f : {&da::DA_CREDITO_ASSISTENZA_201, &da::DA_CREDITO_ASSISTENZA_531,
                                    &da::DA_CREDITO_ASSISTENZA_650, &da::DA_CREDITO_ASSISTENZA_692})
            if (c.credito != nullptr) pds::setDec(supplementari_, *f, dec(c.credito));
        ASSERT_EQ(carica(), 0);
        for (int k : {ACC_D, TAS_C, IMP_D, IMP_C})
            EXPECT_EQ(importoSalvato(ctx_->assistenza730.crediti[k]), c.atteso) << k;
        char credito[7], debito[7];
        const bool rimborso = std::string(c.atteso) != "0.00";
        EXPECT_EQ(fnSaldoCreditiDebiti730(altri_, supplementari_, credito, debito),
                  rimborso ? 1 : 0);
        // The netting counts the municipal advance and both IMP credits, not the spouse's TAS one.
        EXPECT_EQ(importoSalvato(credito), rimborso ? "175.20" : "0.00");
    }
}

TEST_F(AssistenzaFiscale, RigheDelMeseDalPianoERimborsiDellaScrivania) {
    // August 2024, the second of three instalments of an IRPEF balance of 412.80 (137.60 each,
    // 0.33 % interest a month), and a regional-surcharge credit of 58.00 the desk hands over.
    prova::scriviDefinizioni(
        {prova::definizione(9101, "IRPVER", '-', 'M'), prova::definizione(9131, "IRPINS", '-', 'M'),
         prova::definizione(9107, "ADDREG", '-', 'M'), prova::definizione(9201, "IRPVER", '+', 'M'),
         prova::definizione(9203, "ADDREG", '+', 'M')});
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 8);
    piano(7, 3, "412.80", "137.60");
    ASSERT_EQ(carica(), 0);
    sbCalcolaRateAssistenzaFiscale(ctx_.get());
    struct Riga {
        int codice;
        const char* voce;
        char segno;
    };
    const Riga righe[] = {{9101, "IRPVER", '-'},
                          {9131, "IRPINS", '-'},
                          {9107, "ADDREG", '-'},
                          {9201, "IRPVER", '+'},
                          {9203, "ADDREG", '+'}};
    for (int n = 0; n < 5; ++n) {
        prova::riga(ctx_.get(), n, 'C', righe[n].codice, righe[n].voce);
        pds::setLettera(riga(ctx_.get(), n), f::RCB_SEGNO, righe[n].segno);
    }
    auto colonne = [&](int n) {
        const char* r = riga(ctx_.get(), n);
        return pds::dec(r, f::RCB_IMPORTO_UNITARIO).testo(2) + " " +
               pds::dec(r, f::RCB_IMPORTO).testo(2) + " " +
               pds::dec(r, f::RCB_PERCENTUALE).testo(2);
    };

    // The withholdings of the month: 137.60 and its interest 137.60 x 0.33 % = 0.45; the
    // surcharge has no plan, and the refund rows are no withholding.
    sbRigheAssistenzaFiscaleNumerica(ctx_.get());
    EXPECT_EQ(colonne(0), "137.60 0.00 0.00");
    EXPECT_EQ(colonne(1), "137.60 0.45 0.33");
    EXPECT_EQ(colonne(2), "0.00 0.00 0.00");
    EXPECT_EQ(colonne(3), "0.00 0.00 0.00");

    // The refund goes into the '+' row once; the spouse's surcharge refunds alone do not start it.
    dec("58.00").salva(ctx_->importiRiportati[2], 7);
    EXPECT_EQ(fnEsistonoRimborsiRiportati(ctx_.get()), 1);
    EXPECT_EQ(fnRigheAssistenzaFiscale(ctx_.get(), ctx_->altriDatiBusta, 1), 0);
    EXPECT_EQ(colonne(4), "0.00 0.00 0.00");
    EXPECT_EQ(fnRigheAssistenzaFiscale(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
    EXPECT_EQ(colonne(4), "58.00 58.00 0.00");
    EXPECT_EQ(colonne(2), "0.00 0.00 0.00");
    EXPECT_EQ(colonne(0), "137.60 0.00 0.00");
    EXPECT_EQ(importoSalvato(ctx_->importiRiportati[2]), "0.00");
    EXPECT_EQ(fnEsistonoRimborsiRiportati(ctx_.get()), 0);
    dec("12.00").salva(ctx_->importiRiportati[6], 7);
    EXPECT_EQ(fnEsistonoRimborsiRiportati(ctx_.get()), 0);
}

}  // namespace
}  // namespace kal::payslip
