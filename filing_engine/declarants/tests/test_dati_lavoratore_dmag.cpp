// The agricultural worker record around its pay elements: special exemption rows, section flags,
// the running excess total and the termination payslip rewrite.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/declarants/dati_lavoratore_dmag.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/azcongiu.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace bu = pds::buste;
namespace par = pds::parametri;
namespace ex = pds::exdmag;
namespace mt = pds::mtele;
namespace dp = pds::dip;
namespace ab = pds::abuste;

// This position, the fiscal code below and progressive 1 are the key shared by the worker record
// built in SetUp and by the rows from riga(). A test that wants a row or record to belong
// elsewhere changes one of these parts after building it.
constexpr const char* POSIZIONE = "1111111111";
constexpr const char* ROSSI = "RSSMRA80A01H501U";
// The archive path as the code under test names it; the expected error text in
// ArchivioElementiMancante repeats it character for character.
constexpr const char* EXDMAG = "/usr/lav/0001/exdmag";

// The part of a stored pay element row that the tests compare. righe() fills it by position, so
// the order of the fields must match the initializer list there.
struct Riga {
    int numero;
    char tipo;
    char speciale;
    Dec paga;
    Dec giorni;
    int32_t assunzione;
};

// Every test starts from a temporary data root with empty exdmag and buste archives, parameters
// for March 2024 of company 1, one worker record and one base payslip. Tests that need dip,
// abuste, mtele or the base archives create them themselves. The buffers are plain strings used as
// raw records, written through the field descriptors.
class DatiLavoratoreDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders come first because the archives created next are placed inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("exdmag", EXDMAG);
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        // Moves to the company's payroll folder before any test body runs. It is asserted because
        // the payroll tests depend on that folder.
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        // Zero-filled, so a parameter that is not set below reads as binary zero and not as
        // blanks.
        parametri.assign(2048, '\0');
        pds::setIntero(parametri.data(), par::PAR_ANNO, 2024);
        // March is only the starting month: recordMC() overwrites it for each record it builds.
        pds::setIntero(parametri.data(), par::PAR_MESE, 3);
        pds::setIntero(parametri.data(), par::PAR_AZIENDA, 1);
        lavoratore = kal::testing::CostruttoreRecord("mtele")
                         .testo("MT_TIPO", "MC")
                         .intero("MT_MESE", 3)
                         .intero("MT_ANNO", 2024)
                         .testo("MT_POSIZIONE", POSIZIONE)
                         .testo("MT_LAVORATORE", ROSSI)
                         .intero("MT_PROGRESSIVO", 1)
                         .dati();
        // The payslip carries no year, month or employee here. The exemption row tests use it with
        // just its kind and hiring date; DatiRecordMC adds the rest because it needs the payslip's
        // key.
        busta.assign(2048, '\0');
        pds::setTesto(busta.data(), bu::BU_TIPO, "B");
        pds::setTesto(busta.data(), bu::BU_GENERE, "B");
        pds::setData(busta.data(), bu::BU_DATA_ASSUNZIONE, assunto);
    }

    // A pay element row of the worker record (progressive 1) of a month.
    std::string riga(int numero, char tipo, int32_t assunzione, char speciale = ' ', int mese = 3,
                     const char* codice = "  ") {
        // The defaults describe an ordinary March base row: pay 1500, 22 days, 14 monthly pays and
        // a blank contribution code. Pay and days are deliberately non-zero, so a test can tell a
        // row copied with its amounts from one whose amounts were cleared.
        std::string r = kal::testing::CostruttoreRecord("exdmag")
                            .intero("EXD_ANNO", 2024)
                            .intero("EXD_MESE", mese)
                            .testo("EXD_POSIZIONE", POSIZIONE)
                            .testo("EXD_LAVORATORE", ROSSI)
                            .intero("EXD_PROGRESSIVO", 1)
                            .intero("EXD_PROGRESSIVO_2", numero)
                            .testo("EXD_LETTERA", std::string(1, tipo))
                            .testo("DMAGR_TIPRETR_T", std::string(1, speciale))
                            .testo("DMAGR_CODAGIO", codice)
                            .decimale("DMAGR_RETRIB", "1500")
                            .decimale("DMAGR_GIORNI", "22")
                            .decimale("DMAGR_NMC", "14")
                            .dati();
        // The hiring date is a day number and goes in through its descriptor once the builder has
        // produced the record. This date is what ties a row to a payslip, so each caller has to
        // choose it.
        pds::setData(r.data(), ex::DMAGR_DASS, assunzione);
        return r;
    }
    // The helper returns void because the ASSERT macros of GoogleTest compile only in functions
    // that return void.
    void aggiungi(const std::string& r) { ASSERT_EQ(kal::testing::aggiungiRecord(EXDMAG, r), 0); }

    // A base payslip of employee 7 of a month, zero-filled, with the card-update mark.
    static std::string bustaAnno(int anno, int mese, char aggiornaScheda) {
        // The key is tipo, year, employee, month and kind as set here; callers that need another
        // kind overwrite BU_GENERE afterwards. The amounts stay at binary zero until a test sets
        // them.
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 7);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        *pds::posto(b.data(), bu::BU_AGGIORNA_SCHEDA) = aggiornaScheda;
        return b;
    }

    // Reads the whole exdmag archive from its first record, in the order the archive returns it.
    // The tests index the result directly, so r[3] is the fourth row in key order, not the fourth
    // row added.
    std::vector<Riga> righe() {
        std::vector<Riga> esito;
        isam::ArchivioAperto a(EXDMAG, 'r', 'm');
        // The buffer takes the record length from the opened archive, so the archive must be
        // opened before the buffer is sized.
        std::vector<char> b(static_cast<std::size_t>(a.lunghezzaRecord()));
        // Any non-zero return code ends the loop, and an empty archive gives an empty vector
        // because the first read already fails.
        for (int rc = a.leggiPrimo(b); rc == 0; rc = a.leggiSuccessivo(b))
            esito.push_back(
                {pds::intero(b.data(), ex::EXD_PROGRESSIVO_2),
                 *pds::posto(b.data(), ex::EXD_LETTERA), *pds::posto(b.data(), ex::DMAGR_TIPRETR_T),
                 pds::dec(b.data(), ex::DMAGR_RETRIB), pds::dec(b.data(), ex::DMAGR_GIORNI),
                 pds::data(b.data(), ex::DMAGR_DASS)});
        return esito;
    }

    // Declared before the scripted prompt and the buffers, so the temporary root is built first
    // and destroyed last.
    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string parametri, lavoratore, busta;
    // The current hiring, 1 February 2024, used by the payslip; assuntoPrima is a hiring of the
    // year before. Rows dated with the second one stand for an earlier employment of the same
    // worker.
    const int32_t assunto = core::numeroGiorno(2024, 2, 1);
    const int32_t assuntoPrima = core::numeroGiorno(2023, 5, 1);
};

// Rows 1 to 3 with a base row "O" of the payslip's hiring and the item 10465 alone: one row "7"
// that copies the base row without days, pay or monthly pays, numbered two past the highest.
TEST_F(DatiLavoratoreDmag, RigaEsoneroNumerataDuePiuDellUltima) {
    // Row 1 has the payslip's hiring but letter "M", row 3 has another letter and the earlier
    // hiring. Only row 2 qualifies as the base row, so a wrong choice would show in the letter or
    // date checked below.
    aggiungi(riga(1, 'M', assunto));
    aggiungi(riga(2, 'O', assunto));
    aggiungi(riga(3, 'W', assuntoPrima));
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), dec("50"),
                                    Dec{}, Dec{}),
              1);
    const auto r = righe();
    ASSERT_EQ(r.size(), 4u);
    // The highest number present is 3, although that row belongs to another hiring, and 3 + 2 = 5.
    // Number 4 stays free.
    EXPECT_EQ(r[3].numero, 5);
    EXPECT_EQ(r[3].tipo, 'O');
    EXPECT_EQ(r[3].speciale, '7');
    // The base row holds 1500 and 22 days, so zeros here prove that the amounts were cleared after
    // the copy.
    EXPECT_TRUE(r[3].paga.zero());
    EXPECT_TRUE(r[3].giorni.zero());
    EXPECT_EQ(r[3].assunzione, assunto);
}

// A row "7" of an earlier hiring is deleted and a new one written on the current base row; a
// row "7" of the same hiring stays and no second one is written.
TEST_F(DatiLavoratoreDmag, RigaEsoneroDiAssunzionePrecedenteSostituita) {
    aggiungi(riga(1, 'O', assunto));
    aggiungi(riga(2, 'O', assuntoPrima, '7'));
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), dec("50"),
                                    Dec{}, Dec{}),
              1);
    auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].numero, 1);
    // The old row 2 is gone before the number is worked out: the highest left is 1 and 1 + 2 = 3.
    // Had the deleted row still counted, the new one would be number 4.
    EXPECT_EQ(r[1].numero, 3);
    EXPECT_EQ(r[1].speciale, '7');
    EXPECT_EQ(r[1].assunzione, assunto);

    // The second call finds the row "7" it wrote itself, with the payslip's hiring. It still
    // returns 1, so the return value does not say that a row was written; the unchanged count of
    // two does.
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), dec("50"),
                                    Dec{}, Dec{}),
              1);
    EXPECT_EQ(righe().size(), 2u);
}

// With the 10466 total the row "7" is not written; without an exempted amount from the payslip
// no row "8" is written either. Without a base row of the payslip's hiring nothing is written.
TEST_F(DatiLavoratoreDmag, SenzaImportoOSenzaRigaBaseNienteScritto) {
    aggiungi(riga(1, 'O', assunto));
    // The second amount is the 10466 total; at 20 it suppresses the row "7" even though the 10465
    // amount is 50. The result is still 1 because the base row was found.
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), dec("50"),
                                    dec("20"), Dec{}),
              1);
    EXPECT_EQ(righe().size(), 1u);

    // Moving the payslip's hiring to 1 March leaves the stored row, dated 1 February, without a
    // match. The result drops to 0, which keeps "no base row" apart from "nothing to write".
    pds::setData(busta.data(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2024, 3, 1));
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), dec("50"),
                                    Dec{}, Dec{}),
              0);
    EXPECT_EQ(righe().size(), 1u);
}

TEST_F(DatiLavoratoreDmag, ArchivioElementiMancante) {
    // SetUp has already created the archive, so the whole folder is removed to make the opening
    // fail.
    std::filesystem::remove_all(radice.cartellaDati("/usr/lav/0001"));
    // The message has to be scripted before the call that raises it. Each of the two calls reports
    // the failed opening once, so it is scripted twice.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/exdmag");
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), dec("50"),
                                    Dec{}, Dec{}),
              -1);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/exdmag");
    // The existence check also answers -1 on a failed opening, so a caller must not treat its
    // result as a plain yes or no: -1 is non-zero but does not mean that elements exist.
    EXPECT_EQ(fnEsisteElementoRecordMC(1, lavoratore.c_str()), -1);
}

// Flags 0 to 2 always; 4, 5 and 6 only from the data they stand for.
TEST_F(DatiLavoratoreDmag, IndicatoriSezioni) {
    // A record with nothing but its key. The fiscal code is left blank too, and exdmag is still
    // empty, so no section can be switched on by data or by pay elements.
    std::string vuoto(2048, ' ');
    for (const pds::Campo* c :
         {&mt::MT_TIPO, &mt::MT_MESE, &mt::MT_ANNO, &mt::MT_POSIZIONE, &mt::MT_PROGRESSIVO})
        pds::copia(vuoto.data(), lavoratore.data(), *c);
    // The two accrual fields need a stored decimal zero. Blanks are text, not a zero amount, and
    // flag 5 depends on an amount, as the case with 10 further down shows.
    for (const pds::Campo* c : {&mt::DMAGD_ACCANTONAMENTO_2, &mt::DMAGD_ACCANTONAMENTO_1})
        pds::setDec(vuoto.data(), *c, Dec{});
    std::string indicatori(LUNGHEZZA_INDICATORI_SEZIONI, ' ');
    sbSezioniCompilateMC(1, vuoto.c_str(), indicatori.data());
    // Positions 0 to 2 are set without any data; 3 to 7 must stay blank.
    EXPECT_EQ(indicatori.substr(0, 8), "SSS     ");

    // One field filled, its value, and the position of the flag it must switch on.
    struct Caso {
        const pds::Campo* campo;
        const char* valore;
        int indicatore;
    };
    for (const Caso& c : {Caso{&mt::DMAGD_INVIATO_MC, "S", 5},
                          {&mt::MT_COGNOME, "ROSSI", 5},
                          {&mt::DMAGD_UNILAVCOD, "UL1", 5},
                          {&mt::DMAGD_TIPDIC, "P", 4},
                          {&mt::DMAGD_TIPMAN, "1", 4},
                          {&mt::DMAGD_SOMRAG, "AZIENDA", 4},
                          {&mt::DMAGD_SOMCIDA, "CIDA1", 4}}) {
        // Each case starts again from the empty record and a blank flag string, so a flag can come
        // only from the one field set here.
        std::string r = vuoto;
        pds::setTesto(r.data(), *c.campo, c.valore);
        std::string i(LUNGHEZZA_INDICATORI_SEZIONI, ' ');
        sbSezioniCompilateMC(1, r.c_str(), i.data());
        EXPECT_EQ(i[static_cast<std::size_t>(c.indicatore)], 'S') << c.campo->nome;
        // Checks the other flag of the pair: 9 - 5 = 4 and 9 - 4 = 5. Filling a field of one
        // section must not switch on the other.
        EXPECT_EQ(i[static_cast<std::size_t>(9 - c.indicatore)], ' ') << c.campo->nome;
        EXPECT_EQ(i[6], ' ') << c.campo->nome;
    }
    std::string r = vuoto;
    // An amount alone is enough for flag 5, with all the text fields of that section still blank.
    pds::setDec(r.data(), mt::DMAGD_ACCANTONAMENTO_1, dec("10"));
    std::string i(LUNGHEZZA_INDICATORI_SEZIONI, ' ');
    sbSezioniCompilateMC(1, r.c_str(), i.data());
    EXPECT_EQ(i[5], 'S');

    // Flag 6 depends on the exdmag archive and not on the record's own fields, so a row has to be
    // stored before it can appear.
    aggiungi(riga(1, 'O', assunto));
    EXPECT_EQ(fnEsisteElementoRecordMC(1, lavoratore.c_str()), 1);
    sbSezioniCompilateMC(1, lavoratore.c_str(), i.data());
    EXPECT_EQ(i[6], 'S');
    std::string altro = lavoratore;
    // Same worker, month and position with progressive 2: the row stored under progressive 1 must
    // not count for it.
    pds::setIntero(altro.data(), mt::MT_PROGRESSIVO, 2);
    EXPECT_EQ(fnEsisteElementoRecordMC(1, altro.c_str()), 0);
}

// The excess total of the previous month: the last row with the same contribution code; 0 when
// there is none. January reads December of the year before.
TEST_F(DatiLavoratoreDmag, EccedenzeMesePrecedente) {
    // Takes the row by value, so each call returns its own changed copy.
    auto conEccedenza = [&](std::string r, const char* totale) {
        pds::setDec(r.data(), ex::DMAGR_SUDECCOM, dec(totale));
        return r;
    };
    // The three February totals tell the possible mistakes apart: 100 would be the first row, 240
    // the sum of the "B1" rows and 999 the last row whatever its code. The right answer is 140.
    aggiungi(conEccedenza(riga(1, 'O', assunto, ' ', 2, "B1"), "100"));
    aggiungi(conEccedenza(riga(2, 'O', assunto, ' ', 2, "B1"), "140"));
    aggiungi(conEccedenza(riga(3, 'O', assunto, ' ', 2, "B2"), "999"));
    char totale[7];
    // The March row passed in is not stored; it only supplies the worker's key, the month and the
    // contribution code to look for.
    EXPECT_EQ(fnTotaleEccedenzeMesePrecedente(parametri.c_str(),
                                              riga(1, 'O', assunto, ' ', 3, "B1").c_str(), totale),
              1);
    EXPECT_EQ(campi::decimale(totale, 0), dec("140"));
    EXPECT_EQ(fnTotaleEccedenzeMesePrecedente(parametri.c_str(),
                                              riga(1, 'O', assunto, ' ', 3, "B3").c_str(), totale),
              0);
    // The buffer still held 140 from the call before, so a zero here proves that the function
    // clears the total when it finds no row.
    EXPECT_TRUE(campi::decimale(totale, 0).zero());

    std::string dicembre = conEccedenza(riga(1, 'O', assunto, ' ', 12, "B1"), "75");
    // The row built for month 12 carries 2024 by default; the year is moved back so that it is the
    // month before January 2024.
    pds::setIntero(dicembre.data(), ex::EXD_ANNO, 2023);
    aggiungi(dicembre);
    std::string gennaio = riga(1, 'O', assunto, ' ', 1, "B1");
    // The parameters still say March. The answer is December's 75 and not February's 140, so the
    // month comes from the row passed in.
    EXPECT_EQ(fnTotaleEccedenzeMesePrecedente(parametri.c_str(), gennaio.c_str(), totale), 1);
    EXPECT_EQ(campi::decimale(totale, 0), dec("75"));
}

// The severance amount moved to a termination payslip, by kind; the payslip is rewritten in
// buste only when the amount is not zero.
TEST_F(DatiLavoratoreDmag, AggiornaBustaCessazione) {
    // The payslip's kind, its exclusion mark, the gross severance amount and the amount expected
    // to be moved.
    struct Caso {
        char genere;
        char esclusa;
        const char* tfr956;
        const char* atteso;
    };
    // A = 86 + 900 = 300, B = 1623 + 1428 = 150.
    for (const Caso& c : {Caso{'C', ' ', "380", "80"},
                          {'I', ' ', "900", "150"},
                          {'C', ' ', "250", "0"},
                          {'L', ' ', "0", "150"},
                          {'L', 'S', "0", "0"},
                          {'B', ' ', "900", "0"}}) {
        // A and B are the same in all cases. For "C" and "I" the amount is the gross less A, held
        // between 0 and B: 380 - 300 = 80; 900 - 300 = 600, cut to 150; 250 - 300 is negative, so
        // 0. For "L" it is the whole of B whatever the gross, unless the mark is "S". Kind "B"
        // moves nothing.
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2024);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 7);
        *pds::posto(b.data(), bu::BU_GENERE) = c.genere;
        *pds::posto(b.data(), bu::BU_FLAG_780) = c.esclusa;
        pds::setDec(b.data(), bu::BU_TFR_ACCANTONATO, dec("200"));
        pds::setDec(b.data(), bu::BU_TFR_LIQUIDATO, dec("100"));
        pds::setDec(b.data(), bu::BU_FONDO_1623, dec("100"));
        pds::setDec(b.data(), bu::BU_FONDO_1428, dec("50"));
        pds::setDec(b.data(), bu::BU_TFR_LORDO, dec(c.tfr956));
        // A starting value that no case expects, so the checks can tell an untouched field from
        // one set to zero or to the new amount.
        pds::setDec(b.data(), bu::BU_IMPORTO_FONDO_TESORERIA, dec("33"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        char totale[7];
        // The total starts at 10 to show that the amount is added to it: the first case must leave
        // 10 + 80 = 90, not 80.
        campi::salvaDecimale(totale, 0, dec("10"));
        const bool nonZero = !dec(c.atteso).zero();
        EXPECT_EQ(fnAggiornaBustaCessazione(nullptr, b.data(), totale), nonZero ? 1 : 0)
            << c.genere << c.tfr956;
        EXPECT_EQ(campi::decimale(totale, 0), dec("10") + dec(c.atteso)) << c.genere << c.tfr956;
        // In memory the field takes the new amount even when that is 0, while the stored payslip
        // then keeps its 33. For kind "B" the memory copy is not checked.
        if (c.genere != 'B') {
            EXPECT_EQ(pds::dec(b.data(), bu::BU_IMPORTO_FONDO_TESORERIA), dec(c.atteso));
        }

        isam::ArchivioAperto a("/usr/pag/0001/buste", 'u', 'm');
        // The copy supplies the key for the exact read, which then replaces its contents with the
        // stored record. The comparison is therefore with the archive and not with the buffer the
        // function changed.
        std::vector<char> s(b.begin(), b.begin() + a.lunghezzaRecord());
        ASSERT_EQ(a.leggiEsatto(s), 0);
        EXPECT_EQ(pds::dec(s.data(), bu::BU_IMPORTO_FONDO_TESORERIA),
                  nonZero ? dec(c.atteso) : dec("33"))
            << c.genere << c.tfr956;
        // The kinds "C" and "L" occur twice with the same key, so the payslip is deleted before
        // the next case adds its own. The update mode of the opening is needed for this.
        ASSERT_EQ(a.cancella(s), 0);
    }
}

// The month's treasury-fund amounts replace the old ones in the payslip's other data; a payslip
// that keeps the numeric card in step moves the card's totals with them.
TEST_F(DatiLavoratoreDmag, AltriDatiBustaTfr) {
    namespace lf = labor::files;
    for (const char* a : {"abuste", "dip"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    // The same data runs once with the mark "S" and once with "N". Each pass writes the card and
    // the other data again, which resets what the pass before changed.
    for (char aggiornaScheda : {'S', 'N'}) {
        std::vector<char> scheda(2048, '\0');
        pds::setDec(scheda.data(), dp::DIP_SCHEDA_QUOTE_SUCCESSIVE, dec("500"));
        pds::setDec(scheda.data(), dp::DIP_SCHEDA_SALDO_FONDO, dec("1000"));
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 7, lf::MODO_SCRIVI, 1),
                  0);
        std::string b = bustaAnno(2024, 3, aggiornaScheda);
        std::vector<char> dati(2048, '\0');
        // The old amounts, which the card's totals of 500 and 1000 are taken to include already.
        // The update has to undo them before adding the new 200 and 40.
        for (auto [campo, v] : {std::pair{&ab::AB_FONDO_TESORERIA_SUCCESSIVI, "30"},
                                {&ab::AB_FONDO_TESORERIA_ARRETRATI, "20"},
                                {&ab::AB_FONDO_TESORERIA_VERSATO, "100"},
                                {&ab::AB_FONDO_TESORERIA_ULTERIORE, "50"}})
            pds::setDec(dati.data(), *campo, dec(v));
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), dati.data(), lf::MODO_SCRIVI, 1), 0);

        sbAggiornaAltriDatiBustaTfr(b.data(), dec("200"), dec("40"));

        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), dati.data(), lf::MODO_LEGGI, 1), 0);
        // The first two old amounts are cleared and not carried over; the new 200 and 40 take the
        // place of the other two. This holds for both marks, since the mark governs the card
        // alone.
        EXPECT_TRUE(pds::dec(dati.data(), ab::AB_FONDO_TESORERIA_SUCCESSIVI).zero());
        EXPECT_TRUE(pds::dec(dati.data(), ab::AB_FONDO_TESORERIA_ARRETRATI).zero());
        EXPECT_EQ(pds::dec(dati.data(), ab::AB_FONDO_TESORERIA_VERSATO), dec("200"));
        EXPECT_EQ(pds::dec(dati.data(), ab::AB_FONDO_TESORERIA_ULTERIORE), dec("40"));
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 7, lf::MODO_LEGGI, 1),
                  0);
        const bool s = aggiornaScheda == 'S';
        // With "S" the old 30 is taken back: 500 - 30 = 470. The new amounts do not enter this
        // total.
        EXPECT_EQ(pds::dec(scheda.data(), dp::DIP_SCHEDA_QUOTE_SUCCESSIVE),
                  s ? dec("470") : dec("500"));
        // 1,000 - 100 - 50 + 30 + 20 + 200 + 40
        EXPECT_EQ(pds::dec(scheda.data(), dp::DIP_SCHEDA_SALDO_FONDO),
                  s ? dec("1140") : dec("1000"));
    }

    // A payslip without other data: the card is not touched.
    std::string b = bustaAnno(2024, 4, 'S');
    sbAggiornaAltriDatiBustaTfr(b.data(), dec("200"), dec("40"));
    std::vector<char> scheda(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 7, lf::MODO_LEGGI, 1), 0);
    // The loop ended on the "N" pass, which left the card at its reset value of 1000. With the
    // passes in the other order this would have to be 1140.
    EXPECT_EQ(pds::dec(scheda.data(), dp::DIP_SCHEDA_SALDO_FONDO), dec("1000"));
}

// Of the employee records with the worker's fiscal code, the one of the latest hiring.
TEST_F(DatiLavoratoreDmag, DipendentePiuRecente) {
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
    // The year defaults to the one in the parameters; one record below overrides it.
    auto dipendente = [](int numero, const char* codice, int32_t assunzione, int anno = 2024) {
        std::string r(2048, ' ');
        pds::setTesto(r.data(), dp::DIP_TIPO, "A");
        pds::setIntero(r.data(), dp::DIP_NUMERO, numero);
        pds::setIntero(r.data(), dp::DIP_ANNO, anno);
        pds::setTesto(r.data(), dp::DIP_CODICE_LAVORATORE, codice);
        pds::setData(r.data(), dp::DIP_DATA_ASSUNZIONE, assunzione);
        return r;
    };
    const char* verdi = "VRDLGU70B02F205V";
    // Number 3 has the earlier hiring. Number 9 has the latest hiring of all but belongs to the
    // 2023 records, and number 5 has another fiscal code. Either of the last two would win if the
    // year or the code were ignored, so 8 is the only right answer.
    for (const std::string& r : {dipendente(3, ROSSI, assuntoPrima), dipendente(8, ROSSI, assunto),
                                 dipendente(9, ROSSI, core::numeroGiorno(2025, 1, 1), 2023),
                                 dipendente(5, verdi, core::numeroGiorno(2024, 3, 1))})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", r), 0);
    // The record passed in is not stored and its number 1 is not in the archive; its fiscal code
    // drives the search. A code without records gives 0.
    EXPECT_EQ(fnCodiceDipendentePiuRecente(parametri.c_str(), dipendente(1, ROSSI, 0).c_str()), 8);
    EXPECT_EQ(fnCodiceDipendentePiuRecente(parametri.c_str(),
                                           dipendente(1, "BNCLCU60A01L219E", 0).c_str()),
              0);
}

// The previous year's accruals: the card's amounts less the advances, and the revaluation less
// the share that the year's "I" payslips settled.
TEST_F(DatiLavoratoreDmag, AccantonamentiAnnoPrecedente) {
    namespace lf = labor::files;
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
    std::string azienda(2048, ' ');
    // Company 1, the one whose payroll folder SetUp opened.
    pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
    char primo[7], secondo[7];
    // No card of the year before: both amounts 0.
    sbAccantonamentiAnnoPrecedente(parametri.c_str(), azienda.c_str(), 7, primo, secondo, nullptr);
    EXPECT_TRUE(campi::decimale(primo, 0).zero());

    std::vector<char> scheda(2048, '\0');
    // First amount: 100 + 50 + 25 - 10 - 5 = 160. The revaluation of 1000 is kept out of it and
    // goes to the second amount.
    for (auto [campo, v] : {std::pair{&dp::DIP_SCHEDA_ACCANTONATO, "100"},
                            {&dp::DIP_SCHEDA_ACCANTONATO_2, "50"},
                            {&dp::DIP_SCHEDA_QUOTE_SUCCESSIVE, "25"},
                            {&dp::DIP_SCHEDA_ANTICIPI, "10"},
                            {&dp::DIP_SCHEDA_ANTICIPI_2, "5"},
                            {&dp::DIP_SCHEDA_RIVALUTAZIONE, "1000"}})
        pds::setDec(scheda.data(), *campo, dec(v));
    // The card is written under 2023 because the parameters say 2024 and the function reads the
    // year before.
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2023, 7, lf::MODO_SCRIVI, 1), 0);
    std::vector<char> master(2048, ' ');
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(master.data(), 2023, 7, lf::MODO_SCRIVI, 1),
              0);
    // D = 300 - 100, T = D + 200: half of the 600 due is settled. A "B" payslip settles nothing.
    for (char genere : {'I', 'B'}) {
        // The two payslips carry the same amounts and differ in month and kind. If the "B" one
        // were counted as well, another 300 would be taken from the revaluation.
        std::string b = bustaAnno(2023, genere == 'I' ? 6 : 5, '\0');
        *pds::posto(b.data(), bu::BU_GENERE) = genere;
        for (auto [campo, v] : {std::pair{&bu::BU_IMPONIBILE_TFR, "300"},
                                {&bu::BU_IMPONIBILE_TFR_2, "100"},
                                {&bu::BU_TFR_ACCANTONATO, "200"},
                                {&bu::BU_TFR_LORDO, "600"}})
            pds::setDec(b.data(), *campo, dec(v));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }
    sbAccantonamentiAnnoPrecedente(parametri.c_str(), azienda.c_str(), 7, primo, secondo, nullptr);
    EXPECT_EQ(campi::decimale(primo, 0), dec("160"));
    // D = 200 and T = 400, so the share is 200 / 400 = 1/2; half of 600 is 300, and 1000 - 300 =
    // 700.
    EXPECT_EQ(campi::decimale(secondo, 0), dec("700"));

    *pds::posto(master.data(), dp::DIP_CLASSE_LAVORATORE) = '3';
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(master.data(), 2023, 7, lf::MODO_SCRIVI, 1),
              0);
    sbAccantonamentiAnnoPrecedente(parametri.c_str(), azienda.c_str(), 7, primo, secondo, nullptr);
    // With class "3" in the employee master the advances of 10 and 5 are not deducted: 100 + 50 +
    // 25 = 175.
    EXPECT_EQ(campi::decimale(primo, 0), dec("175"));
}

// March's total excess is February's total for the same contribution code plus March's excess;
// rows coded "G1", "G2" or "BS" keep theirs. Rows of another worker record are left alone.
TEST_F(DatiLavoratoreDmag, RipassoEccedenze) {
    auto conEccedenze = [&](std::string r, const char* mese, const char* totale) {
        pds::setDec(r.data(), ex::DMAGR_SUDECCED, dec(mese));
        pds::setDec(r.data(), ex::DMAGR_SUDECCOM, dec(totale));
        return r;
    };
    // February's own excess of 40 must not enter March's result: the carry-over is its total of
    // 100.
    aggiungi(conEccedenze(riga(1, 'O', assunto, ' ', 2, "B1"), "40", "100"));
    aggiungi(conEccedenze(riga(1, 'O', assunto, ' ', 3, "B1"), "30", "0"));
    // No February row has code "B2", so the carry-over is 0 and the total becomes the month's own
    // 20.
    aggiungi(conEccedenze(riga(2, 'O', assunto, ' ', 3, "B2"), "20", "0"));
    // If the code "G1" were not exempt, its total would be overwritten with 10; 55 has to survive.
    aggiungi(conEccedenze(riga(3, 'O', assunto, ' ', 3, "G1"), "10", "55"));
    std::string altroRecord = conEccedenze(riga(1, 'O', assunto, ' ', 3, "B1"), "30", "0");
    // Without this change the row would have the same key as March's first row. With progressive 2
    // it belongs to another worker record, and a wrong update would show as 130 in place of 0.
    pds::setIntero(altroRecord.data(), ex::EXD_PROGRESSIVO, 2);
    aggiungi(altroRecord);
    sbRipassoElementiRecordMC(parametri.c_str(), lavoratore.c_str(), nullptr, nullptr);

    std::vector<Dec> totali;
    isam::ArchivioAperto a(EXDMAG, 'r', 'm');
    std::vector<char> b(static_cast<std::size_t>(a.lunghezzaRecord()));
    // The totals come back in key order: February's row first, then March's rows 1 to 3 of the
    // first record, then the second record.
    for (int rc = a.leggiPrimo(b); rc == 0; rc = a.leggiSuccessivo(b))
        totali.push_back(pds::dec(b.data(), ex::DMAGR_SUDECCOM));
    ASSERT_EQ(totali.size(), 5u);
    EXPECT_EQ(totali[0], dec("100"));  // February
    EXPECT_EQ(totali[1], dec("130"));
    EXPECT_EQ(totali[2], dec("20"));
    EXPECT_EQ(totali[3], dec("55"));
    EXPECT_EQ(totali[4], dec("0"));  // the worker's second record
}

// The worker record's data from the payroll; the previous year's accruals in January only, and
// only on the worker's first record of the month.
class DatiRecordMC : public DatiLavoratoreDmag {
  protected:
    void SetUp() override {
        // The base set-up has to run first: it creates the folders used below and fills the
        // payslip, which is then completed with its key.
        DatiLavoratoreDmag::SetUp();
        namespace lf = labor::files;
        for (const char* a : {"abuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        azienda.assign(2048, ' ');
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
        dipendente.assign(2048, ' ');
        pds::setTesto(dipendente.data(), dp::DIP_TIPO, "A");
        pds::setIntero(dipendente.data(), dp::DIP_NUMERO, 7);
        pds::setTesto(dipendente.data(), dp::DIP_COGNOME, "ROSSI");
        pds::setTesto(dipendente.data(), dp::DIP_NOME, "MARIO");
        // The employee master's code goes into the worker record as it stands.
        std::memcpy(pds::posto(dipendente.data(), dp::DIP_DETRAZIONI_RIPARTITE), "12", 2);
        supplementare.assign(2048, ' ');
        pds::setTesto(supplementare.data(), pds::dipa::DA_UNILAV, "UNILAV0000000001");
        posizione.assign(2048, ' ');
        pds::setTesto(posizione.data(), pds::posagr::PA_TIPO_AZIENDA, "AG");
        pds::setTesto(posizione.data(), pds::posagr::PA_POSIZIONE_INPS, "CIDA000001");
        // Year, employee and month must be in the payslip before the other data are written,
        // because that record is addressed through the payslip.
        pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
        pds::setIntero(busta.data(), bu::BU_DIPENDENTE, 7);
        pds::setIntero(busta.data(), bu::BU_MESE, 1);
        altri.assign(2048, '\0');
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), altri.data(), lf::MODO_SCRIVI, 1),
                  0);
        // The 2023 card that January's accruals are read from: 100 accrued without advances, and a
        // revaluation of 40 that no "I" payslip reduces.
        std::vector<char> scheda(2048, '\0');
        pds::setDec(scheda.data(), dp::DIP_SCHEDA_ACCANTONATO, dec("100"));
        pds::setDec(scheda.data(), dp::DIP_SCHEDA_RIVALUTAZIONE, dec("40"));
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2023, 7, lf::MODO_SCRIVI, 1),
                  0);
        std::vector<char> master(2048, ' ');
        ASSERT_EQ(
            lf::fnLAVAccessoAnagraficaDipendentiW32(master.data(), 2023, 7, lf::MODO_SCRIVI, 1), 0);
    }
    // Builds the worker record of a month as the code under test would receive it and returns it
    // filled in. The month goes both into the record and into the shared parameters, where it
    // stays until the next call.
    std::string recordMC(int mese, int progressivo) {
        std::string r = lavoratore;
        pds::setIntero(r.data(), mt::MT_MESE, mese);
        pds::setIntero(r.data(), mt::MT_PROGRESSIVO, progressivo);
        // Zeroed beforehand, so amounts that the function leaves alone read as zero in the checks.
        for (const pds::Campo* c : {&mt::DMAGD_ACCANTONAMENTO_2, &mt::DMAGD_ACCANTONAMENTO_1})
            pds::setDec(r.data(), *c, Dec{});
        pds::setIntero(parametri.data(), par::PAR_MESE, mese);
        sbDatiRecordMC(parametri.c_str(), azienda.c_str(), dipendente.c_str(),
                       supplementare.c_str(), busta.c_str(), posizione.c_str(), r.data());
        return r;
    }
    std::string azienda, dipendente, supplementare, posizione, altri;
};

TEST_F(DatiRecordMC, DatiEAccantonamenti) {
    std::string r = recordMC(3, 1);
    // Text fields come back at full width with trailing blanks: 5 + 25 = 30 characters for the
    // surname, 5 + 15 = 20 for the name.
    EXPECT_EQ(pds::testo(r.data(), mt::MT_COGNOME), std::string("ROSSI") + std::string(25, ' '));
    EXPECT_EQ(pds::testo(r.data(), mt::MT_NOME), std::string("MARIO") + std::string(15, ' '));
    EXPECT_EQ(pds::testo(r.data(), mt::DMAGD_CODICE_DIPENDENTE), "12");
    EXPECT_EQ(pds::testo(r.data(), mt::DMAGD_TIPDIC), "P");
    EXPECT_EQ(pds::testo(r.data(), mt::DMAGD_CIDA), "CIDA000001");
    EXPECT_EQ(pds::testo(r.data(), mt::DMAGD_INVIATO_MC), "N");
    EXPECT_EQ(pds::testo(r.data(), mt::DMAGD_TIPOAZ2), "AG");
    EXPECT_EQ(pds::testo(r.data(), mt::DMAGD_UNILAVCOD), "UNILAV0000000001");
    // The 2023 card exists and holds amounts, so zeros in March show that the month keeps them
    // out.
    EXPECT_TRUE(pds::dec(r.data(), mt::DMAGD_ACCANTONAMENTO_1).zero());
    EXPECT_TRUE(pds::dec(r.data(), mt::DMAGD_ACCANTONAMENTO_2).zero());

    std::string primo = recordMC(1, 1);
    EXPECT_EQ(pds::dec(primo.data(), mt::DMAGD_ACCANTONAMENTO_1), dec("100"));
    EXPECT_EQ(pds::dec(primo.data(), mt::DMAGD_ACCANTONAMENTO_2), dec("40"));
    // The first record is stored before the second is built, so the worker already has a January
    // record in mtele when progressive 2 is filled in.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", primo), 0);
    std::string secondo = recordMC(1, 2);
    EXPECT_TRUE(pds::dec(secondo.data(), mt::DMAGD_ACCANTONAMENTO_1).zero());
    EXPECT_TRUE(pds::dec(secondo.data(), mt::DMAGD_ACCANTONAMENTO_2).zero());
}

// A payslip of a joint company: the co-employer's CIDA is the joint-company record's own, else
// that of the referent's position.
TEST_F(DatiRecordMC, CidaAziendaCongiunta) {
    namespace lf = labor::files;
    // The joint companies and the positions are read from the base folders and not from those of
    // company 1.
    radice.cartellaDati("/usr/lav/base");
    radice.cartellaDati("/usr/pag/base");
    kal::testing::creaArchivio("azcongiu", "/usr/lav/base/azcongiu");
    kal::testing::creaArchivio("posagr", "/usr/pag/base/posagr");
    auto congiunta = [](int codice, const char* cida, int referente, int posizione) {
        namespace ac = pds::azcongiu;
        std::string r(512, ' ');
        pds::setTesto(r.data(), ac::AC_TIPO, "A");
        pds::setIntero(r.data(), ac::AC_CODICE, codice);
        pds::setIntero(r.data(), ac::AC_SECONDO, 0);
        pds::setIntero(r.data(), ac::AC_REFERENTE, referente);
        pds::setIntero(r.data(), ac::AC_POSIZIONE, posizione);
        pds::setTesto(r.data(), ac::AC_CIDA, cida);
        return r;
    };
    // Company 5 has its own CIDA. Company 6 has a blank one and points to position 3 of referent
    // 2, the position stored below, so the search must fall back to it.
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/lav/base/azcongiu", congiunta(5, "CIDAPROPRI", 2, 0)),
        0);
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/lav/base/azcongiu", congiunta(6, "          ", 2, 3)),
        0);
    namespace pa = pds::posagr;
    std::string pos(2048, ' ');
    pds::setTesto(pos.data(), pa::PA_TIPO, "A");
    pds::setIntero(pos.data(), pa::PA_DITTA, 2);
    pds::setIntero(pos.data(), pa::PA_POSIZIONE, 3);
    pds::setTesto(pos.data(), pa::PA_POSIZIONE_INPS, "CIDAREFER3");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/posagr", pos), 0);

    for (auto [codice, atteso] : {std::pair{5, "CIDAPROPRI"}, {6, "CIDAREFER3"}}) {
        // The payslip's other data name the joint company. They are written again on each pass,
        // since the function finds the company through the archive and not through this buffer.
        pds::setIntero(altri.data(), ab::AB_AZIENDA_CONGIUNTA, codice);
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), altri.data(), lf::MODO_SCRIVI, 1),
                  0);
        const std::string r = recordMC(3, 1);
        EXPECT_EQ(pds::testo(r.data(), mt::DMAGD_CIDACOD), atteso) << codice;
    }
}

}  // namespace
}  // namespace kal::filing
