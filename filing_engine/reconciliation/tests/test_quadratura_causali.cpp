// The company reconciliation by cause: which worker elements a cause counts, the lines they make
// and the print of one position, recorded.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/reconciliation/quadratura_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/home/stampa_quadratura.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace sp = pds::stampa_parametri;

using core::Dec;
using Eventi = std::vector<std::string>;

// Builds small payroll archives, lets the reconciliation by cause write its work file and checks
// the lines, the totals and the printed records. Amounts come from the tele_ril records, worker
// characters from mtele, category and total contribution from tele_r; the dip record ties the
// employee number of the first to the fiscal code of the other two. The tests call elemento() and
// riepilogo() for the data, create the work file, fill it with scrivi() and read it back with
// righe(). The print test instead starts from the position and observes the callbacks, which log
// into two file-level vectors.
constexpr const char* MATRICOLA = "1111111111";
constexpr const char* CF_ROSSI = "RSSMRA00A01H501C";
constexpr const char* CF_VERDI = "VRDLGU00A01H501Y";

namespace rc = pds::riga_causale;
namespace ril = pds::tele_ril;
namespace t14 = pds::stampa_quadratura;
using kal::testing::importo;

using testing::testo;

// The callbacks are plain function pointers and can't capture anything, so their log lives at file
// level; the fixture constructor clears it, or a test would see the events of the one before.
Eventi eventi;
int32_t slot1(char**, int32_t n) {
    eventi.push_back("sezione" + std::to_string(n));
    return 0;
}
int32_t slot2(char**, int32_t n) {
    eventi.push_back("parte" + std::to_string(n));
    return 0;
}
std::vector<std::string> consegnati;
// Copies the record by its explicit length, because the text area holds binary fields with NUL
// bytes and the caller's buffer may be reused for the next record.
int32_t slot4(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    eventi.push_back("record" + std::to_string(tipo));
    consegnati.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
// The handles are registered with the address of these pointers, not with the functions
// themselves, so the variables must outlive the handles.
CallbackStampa c1 = &slot1, c2 = &slot2;
CallbackRecordStampa c4 = &slot4;

// `codice` must point to at least four characters, since riepilogo() reads exactly four and
// doesn't look for a terminator.
struct Causale {
    const char* codice;
    const char* importo;
};

// The archives are built in the constructor body, when the temporary root and the scripted prompt,
// declared as members further down, already exist.
class QuadraturaCausali : public ::testing::Test {
  protected:
    QuadraturaCausali() {
        eventi.clear();
        consegnati.clear();
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base",
                              "/usr/sub/base", "/usr/sub/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_ril", "tsub_ril", "mtele", "tele_r", "tele_rv"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("inps", "/usr/sub/base/inps");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // The position number 1 stored here is the one riepilogo() writes in its records, while
        // elemento() uses the MATRICOLA code; this record connects the two.
        kal::testing::aggiungiRecord("/usr/pag/base/inps", kal::testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", MATRICOLA)
                                                               .dati());
        // The section numbers serve the selection by group: 15 picks M202 and leaves out L551.
        // "*E06" and the "10" codes get no codm10 record.
        codice("M202", 15);
        codice("L551", 17);
        // Numbers 3 and 4 are the employee numbers to pass to riepilogo(); the matching fiscal
        // code goes to elemento().
        dipendente(3, CF_ROSSI);
        dipendente(4, CF_VERDI);
        // The path has no extension: the work file becomes quadcau.dat and its companion
        // quadcau999.dat.
        lavoro = radice.home() + "/quadcau";
    }

    static void codice(const char* c, int sezione) {
        std::string r(512, ' ');
        pds::setTesto(r.data(), pds::codm10::CDM_CODICE, c);
        pds::setTesto(r.data(), pds::codm10::CDM_DESCRIZIONE, "DESCRIZ-" + std::string(c, 2));
        pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, sezione);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
    }
    static void dipendente(int numero, const char* codiceFiscale) {
        kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                     kal::testing::CostruttoreRecord("dip")
                                         .testo("DIP_TIPO", "A")
                                         .intero("DIP_NUMERO", numero)
                                         .intero("DIP_ANNO", 2024)
                                         .testo("DIP_CODICE_LAVORATORE", codiceFiscale)
                                         .dati());
    }
    // A worker element of September: its mtele "DC" record (worker type, part time, fixed term and
    // contribution type) and its tele_r "RC" record (category and contribution).
    static void elemento(const char* codiceFiscale, int progressivo, const char* caratteri,
                         const char* contributo = "0") {
        std::string m = kal::testing::CostruttoreRecord("mtele")
                            .testo("MT_TIPO", "DC")
                            .intero("MT_MESE", 9)
                            .intero("MT_ANNO", 2024)
                            .testo("MT_POSIZIONE", MATRICOLA)
                            .testo("MT_LAVORATORE", codiceFiscale)
                            .intero("MT_PROGRESSIVO", progressivo)
                            .dati();
        // "ABCDE" splits into worker type A, part time B, fixed term C and contribution type DE,
        // the last one two characters wide. Pass five characters: a shorter text leaves fields
        // empty or makes substr throw.
        const std::string c(caratteri);
        namespace mt = pds::mtele;
        pds::setTesto(m.data(), mt::MT_TIPO_LAVORATORE, c.substr(0, 1));
        pds::setTesto(m.data(), mt::MT_PART_TIME, c.substr(1, 1));
        pds::setTesto(m.data(), mt::MT_TEMPO_DETERMINATO, c.substr(2, 1));
        pds::setTesto(m.data(), mt::MT_TIPO_CONTRIBUZIONE, c.substr(3, 2));
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele", m);
        // Same month, position, worker and progressive as the mtele record above, which is how the
        // two are recognised as one element.
        std::string r = kal::testing::CostruttoreRecord("tele_r")
                            .testo("TR_TIPO", "RC")
                            .intero("TR_MESE", 9)
                            .intero("TR_ANNO", 2024)
                            .testo("TR_POSIZIONE", MATRICOLA)
                            .testo("TR_LAVORATORE", codiceFiscale)
                            .intero("TR_PROGRESSIVO", progressivo)
                            .intero("TR_PROGRESSIVO_2", 1)
                            .intero("TR_PROGRESSIVO_3", 0)
                            .dati();
        // The category is the same for each element, so the "Q1" in the expected lines shows that
        // tele_r was read.
        pds::setTesto(r.data(), pds::tele_r::TR_CATEGORIA, "Q1");
        pds::setDec(r.data(), pds::tele_r::TR_CONTRIBUTO, kal::testing::dec(contributo));
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r);
    }
    static void riepilogo(int lavoratore, std::vector<Causale> dare,
                          std::vector<Causale> avere = {}, int parametro = 0) {
        // `parametro` sets apart a second record of the same worker and month.
        std::string r = kal::testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", 2024)
                            .intero("RIL_MESE", 9)
                            .intero("RIL_NUMERO_POSIZIONE", 1)
                            .intero("RIL_PARAMETRO_1", parametro)
                            .intero("RIL_DIPENDENTE", lavoratore)
                            .dati();
        for (std::size_t i = 0; i < dare.size(); ++i) {
            const int k = static_cast<int>(i);
            // The view takes exactly four bytes, so codes with a binary third byte such as "10\x02
            // " are stored whole. The first list goes to the debit side and becomes "A" lines, the
            // second to the credit side and becomes "B" lines.
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, std::string_view(dare[i].codice, 4), k);
            pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, kal::testing::dec(dare[i].importo), k);
        }
        for (std::size_t i = 0; i < avere.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE, std::string_view(avere[i].codice, 4), k);
            pds::setDec(r.data(), ril::RIL_IMPORTO, kal::testing::dec(avere[i].importo), k);
        }
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
    }
    // With the default arguments no selection applies and the causes of both sides are written.
    // The work file must have been created before.
    int scrivi(const char* filtro = nullptr, int gruppo = 0) {
        return QuadraturaAziCau_fnFileTempScrivi(lavoro.c_str(), 1, 2024, 9, MATRICOLA, filtro,
                                                 gruppo, 0);
    }
    // The work lines: kind, cause, the five mtele characters, count and amount of the side.
    std::vector<std::string> righe() const {
        std::vector<std::string> r;
        isam::ArchivioAperto a(lavoro, 'r', 'm');
        std::string riga(256, '\0');
        // The loop variable doesn't get in the way of the namespace alias of the same name: a name
        // before "::" is looked up only among namespaces and types.
        for (int rc = a.leggiPrimo(riga); rc == 0; rc = a.leggiSuccessivo(riga))
            r.push_back(
                testo(riga, rc::RC_TIPO) + testo(riga, rc::RC_CAUSALE) +
                testo(riga, rc::RC_TIPO_LAVORATORE) + testo(riga, rc::RC_PART_TIME) +
                testo(riga, rc::RC_TEMPO_DETERMINATO) + testo(riga, rc::RC_TIPO_CONTRIBUZIONE) +
                "|" + testo(riga, rc::RC_CATEGORIA) + "|" +
                std::to_string(pds::intero(riga.data(), rc::RC_LAVORATORI)) + "|" +
                importo(riga.data(), testo(riga, rc::RC_TIPO) == "A" ? rc::RC_DARE : rc::RC_AVERE));
        // A line carries the amount of its own side only: the debit for kind "A", the credit for
        // "B".
        return r;
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string lavoro;
};

// A worker element counts once per cause, even if the worker has more records. Rossi's 10 and
// Verdi's 7 make 17.00 with a count of 2; the 4 in Rossi's second record is not added. L551 on the
// credit side has a line of its own.
TEST_F(QuadraturaCausali, UnElementoContatoUnaSolaVoltaPerCausale) {
    elemento(CF_ROSSI, 1, "ABCDE");
    elemento(CF_VERDI, 1, "ABCDE");
    riepilogo(3, {{"M202", "10"}});
    riepilogo(3, {{"M202", "4"}}, {}, 1);  // the same worker again, in a later record
    riepilogo(4, {{"M202", "7"}}, {{"L551", "2"}});
    ASSERT_GE(QuadraturaAziCau_fnFileTempCrea(lavoro.c_str()), 0);
    EXPECT_EQ(scrivi(), 0);
    EXPECT_EQ(righe(), (std::vector<std::string>{"AM202ABCDE|Q1|2|17.00", "BL551ABCDE|Q1|1|2.00"}));
    // Packed amounts take seven bytes, hence the size of the two buffers.
    char dare[7], avere[7];
    EXPECT_EQ(QuadraturaAziCau_fnElaboraTotali(lavoro.c_str(), dare, avere), 0);
    EXPECT_EQ(campi::decimale(dare, 0).testo(2), "17.00");
    EXPECT_EQ(campi::decimale(avere, 0).testo(2), "2.00");
    QuadraturaAziCau_sbFileTempCancella(lavoro.c_str());
    // Cancelling must remove the data file and its "999" companion alike, or the next run would
    // find leftovers.
    EXPECT_FALSE(std::filesystem::exists(lavoro + ".dat"));
    EXPECT_FALSE(std::filesystem::exists(lavoro + "999.dat"));
}

// The worker characters are part of what identifies a line. ABCDE and ABCXY differ only in the
// contribution type, yet M202 stays on two lines, 10.00 and 7.00, instead of one of 17.00 for two
// workers.
TEST_F(QuadraturaCausali, CaratteriDiversiRigheDiverse) {
    elemento(CF_ROSSI, 1, "ABCDE");
    elemento(CF_VERDI, 1, "ABCXY");
    riepilogo(3, {{"M202", "10"}});
    riepilogo(4, {{"M202", "7"}});
    QuadraturaAziCau_fnFileTempCrea(lavoro.c_str());
    scrivi();
    EXPECT_EQ(righe(), (std::vector<std::string>{"AM202ABCDE|Q1|1|10.00", "AM202ABCXY|Q1|1|7.00"}));
}

// The filter picks one cause by code, the group picks causes by their codm10 section. From the
// same three causes "L551" gives 3.00, group 15 gives M202 with 10.00, and group 99, which no code
// has, gives no lines and no error.
TEST_F(QuadraturaCausali, SelezioneDelleCausali) {
    elemento(CF_ROSSI, 1, "ABCDE");
    riepilogo(3, {{"M202", "10"}, {"L551", "3"}, {"*E06", "1"}});
    struct Caso {
        const char* filtro;
        int gruppo;
        std::vector<std::string> attese;
    } casi[] = {
        {"L551", 0, {"AL551ABCDE|Q1|1|3.00"}},
        {nullptr, 15, {"AM202ABCDE|Q1|1|10.00"}},  // the DM10 section of the code
        {nullptr, 99, {}},
    };
    for (const Caso& c : casi) {
        // Creating the file again over the existing one empties it; without this the lines of the
        // previous case would still be there.
        QuadraturaAziCau_fnFileTempCrea(lavoro.c_str());
        scrivi(c.filtro, c.gruppo);
        EXPECT_EQ(righe(), c.attese) << c.gruppo;
    }
}

// For the total contribution the third byte of the code is a binary progressive that selects the
// element. Here it is 2, so the line gets the 20 of the second element's tele_r record; neither
// the 99 of the tele_ril item nor the 55.5 of the first element is used. The work line shows the
// code as "10  ", with the progressive blanked.
TEST_F(QuadraturaCausali, ContributoTotaleDellElemento) {
    elemento(CF_ROSSI, 1, "ABCDE", "55.5");
    elemento(CF_ROSSI, 2, "ABCDE", "20");
    riepilogo(3, {{"10\x02 ", "99"}});
    QuadraturaAziCau_fnFileTempCrea(lavoro.c_str());
    scrivi();
    EXPECT_EQ(righe(), (std::vector<std::string>{"A10  ABCDE|Q1|1|20.00"}))
        << "only the element of the progressive byte, with its tele_r contribution";
}

TEST_F(QuadraturaCausali, ArchiviChiusi) {
    QuadraturaAziCau_fnFileTempCrea(lavoro.c_str());
    // Only the companion goes; the data file stays, so righe() can still open it and show that it
    // is empty.
    std::filesystem::remove(lavoro + "999.dat");
    // Valid data is present, so the empty result can only come from the missing companion.
    riepilogo(3, {{"M202", "10"}});
    elemento(CF_ROSSI, 1, "ABCDE");
    EXPECT_EQ(scrivi(), 0) << "without the companion nothing is done";
    EXPECT_TRUE(righe().empty());
    // The companion is still missing at this point, yet the result changes from 0 to -1: a
    // tele_ril that does not open is reported in either case.
    std::filesystem::remove(radice.cartellaDati("/usr/lav/0001") + "/tele_ril.dat");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_ril");
    EXPECT_EQ(scrivi(), -1);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio:");
    char dare[7], avere[7];
    // The totals are asked of a path that was never created; the result is -1 after the message.
    EXPECT_EQ(QuadraturaAziCau_fnElaboraTotali((lavoro + "x").c_str(), dare, avere), -1);
}

// Follows one position through the whole print. The caller prepares only the callbacks, the
// company in the options and the atele record; the work file is created, filled, printed and
// deleted inside the call.
TEST_F(QuadraturaCausali, StampaDellaPosizione) {
    elemento(CF_ROSSI, 1, "ABCDE");
    riepilogo(3, {{"M202", "10"}, {"10\x01 ", "5"}}, {{"L551", "2"}});
    std::string stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0');
    const uint32_t h1 = core::registraHandle<CallbackStampa>(&c1),
                   h2 = core::registraHandle<CallbackStampa>(&c2),
                   h4 = core::registraHandle<CallbackRecordStampa>(&c4);
    // The element index is the number of the callback: 1 for sections, 2 for parts, 4 for records,
    // as in the slot names above. The elements not set here stay zero.
    pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(h1), 1);
    pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(h2), 2);
    pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(h4), 4);
    // The options are a record nested in the print area, so the company is written relative to the
    // start of that field and not of the area.
    pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_AZIENDA, 1);
    // Year, month, company and position must agree with what elemento() and riepilogo() wrote,
    // because they choose the records to print.
    std::string atele = kal::testing::CostruttoreRecord("atele")
                            .testo("AT_TIPO", "A")
                            .intero("AT_ANNO", 2024)
                            .intero("AT_MESE", 9)
                            .intero("AT_DITTA", 1)
                            .testo("AT_POSIZIONE", MATRICOLA)
                            .dati();
    sbStampaQuadraturaAziCauPosizione(stampa.data(), atele.data());
    // Each printed line delivers its record of type 14 first and then prints section 3; part 3
    // comes once, after the last line. With the order reversed a section would print the data of
    // the line before.
    EXPECT_EQ(eventi, (Eventi{"record14", "sezione3", "record14", "sezione3", "record14",
                              "sezione3", "parte3"}));
    // Stops the test here if the count differs, since the checks below index the three records
    // directly.
    ASSERT_EQ(consegnati.size(), 3u);
    // The lines arrive by code, "10" before M202, and the credit line L551 after both debit ones.
    EXPECT_EQ(testo(consegnati[0], t14::T14_CODICE), "    ") << "the pay-data family shows no code";
    EXPECT_EQ(testo(consegnati[1], t14::T14_CODICE), "M202");
    EXPECT_EQ(importo(consegnati[1].data(), t14::T14_DARE), "10.00");
    EXPECT_EQ(pds::intero(consegnati[1].data(), t14::T14_LAVORATORI), 1);
    EXPECT_EQ(testo(consegnati[1], t14::T14_TIPO_LAVORATORE) +
                  testo(consegnati[1], t14::T14_PART_TIME) +
                  testo(consegnati[1], t14::T14_TEMPO_DETERMINATO) +
                  testo(consegnati[1], t14::T14_TIPO_CONTRIBUZIONE),
              "ABCDE");
    EXPECT_EQ(testo(consegnati[1], t14::T14_CATEGORIA), "Q1");
    EXPECT_EQ(testo(consegnati[2], t14::T14_CODICE), "L551");
    // L551 was given on the credit side, so its amount is looked for in the credit field of the
    // record.
    EXPECT_EQ(importo(consegnati[2].data(), t14::T14_AVERE), "2.00");
    EXPECT_FALSE(std::filesystem::exists(radice.home() + "/unieme_sta.dat"));
    // Without the reconciliation records nothing is printed and nothing is left behind.
    eventi.clear();
    // The same print area and atele record are used again, so the only thing that changes is the
    // missing archive.
    std::filesystem::remove(radice.cartellaDati("/usr/lav/0001") + "/tele_ril.dat");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_ril");
    sbStampaQuadraturaAziCauPosizione(stampa.data(), atele.data());
    EXPECT_TRUE(eventi.empty());
    EXPECT_FALSE(std::filesystem::exists(radice.home() + "/unieme_sta.dat"));
    // The companion is checked too: when the fill fails, the print still has to remove both files
    // it created.
    EXPECT_FALSE(std::filesystem::exists(radice.home() + "/unieme_sta999.dat"));
    for (uint32_t h : {h1, h2, h4})
        core::rilasciaHandle(h);
}

}  // namespace
}  // namespace kal::filing
