// The entertainment workers' declaration of a company and month: the worker record of mtele
// (key, location code, section flags), the qualification warning and the build over the
// positions, masters and payslips of the collaborators' and employees' payroll.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/denuncia_enpals.hpp"
#include "filing_engine/declarants/dettagli_enpals_record.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using namespace enpals;
using kal::testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace mt = pds::mtele;
namespace pe = pds::posent;
namespace un = pds::unica;

// The progress label's texts in the order they were set.
struct Etichetta : EtichettaProgresso {
    // The view is copied into an owned string, so the recorded texts can still be compared after
    // the caller's buffer has changed or gone.
    void impostaTesto(std::string_view testo) override { testi.emplace_back(testo); }
    std::vector<std::string> testi;
};

// The masters carry this year, and the payslips and the run's parameters carry both year and
// month. They have to agree, because the build is asked for this period alone.
constexpr int ANNO = 2014;
constexpr int MESE = 5;
// The position number has ten characters in the posent record, while the worker and detail records
// are checked for its first nine, so "1234567890" comes back as "123456789".
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* ALTRA_POSIZIONE = "5555555550";
constexpr const char* ROSSI = "RSSMRA70A01H501S";
constexpr const char* VERDI = "VRDLGU80B02F205X";
constexpr const char* MTELE = "/usr/lav/0001/mtele";
constexpr const char* EXENPDET = "/usr/lav/0001/exenpdet";

// Builds one position of the test company in a blank-filled record. The default `ente` "0001"
// marks a position the build takes up; the tests pass "0002" for a position that must be left out.
// A position of another company is made by overwriting PE_DITTA afterwards.
std::string posizione(int progressivo, const char* numero, const char* ente = "0001") {
    std::string p(512, ' ');
    pds::setTesto(p.data(), pe::PE_TIPO, "A");
    pds::setIntero(p.data(), pe::PE_DITTA, prova::AZIENDA);
    pds::setIntero(p.data(), pe::PE_CODICE, progressivo);
    pds::setTesto(p.data(), pe::PE_POSIZIONE, numero);
    pds::setTesto(p.data(), pe::PE_CODICE_ENTE, ente);
    return p;
}

// A master record of the year: flag at 1856, qualification at 323 (employee) or 198
// (collaborator), location code at 321 or 196.
std::string anagrafica(int codice, const char* codiceFiscale, bool spettacolo, int qualifica,
                       bool collaboratore, const char* sede = "RM") {
    std::string d(2048, ' ');
    char* r = d.data();
    pds::setTesto(r, di::DIP_TIPO, "A");
    pds::setIntero(r, di::DIP_NUMERO, codice);
    pds::setTesto(r, di::DIP_COGNOME, "COGNOME" + std::to_string(codice));
    pds::setTesto(r, di::DIP_NOME, "NOME" + std::to_string(codice));
    pds::setTesto(r, di::DIP_CODICE_LAVORATORE, codiceFiscale);
    pds::setIntero(r, di::DIP_ANNO, ANNO);
    pds::setTesto(r, di::DIP_SPETTACOLO, spettacolo ? "S" : "N");
    // The qualification goes into just one of the two fields and the other gets 0. A collaborator
    // with qualification 4 therefore passes the collaborators' check and fails the employees'
    // check, which reads the other field.
    pds::setIntero(r, di::DIP_QUALIFICA_COLLABORATORE, collaboratore ? qualifica : 0);
    pds::setIntero(r, di::DIP_CODICE_QUALIFICA, collaboratore ? 0 : qualifica);
    // The location code also goes into one field alone; the field of the other kind of worker
    // stays blank.
    pds::setTesto(r, collaboratore ? di::DIP_SEDE_COLLABORATORE : di::DIP_CODICE_SEDE, sede);
    pds::setTesto(r, di::DIP_TIPO_RETRIBUZIONE,
                  "CO");  // the collaborator's own pay code of the rows
    return d;
}

// Gives the tests a company with empty payroll archives in both areas and a report that records
// its lines. A test adds positions and masters, calls `busta` for the payslips, runs `costruisci`
// and then reads back mtele and exenpdet.
class DenunciaEnpals : public ::testing::Test {
  protected:
    // The members are constructed before this body runs, so the temporary root already exists when
    // the folders are made. The folders come first because the archives are created inside them.
    DenunciaEnpals() {
        for (const char* c : {"/usr/lav/0001", "/usr/lav/base", "/usr/pag/base", "/usr/pag/0001",
                              "/usr/sub/base", "/usr/sub/0001", "/usr/base"})
            radice.cartellaDati(c);
        prova::creaDaModello("mtele");
        prova::creaDaModello("exenpdet");
        prova::aggiungiAzienda(prova::AZIENDA, "SPETTACOLI", "SRL");
        // The employees' area "pag" and the collaborators' area "sub" get the same set of
        // archives, so a test chooses its payroll merely by the area it passes. Positions and
        // causals lie in the base folder, the other archives in the company's folder.
        for (const char* area : {"pag", "sub"}) {
            kal::testing::creaArchivio("posent", std::string("/usr/") + area + "/base/posent");
            kal::testing::creaArchivio("causa", std::string("/usr/") + area + "/base/causa");
            for (const char* a : {"dip", "buste", "abuste", "cbuste"})
                kal::testing::creaArchivio(a, std::string("/usr/") + area + "/0001/" + a);
        }
        pds::setTesto(azienda.data(), pds::ditte::DT_TIPO, "A");
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        // Opens the report that the destructor closes. The warnings about a missing qualification
        // are read back through `report.righe()`.
        sbAvviaReport(kal::testing::RegistroReport::callback, 0);
    }
    // The destructor body runs before the members are destroyed, so the report is closed while the
    // recorder behind its callback still exists.
    ~DenunciaEnpals() override { fnChiudiReport(); }

    // A payslip of the month of kind `genere` with its other data: the position progressive of
    // slot `slot` and its two tested amounts; flags at 119 and 199.
    void busta(const char* area, int codice, int numero, int progressivo, const char* importo,
               int slot = 0, char malattia = ' ', char genere = 'A') {
        // The three payslip records start as zero bytes, unlike the masters and positions, which
        // start as blanks.
        std::string b(2048, '\0');
        // The key fields of the two payrolls' payslips lie at the same places.
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, ANNO);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, codice);
        pds::setIntero(b.data(), bu::BU_MESE, MESE);
        pds::setTesto(b.data(), bu::BU_GENERE, std::string(1, genere));
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
        pds::setTesto(b.data(), bu::BU_MALATTIA, std::string(1, malattia));
        const std::string cartella = std::string("/usr/") + area + "/0001/";
        // A failed ASSERT leaves only this helper, not the test that called it. The test goes on
        // and will usually fail again on its own comparisons.
        ASSERT_EQ(kal::testing::aggiungiRecord(cartella + "buste", b), 0);
        // The second record repeats the payslip's five key fields and differs in the type letter,
        // "D" against "B". That shared key is what ties the amounts to their payslip, so the
        // fields are copied from the first record and not set again.
        std::string d(2048, '\0');
        pds::setTesto(d.data(), ab::AB_TIPO, "D");
        for (const pds::Campo* c :
             {&ab::AB_ANNO, &ab::AB_DIPENDENTE, &ab::AB_MESE, &ab::AB_GENERE, &ab::AB_NUMERO})
            pds::copia(d.data(), b.data(), *c);
        // Position progressive and contribution amount are parallel arrays: the same slot must be
        // used in both. With slot 3, progressive 1 and amount "800", the 800 belongs to position 1
        // because both stand at index 3.
        pds::setIntero(d.data(), ab::AB_PROGRESSIVI_POSIZIONE, progressivo, slot);
        pds::setDec(d.data(), ab::AB_CONTRIBUTI_ENTI_1, dec(importo), slot);
        // The collaborator's taxable pay of the row.
        pds::setDec(d.data(), ab::AB_IMPONIBILI_ENTI, dec(importo));
        ASSERT_EQ(kal::testing::aggiungiRecord(cartella + "abuste", d), 0);
        // The third record of the payslip, type "C", has nothing but its key filled in.
        std::string c(2048, '\0');
        pds::setTesto(c.data(), pds::cbuste::CB_TIPO, "C");
        for (const pds::Campo* k :
             {&pds::cbuste::CB_ANNO, &pds::cbuste::CB_DIPENDENTE, &pds::cbuste::CB_MESE,
              &pds::cbuste::CB_GENERE, &pds::cbuste::CB_NUMERO})
            pds::copia(c.data(), b.data(), *k);
        ASSERT_EQ(kal::testing::aggiungiRecord(cartella + "cbuste", c), 0);
    }

    // Runs the build for the test company. Area 1 selects the folder "pag" and any other value
    // "sub", and the same number is handed to the build, so folder and area cannot disagree. An
    // empty filter leaves all positions open.
    void costruisci(int area, const std::string& filtro = "") {
        const std::string parametri = prova::parametri(ANNO, MESE, 'E', 0, filtro);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, area == 1 ? "pag" : "sub"), 0);
        // The label travels as a 32-bit handle instead of a pointer. The template argument names
        // the base type explicitly, so the address is registered as an `EtichettaProgresso` and
        // not as the derived test class.
        const uint32_t finestra = core::registraHandle<EtichettaProgresso>(&etichetta);
        sbMensilizzazioneEnpalsAzienda(parametri.data(), azienda.data(), area, finestra);
        // The handle is given back right after the call, so no registered entry is left pointing
        // at the fixture's label when the fixture is destroyed.
        core::rilasciaHandle(finestra);
    }

    // The "EC" records as "position/tax code initial/area".
    static std::vector<std::string> lavoratori() {
        // Nothing is filtered by type: whatever lies in mtele is listed, so a surplus record of
        // another kind would make the comparison fail too.
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti(MTELE))
            esito.push_back(std::string(pds::testo(r.data(), mt::MT_TIPO)) + "/" +
                            std::string(pds::testo(r.data(), mt::MT_POSIZIONE)) + "/" +
                            std::string(pds::testo(r.data(), mt::MT_LAVORATORE).substr(0, 1)) +
                            "/" + std::string(pds::testo(r.data(), mt::MTE_AREA)));
        return esito;
    }

    // As the first member, the temporary root is constructed before the other members and
    // destroyed after them.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    kal::testing::RegistroReport report;
    Etichetta etichetta;
    std::string azienda = std::string(2048, ' ');
};

TEST_F(DenunciaEnpals, RecordLavoratoreESezioni) {
    const std::string parametri = prova::parametri(ANNO, MESE);
    const std::string dip = anagrafica(7, ROSSI, true, 1, false);
    const std::string pos = posizione(3, POSIZIONE);
    // The buffer is filled with 'x' so that a byte the function neither sets nor clears can be
    // recognised afterwards.
    std::string r(LUNGHEZZA_LAVORATORE_ENPALS, 'x');
    ASSERT_EQ(fnImpostaMteleEnpals(parametri.data(), r.data(), dip.data(), pos.data(), 1), 0);
    EXPECT_EQ(pds::testo(r.data(), mt::MT_TIPO), "EC");
    EXPECT_EQ(pds::intero(r.data(), mt::MT_MESE), MESE);
    EXPECT_EQ(pds::intero(r.data(), mt::MT_ANNO), ANNO);
    // The 10th character stays as cleared.
    EXPECT_EQ(pds::testo(r.data(), mt::MT_POSIZIONE).substr(0, 9), "123456789");
    EXPECT_NE(pds::testo(r.data(), mt::MT_POSIZIONE)[9], '0');
    EXPECT_EQ(pds::testo(r.data(), mt::MT_LAVORATORE), ROSSI);
    EXPECT_EQ(pds::intero(r.data(), mt::MT_PROGRESSIVO), 1);
    // Each name is compared over the shorter of the two fields: the surname over the length it has
    // in the master, the name over the length it has in mtele, where a longer one is cut.
    EXPECT_EQ(pds::testo(r.data(), mt::MT_COGNOME).substr(0, di::DIP_COGNOME.lunghezza),
              pds::testo(dip.data(), di::DIP_COGNOME));
    EXPECT_EQ(pds::testo(r.data(), mt::MT_NOME),
              pds::testo(dip.data(), di::DIP_NOME).substr(0, mt::MT_NOME.lunghezza));
    // The rest is cleared.
    EXPECT_NE(*pds::posto(r.data(), mt::MT_INDICATORI_SEZIONE, 18), 'x');

    // Flags already "S" stay; the others take the worker's flags, in both areas.
    char indicatori[NUMERO_INDICATORI_SEZIONE];
    std::memset(indicatori, ' ', sizeof indicatori);
    std::memset(indicatori, 'S', 4);
    indicatori[39] = 'N';
    indicatori[40] = 'S';  // beyond the merged flags
    const pds::Campo& primi = mt::MT_INDICATORI_SEZIONE;
    const pds::Campo& secondi = mt::MT_INDICATORI_SEZIONE_2;
    *pds::posto(r.data(), primi, 10) = 'S';
    *pds::posto(r.data(), secondi, 39) = 'S';
    sbRiportaIndicatoriSezioni(indicatori, r.data(), nullptr);
    // Traced by index: 0 to 3 become 'S' in both areas. At 10 the first area keeps its own 'S'
    // against the worker's blank, while the second takes the blank. At 39 the first area takes the
    // worker's 'N', while the second keeps the 'S' it already had.
    EXPECT_EQ(std::string(pds::posto(r.data(), primi), 4), "SSSS");
    EXPECT_EQ(std::string(pds::posto(r.data(), secondi), 4), "SSSS");
    EXPECT_EQ(*pds::posto(r.data(), primi, 10), 'S');
    EXPECT_EQ(*pds::posto(r.data(), secondi, 10), ' ');
    EXPECT_EQ(*pds::posto(r.data(), primi, 39), 'N');
    EXPECT_EQ(*pds::posto(r.data(), secondi, 39), 'S');
    // The byte after the first flags is not one of them.
    EXPECT_NE(*pds::posto(r.data(), mt::MTE_SEDE), 'S');
    sbRiportaIndicatoriSezioni(indicatori, nullptr, nullptr);  // no record, nothing done
}

TEST_F(DenunciaEnpals, SedeDallAnagraficaUnica) {
    // Four fields of the unified record decide which of three location codes is returned. Only
    // whether each of them is filled matters in these cases, so "X" stands for any content.
    struct Caso {
        const char* campo1114;
        const char* campo59;
        const char* campo96;
        const char* campo194;
        const char* attesa;
    };
    const Caso casi[] = {
        {"X", "", "", "", "AA"},   // the field at 1114 wins
        {"", "X", "X", "", "BB"},  // 59 and 96 filled: the code at 161
        {"", "X", "", "X", "CC"},  // 59 filled, 96 empty: the code at 259
        {"", "", "", "X", "CC"},   // 59 empty, 194 filled: 259
        {"", "", "X", "", "BB"},   // 59 and 194 empty: 161
    };
    for (const Caso& c : casi) {
        std::string u(2048, ' ');
        pds::setTesto(u.data(), un::AUTR, "A");
        pds::setIntero(u.data(), un::AUCODNO, prova::AZIENDA);
        pds::setTesto(u.data(), un::AU_CAMPO_1114, c.campo1114);
        pds::setTesto(u.data(), un::AU_CAMPO_59, c.campo59);
        pds::setTesto(u.data(), un::AU_CAMPO_96, c.campo96);
        pds::setTesto(u.data(), un::AU_CAMPO_194, c.campo194);
        // The three candidate codes differ, so the returned text tells which field was read.
        pds::setTesto(u.data(), un::AU_SEDE_1184, "AA");
        pds::setTesto(u.data(), un::AU_SEDE_161, "BB");
        pds::setTesto(u.data(), un::AU_SEDE_259, "CC");
        {
            // The archive object lives only inside this block, so it is destroyed before the
            // function under test looks for the record. The key is the same in each round, which
            // is why the record is rewritten and not added.
            isam::ArchivioAperto a("/usr/base/unica", 'u', 'm');
            ASSERT_EQ(a.riscrivi(u), 0);
        }
        // The two dots are a marker: they show whether the function copied a code. The third byte
        // holds the terminator that the string comparison needs.
        char sede[3] = "..";
        sbCodiceSedeDaAnagraficaUnica(prova::AZIENDA, sede);
        EXPECT_STREQ(sede, c.attesa) << c.campo1114 << c.campo59 << c.campo96 << c.campo194;
    }
    // A company without unified record: the notice, and nothing copied.
    prompt.atteso(GenereMessaggio::Errore, "Anagrafica Unica non presente");
    char sede[3] = "..";
    // Company 9 was never added. The expected message is announced before the call, and the marker
    // must come back unchanged.
    sbCodiceSedeDaAnagraficaUnica(9, sede);
    EXPECT_STREQ(sede, "..");
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(DenunciaEnpals, QualificaEFlagSpettacolo) {
    // An entertainment worker whose qualification is 0, which the check treats as missing.
    const std::string senza = anagrafica(12, ROSSI, true, 0, false);
    // The last argument decides whether the warning is printed. With 0 the check returns 0 and the
    // report stays empty; with 1 it returns the same 0 and writes the text.
    EXPECT_EQ(fnVerificaCodiceQualificaDipendente(azienda.data(), senza.data(), 0), 0);
    EXPECT_TRUE(report.righe().empty());
    EXPECT_EQ(fnVerificaCodiceQualificaDipendente(azienda.data(), senza.data(), 1), 0);
    // The warning is the last four lines, so it is addressed from the end and whatever was printed
    // before it does not matter. The size must be asserted first, because `n - 4` on an unsigned
    // number would wrap round with fewer lines.
    ASSERT_EQ(report.righe().size() >= 4u, true);
    const std::vector<std::string>& r = report.righe();
    const std::size_t n = r.size();
    EXPECT_NE(r[n - 4].find("Per il lav. 0012 COGNOME12"), std::string::npos);
    // The accented letter is a single byte in the report's text. The escape ends at the blank
    // after it, and the double blanks belong to the text and must match exactly.
    EXPECT_NE(
        r[n - 3].find("non  \xe8  stata  elaborata  la  Mensilizzazione telematica UNIEMENS ex"),
        std::string::npos);
    EXPECT_NE(
        r[n - 2].find("ENPALS per la mancanza del  campo  \"Codice qualifica\"  nella  scheda"),
        std::string::npos);
    EXPECT_NE(r[n - 1].find("anagrafica del lavoratore."), std::string::npos);

    const std::string collaboratore = anagrafica(13, ROSSI, false, 4, true);
    EXPECT_EQ(fnVerificaCodiceQualificaCollaboratore(azienda.data(), collaboratore.data(), 1), 1);
    EXPECT_EQ(fnVerificaCodiceQualificaDipendente(azienda.data(), collaboratore.data(), 0), 0);
    // The first master was built as an employee without qualification and still yields 1, while
    // the second, a collaborator with qualification 4, yields 0. The answer follows the
    // entertainment flag and not the qualification.
    EXPECT_EQ(fnIsCollaboratoreSpettacolo(senza.data()), 1);
    EXPECT_EQ(fnIsCollaboratoreSpettacolo(collaboratore.data()), 0);
}

TEST_F(DenunciaEnpals, CollaboratoriDellePosizioniDiSpettacolo) {
    // Positions 1 and 2 can be declared. Position 3 belongs to another `ente` and position 4 has a
    // blank number, so neither may produce a record.
    for (const std::string& p : {posizione(1, POSIZIONE), posizione(2, ALTRA_POSIZIONE),
                                 posizione(3, "9999999990", "0002"), posizione(4, "          ")})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/base/posent", p), 0);
    // Two masters of the same person in position 1 end in one record (the first's); a third flagged
    // collaborator has nothing to declare; an unflagged one is not looked at.
    for (const std::string& d :
         {anagrafica(1, ROSSI, true, 4, true, "MI"), anagrafica(2, ROSSI, true, 4, true, "RM"),
          anagrafica(3, VERDI, true, 4, true), anagrafica(4, "ZZZZZZ00Z00Z000Z", false, 4, true)})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/dip", d), 0);
    // The 800 and the 200 belong to two masters with one tax code and give one worker record with
    // two rows. Code 3 has a zero amount in position 1, and code 4 has 300 but no entertainment
    // flag, so neither of them appears.
    busta("sub", 1, 1, 1, "800");
    busta("sub", 2, 1, 1, "200");
    busta("sub", 3, 1, 1, "0");
    busta("sub", 3, 2, 3, "500");  // a payslip of the non-entertainment position
    busta("sub", 4, 1, 1, "300");
    prompt.tolleraDiagnostiche();
    costruisci(2);

    // One record is left: nine digits and a blank for the position, the initial of the shared tax
    // code and area "S" for the collaborators. The 500 of code 3 in position 3 has left no trace.
    ASSERT_EQ(lavoratori(), (std::vector<std::string>{"EC/123456789 /R/S"}));
    const std::string r = prova::tutti(MTELE).front();
    // The second master continued the first's record.
    EXPECT_EQ(pds::testo(r.data(), mt::MTE_SEDE), "MI");
    EXPECT_EQ(pds::testo(r.data(), mt::MTE_INVIATO), "N");
    EXPECT_EQ(pds::intero(r.data(), mt::MTE_PROGRESSIVO_POSIZIONE), 1);
    EXPECT_EQ(std::string(pds::posto(r.data(), mt::MT_INDICATORI_SEZIONE), 4), "SSSS");
    EXPECT_EQ(std::string(pds::posto(r.data(), mt::MT_INDICATORI_SEZIONE_2), 4), "SSSS");
    // The label is set once for each of the two masters that have something to declare. Position
    // 2, which has no payslips, and code 3 add no text.
    EXPECT_EQ(etichetta.testi,
              (std::vector<std::string>{
                  " | |Coll.   [0001]  [COGNOME1            ] [NOME1               ]|",
                  " | |Coll.   [0002]  [COGNOME2            ] [NOME2               ]|"}));
    // Each payslip a row of its own, under the one worker record.
    const auto righe = prova::tutti(EXENPDET);
    ASSERT_EQ(righe.size(), 2u);
    for (const std::string& d : righe) {
        EXPECT_EQ(pds::testo(d.data(), ex::EXE_LAVORATORE), ROSSI);
        EXPECT_EQ(pds::testo(d.data(), ex::EXE_POSIZIONE).substr(0, LUNGHEZZA_POSIZIONE_ENPALS),
                  "123456789");
    }
}

TEST_F(DenunciaEnpals, FiltroDiPosizioneEQualificaMancante) {
    for (const std::string& p : {posizione(1, POSIZIONE), posizione(2, ALTRA_POSIZIONE)})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/base/posent", p), 0);
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/sub/0001/dip", anagrafica(1, ROSSI, true, 4, true)), 0);
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/sub/0001/dip", anagrafica(2, VERDI, true, 0, true)), 0);
    // The same collaborator has a payslip in each position, so the filter is put to the test: the
    // 700 of position 2 must be declared and the 800 of position 1 must not.
    busta("sub", 1, 1, 1, "800");
    busta("sub", 1, 2, 2, "700");
    busta("sub", 2, 1, 2, "900");
    prompt.tolleraDiagnostiche();
    costruisci(2, ALTRA_POSIZIONE);
    // Only the filtered position; the collaborator without qualification gets the warning once.
    EXPECT_EQ(lavoratori(), (std::vector<std::string>{"EC/555555555 /R/S"}));
    // The worker's code stands only in the first line of the four-line warning, so counting the
    // lines that contain it counts the warnings.
    int avvisi = 0;
    for (const std::string& riga : report.righe())
        if (riga.find("Per il lav. 0002") != std::string::npos) ++avvisi;
    EXPECT_EQ(avvisi, 1);
    // The 900 of the collaborator without qualification must not have become a row, so the rows
    // found may belong to Rossi alone.
    for (const std::string& d : prova::tutti(EXENPDET))
        EXPECT_EQ(pds::testo(d.data(), ex::EXE_LAVORATORE), ROSSI);
}

TEST_F(DenunciaEnpals, DipendentiDellaPosizioneEArchiviMancanti) {
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/posent", posizione(1, POSIZIONE)), 0);
    for (const std::string& d :
         {anagrafica(1, ROSSI, true, 4, false), anagrafica(2, VERDI, true, 0, false),
          anagrafica(3, "BNCGNN75C03L219Z", true, 4, false),
          anagrafica(4, "NREPLA60D04A662S", true, 4, false, "  ")})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    // Zero amounts in the matching slot and no sickness or injury flag: no row.
    busta("pag", 1, 1, 1, "0", 3);
    // The worker without qualification code: warned, nothing else.
    busta("pag", 2, 1, 1, "0", 0);
    // A row without pay code, removed by the clean-up: no worker record.
    busta("pag", 3, 1, 1, "800", 3);
    // A worker's own payslip in slot 3: his row and record, the location code from the company's
    // unified record since the master has none.
    busta("pag", 4, 1, 1, "800", 3, ' ', 'B');
    {
        // The filled field at 1114 makes the code at 1184 the one returned, here "TO". The block
        // closes the archive before the build runs.
        std::string u(2048, ' ');
        pds::setTesto(u.data(), un::AUTR, "A");
        pds::setIntero(u.data(), un::AUCODNO, prova::AZIENDA);
        *pds::posto(u.data(), un::AU_CAMPO_1114) = 'X';
        pds::setTesto(u.data(), un::AU_SEDE_1184, "TO");
        isam::ArchivioAperto a("/usr/base/unica", 'u', 'm');
        ASSERT_EQ(a.riscrivi(u), 0);
    }
    prompt.tolleraDiagnostiche();
    costruisci(1);
    // Of four employees only the fourth is left. The others drop out for a zero amount, a missing
    // qualification and a row without pay code, in that order.
    ASSERT_EQ(lavoratori(), (std::vector<std::string>{"EC/123456789 /N/P"}));
    const std::string r = prova::tutti(MTELE).front();
    EXPECT_EQ(pds::testo(r.data(), mt::MTE_SEDE), "TO");
    EXPECT_EQ(pds::testo(r.data(), mt::MTE_INVIATO), "N");
    const auto righe = prova::tutti(EXENPDET);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(pds::testo(righe[0].data(), ex::EXE_LAVORATORE), "NREPLA60D04A662S");
    int avvisi = 0;
    for (const std::string& riga : report.righe())
        if (riga.find("Per il lav. 0002") != std::string::npos) ++avvisi;
    EXPECT_EQ(avvisi, 1);

    // A company without masters: the failure is shown and the company ends.
    pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 2);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/dip");
    // Company 2 gets a position of its own, so that the archive missing is the one with the
    // masters, as the expected message says. The lambda is called on the spot: it takes a position
    // of the test company and replaces the company number.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/posent",
                                           [] {
                                               std::string p = posizione(1, POSIZIONE);
                                               pds::setIntero(p.data(), pe::PE_DITTA, 2);
                                               return p;
                                           }()),
              0);
    // Called directly and not through `costruisci`, with 0 in place of a label handle. The
    // temporary parameter string lives until the end of the full expression, so the pointer stays
    // valid throughout the call.
    sbMensilizzazioneEnpalsAzienda(prova::parametri(ANNO, MESE).data(), azienda.data(), 1, 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
