// The employee deadlines archive: a deadline inside the pay period offers to cut the payslip at
// the day before it; the deadlines of the period's first day are carried into the employee's
// records with the old values kept, and undoing the payslip puts the old values back and makes
// the deadlines pending again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/interfaccia/scadenze_dipendente.hpp"
#include "payslip_engine/testata/scadenze_dipendente.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/scadip.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/qualifiche_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace nu = pds::numerica;
namespace sd = pds::scadip;
using base::GenereMessaggio;

// Runs the search, the notice, the carry and the undo of employee deadlines against real archives
// under a temporary root. SetUp writes employee 12 of 2024 both to the archives and to the
// context, and each test adds its own records to scadip. The search needs a pay period on the
// payslip, which the notice sets by itself and periodoMarzo() sets for tests that skip the notice.
// Results are read back from the archives, so what counts is what was stored and not what the
// context holds in memory.
constexpr const char* SCADIP = "/usr/lav/0001/scadip";

using testing::qualifica;

// The starting values matter as a set: qualification 110, type O1, town H501 and worker code OP
// are what the carry replaces and what the undo has to bring back.
class ScadenzeDipendente : public ::testing::Test {
  protected:
    void SetUp() override {
        // The current folder is state outside the fixture, so TearDown resets it; otherwise the
        // next test would start with a path into this test's temporary root.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        radice_.cartellaDati("/usr/lav/0001");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        testing::creaArchivio("scadip", SCADIP);
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        // A qualification deadline names only the new number. These two rows supply what goes with
        // it: 110 gives O1 and OP, 120 gives I1 and IM.
        testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica(110, "O1", "OP"));
        testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica(120, "I1", "IM"));
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setTesto(a, dip::DIP_TIPO, "A");
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 7));
        pds::setIntero(a, dip::DIP_QUALIFICA, 110);
        pds::setTesto(a, dip::DIP_TIPO_QUALIFICA, "O1");
        pds::setTesto(a, dip::DIP_COMUNE, "H501");
        pds::setLettera(a, dip::DIP_TIPO_PAGA_ORARIA, 'M');
        // The archive gets the same bytes as the context's master record, so memory and disk agree
        // before a test begins. The explicit length keeps the zero bytes inside the record.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(a, DIMENSIONE_RECORD)),
                  0);
        // The numeric card lives in the same dip archive as the master record, with the same
        // number and year; only the type, N against A, tells them apart.
        pds::Record n(nu::tracciato);
        n.setTesto(nu::NU_TIPO, "N");
        n.setIntero(nu::NU_NUMERO, 12);
        n.setIntero(nu::NU_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
        pds::Record s(da::tracciato);
        s.setTesto(da::DA_TIPO, "A");
        s.setIntero(da::DA_NUMERO, 12);
        s.setIntero(da::DA_ANNO, 2024);
        s.setTesto(da::DA_CODICE_TIPO_LAVORATORE, "OP");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", s.immagine()), 0);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A pending deadline of the employee.
    void scadenza(int progressivo, int32_t data, const char* descrizione, int offset, int lunghezza,
                  const std::string& valore) {
        pds::Record r(sd::tracciato);
        r.setTesto(sd::SD_TIPO, "A");
        r.setTesto(sd::SD_GENERE, "P");
        r.setIntero(sd::SD_ANNO, 2024);
        r.setIntero(sd::SD_DIPENDENTE, 12);
        r.setIntero(sd::SD_PROGRESSIVO, progressivo);
        r.setTesto(sd::SD_TRACCIATO, "PAGDIPA2");
        // Offset and length say which bytes of the employee's record the new value replaces, so a
        // deadline can change any field: the offset of DIP_COMUNE with length 4 rewrites the town.
        r.setIntero(sd::SD_OFFSET_CAMPO, offset);
        r.setIntero(sd::SD_LUNGHEZZA_CAMPO, lunghezza);
        pds::setData(r.dati(), sd::SD_DATA, data);
        r.setTesto(sd::SD_NUOVO_VALORE, valore);
        r.setTesto(sd::SD_DESCRIZIONE, descrizione);
        ASSERT_EQ(testing::aggiungiRecord(SCADIP, r.immagine()), 0);
    }
    // The qualification is an integer field, while a deadline carries its new value as text. The
    // number is therefore written into a scratch record first and its stored form is read back as
    // the value to pass on.
    void cambioQualifica(int32_t data) {
        std::string r(256, '\0');
        pds::setIntero(r.data(), sd::SD_NUOVA_QUALIFICA, 120);
        scadenza(1, data, "Passaggio a impiegato", dip::DIP_QUALIFICA.offset,
                 dip::DIP_QUALIFICA.lunghezza,
                 std::string(pds::testo(r.data(), sd::SD_NUOVA_QUALIFICA)));
    }
    // Needed before calling the search directly: it takes the period from the payslip, and SetUp
    // sets only the payslip's date.
    void periodoMarzo() {
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    }
    // Copies every record in reading order, which the tests use as the order of the progressive
    // numbers. The loop stops at the first nonzero code, so an empty archive gives an empty list.
    std::vector<std::vector<char>> scadenze() {
        std::vector<std::vector<char>> tutte;
        isam::ArchivioAperto a(SCADIP, 'r', 'm');
        std::vector<char> r(256, 0);
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            tutte.push_back(r);
        return tutte;
    }
    // The letter is tested first: with 'N' the archive name plays no part. A failed read marks the
    // test as failed but still returns the buffer, so later checks run on whatever it holds.
    std::vector<char> registrato(const char* archivio, char lettera) {
        std::vector<char> r(2048, 0);
        int rc = lettera == 'N'
                     ? labor::files::fnLAVAccessoNumericaDipendentiW32(r.data(), 2024, 12, 1, 1)
                 : std::string(archivio) == "dipa"
                     ? labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                           r.data(), 2024, 12, 1, 1)
                     : labor::files::fnLAVAccessoAnagraficaDipendentiW32(r.data(), 2024, 12, 1, 1);
        EXPECT_EQ(rc, 0);
        return r;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// Answer 0 cuts the payslip and 1 leaves it whole: with a deadline on 10 March the period ends on
// 9 March or stays at 31 March. The function returns the answer itself.
TEST_F(ScadenzeDipendente, UnaScadenzaNelPeriodoOffreDiTagliareLaBusta) {
    scadenza(1, core::numeroGiorno(2024, 3, 10), "Visita medica periodica", dip::DIP_COMUNE.offset,
             4, "F205");
    for (const int risposta : {1, 0}) {
        SCOPED_TRACE(risposta);
        // Each round leaves its period on the payslip. Clearing both dates makes the notice work
        // out the month again, so the second round does not start from the first one's result.
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, 0);
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, 0);
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda,
                      "In data 10/03/2024 \xe8 prevista la seguente scadenza:\n  - Visita medica "
                      "periodica",
                      risposta);
        EXPECT_EQ(sbAvvisoScadenzeDipendente(ctx_.get()), risposta);
        EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 1));
        EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_PERIODO_FINE),
                  core::numeroGiorno(2024, 3, risposta == 0 ? 9 : 31));
        // The scripted text stops at the description, so the proposed cut date, one day before the
        // deadline, is checked apart.
        ASSERT_NE(prompt.mostrati()[0].testo.find("fino alla data 09/03/2024"), std::string::npos);
    }
}

// A further payslip of the month pays the days after the earlier payslip's period: the notice of
// the deadlines first sets its period from the day after (16 March) to the month's end.
TEST_F(ScadenzeDipendente, LaBustaSuccessivaPagaIGiorniDopoLaPrecedente) {
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    pds::Record precedente(bu::tracciato);
    precedente.setTesto(bu::BU_TIPO, "B");
    precedente.setIntero(bu::BU_ANNO, 2024);
    precedente.setIntero(bu::BU_DIPENDENTE, 12);
    precedente.setIntero(bu::BU_MESE, 3);
    precedente.setTesto(bu::BU_GENERE, "B");
    precedente.setIntero(bu::BU_NUMERO, 0);
    pds::setData(precedente.dati(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
    pds::setData(precedente.dati(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 15));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", precedente.immagine()), 0);
    char* busta = ctx_.busta();
    pds::setTesto(busta, bu::BU_TIPO, "B");
    pds::setIntero(busta, bu::BU_ANNO, 2024);
    pds::setIntero(busta, bu::BU_DIPENDENTE, 12);
    pds::setIntero(busta, bu::BU_MESE, 3);
    pds::setTesto(busta, bu::BU_GENERE, "B");
    // Year, employee, month and kind equal those of the stored payslip; number 1 against 0 is what
    // makes this a further one.
    pds::setIntero(busta, bu::BU_NUMERO, 1);
    testing::PromptScriptato prompt;
    // No deadline was added to scadip, so there is nothing to ask and the call returns 0, yet it
    // must still set the period.
    EXPECT_EQ(sbAvvisoScadenzeDipendente(ctx_.get()), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(pds::data(busta, bu::BU_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 16));
    EXPECT_EQ(pds::data(busta, bu::BU_PERIODO_FINE), core::numeroGiorno(2024, 3, 31));
}

// A full round trip: two deadlines of 1 March are carried and then undone, while a third, of
// April, must come through both steps unchanged.
TEST_F(ScadenzeDipendente, RiportoERipristinoDelleScadenzeDelPrimoGiorno) {
    const int32_t primo = core::numeroGiorno(2024, 3, 1);
    cambioQualifica(primo);
    scadenza(2, primo, "Trasferimento a Firenze", dip::DIP_COMUNE.offset, 4, "D612");
    // A deadline of April stays as it is.
    scadenza(3, core::numeroGiorno(2024, 4, 1), "Secondo livello", dip::DIP_COMUNE.offset, 4,
             "G999");
    periodoMarzo();
    // Kept whole so that the final comparison covers every byte of the three records, including
    // the fields the carry fills in.
    const std::vector<std::vector<char>> scadenzePrima = scadenze();

    std::vector<char> trovata(256, 0);
    // Both deadlines of 1 March count and the one of 1 April lies past the period. The buffer ends
    // up with the last one found, number 2.
    EXPECT_EQ(fnCercaScadenzeDipendente(ctx_.busta(), ctx_->recordDitta, trovata.data(), 0), 2);
    EXPECT_EQ(pds::testo(trovata.data(), sd::SD_DESCRIZIONE).substr(0, 23),
              "Trasferimento a Firenze");

    char* a = ctx_->anagraficaDipendente;
    // The buffer holds only the transfer, yet the checks below expect the qualification to change
    // too: the carry deals with both deadlines of the day.
    sbRiportoScadenzeDipendente(ctx_.get(), ctx_.busta(), a, ctx_->recordDitta, trovata.data(), 0);
    const std::vector<char> dopo = registrato("dip", 'A');
    EXPECT_EQ(pds::intero(dopo.data(), dip::DIP_QUALIFICA), 120);
    EXPECT_EQ(pds::testo(dopo.data(), dip::DIP_TIPO_QUALIFICA), "I1");
    EXPECT_EQ(pds::testo(dopo.data(), dip::DIP_COMUNE), "D612");
    // The first history slot takes the old qualification with the last day it was valid: the
    // change is on 1 March 2024, so 29 February in a leap year.
    EXPECT_EQ(pds::intero(dopo.data(), dip::DIP_STORICO_QUALIFICA, 0), 110);
    EXPECT_EQ(pds::data(dopo.data(), dip::DIP_STORICO_DATA, 0), core::numeroGiorno(2024, 2, 29));
    EXPECT_EQ(pds::testo(registrato("dipa", 'A').data(), da::DA_CODICE_TIPO_LAVORATORE), "IM");
    const std::vector<std::vector<char>> applicate = scadenze();
    ASSERT_EQ(applicate.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        // The carry stamps the payslip's year and month on the deadline, and a deadline carried
        // this way no longer turns up in the search.
        EXPECT_EQ(pds::intero(applicate[i].data(), sd::SD_BUSTA_ANNO), 2024);
        EXPECT_EQ(pds::intero(applicate[i].data(), sd::SD_BUSTA_MESE), 3);
    }
    // The old value is checked in the form that suits the field: as a number for the
    // qualification, as the first 4 characters of text for the town.
    EXPECT_EQ(pds::intero(applicate[0].data(), sd::SD_VECCHIA_QUALIFICA), 110);
    EXPECT_EQ(pds::testo(applicate[1].data(), sd::SD_VECCHIO_VALORE).substr(0, 4), "H501");
    EXPECT_EQ(applicate[2], scadenzePrima[2]);
    // Applied deadlines are no longer found.
    EXPECT_EQ(fnCercaScadenzeDipendente(ctx_.busta(), ctx_->recordDitta, trovata.data(), 0), 0);

    sbRipristinoScadenzeDipendente(ctx_.get(), ctx_.busta(), a, ctx_->recordDitta);
    const std::vector<char> ripristinata = registrato("dip", 'A');
    EXPECT_EQ(pds::intero(ripristinata.data(), dip::DIP_QUALIFICA), 110);
    EXPECT_EQ(pds::testo(ripristinata.data(), dip::DIP_COMUNE), "H501");
    EXPECT_EQ(pds::testo(ripristinata.data(), dip::DIP_TIPO_QUALIFICA), "O1");
    // The undo also empties the history slot and sets its flag to 'N'; putting back the current
    // values alone would leave a change that never happened.
    EXPECT_EQ(pds::intero(ripristinata.data(), dip::DIP_STORICO_QUALIFICA, 0), 0);
    EXPECT_EQ(pds::data(ripristinata.data(), dip::DIP_STORICO_DATA, 0), 0);
    EXPECT_EQ(pds::lettera(ripristinata.data(), dip::DIP_STORICO_PRESENTE), 'N');
    EXPECT_EQ(pds::lettera(ripristinata.data(), dip::DIP_TIPO_PAGA_ORARIA), 'M');
    EXPECT_EQ(pds::testo(registrato("dipa", 'A').data(), da::DA_CODICE_TIPO_LAVORATORE), "OP");
    // Equality with the first snapshot means the payslip stamp and the saved old values are gone
    // as well, which makes the deadlines pending again.
    EXPECT_EQ(scadenze(), scadenzePrima);
}

TEST_F(ScadenzeDipendente, LeScadenzeDaApprendistaSiSpostanoDeiGiorniDiSospensione) {
    scadenza(1, core::numeroGiorno(2024, 3, 25), "Apprendista 1^ livello 2^ anno",
             dip::DIP_COMUNE.offset, 4, "F205");
    periodoMarzo();
    std::vector<char> trovata(256, 0);
    // Five days of suspension move 25 March to 30 March, still inside the period, and the returned
    // record carries the moved date.
    EXPECT_EQ(fnCercaScadenzeDipendente(ctx_.busta(), ctx_->recordDitta, trovata.data(), 5), 1);
    EXPECT_EQ(pds::data(trovata.data(), sd::SD_DATA), core::numeroGiorno(2024, 3, 30));
    // A deadline that names bytes outside the employee's record is passed over.
    scadenza(2, core::numeroGiorno(2024, 3, 1), "Campo errato", 2040, 20, "XXXXXXXXXXXXXXXXXXXX");
    // The faulty deadline asks for bytes 2040 to 2059 of a 2048-byte record. The count stays at 1,
    // for the apprentice's deadline alone.
    EXPECT_EQ(fnCercaScadenzeDipendente(ctx_.busta(), ctx_->recordDitta, trovata.data(), 0), 1);
    const std::vector<char> prima = registrato("dip", 'A');
    sbRiportoScadenzeDipendente(ctx_.get(), ctx_.busta(), ctx_->anagraficaDipendente,
                                ctx_->recordDitta, trovata.data(), 0);
    // The faulty deadline falls on the period's first day, the day the carry works on, while the
    // apprentice's is on the 25th. The stored master must therefore stay the same byte for byte.
    EXPECT_EQ(registrato("dip", 'A'), prima);
}

}  // namespace
}  // namespace kal::payslip
