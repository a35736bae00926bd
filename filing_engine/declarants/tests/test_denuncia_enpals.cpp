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
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using prova::dec7;
using namespace enpals;

// The progress label's texts in the order they were set.
struct Etichetta : EtichettaProgresso {
    void impostaTesto(std::string_view testo) override { testi.emplace_back(testo); }
    std::vector<std::string> testi;
};

constexpr int ANNO = 2014;
constexpr int MESE = 5;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* ALTRA_POSIZIONE = "5555555550";
constexpr const char* ROSSI = "RSSMRA70A01H501A";
constexpr const char* VERDI = "VRDLGU80B02F205B";
constexpr const char* MTELE = "/usr/lav/0001/mtele";
constexpr const char* EXENPDET = "/usr/lav/0001/exenpdet";

std::string posizione(int progressivo, const char* numero, const char* ente = "0001") {
    std::string p(512, ' ');
    p[0] = 'A';
    core::salvaInt16(p.data() + 1, prova::AZIENDA);
    core::salvaInt16(p.data() + 3, static_cast<int16_t>(progressivo));
    p.replace(65, 10, numero);
    p.replace(75, 4, ente);
    return p;
}

// A master record of the year: flag at 1856, qualification at 323 (employee) or 198
// (collaborator), location code at 321 or 196.
std::string anagrafica(int codice, const char* codiceFiscale, bool spettacolo, int qualifica,
                       bool collaboratore, const char* sede = "RM") {
    std::string d(2048, ' ');
    d[1] = 'A';
    core::salvaInt16(d.data() + 2, static_cast<int16_t>(codice));
    d.replace(6, 25, std::string("COGNOME") + std::to_string(codice) + std::string(25, ' '), 0, 25);
    d.replace(31, 25, std::string("NOME") + std::to_string(codice) + std::string(25, ' '), 0, 25);
    d.replace(60, 16, codiceFiscale);
    core::salvaInt16(d.data() + 1821, ANNO);
    d[1856] = spettacolo ? 'S' : 'N';
    core::salvaInt16(d.data() + 198, 0);
    core::salvaInt16(d.data() + 323, 0);
    core::salvaInt16(d.data() + (collaboratore ? 198 : 323), static_cast<int16_t>(qualifica));
    d.replace(collaboratore ? 196 : 321, 2, sede);
    d.replace(1395, 2, "CO");  // the collaborator's own pay code of the rows
    return d;
}

class DenunciaEnpals : public ::testing::Test {
  protected:
    DenunciaEnpals() {
        for (const char* c : {"/usr/lav/0001", "/usr/lav/base", "/usr/pag/base", "/usr/pag/0001",
                              "/usr/sub/base", "/usr/sub/0001", "/usr/base"})
            radice.cartellaDati(c);
        prova::creaDaModello("mtele");
        prova::creaDaModello("exenpdet");
        prova::aggiungiAzienda(prova::AZIENDA, "SPETTACOLI", "SRL");
        for (const char* area : {"pag", "sub"}) {
            kal::testing::creaArchivio("posent", std::string("/usr/") + area + "/base/posent");
            kal::testing::creaArchivio("causa", std::string("/usr/") + area + "/base/causa");
            for (const char* a : {"dip", "buste", "abuste", "cbuste"})
                kal::testing::creaArchivio(a, std::string("/usr/") + area + "/0001/" + a);
        }
        azienda[0] = 'A';
        core::salvaInt16(azienda.data() + 1, prova::AZIENDA);
        sbAvviaReport(kal::testing::RegistroReport::callback, 0);
    }
    ~DenunciaEnpals() override { fnChiudiReport(); }

    // A payslip of the month of kind `genere` with its other data: the position progressive of
    // slot `slot` and its two tested amounts; flags at 119 and 199.
    void busta(const char* area, int codice, int numero, int progressivo, const char* importo,
               int slot = 0, char malattia = ' ', char genere = 'A') {
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, ANNO);
        core::salvaInt16(b.data() + 3, static_cast<int16_t>(codice));
        core::salvaInt16(b.data() + 5, MESE);
        b[7] = genere;
        core::salvaInt16(b.data() + 8, static_cast<int16_t>(numero));
        b[119] = malattia;
        const std::string cartella = std::string("/usr/") + area + "/0001/";
        ASSERT_EQ(kal::testing::aggiungiRecord(cartella + "buste", b), 0);
        std::string d(2048, '\0');
        d[0] = 'D';
        std::memcpy(d.data() + 1, b.data() + 1, 9);
        core::salvaInt16(d.data() + 394 + 2 * slot, static_cast<int16_t>(progressivo));
        d.replace(136 + 7 * slot, 7, dec7(importo));
        d.replace(66, 7, dec7(importo));  // the collaborator's taxable pay of the row
        ASSERT_EQ(kal::testing::aggiungiRecord(cartella + "abuste", d), 0);
        std::string c(2048, '\0');
        c[0] = 'C';
        std::memcpy(c.data() + 1, b.data() + 1, 9);
        ASSERT_EQ(kal::testing::aggiungiRecord(cartella + "cbuste", c), 0);
    }

    void costruisci(int area, const std::string& filtro = "") {
        const std::string parametri = prova::parametri(ANNO, MESE, 'E', 0, filtro);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, area == 1 ? "pag" : "sub"), 0);
        const uint32_t finestra = core::registraHandle<EtichettaProgresso>(&etichetta);
        sbMensilizzazioneEnpalsAzienda(parametri.data(), azienda.data(), area, finestra);
        core::rilasciaHandle(finestra);
    }

    // The "EC" records as "position/tax code initial/area".
    static std::vector<std::string> lavoratori() {
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti(MTELE))
            esito.push_back(r.substr(0, 2) + "/" + r.substr(6, 10) + "/" + r.substr(16, 1) + "/" +
                            r.substr(138, 1));
        return esito;
    }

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
    std::string r(LUNGHEZZA_LAVORATORE_ENPALS, 'x');
    ASSERT_EQ(fnImpostaMteleEnpals(parametri.data(), r.data(), dip.data(), pos.data(), 1), 0);
    EXPECT_EQ(r.substr(0, 2), "EC");
    EXPECT_EQ(core::caricaInt16(r.data() + 2), MESE);
    EXPECT_EQ(core::caricaInt16(r.data() + 4), ANNO);
    EXPECT_EQ(r.substr(6, 9), "123456789");  // the 10th character stays as cleared
    EXPECT_NE(r[15], '0');
    EXPECT_EQ(r.substr(16, 16), ROSSI);
    EXPECT_EQ(core::caricaInt16(r.data() + 32), 1);
    EXPECT_EQ(r.substr(34, 25), dip.substr(6, 25));
    EXPECT_EQ(r.substr(64, 20), dip.substr(31, 20));
    EXPECT_NE(r[84 + 20], 'x');  // the rest is cleared

    // Flags already "S" stay; the others take the worker's flags, in both areas.
    char indicatori[NUMERO_INDICATORI_SEZIONE];
    std::memset(indicatori, ' ', sizeof indicatori);
    std::memset(indicatori, 'S', 4);
    indicatori[39] = 'N';
    indicatori[40] = 'S';  // beyond the merged flags
    r[86 + 10] = 'S';
    r[217 + 39] = 'S';
    sbUnisciIndicatoriSezioni(indicatori, r.data());
    EXPECT_EQ(r.substr(86, 4), "SSSS");
    EXPECT_EQ(r.substr(217, 4), "SSSS");
    EXPECT_EQ(r[86 + 10], 'S');
    EXPECT_EQ(r[217 + 10], ' ');
    EXPECT_EQ(r[86 + 39], 'N');
    EXPECT_EQ(r[217 + 39], 'S');
    EXPECT_NE(r[86 + 40], 'S');
    sbUnisciIndicatoriSezioni(indicatori, nullptr);  // no record, nothing done
}

TEST_F(DenunciaEnpals, SedeDallAnagraficaUnica) {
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
        u[0] = 'A';
        core::salvaInt16(u.data() + 1, prova::AZIENDA);
        u.replace(1114, std::strlen(c.campo1114), c.campo1114);
        u.replace(59, std::strlen(c.campo59), c.campo59);
        u.replace(96, std::strlen(c.campo96), c.campo96);
        u.replace(194, std::strlen(c.campo194), c.campo194);
        u.replace(1184, 2, "AA");
        u.replace(161, 2, "BB");
        u.replace(259, 2, "CC");
        {
            isam::ArchivioAperto a("/usr/base/unica", 'u', 'm');
            ASSERT_EQ(a.riscrivi(u), 0);
        }
        char sede[3] = "..";
        sbCodiceSedeDaAnagraficaUnica(prova::AZIENDA, sede);
        EXPECT_STREQ(sede, c.attesa) << c.campo1114 << c.campo59 << c.campo96 << c.campo194;
    }
    // A company without unified record: the notice, and nothing copied.
    prompt.atteso(GenereMessaggio::Errore, "Anagrafica Unica non presente");
    char sede[3] = "..";
    sbCodiceSedeDaAnagraficaUnica(9, sede);
    EXPECT_STREQ(sede, "..");
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(DenunciaEnpals, QualificaEFlagSpettacolo) {
    const std::string senza = anagrafica(12, ROSSI, true, 0, false);
    EXPECT_EQ(fnVerificaCodiceQualificaDipendente(azienda.data(), senza.data(), 0), 0);
    EXPECT_TRUE(report.righe().empty());
    EXPECT_EQ(fnVerificaCodiceQualificaDipendente(azienda.data(), senza.data(), 1), 0);
    ASSERT_EQ(report.righe().size() >= 4u, true);
    const std::vector<std::string>& r = report.righe();
    const std::size_t n = r.size();
    EXPECT_NE(r[n - 4].find("Per il lav. 0012 COGNOME12"), std::string::npos);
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
    EXPECT_EQ(fnIsCollaboratoreSpettacolo(senza.data()), 1);
    EXPECT_EQ(fnIsCollaboratoreSpettacolo(collaboratore.data()), 0);
}

TEST_F(DenunciaEnpals, CollaboratoriDellePosizioniDiSpettacolo) {
    for (const std::string& p : {posizione(1, POSIZIONE), posizione(2, ALTRA_POSIZIONE),
                                 posizione(3, "9999999990", "0002"), posizione(4, "          ")})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/base/posent", p), 0);
    // Two masters of the same person in position 1 end in one record (the first's); a third flagged
    // collaborator has nothing to declare; an unflagged one is not looked at.
    for (const std::string& d :
         {anagrafica(1, ROSSI, true, 4, true, "MI"), anagrafica(2, ROSSI, true, 4, true, "RM"),
          anagrafica(3, VERDI, true, 4, true), anagrafica(4, "ZZZZZZ00Z00Z000Z", false, 4, true)})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/dip", d), 0);
    busta("sub", 1, 1, 1, "800");
    busta("sub", 2, 1, 1, "200");
    busta("sub", 3, 1, 1, "0");
    busta("sub", 3, 2, 3, "500");  // a payslip of the non-entertainment position
    busta("sub", 4, 1, 1, "300");
    prompt.tolleraDiagnostiche();
    costruisci(2);

    ASSERT_EQ(lavoratori(), (std::vector<std::string>{"EC/123456789 /R/S"}));
    const std::string r = prova::tutti(MTELE).front();
    EXPECT_EQ(r.substr(126, 2), "MI");  // the second master continued the first's record
    EXPECT_EQ(r[137], 'N');
    EXPECT_EQ(core::caricaInt16(r.data() + 84), 1);
    EXPECT_EQ(r.substr(86, 4), "SSSS");
    EXPECT_EQ(r.substr(217, 4), "SSSS");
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
    busta("sub", 1, 1, 1, "800");
    busta("sub", 1, 2, 2, "700");
    busta("sub", 2, 1, 2, "900");
    prompt.tolleraDiagnostiche();
    costruisci(2, ALTRA_POSIZIONE);
    // Only the filtered position; the collaborator without qualification gets the warning once.
    EXPECT_EQ(lavoratori(), (std::vector<std::string>{"EC/555555555 /R/S"}));
    int avvisi = 0;
    for (const std::string& riga : report.righe())
        if (riga.find("Per il lav. 0002") != std::string::npos) ++avvisi;
    EXPECT_EQ(avvisi, 1);
    for (const std::string& d : prova::tutti(EXENPDET))
        EXPECT_EQ(pds::testo(d.data(), ex::EXE_LAVORATORE), ROSSI);
}

TEST_F(DenunciaEnpals, DipendentiDellaPosizioneEArchiviMancanti) {
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/posent", posizione(1, POSIZIONE)), 0);
    for (const std::string& d :
         {anagrafica(1, ROSSI, true, 4, false), anagrafica(2, VERDI, true, 0, false),
          anagrafica(3, "BNCGNN75C03L219C", true, 4, false),
          anagrafica(4, "NREPLA60D04A662D", true, 4, false, "  ")})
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
        std::string u(2048, ' ');
        u[0] = 'A';
        core::salvaInt16(u.data() + 1, prova::AZIENDA);
        u.replace(1114, 1, "X");
        u.replace(1184, 2, "TO");
        isam::ArchivioAperto a("/usr/base/unica", 'u', 'm');
        ASSERT_EQ(a.riscrivi(u), 0);
    }
    prompt.tolleraDiagnostiche();
    costruisci(1);
    ASSERT_EQ(lavoratori(), (std::vector<std::string>{"EC/123456789 /N/P"}));
    const std::string r = prova::tutti(MTELE).front();
    EXPECT_EQ(r.substr(126, 2), "TO");
    EXPECT_EQ(r[137], 'N');
    const auto righe = prova::tutti(EXENPDET);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(pds::testo(righe[0].data(), ex::EXE_LAVORATORE), "NREPLA60D04A662D");
    int avvisi = 0;
    for (const std::string& riga : report.righe())
        if (riga.find("Per il lav. 0002") != std::string::npos) ++avvisi;
    EXPECT_EQ(avvisi, 1);

    // A company without masters: the failure is shown and the company ends.
    core::salvaInt16(azienda.data() + 1, 2);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/dip");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/posent",
                                           [] {
                                               std::string p = posizione(1, POSIZIONE);
                                               core::salvaInt16(p.data() + 1, 2);
                                               return p;
                                           }()),
              0);
    sbMensilizzazioneEnpalsAzienda(prova::parametri(ANNO, MESE).data(), azienda.data(), 1, 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
