// Record access helpers: progressives, look-ups, the worker list in the work folder, section
// indicators and the e-mail check.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/indirizzi_email.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using namespace prova;
namespace ts = pds::tele_s;

// Gives each test a temporary data root in which company 1 has five archives made from the models,
// and a scripted prompt that receives the messages. Company 2 gets no folder, which is what the
// failed-open checks rely on.
class AccessoRecord : public ::testing::Test {
  protected:
    AccessoRecord() {
        // The folder comes first, since the archives are then filled under this path.
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"mtele", "tele_r", "tele_da", "tele_cig", "tele_s"})
            creaDaModello(a);
    }
    // Declared before the prompt and so destroyed after it: the data root outlasts the other
    // member.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

// The next progressive is the highest one under the same key plus one, and 1 when the key has no
// records. The neighbouring records carry higher numbers, so a search that strays outside its key
// gives a visibly wrong result.
TEST_F(AccessoRecord, ProssimiProgressivi) {
    const std::string percorso = "/usr/lav/0001/tele_r";
    // The gap between 2 and 5 tells the highest number from the count: the answer has to be 6, not
    // 4.
    for (int terzo : {1, 2, 5})
        kal::testing::aggiungiRecord(percorso,
                                     recordTele("tele_r", "RC", 2024, 5, "P1", "W1", 1, 0, terzo));
    // Differs in the second progressive alone; if it were counted, the first case would give 10.
    kal::testing::aggiungiRecord(
        percorso, recordTele("tele_r", "RC", 2024, 5, "P1", "W1", 1, 1, 9));  // another key
    // Same key but for the worker; if it were counted, the first case would give 9.
    kal::testing::aggiungiRecord(percorso,
                                 recordTele("tele_r", "RC", 2024, 5, "P1", "W2", 1, 0, 8));
    // An event record with third progressive 3. Asking for event 44 again must give back this 3,
    // while event 45, not yet recorded, gets 3 + 1 = 4.
    std::string daE = recordTele("tele_r", "EC", 2024, 5, "P1", "W1", 1, 0, 3);
    pds::setIntero(daE.data(), pds::tele_r::TR_SETTIMANA_NUMERO, 44);  // event number
    kal::testing::aggiungiRecord(percorso, daE);
    // In tele_da the number being counted is the first progressive after the worker, so 1 and 4
    // lead to 5.
    for (int terzo : {1, 4})
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_da",
                                     recordTele("tele_da", "AD", 2024, 5, "P1", "", terzo));
    // The 2 belongs to the key and the 3 is the number counted: asking under 2 gives 4, asking
    // under 1 finds nothing and gives 1.
    kal::testing::aggiungiRecord("/usr/lav/0001/tele_cig",
                                 recordTele("tele_cig", "AC", 2024, 5, "P1", "", 2, 3));

    const std::string p = parametri(2024, 5);
    struct Caso {
        const char* cosa;
        int risultato, atteso;
    };
    // The calls run while this array is being built, so the records above must already be written.
    // The loop below only compares the stored results.
    const Caso casi[] = {
        {"after 1, 2, 5",
         fnProssimoProgressivoTele(recordTele("tele_r", "RC", 2024, 5, "P1", "W1").data(),
                                   percorso.c_str()),
         6},
        {"no record",
         fnProssimoProgressivoTele(recordTele("tele_r", "DC", 2024, 5, "P1", "W1").data(),
                                   percorso.c_str()),
         1},
        {"tele_da after 1, 4",
         fnProssimoProgressivoTeleDA(recordTele("tele_da", "AD", 2024, 5, "P1", "").data(),
                                     "/usr/lav/0001/tele_da"),
         5},
        {"tele_cig after 3",
         fnProssimoProgressivoTeleCig(recordTele("tele_cig", "AC", 2024, 5, "P1", "", 2).data(),
                                      "/usr/lav/0001/tele_cig"),
         4},
        {"tele_cig other integer",
         fnProssimoProgressivoTeleCig(recordTele("tele_cig", "AC", 2024, 5, "P1", "", 1).data(),
                                      "/usr/lav/0001/tele_cig"),
         1},
        {"event reused",
         fnProssimoProgressivoTeleR(p.data(),
                                    recordTele("tele_r", "EC", 2024, 5, "P1", "W1").data(), 44),
         3},
        {"new event",
         fnProssimoProgressivoTeleR(p.data(),
                                    recordTele("tele_r", "EC", 2024, 5, "P1", "W1").data(), 45),
         4},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.risultato, c.atteso) << c.cosa;
}

// The length argument decides how much of the key must match: 16 bytes select one kind, month and
// position, 2 bytes a whole kind.
TEST_F(AccessoRecord, CercaUltimo) {
    const std::string percorso = "/usr/lav/0001/tele_da";
    // Added out of order, so the answer must come from key order: 7 + 1 = 8, where the record
    // added last would give 4.
    for (int n : {1, 7, 3})
        kal::testing::aggiungiRecord(percorso, recordTele("tele_da", "AD", 2024, 5, "P1", "", n));
    // Follows the AD records in key order. Taking the last record of the file without checking the
    // prefix would give 21.
    kal::testing::aggiungiRecord(percorso, recordTele("tele_da", "AE", 2024, 5, "P1", "", 20));
    // The prefix: the first 16 bytes (kind, month, year, position), all parts of the primary key.
    const std::string chiave = recordTele("tele_da", "AD", 2024, 5, "P1", "");
    EXPECT_EQ(fnCercaUltimo(chiave.data(), percorso.c_str(), 16), 8);
    // "AF" and "ZZ" sort after the stored kinds, so the search meets no record of the prefix and
    // numbering starts at 1.
    EXPECT_EQ(fnCercaUltimo("AF", percorso.c_str(), 2), 1);
    EXPECT_EQ(fnCercaUltimo("ZZ", percorso.c_str(), 2), 1);
    // An archive that does not exist gives -1, which a caller must tell apart from a progressive.
    EXPECT_EQ(fnCercaUltimo("AD", "/usr/lav/0001/manca", 2), -1);
}

// A null position means whichever position holds the worker; a given position must match exactly.
// The answers are 1 for found, 0 for not found and -1 when the archive does not open.
TEST_F(AccessoRecord, CercaRecordMteleConESenzaPosizione) {
    std::string r = recordTele("mtele", "DC", 2024, 5, "P2", "W1");
    pds::setTesto(r.data(), pds::mtele::MT_COGNOME, "ROSSI");
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele", r);
    // The same worker under P1, but in June: the May search for P1 below must not accept it.
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                 recordTele("mtele", "DC", 2024, 6, "P1", "W1"));
    std::string trovato(2048, '\0');
    // The worker's code is passed at its full width of 16 characters, here 2 + 14 blanks.
    const std::string w1 = (std::string("W1") + std::string(14, ' '));
    EXPECT_EQ(fnCercaRecordMtele(AZIENDA, "DC", 2024, 5, nullptr, w1.data(), 1, trovato.data()), 1);
    // The surname was set on the May record alone, so it proves which of the two records was read.
    EXPECT_TRUE(pds::inizia(trovato.data(), pds::mtele::MT_COGNOME, "ROSSI"));
    EXPECT_EQ(
        fnCercaRecordMtele(AZIENDA, "DC", 2024, 5, "P1        ", w1.data(), 1, trovato.data()), 0);
    // The position is right but the progressive is not: the stored record has 1.
    EXPECT_EQ(
        fnCercaRecordMtele(AZIENDA, "DC", 2024, 5, "P2        ", w1.data(), 2, trovato.data()), 0);
    EXPECT_EQ(fnCercaRecordMtele(AZIENDA, "CC", 2024, 5, nullptr, w1.data(), 1, trovato.data()), 0);
    // The message has to be announced before the call that shows it.
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/mtele");
    EXPECT_EQ(fnCercaRecordMtele(2, "DC", 2024, 5, nullptr, w1.data(), 1, trovato.data()), -1);
}

TEST_F(AccessoRecord, CercaRecordMteleTraPiuPosizioniELavoratori) {
    // The month's records by position: the worker's first record in key order answers a search
    // without position, whatever lies before it under other positions and workers.
    const struct {
        // Of W1's three records, P2 has progressive 2 while P3 and P4 have progressive 1. A search
        // for W1 and 1 without position therefore has to pass over P2 and stop at P3, before
        // reaching P4.
        const char* posizione;
        const char* lavoratore;
        int progressivo;
    } registrati[] = {{"P1", "W0", 1}, {"P1", "W2", 1}, {"P2", "W1", 2}, {"P2", "W3", 1},
                      {"P3", "W1", 1}, {"P4", "W9", 1}, {"P4", "W1", 1}};
    for (const auto& x : registrati)
        kal::testing::aggiungiRecord(
            "/usr/lav/0001/mtele",
            recordTele("mtele", "DC", 2024, 5, x.posizione, x.lavoratore, x.progressivo));
    // W5 exists in June only, so the May search for him must stop at the end of the month and find
    // nothing.
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                 recordTele("mtele", "DC", 2024, 6, "P1", "W5"));
    const auto lavoratore = [](const char* w) { return std::string(w) + std::string(14, ' '); };
    const struct {
        // Positions are written out to 10 characters, as in the record.
        const char* posizione;  // nullptr: any
        const char* lavoratore;
        int progressivo;
        const char* trovata;  // the position of the record found, nullptr: none
    } casi[] = {{nullptr, "W1", 1, "P3"},         {nullptr, "W1", 2, "P2"},
                {nullptr, "W9", 1, "P4"},         {nullptr, "W0", 1, "P1"},
                {nullptr, "W3", 1, "P2"},         {nullptr, "W5", 1, nullptr},
                {nullptr, "W1", 3, nullptr},      {"P4        ", "W1", 1, "P4"},
                {"P1        ", "W1", 1, nullptr}, {"P2        ", "W3", 1, "P2"},
                {"P3        ", "W9", 1, nullptr}};
    for (const auto& c : casi) {
        // Names the failing case: a null position with W1 and progressive 1 shows as "-W11".
        SCOPED_TRACE(std::string(c.posizione ? c.posizione : "-") + c.lavoratore +
                     std::to_string(c.progressivo));
        // The filler makes a write visible: after an unsuccessful search the caller's buffer must
        // still be all '#'.
        std::string trovato(2048, '#');
        const std::string w = lavoratore(c.lavoratore);
        EXPECT_EQ(fnCercaRecordMtele(AZIENDA, "DC", 2024, 5, c.posizione, w.data(), c.progressivo,
                                     trovato.data()),
                  c.trovata ? 1 : 0);
        if (c.trovata == nullptr) {
            EXPECT_EQ(trovato, std::string(2048, '#')) << "left untouched";
            continue;
        }
        // The stored position is blank-filled to 10 characters, 2 + 8.
        EXPECT_EQ(pds::testo(trovato.data(), pds::mtele::MT_POSIZIONE),
                  std::string(c.trovata) + std::string(8, ' '));
        EXPECT_EQ(pds::testo(trovato.data(), pds::mtele::MT_LAVORATORE), w);
        EXPECT_EQ(pds::intero(trovato.data(), pds::mtele::MT_PROGRESSIVO), c.progressivo);
    }
}

// The record's kind comes from the letter argument and not from the key: the key says XC, yet the
// search for 'O' finds OC records. A week number searches by week; -1 in its place searches by the
// dates found in the record buffer.
TEST_F(AccessoRecord, CercaRecordTeleSPerSettimanaOPeriodo) {
    const std::string chiave = recordTele("tele_s", "XC", 2024, 5, "P1", "W1", 1, 2);
    // Gives progressive 1 week 19 and dates 1000 to 1030, progressive 2 week 20 and dates 2000 to
    // 2030.
    for (int terzo : {1, 2}) {
        std::string r = recordTele("tele_s", "OC", 2024, 5, "P1", "W1", 1, 2, terzo);
        pds::setIntero(r.data(), ts::TS_SETTIMANA, 18 + terzo);
        pds::setData(r.data(), ts::TS_DATA_INIZIO, 1000 * terzo);
        pds::setData(r.data(), ts::TS_DATA_FINE, 1000 * terzo + 30);
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_s", r);
    }
    std::string trovato(512, '\0');
    int progressivo = 0;
    EXPECT_EQ(fnCercaRecordTeleS(AZIENDA, 'O', chiave.data(), trovato.data(), 20, -1, &progressivo),
              1);
    EXPECT_EQ(pds::intero(trovato.data(), ts::TS_PROGRESSIVO_3), 2);
    // No record has week 30. The progressive still reports the last one under the key, from which
    // a caller can number a new record.
    EXPECT_EQ(fnCercaRecordTeleS(AZIENDA, 'O', chiave.data(), trovato.data(), 30, -1, &progressivo),
              0);
    EXPECT_EQ(progressivo, 2);  // the last progressive of the key
    // The buffer is input as well as output here: 1010 to 1020 falls inside 1000 to 1030, so the
    // record with progressive 1 is the match.
    pds::setData(trovato.data(), ts::TS_DATA_INIZIO, 1010);
    pds::setData(trovato.data(), ts::TS_DATA_FINE, 1020);
    // A value unlike the results expected here, so that the 0 checked at the end must have been
    // written by a call.
    progressivo = -99;
    EXPECT_EQ(fnCercaRecordTeleS(AZIENDA, 'O', chiave.data(), trovato.data(), -1, -1, &progressivo),
              1);
    EXPECT_EQ(pds::intero(trovato.data(), ts::TS_PROGRESSIVO_3), 1);
    // Week 19 exists under 'O' but not under 'P'. With no record of the kind, the last progressive
    // is 0.
    EXPECT_EQ(fnCercaRecordTeleS(AZIENDA, 'P', chiave.data(), trovato.data(), 19, -1, &progressivo),
              0);
    EXPECT_EQ(progressivo, 0);
}

TEST_F(AccessoRecord, RecordTeleREExDmagDelLavoratore) {
    // The fixture does not create this archive, so it has to be made before records are added.
    creaDaModello("exdmag");
    kal::testing::aggiungiRecord("/usr/lav/0001/tele_r",
                                 recordTele("tele_r", "RC", 2024, 5, "P1", "W1", 1, 2));
    // A key of kind DC serves to find an RC record: the kind is passed separately, and the key
    // supplies month, year, position and worker.
    const std::string chiave = recordTele("mtele", "DC", 2024, 5, "P1", "W1");
    std::string letto(2048, '\0');
    EXPECT_EQ(fnEsisteRecordTeleR(AZIENDA, chiave.data(), "RC", 2, letto.data()), 1);
    EXPECT_EQ(pds::intero(letto.data(), pds::tele_r::TR_PROGRESSIVO_2), 2);
    // Just the record with second progressive 2 exists; 1 must not fall through to it.
    EXPECT_EQ(fnEsisteRecordTeleR(AZIENDA, chiave.data(), "RC", 1, letto.data()), 0);
    // Two records that differ in letter and last progressive: 0 has 'O', 1 has 'T'.
    for (int n : {0, 1}) {
        std::string r = recordTele("exdmag", "", 2024, 5, "P1", "W1", 3, n);
        *pds::posto(r.data(), pds::exdmag::EXD_LETTERA) = n == 0 ? 'O' : 'T';
        kal::testing::aggiungiRecord("/usr/lav/0001/exdmag", r);
    }
    const std::string w1 = "W1" + std::string(14, ' ');
    EXPECT_EQ(fnCercaRecordExDmag(AZIENDA, 'T', 2024, 5, "P1        ", w1.data(), 3, letto.data()),
              1);
    // The 'T' record is the second one under the key, so the search went past the 'O' record
    // instead of taking the first.
    EXPECT_EQ(pds::intero(letto.data(), pds::exdmag::EXD_PROGRESSIVO_2), 1);
    EXPECT_EQ(fnCercaRecordExDmag(AZIENDA, 'X', 2024, 5, "P1        ", w1.data(), 3, letto.data()),
              0);
    // The letter exists, but under progressive 3 and not 4.
    EXPECT_EQ(fnCercaRecordExDmag(AZIENDA, 'T', 2024, 5, "P1        ", w1.data(), 4, letto.data()),
              0);
}

// Writing is insert or rewrite: a second write with the same key replaces the first record instead
// of failing or adding another.
TEST_F(AccessoRecord, ScrivereRiscriveUnRecordEsistente) {
    std::string r = recordTele("tele_s", "BC", 2024, 5, "P1", "W1");
    EXPECT_EQ(fnScriviRecordTeleS(AZIENDA, r.data()), 0);
    pds::setDec(r.data(), ts::TS_IMPORTO_H, kal::testing::dec("12.5"));
    EXPECT_EQ(fnScriviRecordTeleS(AZIENDA, r.data()), 0);
    const auto tuttiS = tutti("/usr/lav/0001/tele_s");
    // Fatal on purpose, since the next line takes element 0.
    ASSERT_EQ(tuttiS.size(), 1u);
    EXPECT_EQ(kal::testing::importo(tuttiS[0].data(), ts::TS_IMPORTO_H), "12.50");
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_s");
    EXPECT_EQ(fnScriviRecordTeleS(2, r.data()), 1);
}

// The list is a scratch archive in the home folder: creating it empties it, writing adds one
// record per list letter and worker number, and deleting removes both of its files.
TEST_F(AccessoRecord, ListaLavoratoriNellaCartellaDiLavoro) {
    ASSERT_GE(fnCreaArchivioLavTmp(), 0);
    const DatiLavoratoreLista rossi{12, "W1              ", "ROSSI                    ",
                                    "MARIO                    "};
    EXPECT_EQ(fnScriviLavTmp(&rossi, 'H'), 0);
    EXPECT_NE(fnScriviLavTmp(&rossi, 'H'), 0);  // the same list and number once only
    // Without worker data the record still carries its list letter, with the number zero and the
    // code blank.
    EXPECT_EQ(fnScriviLavTmp(nullptr, 'K'), 0);
    const std::string lista = radice.home() + "/lav_tmp";
    const auto record = tutti(lista);
    ASSERT_EQ(record.size(), 2u);
    namespace lt = pds::lav_tmp;
    EXPECT_EQ(pds::testo(record[0].data(), lt::LT_TIPO), "H");
    EXPECT_EQ(pds::intero(record[0].data(), lt::LT_NUMERO), 12);
    EXPECT_TRUE(pds::inizia(record[0].data(), lt::LT_COGNOME, "ROSSI "));
    EXPECT_TRUE(pds::inizia(record[0].data(), lt::LT_NOME, "MARIO "));
    EXPECT_EQ(pds::testo(record[1].data(), lt::LT_TIPO), "K");
    // Compares the two raw bytes, so the number must be binary zero and not blanks.
    EXPECT_EQ(std::string(pds::posto(record[1].data(), lt::LT_NUMERO), 2), std::string(2, '\0'));
    EXPECT_EQ(*pds::posto(record[1].data(), lt::LT_CODICE_LAVORATORE), ' ');
    // A new list starts empty.
    ASSERT_GE(fnCreaArchivioLavTmp(), 0);
    EXPECT_TRUE(tutti(lista).empty());
    sbCancellaArchivioTemp("lav_tmp");
    EXPECT_FALSE(std::filesystem::exists(lista + ".dat"));
    // Data and index are separate files, and both must go.
    EXPECT_FALSE(std::filesystem::exists(lista + ".idx"));
    EXPECT_EQ(fnScriviLavTmp(&rossi, 'H'), 0);  // no list: nothing written, no failure
}

// The call changes the flags themselves, by filling in summaries, and then copies them into the
// records. The first run has a second record and a final argument of 1, the second run has
// neither.
TEST(IndicatoriSezioni, RiepiloghiECopiaNeiRecord) {
    std::string indicatori(NUMERO_INDICATORI_SEZIONE, 'N');
    indicatori[3] = 'S';
    indicatori[50] = 'S';  // a part of summary 79
    indicatori[95] = 'S';  // a part of summary 80
    std::string mtele(2048, ' '), teleR(2048, ' ');
    namespace mt = pds::mtele;
    namespace tr = pds::tele_r;
    *pds::posto(mtele.data(), mt::MT_INDICATORI_SEZIONE, 5) = 'S';  // an 'S' already there stays
    // Arguments in play: flag 50 must raise summary 79 and flag 95 summary 80, while flag 3 must
    // reach both flag fields of the first record.
    sbImpostaIndicatoriSezioni(indicatori.data(), mtele.data(), teleR.data(), 1);
    EXPECT_EQ(indicatori[79], 'S');
    EXPECT_EQ(indicatori[80], 'S');
    // Set in this run, whose last argument is 1; it stays 'N' in the run below, where that
    // argument is 0.
    EXPECT_EQ(indicatori[90], 'S');
    EXPECT_EQ(*pds::posto(mtele.data(), mt::MT_INDICATORI_SEZIONE, 3), 'S');
    EXPECT_EQ(*pds::posto(mtele.data(), mt::MT_INDICATORI_SEZIONE_2, 3), 'S');
    EXPECT_EQ(*pds::posto(mtele.data(), mt::MT_INDICATORI_SEZIONE, 5), 'S');
    // The two fields differ here: the first keeps an earlier 'S', the second takes this run's 'N'.
    EXPECT_EQ(*pds::posto(mtele.data(), mt::MT_INDICATORI_SEZIONE_2, 5), 'N');
    // The second record holds the flags from 40 on.
    EXPECT_EQ(*pds::posto(teleR.data(), tr::TR_INDICATORI_SEZIONE, 50 - 40), 'S');
    EXPECT_EQ(*pds::posto(teleR.data(), tr::TR_INDICATORI_SEZIONE_2, 189 - 40), 'N');
    // Flags below 40 stay in the first record: nothing before the second record's flags.
    EXPECT_EQ(*(pds::posto(teleR.data(), tr::TR_INDICATORI_SEZIONE) - 1), ' ');

    std::string soloPrimo(NUMERO_INDICATORI_SEZIONE, 'N');
    std::string altro(2048, ' ');
    // The second record may be null, and then just the first is filled.
    sbImpostaIndicatoriSezioni(soloPrimo.data(), altro.data(), nullptr, 0);
    // No part of summary 79 is set, so it must not be raised.
    EXPECT_EQ(soloPrimo[79], 'N');
    EXPECT_EQ(soloPrimo[90], 'N');
}

// The list is split at semicolons and the first valid address wins; invalid ones are skipped.
TEST(IndirizziEmail, PrimoIndirizzoValido) {
    struct Caso {
        const char* elenco;
        const char* atteso;
    };
    // Unquoted names may not end in a dot or contain parentheses; domains need an inner dot,
    // without a leading or double one. A quoted name may hold a blank, must be closed, and must be
    // followed by a dot or the @. Trailing blanks are dropped from the result.
    const Caso casi[] = {
        {"abc;x.y@ex.it", "x.y@ex.it"},
        {"x.y@ex.it                    ", "x.y@ex.it"},
        {"x.@ex.it;a@.ex.it;a@ex..it;a@exit", ""},
        {"\"a b\"@ex.it", "\"a b\"@ex.it"},
        {"\"a\\ b\".c@ex.it", "\"a\\ b\".c@ex.it"},
        {"\"ab@ex.it", ""},
        {"\"ab\"c@ex.it", ""},
        {"a(b)@ex.it;ok@ex.it", "ok@ex.it"},
        {"@ex.it", ""},
        {"a@e@x.it", ""},
        {"", ""},
    };
    for (const Caso& c : casi) {
        // Starts filled so that a list without a valid address must be seen to clear it.
        std::string indirizzo = "garbage";
        const int trovato = fnPrimoIndirizzoEmailValido(c.elenco, indirizzo);
        EXPECT_EQ(indirizzo, c.atteso) << c.elenco;
        // An expected text whose first character is the terminator is empty and stands for not
        // found, 0.
        EXPECT_EQ(trovato, *c.atteso ? 1 : 0) << c.elenco;
    }
}

}  // namespace
}  // namespace kal::filing
