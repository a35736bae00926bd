// The employee's payslips of the employment: the termination payslip of the last twelve months
// (across the year boundary, in another company's payslips), the termination of the current
// employment over the years, and the end-of-employment code of a type letter.

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/codice_fine_rapporto.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

// The hire date identifies an employment: the employee's record and the stored payslips share this
// one by default, and a payslip with another date belongs to an earlier employment.
const int32_t ASSUNZIONE = core::numeroGiorno(2019, 9, 2);

// The defaults describe a regular payslip of the current employment without termination, so a case
// spells out only what differs.
struct Archiviata {
    int anno, mese;
    char genere = 'B';
    int32_t cessazione = 0;
    int32_t assunzione = ASSUNZIONE;
    char posizione = '1';
};

pds::Record busta(const Archiviata& a) {
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, a.anno);
    b.setIntero(bu::BU_DIPENDENTE, 12);
    b.setIntero(bu::BU_MESE, a.mese);
    pds::setLettera(b.dati(), bu::BU_GENERE, a.genere);
    pds::setData(b.dati(), bu::BU_DATA_ASSUNZIONE, a.assunzione);
    pds::setData(b.dati(), bu::BU_DATA_CESSAZIONE, a.cessazione);
    pds::setLettera(b.dati(), bu::BU_STATO_RAPPORTO, a.posizione);
    // The termination fields are filled only along with a date. The '5' and 'N' stored here are
    // the values that IlDecedutoPrendeIDatiDellaCessazione expects to find in the payslip in work.
    if (a.cessazione != 0) {
        pds::setLettera(b.dati(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
        pds::setLettera(b.dati(), bu::BU_TIPO_FINE_RAPPORTO, '5');
        pds::setLettera(b.dati(), bu::BU_ASPI_FINE_RAPPORTO, 'N');
    }
    return b;
}

class BusteDelRapporto : public ::testing::Test {
  protected:
    void SetUp() override {
        // The company's archive is opened by its bare name, "buste", so the current folder decides
        // which company's payslips are read.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, m);
        pds::setIntero(m, dip::DIP_NUMERO, 12);
        pds::setIntero(m, dip::DIP_ANNO, 2024);
        pds::setData(m, dip::DIP_DATA_ASSUNZIONE, ASSUNZIONE);
        // Class '1' stands for an employee in force. The test of the deceased employee changes it
        // to '5', which makes the search copy the termination data.
        pds::setLettera(m, dip::DIP_CLASSE_LAVORATORE, '1');
    }
    // The current folder setting outlives the fixture, so it is cleared before the temporary root
    // goes away.
    void TearDown() override { env::impostaCartellaCorrente(""); }
    static void archivia(const Archiviata& a, const char* percorso = "/usr/pag/0001/buste") {
        ASSERT_EQ(testing::aggiungiRecord(percorso, busta(a).immagine()), 0);
    }
    // The payslip in work is an additional one, kind 'A', so its key differs from the 'B' payslips
    // stored for the same month, and these can count as earlier.
    void inLavoro(int anno, int mese) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
        pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, 'N');
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(BusteDelRapporto, LaFinestraDeiDodiciMesiAttraversoLAnno) {
    struct Caso {
        const char* nome;
        int anno, mese;         // the payslip in work
        Archiviata cessazione;  // the stored termination payslip
        int atteso;
    };
    // One termination date serves all the cases that have one, whatever the payslip's month. The
    // February 2023 payslip with this June date still gives 2, so the window goes by the payslip's
    // month and not by the date.
    const int32_t fine = core::numeroGiorno(2023, 6, 30);
    // The window holds the months of the year up to the payslip's own and, from the year before,
    // only the later ones. For May 2024 it runs from June 2023 to May 2024; for December it stays
    // within the year. The result is the month number alone, without the year.
    const Caso casi[] = {
        {"maggio vede giugno dell'anno prima", 2024, 5, {2023, 6, 'B', fine}, 6},
        {"maggio non vede maggio dell'anno prima", 2024, 5, {2023, 5, 'B', fine}, 0},
        {"maggio vede il proprio mese", 2024, 5, {2024, 5, 'B', fine}, 5},
        {"oltre il mese della busta", 2024, 5, {2024, 6, 'B', fine}, 0},
        {"dicembre vede gennaio", 2024, 12, {2024, 1, 'B', fine}, 1},
        {"dicembre non vede l'anno prima", 2024, 12, {2023, 12, 'B', fine}, 0},
        {"gennaio vede febbraio dell'anno prima", 2024, 1, {2023, 2, 'B', fine}, 2},
        {"una busta aggiuntiva non conta", 2024, 5, {2023, 9, 'A', fine}, 0},
        {"un rapporto precedente non conta",
         2024,
         5,
         {2023, 9, 'B', fine, core::numeroGiorno(2015, 1, 1)},
         0},
        {"senza cessazione", 2024, 5, {2023, 9, 'B', 0}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The archive is emptied for each case, or a termination payslip of an earlier case could
        // still be found.
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        // A payslip of the month before the window without termination is passed over.
        archivia({2023, 1, 'B', 0});
        archivia(c.cessazione);
        inLavoro(c.anno, c.mese);
        EXPECT_EQ(fnMeseBustaLicenziamentoPrecedente(ctx_.get(), 12), c.atteso);
        // An employee in force keeps the payslip's own termination data.
        EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_DATA_CESSAZIONE), 0);
    }
}

// The stored termination payslip computed again is not an earlier payslip of its own; a further
// payslip of the month still finds it.
TEST_F(BusteDelRapporto, LaBustaRicalcolataNonEPrecedenteASeStessa) {
    archivia({2024, 5, 'B', core::numeroGiorno(2024, 5, 15)});
    inLavoro(2024, 5);
    // inLavoro sets kind 'A'. Kind 'B' with number 0 gives the payslip in work the key of the
    // stored one, as when it is computed again.
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
    // Under each of these three operation types the stored payslip with the same key is left out,
    // so the search finds nothing.
    for (const char* tipo : {"DIP", "DIP2", "DIP3"}) {
        SCOPED_TRACE(tipo);
        std::memset(ctx_->tipoOperazione, 0, sizeof ctx_->tipoOperazione);
        std::memcpy(ctx_->tipoOperazione, tipo, std::strlen(tipo));
        EXPECT_EQ(fnMeseBustaLicenziamentoPrecedente(ctx_.get(), 12), 0);
    }
    // The field is zeroed first because memcpy brings no terminator: after "DIP3", copying "IMM"
    // alone would leave "IMM3".
    std::memset(ctx_->tipoOperazione, 0, sizeof ctx_->tipoOperazione);
    std::memcpy(ctx_->tipoOperazione, "IMM", 3);
    // With number 1 the payslip in work is a further one of May, so the stored payslip counts as
    // earlier and the result is 5.
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(fnMeseBustaLicenziamentoPrecedente(ctx_.get(), 12), 5);
}

TEST_F(BusteDelRapporto, IlDecedutoPrendeIDatiDellaCessazione) {
    archivia({2024, 2, 'B', core::numeroGiorno(2024, 2, 14)});
    // Class '5' in the employee's record is what makes the search write into the payslip in work;
    // for class '1' the window test expects the termination date to stay 0.
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE, '5');
    inLavoro(2024, 4);
    EXPECT_EQ(fnMeseBustaLicenziamentoPrecedente(ctx_.get(), 12), 2);
    const char* b = ctx_.busta();
    EXPECT_EQ(pds::data(b, bu::BU_DATA_CESSAZIONE), core::numeroGiorno(2024, 2, 14));
    EXPECT_EQ(pds::lettera(b, bu::BU_CONGUAGLIO_CESSAZIONE), 'S');
    EXPECT_EQ(pds::lettera(b, bu::BU_TIPO_FINE_RAPPORTO), '5');
    // The reason is not stored by busta(). It follows from the type '5', which CodiceFineRapporto
    // below also turns into "1D".
    EXPECT_EQ(pds::testo(b, bu::BU_MOTIVO_CESSAZIONE), "1D");
    EXPECT_EQ(pds::lettera(b, bu::BU_ASPI_FINE_RAPPORTO), 'N');
}

TEST_F(BusteDelRapporto, CessazioneNelleBusteDiUnAltraAzienda) {
    testing::creaArchivio("buste", "/usr/pag/0002/buste");
    archivia({2023, 11, 'B', core::numeroGiorno(2023, 11, 30)}, "/usr/pag/0002/buste");
    // For March 2024 the window starts in April 2023, so the other company's November 2023 payslip
    // falls inside it.
    inLavoro(2024, 3);
    // The starting values differ from the expected ones, so the checks below prove that both
    // outputs are written.
    int mese = -5, anno = 0;
    std::vector<char> copia(DIMENSIONE_RECORD, '\0');
    EXPECT_EQ(fnBustaLicenziamentoAltraAzienda(2, ctx_.busta(), ctx_->anagraficaDipendente, 12,
                                               &mese, &anno, copia.data()),
              11);
    EXPECT_EQ(mese, 11);
    EXPECT_EQ(anno, 2023);
    EXPECT_EQ(pds::data(copia.data(), bu::BU_DATA_CESSAZIONE), core::numeroGiorno(2023, 11, 30));
    // The company's own payslips hold none.
    EXPECT_EQ(fnMeseBustaLicenziamentoPrecedente(ctx_.get(), 12), 0);
    // The outputs are optional.
    EXPECT_EQ(fnBustaLicenziamentoAltraAzienda(2, ctx_.busta(), ctx_->anagraficaDipendente, 12,
                                               nullptr, nullptr, nullptr),
              11);
    // A company without payslips: the message, -1, and nothing written.
    const std::string prima(ctx_.busta(), DIMENSIONE_RECORD);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0003/buste");
    EXPECT_EQ(fnBustaLicenziamentoAltraAzienda(3, ctx_.busta(), ctx_->anagraficaDipendente, 12,
                                               &mese, &anno, copia.data()),
              -1);
    // The month output takes the -1 of the result too; it is the payslip in work that must stay
    // unchanged.
    EXPECT_EQ(mese, -1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(std::string(ctx_.busta(), DIMENSIONE_RECORD), prima);
}

TEST_F(BusteDelRapporto, ArchivioDelleBusteMancante) {
    // An archive is a data file and an index file. Both go, so that the opening itself fails.
    std::filesystem::remove(radice_.cartellaDati("/usr/pag/0001") + "/buste.dat");
    std::filesystem::remove(radice_.cartellaDati("/usr/pag/0001") + "/buste.idx");
    inLavoro(2024, 3);
    const std::string prima(ctx_.busta(), DIMENSIONE_RECORD);
    testing::PromptScriptato prompt;
    // One message is expected from each of the two calls below, in their order.
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: buste");
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: buste");
    // A missing archive gives -1, which a caller must tell from 0, the result when no termination
    // is found.
    EXPECT_EQ(fnMeseBustaLicenziamentoPrecedente(ctx_.get(), 12), -1);
    EXPECT_EQ(fnEsisteBustaCessazioneRapporto(ctx_->anagraficaDipendente, 3, 2024, nullptr), -1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(std::string(ctx_.busta(), DIMENSIONE_RECORD), prima);
}

TEST_F(BusteDelRapporto, CessazioneDelRapportoCorrenteNegliAnni) {
    const char* m = ctx_->anagraficaDipendente;
    std::vector<char> copia(DIMENSIONE_RECORD, '\0');
    // The termination of an earlier employment (hired in 2015) is not this one's.
    archivia({2018, 6, 'B', core::numeroGiorno(2018, 6, 30), core::numeroGiorno(2015, 1, 1)});
    EXPECT_EQ(fnEsisteBustaCessazioneRapporto(m, 12, 2024, copia.data()), 0);
    // A payslip of the current employment after the month asked is not seen.
    archivia({2024, 8, 'A', core::numeroGiorno(2024, 8, 31)});
    EXPECT_EQ(fnEsisteBustaCessazioneRapporto(m, 7, 2024, copia.data()), 0);
    EXPECT_EQ(fnEsisteBustaCessazioneRapporto(m, 8, 2024, copia.data()), 1);
    EXPECT_EQ(pds::intero(copia.data(), bu::BU_MESE), 8);
    // Years back, a payslip with the position of a deceased worker counts without a date.
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    archivia({2021, 3, 'B', 0, ASSUNZIONE, '5'});
    // The month limits only the year asked: March 2021 counts although February is asked for 2024.
    // A null copy is accepted when the caller wants just the answer.
    EXPECT_EQ(fnEsisteBustaCessazioneRapporto(m, 2, 2024, nullptr), 1);
}

TEST(CodiceFineRapporto, DallaLetteraDelTipo) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    // Qualification 7 with type '5' is the only row of the table, so qualification 3 below finds
    // none.
    std::string q(static_cast<std::size_t>(pds::tabqu::tracciato.lunghezza), '\0');
    pds::setTesto(q, pds::tabqu::TQ_TIPO, "2");
    pds::setIntero(q, pds::tabqu::TQ_CODICE, 7);
    pds::setLettera(q.data(), pds::tabqu::TQ_TIPO_QUALIFICA, '5');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
    pds::Record m(dip::tracciato);
    pds::Record b(bu::tracciato);
    std::vector<char> nc(static_cast<std::size_t>(pds::abuste::tracciato.lunghezza), '\0');
    struct Caso {
        char lettera;
        int qualifica;
        const char* contribuzione;
        const char* atteso;
    };
    // "1R" needs both a qualification of type '5' and a contribution of "J9" or "K9": with "00",
    // or with qualification 3, the letter '5' falls back to "1D". The letter '2' stays "1B" even
    // when both hold. One-character codes are padded with a blank, and 'X' gives two blanks.
    const Caso casi[] = {
        {'1', 0, "  ", "1A"}, {'5', 0, "  ", "1D"}, {'7', 0, "  ", "1Q"}, {'8', 0, "  ", "1Q"},
        {'9', 0, "  ", "1U"}, {'A', 0, "  ", "1U"}, {'4', 0, "  ", "4 "}, {'Z', 0, "  ", "9 "},
        {'X', 0, "  ", "  "}, {'Z', 7, "J9", "1R"}, {'5', 7, "K9", "1R"}, {'5', 7, "00", "1D"},
        {'5', 3, "J9", "1D"}, {'2', 7, "J9", "1B"},
    };
    for (const Caso& c : casi) {
        // The records are shared by all the cases, so qualification and contribution are set again
        // each time and nothing carries over.
        m.setIntero(dip::DIP_QUALIFICA, c.qualifica);
        pds::setTesto(nc.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, c.contribuzione);
        // The code is two characters without a terminator. The 'x' filling shows that both are
        // written even when the result is blank.
        char codice[2] = {'x', 'x'};
        fnCodiceFineRapportoDaTipo(&c.lettera, codice, m.dati(), b.dati(), nc.data());
        EXPECT_EQ(std::string(codice, 2), c.atteso) << c.lettera << " " << c.contribuzione;
    }
}

}  // namespace
}  // namespace kal::payslip
