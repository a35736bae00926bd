/*
 * Runs the builder of a worker's monthly pay record on archives created under a temporary root and
 * checks the stored result. SetUp writes the company tables and prepares one consistent set of
 * records for March 2024; a test changes some fields, calls `costruisci`, and reads the record
 * back through `teleR` or straight from the archive. The input buffers are fixture members, so a
 * change made in one case of a loop lasts into the next unless it is set again. The archives last
 * too, which is why the loops create `tele_r` anew before each build. Two plain tests ahead of the
 * fixture cover the payslip release check and the category list without any archive.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/pay_records/dati_retributivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/busta_recente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;
using kal::testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;

// The release is compared part by part, with the threshold at 14.27.0 included. 14.26.9 stays
// below it although its revision is higher, and 15.0.0 passes although its second part is lower
// than 27, so a comparison of single parts on their own would fail here. A null payslip counts as
// not recent.
TEST(ReleaseBusta, RecenteDal14270) {
    struct Caso {
        int principale, secondaria, revisione, atteso;
    } casi[] = {{14, 26, 9, 0}, {14, 27, 0, 1}, {14, 27, 1, 1}, {15, 0, 0, 1}, {0, 0, 0, 0}};
    // The three parts are stored as elements 0, 1 and 2 of the one field BU_RILASCIO, most
    // significant first.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.principale) + "." + std::to_string(c.secondaria) + "." +
                     std::to_string(c.revisione));
        const std::string busta = CostruttoreRecord("buste")
                                      .intero("BU_RILASCIO", c.principale, 0)
                                      .intero("BU_RILASCIO", c.secondaria, 1)
                                      .intero("BU_RILASCIO", c.revisione, 2)
                                      .dati();
        EXPECT_EQ(labor::fnIsBustaReleaseRecente(busta.data()), c.atteso);
    }
    EXPECT_EQ(labor::fnIsBustaReleaseRecente(nullptr), 0);
}

// The second list holds near misses: PX and SX share a letter with listed codes, and a blank
// category must not count as one without contract hours.
TEST(CategorieRetributive, SenzaOreContratto) {
    for (const char* c : {"BR", "CF", "CR", "CS", "CX", "E2", "FX", "MF", "PM", "PT"})
        EXPECT_EQ(fnIsCategoriaSenzaOreContratto(c), 1) << c;
    for (const char* c : {"  ", "PX", "SX", "00"})
        EXPECT_EQ(fnIsCategoriaSenzaOreContratto(c), 0) << c;
}

// The pay record of one payslip: the worker's tele_r 'R' record of the month.
class DatiRetributivi : public ::testing::Test {
  protected:
    // Prepares the least data with which the builder returns 0: the folders come first, then the
    // archives inside them, then the table rows that the payslip and its pay items refer to. The
    // worker, the payslip and the parameters must carry the same month and year; a test that moves
    // the month has to change all three.
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::creaArchiviAzienda(1);
        // These archives stay empty here, so with no further setup there is no other payslip of
        // the month to take in. A test that needs one adds its record to the archive.
        for (const char* a : {"buste", "cbuste", "busconfs", "feper"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        // The row matches BU_QUALIFICA 1 of the payslip below. Without a matching row the builder
        // returns 1, as QualificaAssente shows.
        kal::testing::aggiungiRecord(
            "/usr/pag/base/tabqu",
            CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 1).dati());
        // The payroll folder of company 1 has to be the current one, since the builder gets no
        // path among its arguments. ASSERT ends SetUp here, as the results would mean nothing in
        // another folder.
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        // A pay item on the payslip holds only a code; its class comes from this table and decides
        // the treatment. Code 30 therefore adds to the taxable pay, 31 reduces it and 32 becomes a
        // variation of the previous month.
        for (auto [codice, classe] :
             {std::pair{30, "AUTOTR"}, std::pair{31, "RECAS4"}, std::pair{32, "AUMIMP"}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                                    .testo("CA_TIPO", " ")
                                                                    .intero("CA_CODICE", codice)
                                                                    .testo("CA_CLASSE", classe)
                                                                    .dati());
        parametri.assign(512, ' ');
        pds::setTesto(parametri.data(), pds::parametri::PAR_SEZIONE, "D");
        pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, 3);
        pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, 1);
        azienda = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        lavoratore = CostruttoreRecord("mtele")
                         .testo("MT_TIPO", "DC")
                         .intero("MT_MESE", 3)
                         .intero("MT_ANNO", 2024)
                         .testo("MT_POSIZIONE", "1234567890")
                         .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                         .intero("MT_PROGRESSIVO", 1)
                         .decimale("MT_ORE_CONTRATTO", "40")
                         .dati();
        // The taxable pay of 2000 is the base of most expected figures below: 2150 is 2000 plus an
        // item of 150, and 2500 is 2000 plus a termination payslip of 500.
        busta = CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", 2024)
                    .intero("BU_DIPENDENTE", 1)
                    .intero("BU_MESE", 3)
                    .testo("BU_GENERE", "B")
                    .decimale("BU_IMPONIBILE_CONTRIBUTI", "2000")
                    .intero("BU_QUALIFICA", 1)
                    .dati();
        // Starts without pay items; the tests that need some replace the whole record.
        causali = CostruttoreRecord("cbuste").dati();
    }
    // The worker's tele_r 'R' record, with its category, before the builder runs.
    void recordEsistente(const char* categoria) {
        // Writes the record in two steps: the first call only prepares the key in the buffer, the
        // last one stores it. The taxable pay is set to zero explicitly because the buffer starts
        // as spaces, which are not a number. Any worker field that the test varies has to be set
        // before this call.
        std::string r(2048, ' ');
        ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE),
                  0);
        pds::setDec(r.data(), tr::TR_IMPONIBILE, Dec{});
        pds::setTesto(r.data(), tr::TR_CATEGORIA, categoria);
        ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    }
    // Calls the builder with the fixture's buffers. A null `imponibile` means the payslip's own
    // taxable pay is used; otherwise it points to a decimal saved in 7 bytes, which replaces it.
    // The buffers are passed as writable memory and the builder does change the worker record, so
    // a loop must restore what it relies on.
    int costruisci(const char* imponibile = nullptr) {
        return fnCostruisciDatiRetributiviLavoratore(
            parametri.data(), azienda.data(), dipendente.data(), supplementari.data(), busta.data(),
            altri.data(), nuovo.data(), sbuste.data(), lavoratore.data(), imponibile, nullptr,
            nullptr, nullptr, causali.data(), 0);
    }
    // The payslip's key on one of its companion records ('D' other data, 'E' new-adjustment data).
    void chiaveBusta(std::string& companion, const char* lettera) const {
        // Copies the key bytes as stored, without converting them. This holds only while each pair
        // of fields has the same length and encoding, since the length is taken from the
        // companion's field alone. Call it after the last change to the payslip's key, or the
        // companion will no longer be found under it.
        pds::setTesto(companion.data(), ab::AB_TIPO, lettera);
        for (const auto& [a, b] :
             {std::pair{&ab::AB_ANNO, &bu::BU_ANNO},
              std::pair{&ab::AB_DIPENDENTE, &bu::BU_DIPENDENTE},
              std::pair{&ab::AB_MESE, &bu::BU_MESE}, std::pair{&ab::AB_GENERE, &bu::BU_GENERE},
              std::pair{&ab::AB_NUMERO, &bu::BU_NUMERO}})
            std::memcpy(pds::posto(companion.data(), *a), pds::posto(busta.data(), *b),
                        a->lunghezza);
    }
    // Reads the month's record from the archive, so the tests see what was stored and not what is
    // left in a buffer. It uses EXPECT because the fatal ASSERT macros need a function returning
    // void; after a failed read the test goes on with the buffer it has.
    std::string teleR() {
        std::string r(2048, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        return r;
    }
    // Declared first, so it is constructed before the other members and destroyed after them.
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string parametri, azienda, lavoratore, busta, causali;
    std::string dipendente = std::string(2048, ' ');
    std::string supplementari = std::string(2048, ' ');
    std::string altri = std::string(2048, ' ');
    std::string nuovo = std::string(2048, ' ');
    // As it stands this record reduces nothing: the expected taxable pay is the full 2000 until a
    // test sets SB_IMPONIBILE_SGRAVATO.
    std::string sbuste = std::string(4096, '\0');
};

// The month's main payslip takes the termination payslip of the month: its taxable pay and its
// second part join the worker's record.
TEST_F(DatiRetributivi, BustaDiCessazioneDelMese) {
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    kal::testing::creaArchivio("rectfrso", "/usr/pag/0001/rectfrso");
    // Shares year, employee and month with the main payslip and differs in its kind, C instead of
    // B. That is how it is found as the termination payslip of the same month.
    std::string cessazione = CostruttoreRecord("buste")
                                 .testo("BU_TIPO", "B")
                                 .intero("BU_ANNO", 2024)
                                 .intero("BU_DIPENDENTE", 1)
                                 .intero("BU_MESE", 3)
                                 .testo("BU_GENERE", "C")
                                 .intero("BU_NUMERO_POSIZIONE", 1)
                                 .dati();
    pds::setIntero(cessazione.data(), bu::BU_QUALIFICA_CIL, 1);
    // The 500 joins the taxable pay, 2000 + 500 = 2500. The other two amounts give the second
    // part, 60 - 10 = 50, which is kept in a field of its own and is not part of the 2500.
    pds::setDec(cessazione.data(), bu::BU_IMPORTO_CESSAZIONE, dec("500"));
    pds::setDec(cessazione.data(), bu::BU_IMPORTO_451_CIL, dec("60"));
    pds::setDec(cessazione.data(), bu::BU_IMPORTO_CIL_1, dec("10"));
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", cessazione);
    ASSERT_EQ(costruisci(), 0);
    const std::string r = teleR();
    EXPECT_EQ(pds::dec(r.data(), tr::TR_IMPONIBILE), dec("2500"));
    EXPECT_EQ(pds::dec(r.data(), tr::TR_IMPORTO_AGGIUNTO_BUSTA), dec("50"));
    // A payslip given its taxable pay is not the month's own: nothing is taken twice.
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    // The termination payslip is still in the archive at this point. The result of exactly 100
    // shows that a given taxable pay keeps out both the payslip's 2000 and the 500.
    char dato[7];
    dec("100").salva(dato, 7);
    ASSERT_EQ(costruisci(dato), 0);
    EXPECT_EQ(pds::dec(teleR().data(), tr::TR_IMPONIBILE), dec("100"));
}

// Each case has at most one pay item in the first row, so the difference from 2000 is the effect
// of that item alone. The first three are driven by the item's class or its absence, the last two
// by the fixed codes 10526 and 10527, which have no row in the table of items.
TEST_F(DatiRetributivi, ImponibileDelMeseEVoci) {
    struct Caso {
        const char* nome;
        int codice;
        const char* importo;
        // The two fixed codes carry the same stored amount of -80 and move the pay in opposite
        // directions: 10526 gives 2000 - 80 = 1920 and 10527 gives 2000 + 80 = 2080. For the RECAS
        // case, 100.004 is rounded to 100.00 before it is taken off; left unrounded it would give
        // 1899.996, which is not equal to 1900.
        const char* imponibile;
    } casi[] = {
        {"pay of the month", 0, "0", "2000"},
        {"AUTOTR adds", 30, "150", "2150"},
        {"RECAS is taken off, rounded", 31, "100.004", "1900"},
        {"10526 is taken off", 10526, "-80", "1920"},
        {"10527 is added", 10527, "-80", "2080"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        CostruttoreRecord voci("cbuste");
        voci.intero("CB_CODICE", c.codice, 0).decimale("CB_IMPORTO", c.importo, 0);
        causali = voci.dati();
        ASSERT_EQ(costruisci(), 0);
        const std::string r = teleR();
        EXPECT_EQ(pds::dec(r.data(), tr::TR_IMPONIBILE), dec(c.imponibile));
        // Both flags are written as N in every case here, whatever the pay item.
        EXPECT_EQ(pds::testo(r.data(), tr::TR_1399), "N");
        EXPECT_EQ(pds::testo(r.data(), tr::TR_ESONERO_DIMEZZATO), "N");
    }
}

// An increase of the taxable pay paid in March belongs to February: it is a pay variation of
// February, made positive, and leaves March's taxable pay alone.
TEST_F(DatiRetributivi, AumentoImponibileVariazioneDelMesePrecedente) {
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    // The variation goes to an archive of its own, created empty so that the count of one record
    // below is exact.
    kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    CostruttoreRecord voci("cbuste");
    voci.intero("CB_CODICE", 32, 0).decimale("CB_IMPORTO", "-120", 0);
    causali = voci.dati();
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(pds::dec(teleR().data(), tr::TR_IMPONIBILE), dec("2000"));
    const auto v = prova::tutti("/usr/lav/0001/tele_rv");
    // One item must yield one variation. The size is asserted because the following lines read
    // element 0, which would be out of bounds in an empty result.
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(pds::intero(v[0].data(), pds::tele_rv::RV_ANNO_RIFERIMENTO), 2024);
    // The reference month is the payslip's month less one, 3 - 1 = 2, within the same year. The
    // amount stored as -120 comes out as 120.
    EXPECT_EQ(pds::intero(v[0].data(), pds::tele_rv::RV_MESE_RIFERIMENTO), 2);
    EXPECT_EQ(pds::testo(v[0].data(), pds::tele_rv::RV_DENOMINAZIONE), "AUMIMP");
    EXPECT_EQ(pds::dec(v[0].data(), pds::tele_rv::RV_278), dec("120"));
}

// The reduced taxable pay of the other-data record, 1700, replaces the payslip's 2000 when the
// worker carries the flag D. The exception needs both conditions: type 5 and category SP keep
// 2000, while type 5 with category SX still takes 1700.
TEST_F(DatiRetributivi, SportivoDichiaraGliAltriDati) {
    struct Caso {
        const char* nome;
        char spettacolo, tipo;
        const char* categoria;
        const char* imponibile;
    } casi[] = {
        {"other worker", ' ', ' ', "  ", "2000"},
        {"entertainment worker", 'D', ' ', "  ", "1700"},
        {"type 5 of category SP", 'D', '5', "SP", "2000"},
        {"type 5 of another category", 'D', '5', "SX", "1700"},
    };
    pds::setDec(altri.data(), ab::AB_IMPONIBILE_RIDOTTO, dec("1700"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        pds::setTesto(lavoratore.data(), mt::MT_SPORTIVO_SPETTACOLO, std::string(1, c.spettacolo));
        pds::setTesto(lavoratore.data(), mt::MT_TIPO_LAVORATORE, std::string(1, c.tipo));
        // The category is not an argument of the builder; it comes from the record already stored
        // for the worker. It must therefore be written after the archive is created anew and
        // before the build.
        recordEsistente(c.categoria);
        ASSERT_EQ(costruisci(), 0);
        EXPECT_EQ(pds::dec(teleR().data(), tr::TR_IMPONIBILE), dec(c.imponibile));
    }
}

// Checks both ends of the amount: a given 1500 is taken as it is, and a negative result is raised
// to zero.
TEST_F(DatiRetributivi, ImponibileDatoENegativoAZero) {
    char dato[7];
    dec("1500").salva(dato, 7);
    ASSERT_EQ(costruisci(dato), 0);
    EXPECT_EQ(pds::dec(teleR().data(), tr::TR_IMPONIBILE), dec("1500"));
    // An S-archive reduction larger than the pay leaves no taxable pay.
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    // The reduction exceeds the pay, 2000 - 2500 = -500, and the stored taxable pay is 0 instead
    // of -500.
    pds::setDec(sbuste.data(), pds::sbuste::SB_IMPONIBILE_SGRAVATO, dec("2500"));
    ASSERT_EQ(costruisci(), 0);
    const std::string r = teleR();
    EXPECT_TRUE(pds::dec(r.data(), tr::TR_IMPONIBILE).zero());
}

TEST_F(DatiRetributivi, QualificaAssente) {
    // Only code 1 exists in the table, so the lookup of 9 fails and the builder returns 1 instead
    // of 0.
    pds::setIntero(busta.data(), bu::BU_QUALIFICA, 9);
    EXPECT_EQ(costruisci(), 1);
}

// PT belongs to the categories without contract hours, and the builder clears the hours in the
// caller's worker record. The check is on that buffer, not on the archive. Callers that use the
// record afterwards see the cleared hours.
TEST_F(DatiRetributivi, CategoriaPTSenzaOreContratto) {
    struct Caso {
        const char* categoria;
        const char* ore;
    } casi[] = {{"PT", "0"}, {"  ", "40"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.categoria);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        // Restored on each pass because the PT case leaves 0 in the shared record; without this
        // the blank category would start from 0 and not from 40.
        pds::setDec(lavoratore.data(), mt::MT_ORE_CONTRATTO, dec("40"));
        recordEsistente(c.categoria);
        ASSERT_EQ(costruisci(), 0);
        EXPECT_EQ(pds::dec(lavoratore.data(), mt::MT_ORE_CONTRATTO), dec(c.ore));
    }
}

// Paid days of a base payslip: from the payslip for most companies, 26 (none when it ends the
// employment) for the companies that declare the previous month's weeks, none when the taxable
// pay is given.
TEST_F(DatiRetributivi, GiorniRetribuitiDellaBusta) {
    kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    // The contract row is keyed by blanks because the payslip of the fixture names no contract or
    // level.
    kal::testing::aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                            .testo("TC_TIPO", "1")
                                                            .testo("TC_CONTRATTO", "  ")
                                                            .testo("TC_LIVELLO", " ")
                                                            .dati());
    // The expected 22 is this figure rounded to a whole day; cutting off the decimals would give
    // 21.
    pds::setDec(busta.data(), bu::BU_GG_ORE_RETRIBUITE, dec("21.6"));
    // Both companion records are stored under the payslip's own key, so that they can be found
    // from the payslip.
    for (const char* lettera : {"D", "E"}) {
        std::string companion(2048, ' ');
        chiaveBusta(companion, lettera);
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", companion);
    }
    struct Caso {
        const char* nome;
        char flagAzienda;
        bool cessazione, imponibileDato;
        int giorni;
    } casi[] = {
        {"days of the payslip", ' ', false, false, 22},
        {"previous month's weeks", 'S', false, false, 26},
        {"previous month's weeks, employment ended", 'S', true, false, 0},
        {"taxable pay given", ' ', false, true, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        pds::setTesto(azienda.data(), pds::ditte::DT_ORARIO_CALCOLATO,
                      std::string(1, c.flagAzienda));
        // Written on each pass, with 0 for no termination, so that the date of 15 March does not
        // carry over to the case after it.
        pds::setData(busta.data(), bu::BU_DATA_CESSAZIONE,
                     c.cessazione ? core::numeroGiorno(2024, 3, 15) : 0);
        char dato[7];
        dec("2000").salva(dato, 7);
        // The last case uses the same amount of 2000 that the payslip holds. The days drop from 22
        // to 0 only because the amount was given, not because it differs.
        ASSERT_EQ(costruisci(c.imponibileDato ? dato : nullptr), 0);
        EXPECT_EQ(pds::intero(teleR().data(), tr::TR_GIORNI_RETRIBUITI), c.giorni);
    }
}

// A company that declares the previous month's weeks completes the worker's "RP" records of the
// previous month with the payslip's days and its new-adjustment data.
TEST_F(DatiRetributivi, RecordMesePrecedenteDallaBusta) {
    kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    kal::testing::aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                            .testo("TC_TIPO", "1")
                                                            .testo("TC_CONTRATTO", "  ")
                                                            .testo("TC_LIVELLO", " ")
                                                            .dati());
    pds::setDec(busta.data(), bu::BU_GG_ORE_RETRIBUITE, dec("21.6"));
    pds::setDec(nuovo.data(), ab::AB_NC_ORE_CONTRATTO, dec("38"));
    pds::setDec(nuovo.data(), ab::AB_NC_RETRIBUZIONE_TEORICA, dec("100"));
    // The key is laid on the same buffer that is passed to the builder, so the stored record and
    // the argument agree on hours and theoretical pay.
    chiaveBusta(nuovo, "E");
    kal::testing::aggiungiRecord("/usr/pag/0001/abuste", nuovo);
    std::string altriD(2048, ' ');
    chiaveBusta(altriD, "D");
    kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altriD);
    pds::setTesto(azienda.data(), pds::ditte::DT_ORARIO_CALCOLATO, "S");
    // Progressive 1 refers to February, progressive 2 to January.
    for (auto [n, mese] : {std::pair{1, 2}, std::pair{2, 1}}) {
        std::string rp(2048, '\0');
        // The key has to be prepared first; the reference year and month are then added and the
        // record is stored by the second call.
        ASSERT_EQ(
            fnAccessoRecordTeleRAnno(1, lavoratore.data(), rp.data(), 'P', n, ACCESSO_SOLO_CHIAVE),
            0);
        pds::setIntero(rp.data(), tr::TR_ANNO_RIFERIMENTO, 2024);
        pds::setIntero(rp.data(), tr::TR_MESE_RIFERIMENTO, mese);
        ASSERT_EQ(fnAccessoRecordTeleRAnno(1, lavoratore.data(), rp.data(), 'P', n, ACCESSO_SCRIVI),
                  0);
    }
    ASSERT_EQ(costruisci(), 0);
    std::string rp(2048, '\0');
    ASSERT_EQ(fnAccessoRecordTeleRAnno(1, lavoratore.data(), rp.data(), 'P', 1, ACCESSO_LEGGI), 0);
    // February gets the payslip's real days, 21.6 rounded to 22, together with the 38 hours and
    // the 100 of theoretical pay from the new-adjustment data.
    EXPECT_EQ(pds::intero(rp.data(), tr::TR_GIORNI_RETRIBUITI), 22);
    EXPECT_EQ(pds::dec(rp.data(), tr::TRMP_ORACON), dec("38"));
    EXPECT_EQ(pds::dec(rp.data(), tr::TR_RETRIBUZIONE_TEORICA), dec("100"));
    ASSERT_EQ(fnAccessoRecordTeleRAnno(1, lavoratore.data(), rp.data(), 'P', 2, ACCESSO_LEGGI), 0);
    // January is not the month before March, so it keeps the zeros it was stored with.
    EXPECT_EQ(pds::intero(rp.data(), tr::TR_GIORNI_RETRIBUITI), 0);
    EXPECT_TRUE(pds::dec(rp.data(), tr::TRMP_ORACON).zero());
    // The month's own record has the 26 days of the month.
    EXPECT_EQ(pds::intero(teleR().data(), tr::TR_GIORNI_RETRIBUITI), 26);
}

// The theoretical pay: the new-adjustment data's amount for the companies that declare the
// month's own weeks when the data carry it, else the payslip's own (here the payroll's, flag 530
// of the employee: the payslip's 698); the amount at 1630 of the new-adjustment data only for the
// former.
TEST_F(DatiRetributivi, RetribuzioneTeoricaDalConguaglio) {
    pds::setDec(nuovo.data(), ab::AB_NC_IMPORTO_1539, dec("40"));
    pds::setTesto(dipendente.data(), pds::dip::DIP_ORE_DICHIARATE, "S");
    struct Caso {
        char flagAzienda;
        const char* conguaglio;
        const char* teorica;
        const char* importo1630;
    } casi[] = {{' ', "1800", "1800", "40"}, {' ', "0", "2000", "40"}, {'S', "1800", "2000", "0"}};
    // The first two cases differ only in the adjustment's theoretical pay: 1800 is taken, while 0
    // counts as not carried and falls back to the payslip's 2000. In the third the flag S excludes
    // the adjustment altogether, so its 1800 is ignored and the amount of 40 is not stored either.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.flagAzienda) + c.conguaglio);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        pds::setTesto(azienda.data(), pds::ditte::DT_ORARIO_CALCOLATO,
                      std::string(1, c.flagAzienda));
        pds::setDec(nuovo.data(), ab::AB_NC_RETRIBUZIONE_TEORICA, dec(c.conguaglio));
        ASSERT_EQ(costruisci(), 0);
        std::string r(2252, '\0');
        ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        EXPECT_EQ(pds::dec(r.data(), tr::TR_RETRIBUZIONE_TEORICA), dec(c.teorica));
        EXPECT_EQ(pds::dec(r.data(), tr::TR_ASSENZE_FONDO_SOLIDARIETA), dec(c.importo1630));
    }
}

// The further items of the payslip: a leave item of its pay items and the ELAM item of its pay
// item 10510; option S on the worker record keeps the latter only.
TEST_F(DatiRetributivi, VociUlterioriDellaBusta) {
    kal::testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
    // Number and year are the link to the employee's further record, which repeats them below. If
    // they differ, the ELAM date is not found.
    pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 1);
    pds::setIntero(dipendente.data(), pds::dip::DIP_ANNO, 2022);
    std::string f(2048, '\0');
    pds::setTesto(f.data(), pds::dipf::DF_TIPO, "A");
    pds::setIntero(f.data(), pds::dipf::DF_NUMERO, 1);
    pds::setIntero(f.data(), pds::dipf::DF_ANNO, 2022);
    // The ELAM date of 1 October 2022 precedes the payslip month, which this test moves to
    // November 2022.
    pds::setData(f.data(), pds::dipf::DF_DATA_ELAM, core::numeroGiorno(2022, 10, 1));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf", f), 0);
    // L072, the code expected on the leave item, is the one given by this row; the payslip itself
    // holds only the item code 40.
    kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                            .testo("CA_TIPO", " ")
                                                            .intero("CA_CODICE", 40)
                                                            .testo("CA_CLASSE", "CONORE")
                                                            .testo("CA_CODICE_DM10", "L072")
                                                            .dati());
    // The month is moved in the parameters, the worker record and the payslip together, because
    // the records read and written are keyed by it.
    pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, 2022);
    pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, 11);
    pds::setIntero(lavoratore.data(), mt::MT_MESE, 11);
    pds::setIntero(lavoratore.data(), mt::MT_ANNO, 2022);
    pds::setIntero(busta.data(), bu::BU_ANNO, 2022);
    pds::setIntero(busta.data(), bu::BU_MESE, 11);
    causali = CostruttoreRecord("cbuste")
                  .intero("CB_CODICE", 40, 0)
                  .decimale("CB_IMPORTO", "50", 0)
                  .intero("CB_CODICE", 10510, 1)
                  .decimale("CB_IMPORTO", "-30", 1)
                  .dati();
    pds::setDec(causali.data(), pds::cbuste::CB_TARIFFA, Dec::daIntero(1));  // the leave row's rate
    // Joins all variation records, in the order they are read, into one text of codes and amounts.
    // One comparison then covers number, order, code and sign, and a surplus record makes it fail
    // as well.
    auto voci = []() {
        std::string esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), pds::tele_rv_voce::RVV_CODICE)) + " " +
                     kal::testing::importo(r.data(), pds::tele_rv_voce::RVV_IMPORTO) + ";";
        return esito;
    };
    for (char opzione : {' ', 'S'}) {
        SCOPED_TRACE(opzione);
        for (const char* a : {"tele_r", "tele_rv"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        pds::setTesto(lavoratore.data(), mt::MT_OPZIONE_S, std::string(1, opzione));
        ASSERT_EQ(costruisci(), 0);
        // The amount of -30 at item 10510 is declared as a positive 30.00. With option S the leave
        // item of 50 is dropped and the ELAM item is still written.
        EXPECT_EQ(voci(), opzione == 'S' ? "ELAM 30.00;" : "L072 50.00;ELAM 30.00;");
    }
}

// The hours of the month: the new-adjustment hours are added to the record's, capped at the
// employee's full-time hours when the general table asks for it; a company that declares the
// previous month's weeks takes them from the attendance sheet, which is missing here.
TEST_F(DatiRetributivi, OreDelMeseDalConguaglio) {
    pds::setDec(nuovo.data(), ab::AB_NC_ORE, dec("120"));
    pds::setDec(dipendente.data(), pds::dip::DIP_ORE_TEMPO_PIENO, dec("100"));
    struct Caso {
        char flagAzienda, tetto;
        long long atteso;
    } casi[] = {{' ', ' ', 12000}, {' ', 'S', 10000}, {'S', 'S', 0}};
    // Hours are stored in hundredths: 120 hours become 12000, and with the cap they stop at the
    // full-time 100 hours, 10000. In the third case the adjustment's 120 hours are not used at
    // all, so the result is 0 and the cap plays no part.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.flagAzienda) + c.tetto);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        // The general table is created again for each case because its single row holds the cap
        // flag under test; adding to the old archive would leave the previous flag in place.
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string tabe(2048, ' ');
        pds::setTesto(tabe.data(), pds::tabe::TE_TIPO, "1");
        pds::setIntero(tabe.data(), pds::tabe::TE_NUMERO, 1);
        pds::setTesto(tabe.data(), pds::tabe::TE_TETTO_ORE_MESE, std::string(1, c.tetto));
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
        pds::setTesto(azienda.data(), pds::ditte::DT_ORARIO_CALCOLATO,
                      std::string(1, c.flagAzienda));
        ASSERT_EQ(costruisci(), 0);
        EXPECT_EQ(pds::dec(teleR().data(), tr::TR_ORE_MESE), Dec::daIntero(c.atteso));
    }
}

// The days or hours contributed of the pay record: a full-time worker with a taxable pay
// declares the paid days, a part-time one (or a full-time one of contract type G0 or H0) the
// hours of the month in hundredths; a worker without taxable pay declares neither. A figure the
// record already holds that its days and hours did not give is the operator's and stays; one an
// earlier payslip of the month derived follows the record.
TEST_F(DatiRetributivi, GiorniOOreContribuiti) {
    kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    // The cap flag stays blank, so the hours below are not limited.
    std::string tabe(2048, ' ');
    pds::setTesto(tabe.data(), pds::tabe::TE_TIPO, "1");
    pds::setIntero(tabe.data(), pds::tabe::TE_NUMERO, 1);
    kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
    // 86.67 hours of the month: half of a 40-hour week over the month, by the new adjustment.
    pds::setDec(nuovo.data(), ab::AB_NC_ORE, dec("86.67"));
    // The distinction between derived and entered figures rests on a comparison within the stored
    // record, which holds 4000 for the hours of the month. A contributed figure of 5000 differs
    // from it and stays 5000. One of 4000 equals it, counts as derived and follows the new total,
    // 4000 + 8667 = 12667. Likewise 20 days do not match the record's paid days and are not
    // replaced by 26.
    struct Caso {
        const char* nome;
        const char* qualifica2;
        const char* tipoContribuzione;
        char flagAzienda;  // 'S': 26 conventional paid days
        // With a taxable pay of 0 neither figure is declared, although the 26 days or the 86.67
        // hours are available. The H0 case ends at 0 for another reason: its company has the flag
        // S, so the adjustment's hours are not taken and there are none to declare.
        const char* imponibile;
        int giorniPrima;
        const char* orePrima;
        int giorni;
        long long ore;
    } casi[] = {
        {"full-time", "F", "00", 'S', "2000", 0, "0", 26, 0},
        {"part-time at 50%", "P", "00", ' ', "1000", 0, "0", 0, 8667},
        {"vertical part-time", "V", "00", ' ', "1000", 0, "0", 0, 8667},
        {"full-time of contract type G0", "F", "G0", ' ', "1000", 0, "0", 0, 8667},
        {"full-time of contract type H0", "F", "H0", 'S', "1000", 0, "0", 0, 0},
        {"no taxable pay", "F", "00", 'S', "0", 0, "0", 0, 0},
        {"no taxable pay, part-time", "P", "00", ' ', "0", 0, "0", 0, 0},
        {"days entered by the operator", "F", "00", 'S', "2000", 20, "0", 20, 0},
        {"hours entered by the operator", "P", "00", ' ', "1000", 0, "5000", 0, 5000},
        {"hours of an earlier payslip", "P", "00", ' ', "1000", 0, "4000", 0, 12667},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        pds::setTesto(lavoratore.data(), mt::MTDQUAL2, c.qualifica2);
        pds::setTesto(lavoratore.data(), mt::MTDTIPCON, c.tipoContribuzione);
        pds::setTesto(azienda.data(), pds::ditte::DT_ORARIO_CALCOLATO,
                      std::string(1, c.flagAzienda));
        pds::setDec(busta.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec(c.imponibile));
        // Only the cases with an earlier figure get a record beforehand; the others must start
        // from none, or their expected hours would include the 4000.
        if (c.giorniPrima != 0 || !dec(c.orePrima).zero()) {
            // The record of an earlier payslip of the month: 40 hours already counted and the
            // taxable pay of that payslip.
            recordEsistente("  ");
            // Reads the stored record back and changes only some fields, so that key and category
            // stay as written.
            std::string r = teleR();
            pds::setDec(r.data(), tr::TR_IMPONIBILE, dec("500"));
            pds::setDec(r.data(), tr::TR_ORE_MESE, dec("4000"));
            pds::setIntero(r.data(), tr::TRRGIOCON, c.giorniPrima);
            pds::setDec(r.data(), tr::TRRORECON, dec(c.orePrima));
            ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SCRIVI),
                      0);
        }
        ASSERT_EQ(costruisci(), 0);
        // Both fields are checked in each case, since days and hours exclude each other: the one
        // that does not apply must be 0.
        const std::string r = teleR();
        EXPECT_EQ(pds::intero(r.data(), tr::TRRGIOCON), c.giorni);
        EXPECT_EQ(pds::dec(r.data(), tr::TRRORECON), Dec::daIntero(c.ore));
    }
}

}  // namespace
}  // namespace kal::filing
