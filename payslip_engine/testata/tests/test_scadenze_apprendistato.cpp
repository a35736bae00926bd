// The employee's deadlines of the payslip's month and the cut of an apprentice's payslip at the
// end of an apprenticeship interval that falls in the month.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/causali/scadenze_apprendistato.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/teagcont.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
namespace td = pds::tabco_dettaglio;
namespace tv = pds::tabco_voci;
using base::GenereMessaggio;

// This number ties the records together: the contract, its periods, its intervals and the
// additional elements all carry it, next to the variant 'C'.
constexpr int CONTRATTO = 37;

// Holds an employee of contract 37, variant 'C', and a March 2024 payslip context. SetUp leaves
// the employee out of the archive; each test completes the record and then calls registra.
class ScadenzeApprendistato : public ::testing::Test {
  protected:
    // The working folder comes first. The employee record is built anew here, so a second call
    // within one test drops the dates and switches set before it.
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(2048, '\0');
        pds::setLettera(c.data(), tc::TC_TIPO, '1');
        pds::setIntero(c.data(), tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        pds::setLettera(c.data(), tc::TC_LIVELLO, 'C');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
        anagrafica_ = pds::Record(dip::tracciato);
        anagrafica_.setTesto(dip::DIP_TIPO, "A");
        anagrafica_.setIntero(dip::DIP_NUMERO, 12);
        anagrafica_.setIntero(dip::DIP_ANNO, 2024);
        // The contract code is read back as text from the contract record, so the employee carries
        // the code in the form that record holds it.
        anagrafica_.setTesto(dip::DIP_CONTRATTO,
                             std::string(pds::testo(c.data(), tc::TC_CONTRATTO)));
        anagrafica_.setTesto(dip::DIP_LIVELLO, "C");
        // The apprenticeship test counts its intervals from this date: twelve months from 21 March
        // 2023 end on 20 March 2024.
        pds::setData(anagrafica_.dati(), dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2023, 3, 21));
        // The payslip's date sets the month and year whose deadlines are looked for.
        pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        // Four bytes take in the terminating null as well as the three letters.
        std::memcpy(ctx_->tipoOperazione, "IMM", 4);
    }
    // The working folder outlives the fixture, so it is reset before the temporary root goes away.
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // Appends the employee record as it stands, so the fields a test needs in the archive have to
    // be set before the call. A failed assertion here ends only this helper, and the calling test
    // goes on.
    void registra() {
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", anagrafica_.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    pds::Record anagrafica_{dip::tracciato};
};

// Checks the two switches of the employee's deadlines. The first part has only the standard list
// on, the second both lists, and the medical visit appears only in the second.
TEST_F(ScadenzeApprendistato, LeScadenzeDelMeseDelDipendente) {
    char* a = anagrafica_.dati();
    pds::setLettera(a, dip::DIP_AVVISO_SCADENZE, 'S');
    pds::setLettera(a, dip::DIP_AVVISO_SCADENZE_LIBERE, 'N');
    // The visit falls in the payslip's month but goes with the free deadlines, whose switch is 'N'
    // here, so the message must not name it.
    pds::setData(a, dip::DIP_VISITA_MEDICA, core::numeroGiorno(2024, 3, 12));
    pds::setData(a, dip::DIP_DATA_SCATTO, core::numeroGiorno(2024, 3, 1));
    pds::setData(a, dip::DIP_STORICO_DATA, core::numeroGiorno(2024, 3, 5), 1);
    // Same day and month as the entry before it, but a year earlier. It is not announced, which
    // shows that the year counts as well as the month.
    pds::setData(a, dip::DIP_STORICO_DATA, core::numeroGiorno(2023, 3, 5), 2);
    registra();
    {
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(GenereMessaggio::Avviso,
                      "               SCADENZE NEL MESE              \n\n"
                      " Scatto d'anzianita' il 1/3/2024.\n"
                      " Variazione di Qualifica il 5/3/2024.\n");
        EXPECT_EQ(fnControlliScadenzaApprendistato(ctx_.get()), 0);
        // The deadlines found are gathered into a single message, not shown one by one.
        ASSERT_EQ(prompt.mostrati().size(), 1u);
        EXPECT_EQ(prompt.mostrati()[0].testo.find("Visita"), std::string::npos);
    }
    // With both switches the standard deadlines are listed first.
    SetUp();
    // SetUp has assigned a new record, so the pointer is taken again before it is used.
    a = anagrafica_.dati();
    pds::setLettera(a, dip::DIP_AVVISO_SCADENZE, 'S');
    pds::setLettera(a, dip::DIP_AVVISO_SCADENZE_LIBERE, 'S');
    pds::setData(a, dip::DIP_VISITA_MEDICA, core::numeroGiorno(2024, 3, 12));
    // Description and date are paired by their index, 1 for both. The description is printed with
    // its trailing blanks, hence the wide gap before the date in the expected text.
    pds::setTesto(a, dip::DIP_DESCRIZIONE_SCADENZA_LIBERA, "Corso sicurezza", 1);
    pds::setData(a, dip::DIP_SCADENZA_LIBERA, core::numeroGiorno(2024, 3, 28), 1);
    registra();
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Avviso,
                  "\n\n Visita Medica il 12/3/2024.\n Corso sicurezza      il 28/3/2024.\n");
    EXPECT_EQ(fnControlliScadenzaApprendistato(ctx_.get()), 0);
}

// The contract's minimum-pay periods of the first group read that expire in March 2024 follow the
// employee's own deadlines: group 4 expires on 10 and 31 March (15 May is another month); the
// record of group 5 ends the walk, so its 20 March is not listed.
TEST_F(ScadenzeApprendistato, LeScadenzeDeiMinimiDelContratto) {
    // This gives the employee a deadline of his own, the first line of the message. Neither switch
    // is set in this test, and the standard list is still shown.
    pds::setData(anagrafica_.dati(), dip::DIP_DATA_SCATTO, core::numeroGiorno(2024, 3, 1));
    registra();
    testing::creaArchivio("tabcoper", "/usr/pag/base/tabcoper");
    struct Periodo {
        int gruppo, numero, mese, giorno;
    };
    // The May period stands between two March ones, so a period of another month has to be passed
    // over without ending the walk.
    for (const Periodo& p :
         {Periodo{4, 1, 3, 10}, Periodo{4, 2, 5, 15}, Periodo{4, 3, 3, 31}, Periodo{5, 1, 3, 20}}) {
        pds::Record r(td::tracciatoPeriodi);
        pds::setTesto(r.dati(), td::TD_TIPO, "1");
        pds::setIntero(r.dati(), td::TD_CONTRATTO, CONTRATTO);
        pds::setTesto(r.dati(), td::TD_VARIANTE, "C");
        pds::setTesto(r.dati(), td::TD_GENERE, "N");
        pds::setIntero(r.dati(), tv::TV_PER_GRUPPO, p.gruppo);
        pds::setIntero(r.dati(), td::TD_NUMERO, p.numero);
        pds::setData(r.dati(), tv::TV_PER_DATA, core::numeroGiorno(2024, p.mese, p.giorno));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoper", r.immagine()), 0);
    }
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Avviso,
                  "               SCADENZE NEL MESE              \n\n"
                  " Scatto d'anzianita' il 1/3/2024.\n"
                  " Scadenza minimi retributivi il 10/3/2024.\n"
                  " Scadenza minimi retributivi il 31/3/2024.\n");
    EXPECT_EQ(fnControlliScadenzaApprendistato(ctx_.get()), 0);
    EXPECT_EQ(prompt.mostrati().size(), 1u);
}

// The only contract on file has variant 'C', so the employee's 'Z' finds none. His March deadline
// is then not announced, no message is scripted, and the result is still 0.
TEST_F(ScadenzeApprendistato, SenzaContrattoNessunResoconto) {
    pds::setData(anagrafica_.dati(), dip::DIP_DATA_SCATTO, core::numeroGiorno(2024, 3, 1));
    anagrafica_.setTesto(dip::DIP_LIVELLO, "Z");
    registra();
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnControlliScadenzaApprendistato(ctx_.get()), 0);
}

TEST_F(ScadenzeApprendistato, LaFineDiUnIntervalloNelMeseTagliaLaBustaSeSiRisponde) {
    // Two years of apprenticeship from 21 March 2023: the first interval ends on 20 March 2024.
    testing::creaArchivio("tabcoint", "/usr/pag/base/tabcoint");
    for (int n = 1; n <= 2; ++n) {
        std::string r(2048, '\0');
        pds::setLettera(r.data(), td::TD_TIPO, '1');
        pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
        pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
        pds::setLettera(r.data(), td::TD_GENERE, 'A');
        pds::setIntero(r.data(), td::TD_PROGRESSIVO, 5);
        pds::setIntero(r.data(), td::TD_NUMERO, n);
        pds::setIntero(r.data(), tv::TV_INT_NUMERO, n);
        pds::setIntero(r.data(), tv::TV_INT_MESI, 12);
        // Gives 80 for the first interval and 90 for the second.
        pds::setDec(r.data(), tv::TV_INT_PERCENTUALE, core::Dec::daIntero(70 + 10 * n));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoint", r), 0);
    }
    // Has to equal the progressive number of the interval rows above, and has to be set before the
    // record is appended.
    anagrafica_.setIntero(dip::DIP_PROGRESSIVO_LIVELLO, 5);
    registra();
    std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "A3", 2);
    pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 3, 20));
    // The accented letters are single bytes written as hexadecimal escapes. The blank and the
    // comma after them end the escapes; a following letter from a to f or a digit would be read as
    // part of the number.
    const char* domanda =
        "In data 20/03/2024 \xe8 scaduto il periodo di apprendistato, si vuole elaborare la busta "
        "paga fino a tale data?\nRispondendo S\xec, ricordarsi di elaborare una seconda busta con "
        "la nuova qualifica attribuita al dipendente.";
    // Answer 0 cuts the payslip, and its period then ends on 20 March 2024; answer 1 leaves the
    // end as it was. The field is put back to zero in each round, so the outcome of one answer
    // cannot pass for that of the other.
    for (const int risposta : {1, 0}) {
        SCOPED_TRACE(risposta);
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, 0);
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, risposta);
        EXPECT_EQ(fnControlliScadenzaApprendistato(ctx_.get()), 0);
        EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_PERIODO_FINE),
                  risposta == 0 ? core::numeroGiorno(2024, 3, 20) : 0);
    }
    // A further payslip of the month is not cut, and an additional payslip never.
    for (const auto& [genere, numero] : {std::pair{'B', 1}, std::pair{'A', 0}}) {
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, genere);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, numero);
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, 0);
        // No question is scripted here, and the zero end of period must come through unchanged.
        testing::PromptScriptato nessuna;
        EXPECT_EQ(fnControlliScadenzaApprendistato(ctx_.get()), 0);
        EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_PERIODO_FINE), 0);
    }
}

// Past the month's deadlines, an additional contractual element due in March for the employee's
// level is announced, with the company using the elements tables.
TEST_F(ScadenzeApprendistato, DopoLeScadenzeLAvvisoDellElementoDelMese) {
    registra();
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string c(2048, '\0');
    pds::setLettera(c.data(), tc::TC_TIPO, '1');
    pds::setIntero(c.data(), tc::TC_CONTRATTO_NUMERO, CONTRATTO);
    pds::setLettera(c.data(), tc::TC_LIVELLO, 'C');
    // The contract is written again, this time with additional elements table 3. The same 3 is the
    // code of the teagcont record and the table number of the tabcoela row, which links the three.
    pds::setIntero(c.data(), tc::TC_TABELLA_ELEMENTI_AGGIUNTIVI, 3);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    testing::creaArchivio("teagcont", "/usr/pag/base/teagcont");
    std::string t(2048, '\0');
    pds::setLettera(t.data(), pds::teagcont::TEA_TIPO, 'A');
    pds::setIntero(t.data(), pds::teagcont::TEA_CODICE, 3);
    pds::setIntero(t.data(), pds::teagcont::TEA_CONTRATTO_NUMERO, CONTRATTO);
    pds::setLettera(t.data(), pds::teagcont::TEA_VARIANTE, 'C');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/teagcont", t), 0);
    testing::creaArchivio("tabcoela", "/usr/pag/base/tabcoela");
    std::string e(tv::LUNGHEZZA, '\0');
    pds::setLettera(e.data(), td::TD_TIPO, '1');
    pds::setIntero(e.data(), td::TD_CONTRATTO, CONTRATTO);
    pds::setLettera(e.data(), td::TD_VARIANTE, 'C');
    pds::setLettera(e.data(), td::TD_GENERE, 'N');
    pds::setIntero(e.data(), td::TD_PROGRESSIVO, 4);
    pds::setIntero(e.data(), td::TD_TABELLA, 3);
    pds::setIntero(e.data(), td::TD_NUMERO_TABELLA, 1);
    pds::setIntero(e.data(), tv::TV_ELA_CAUSALE, 701);
    pds::setDec(e.data(), tv::TV_ELA_IMPORTO, core::Dec::daIntero(250));
    pds::setLettera(e.data(), tv::TV_ELA_TIPO_RIGA, 'C');
    // Month and year match the payslip's date of 31 March 2024, which makes the element due.
    pds::setIntero(e.data(), tv::TV_ELA_MESE, 3);
    pds::setIntero(e.data(), tv::TV_ELA_ANNO, 2024);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoela", e), 0);
    // Defines item 701, the one the element row refers to.
    prova::scriviDefinizioni({prova::definizione(701, "ARRCON", '+', 'M')});
    // The whole record is copied first and the level's progressive number set afterwards, as the
    // copy would overwrite it. The number 4, that of the element row, goes only into the context;
    // the archived record was appended earlier without it.
    std::memcpy(ctx_->anagraficaDipendente, anagrafica_.dati(), DIMENSIONE_RECORD);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_PROGRESSIVO_LIVELLO, 4);
    std::memcpy(pds::posto(ctx_.busta(), bu::BU_CONTRATTO), pds::posto(c.data(), tc::TC_CONTRATTO),
                2);
    pds::setLettera(ctx_.busta(), bu::BU_LIVELLO, 'C');
    // With the company's option at 'N' nothing may be shown, which also proves that the employee
    // has no deadline of his own in the month. The single message under 'S' is therefore the
    // notice of the element.
    for (char opzione : {'N', 'S'}) {
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ELEMENTI_AGGIUNTIVI, opzione);
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        if (opzione == 'S')
            prompt.atteso(GenereMessaggio::Avviso, "EROGAZIONE ELEMENTI CONTRATTUALI AGGIUNTIVI");
        EXPECT_EQ(fnControlliScadenzaApprendistato(ctx_.get()), 0);
        EXPECT_EQ(prompt.mostrati().size(), opzione == 'S' ? 1u : 0u) << opzione;
    }
}

}  // namespace
}  // namespace kal::payslip
