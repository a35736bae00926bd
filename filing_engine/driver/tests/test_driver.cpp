/*
 * Runs the monthly computation over archives built on disk for each test, then checks the packed
 * result, the caller's counter, the label texts, the prompts and the records left behind. The
 * fixture prepares company 1, writes a selection file naming it and registers its label, so that
 * the driver reaches the label through a numeric handle. Each fixture test then builds a parameter
 * record and hands it to the driver through one helper. The last three tests need no archives:
 * they check the settings derived from letter and mask, the first-error rule and the packing of
 * outcome and counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/driver/impostazioni_sezioni.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/run/esito_calcolo.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/pannello.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using Testi = std::vector<std::string>;

// Stores a copy of each text in order of arrival, so a test can compare the whole sequence or
// search it for one text.
struct Etichetta : EtichettaProgresso {
    Testi testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
    // The match is on the whole text, padding and separators included.
    bool mostrato(const std::string& t) const {
        return std::find(testi.begin(), testi.end(), t) != testi.end();
    }
};

class CalcoloMensile : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* cartella : {"/usr/lav/base", "/usr/base", "/usr/lav/0001"})
            radice_.cartellaDati(cartella);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        kal::testing::creaArchivio("lavinps", "/usr/lav/base/lavinps");
        kal::testing::creaArchivio("ced", "/usr/lav/base/ced");
        kal::testing::aggiungiRecord("/usr/lav/base/ced", kal::testing::CostruttoreRecord("ced")
                                                              .testo("CED_TIPO", "ced ")
                                                              .intero("CED_TIPO_MITTENTE", 1)
                                                              .dati());
        prova::creaArchiviAzienda(1);
        // The driver is given the path of this file, not a list of companies. The temporary stream
        // is destroyed at the end of its statement, so the line is flushed and closed before a run
        // opens the file.
        selezione_ = radice_.home() + "/ditte.sel";
        std::ofstream(selezione_) << "1\n";
        // The explicit template argument registers the label as its base type. The handle refers
        // to a fixture member, so it must be released before the fixture is destroyed, which
        // TearDown does.
        finestra_ = core::registraHandle<EtichettaProgresso>(&etichetta_);
    }
    void TearDown() override { core::rilasciaHandle(finestra_); }

    // Parameters of March 2024 for a section letter and a position filter.
    ParametriMensilizzazione parametri(char lettera, const std::string& filtro = "") {
        ParametriMensilizzazione p;
        // Blanks go in before the fields: filling later would erase them, and an empty filter is
        // expressed by leaving its field blank.
        std::fill(std::begin(p.dati), std::end(p.dati), ' ');
        pds::setLettera(p.dati, pds::parametri::PAR_SEZIONE, lettera);
        pds::setIntero(p.dati, pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(p.dati, pds::parametri::PAR_MESE, 3);
        pds::setIntero(p.dati, pds::parametri::PAR_ULTIMO_MESE, 3);
        // Copies the bare characters with no terminator and no length check, so the filter must
        // fit the field; a shorter one stays padded with blanks.
        std::copy(filtro.begin(), filtro.end(),
                  pds::posto(p.dati, pds::parametri::PAR_FILTRO_POSIZIONE));
        return p;
    }

    RisultatoConMessaggi calcola(ParametriMensilizzazione& p, int numeroDitte, int32_t* contatore,
                                 int maschera = 0) {
        return fnCalcoloMensilizzazione(p.dati, numeroDitte, selezione_.c_str(), 0, "", finestra_,
                                        contatore, &kal::testing::RegistroReport::callback,
                                        maschera);
    }

    // The same bytes serve as the record to insert and as the key to look for in mteleEsiste, so
    // the two cannot drift apart.
    std::string recordMtele() {
        return kal::testing::CostruttoreRecord("mtele")
            .testo("MT_TIPO", "DC")
            .intero("MT_MESE", 3)
            .intero("MT_ANNO", 2024)
            .testo("MT_POSIZIONE", "1234567890")
            .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
            .intero("MT_PROGRESSIVO", 1)
            .dati();
    }
    bool mteleEsiste() {
        std::string r = recordMtele();
        const int fd = isam::isamoo("/usr/lav/0001/mtele", 'r', 'm');
        // EXPECT is used because ASSERT macros return without a value and do not compile in a
        // function that returns bool.
        EXPECT_GE(fd, 0);
        const bool trovato = isam::isamrk(fd, r.data(), 0) == 0;
        isam::isamcl(fd);
        return trovato;
    }

    kal::testing::RadiceTemporanea radice_;
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
    Etichetta etichetta_;
    uint32_t finestra_ = 0;
    std::string selezione_;
};

TEST_F(CalcoloMensile, NessunaAziendaLasciaIlContatore) {
    ParametriMensilizzazione p = parametri('D');
    // Starting from 7 rather than 0 tells an untouched counter from one that was reset.
    int32_t contatore = 7;
    const RisultatoConMessaggi r = calcola(p, 0, &contatore);
    EXPECT_EQ(esitoRisultato(r), 0);
    EXPECT_EQ(contatoreRisultato(r), 7);
    EXPECT_EQ(contatore, 7);
    EXPECT_EQ(etichetta_.testi, Testi{" "});
    EXPECT_TRUE(registro_.righe().empty());
}

TEST_F(CalcoloMensile, DenunciaPresenteChiedePrimaDiSovrascrivere) {
    struct Caso {
        std::string filtro;
        // In the cases below 1 declines and 0 goes ahead.
        int risposta;
        // Accented letters are written as single bytes, 0xE8 and 0xE0, as in Latin-1; UTF-8 text
        // would not match. Only the case with a filter has the "matricola" part.
        std::string domanda;
        bool ricalcolata;
    } casi[] = {
        {"", 1,
         "Per l'azienda [0001] [ALFA SRL], periodo Marzo/2024, \xe8 gi\xe0 presente una denuncia "
         "Uniemens.\nSi vuole proseguire?",
         false},
        {"1234567890", 0,
         "Per l'azienda [0001] [ALFA SRL], periodo Marzo/2024, matricola 1234567890, \xe8 gi\xe0 "
         "presente una denuncia Uniemens.\nSi vuole proseguire?",
         true},
    };
    // The first company refuses, so the record is still there for the second.
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele", recordMtele());
    for (const Caso& c : casi) {
        SCOPED_TRACE("filter \"" + c.filtro + "\"");
        // The label outlives each pass, so texts of the previous case would otherwise count for
        // this one.
        etichetta_.testi.clear();
        prompt_.atteso(base::GenereMessaggio::Domanda, c.domanda, c.risposta);
        ParametriMensilizzazione p = parametri('D', c.filtro);
        int32_t contatore = 0;
        EXPECT_EQ(esitoRisultato(calcola(p, 1, &contatore)), 0);
        EXPECT_TRUE(prompt_.esaurito());
        // The name field is padded to 35 characters: "ALFA" and 31 blanks. The text must appear
        // only when the user accepted.
        EXPECT_EQ(etichetta_.mostrato("Preparazione archivi ...|Azienda [0001]  [ALFA" +
                                      std::string(31, ' ') + "]||"),
                  c.ricalcolata);
        // A refused company keeps its declaration; an accepted one has the month deleted.
        EXPECT_EQ(mteleEsiste(), !c.ricalcolata);
    }
}

TEST_F(CalcoloMensile, SezioneDipendentiRegistraLaDataDelPannello) {
    radice_.cartellaDati("/usr/pag/base");
    radice_.cartellaDati("/usr/pag/0001");
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
    kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
    kal::testing::aggiungiRecord("/usr/pag/base/ditte", kal::testing::CostruttoreRecord("ditte")
                                                            .testo("DT_TIPO", "A")
                                                            .intero("DT_DITTA", 1)
                                                            .dati());
    // Letter 'T' covers person sections 1 and 2, as the settings table further down shows, so both
    // employees and collaborators are candidates here and the folders present decide which one
    // runs.
    ParametriMensilizzazione p = parametri('T');
    int32_t contatore = 0;
    EXPECT_EQ(esitoRisultato(calcola(p, 1, &contatore)), 0);
    EXPECT_TRUE(etichetta_.mostrato("Calcolo dipendenti ...| |"));
    // No collaborators' folder: that section does not run.
    EXPECT_FALSE(etichetta_.mostrato("Calcolo collaboratori ...| |"));
    const int fd = isam::isamoo("/usr/lav/0001/pannello", 'r', 'm');
    ASSERT_GE(fd, 0);
    // After a run that showed the employees' text and not the collaborators' one, the panel must
    // hold an 'A' record for March 2024 and no 'B' record.
    for (auto [lettera, attesa] : {std::pair{'A', true}, {'B', false}}) {
        // A new zeroed key for each letter keeps anything from the previous lookup out of this
        // one; the 64 bytes must cover the three fields set below.
        std::string chiave(64, '\0');
        *pds::posto(chiave.data(), pds::pannello::PN_SEZIONE) = lettera;
        pds::setIntero(chiave.data(), pds::pannello::PN_ANNO, 2024);
        pds::setIntero(chiave.data(), pds::pannello::PN_MESE, 3);
        EXPECT_EQ(isam::isamrk(fd, chiave.data(), 0) == 0, attesa) << lettera;
    }
    isam::isamcl(fd);
}

TEST(ImpostazioniSezioni, LettereEMaschera) {
    using V = std::vector<int>;
    // For 'T', either mask bit 0x10 or 0x20 adds section 5 to the deletions and turns exEnpals on.
    // 'E' has exEnpals even with mask 0, but deletes section 5 with 0x20. 'I' ignores 0x30, and
    // the unlisted letter 'X' yields empty settings whatever the mask. The lists are compared in
    // order, so they must come out ascending.
    struct Caso {
        char lettera;
        int maschera;
        V cancellate, persone;
        bool percipienti, exInpdap, exEnpals, exDmag;
    } casi[] = {
        {'D', 0, {1}, {1}, false, false, false, false},
        {'C', 0, {2}, {2}, false, false, false, false},
        {'T', 0, {1, 2, 3, 6}, {1, 2}, true, true, false, true},
        {'T', 0x10, {1, 2, 3, 5, 6}, {1, 2}, true, true, true, true},
        {'T', 0x20, {1, 2, 3, 5, 6}, {1, 2}, true, true, true, true},
        {'P', 0, {3}, {}, true, false, false, false},
        {'I', 0x30, {}, {}, false, true, false, false},
        {'E', 0, {}, {}, false, false, true, false},
        {'E', 0x20, {5}, {}, false, false, true, false},
        {'M', 0, {6}, {}, false, false, false, true},
        {'X', 0x30, {}, {}, false, false, false, false},
    };
    for (const Caso& c : casi) {
        const ImpostazioniSezioni imp = fnImpostazioniSezioni(c.lettera, c.maschera);
        SCOPED_TRACE(std::string("letter ") + c.lettera + " mask " + std::to_string(c.maschera));
        EXPECT_EQ(imp.sezioniCancellate, c.cancellate);
        EXPECT_EQ(imp.sezioniPersone, c.persone);
        EXPECT_EQ(imp.percipienti, c.percipienti);
        EXPECT_EQ(imp.exInpdap, c.exInpdap);
        EXPECT_EQ(imp.exEnpals, c.exEnpals);
        EXPECT_EQ(imp.exDmag, c.exDmag);
    }
}

// The first non-zero code sticks: {0, 0, 2, 1} gives 2 and {-1, 0, 1} gives -1. Later zeros do not
// clear it, and no codes at all give 0.
TEST(EsitoCalcolo, TieneIlPrimoErrore) {
    struct Caso {
        std::vector<int> esiti;
        int atteso;
    } casi[] = {{{}, 0}, {{0, 0}, 0}, {{0, 1, 0}, 1}, {{-1, 0, 1}, -1}, {{0, 0, 2, 1}, 2}};
    for (const Caso& c : casi) {
        EsitoCalcolo esito;
        for (int e : c.esiti)
            esito.registra(e);
        EXPECT_EQ(esito.esito(), c.atteso) << ::testing::PrintToString(c.esiti);
    }
}

TEST(RisultatoConMessaggi, MetaBassaEsitoMetaAltaContatore) {
    const RisultatoConMessaggi r = componiRisultato(-1, 12);
    // The expected value is 0x0000000CFFFFFFFF. The outcome must enter as 32 unsigned bits: a
    // sign-extended -1 would fill the upper half too and wipe out the 12.
    EXPECT_EQ(r, (uint64_t{12} << 32) | 0xFFFFFFFFu);
    EXPECT_EQ(esitoRisultato(r), -1);
    EXPECT_EQ(contatoreRisultato(r), 12);
}

}  // namespace
}  // namespace kal::filing
