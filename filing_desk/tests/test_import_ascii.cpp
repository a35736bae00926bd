// The import of a fixed-width declaration file into the archives: a new company with an employee
// and a collaborator, a file imported twice, a second qualification of one employee, a company
// already in the register, a refused company line and a worker whose records cannot all be
// written; the company's VAT number and town, the position's codes, the TFR block with its
// cancellation and the new workers handed to the worker-register service.

#include <gtest/gtest.h>
#include <cstdint>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/file/c_import_ascii.hpp"
#include "filing_desk/tests/righe_file_ascii.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/dati_anagrafici.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

using testing::rigaAzienda;
using testing::rigaLavoratore;
using testing::rigaLavoratoreMarzo;
using testing::rigaMittente;

namespace au = pds::unica;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;
namespace tp = pds::tele_p;
namespace co = pds::comuni;

const std::string MITTENTE = rigaMittente({{"CFPERSONAMITTENTE", "rssmra80a01h501u"},
                                           {"CFMITTENTE", "01234567897"},
                                           {"RAGSOCMITTENTE", "STUDIO ROSSI"}});
const std::string AZIENDA = rigaAzienda({{"CFAZIENDA", "01234567897"},
                                         {"RAGSOCAZIENDA", "OFFICINE BIANCHI SRL"},
                                         {"PIVA", "01234567897"},
                                         {"CSC", "11101"},
                                         {"CA", "3N"},
                                         {"CAP", "00184"}});
const std::string FINE = "AZI_END";
// A collaborator of March 2024: 1,500.00 taxable at the separate-scheme rate of 33.72 %.
const std::string COLLABORATORE = rigaLavoratore({{"TR_LAV", "C"},
                                                  {"ANNODENUNCIA", "2024"},
                                                  {"MESEDENUNCIA", "03"},
                                                  {"MATRICOLA", "1234567890"},
                                                  {"CFLAVORATORE", "VRDGPP80A01H501U"},
                                                  {"COGNOME", "VERDI"},
                                                  {"NOME", "GIUSEPPE"},
                                                  {"TIPORAPPORTO", "02"},
                                                  {"ALIQUOTA", "3372"},
                                                  {"IMPONIBILE", "1500,00"},
                                                  {"DAL", "01032024"},
                                                  {"AL", "31032024"}});

std::string file(std::initializer_list<std::string> righe) {
    std::string t;
    for (const auto& r : righe)
        t += r + "\r\n";
    return t;
}

std::vector<pds::Record> records(const pds::Tracciato& tracciato, const std::string& percorso) {
    std::vector<pds::Record> r;
    for (const std::string& immagine : kal::testing::recordArchivio(percorso))
        r.emplace_back(tracciato, immagine);
    return r;
}

std::string rigaReport(std::string_view cf, std::string_view tipo, std::string_view testo) {
    std::string r = "|" + std::string(cf) + "| " + std::string(tipo) + "  | " + std::string(testo);
    r.resize(LARGHEZZA_REPORT_IMPORT - 1, ' ');
    return r + "|";
}

class ImportAscii : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* nome : {"atele", "ced", "lavditte", "lavinps"})
            ASSERT_GT(base::MCopy((std::string("/usr/lav/base/idx/") + nome + ".*").c_str(),
                                  "/usr/lav/base"),
                      0);
        radice_.cartellaDati("/usr/base");
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 2;
        chiave.parti[0] = pds::parteChiave(au::AUTR);
        chiave.parti[1] = pds::parteChiave(au::AUCODNO);
        ASSERT_EQ(isam::ais_build("/usr/base/unica", au::tracciato.lunghezza, 0, &chiave, 1, 0), 0);
        // The municipalities' register knows the company's postal code.
        pds::Record roma(co::tracciato);
        roma.setTesto(co::CO_CODICE, "H501");
        roma.setTesto(co::CO_NOME, "ROMA");
        roma.setTesto(co::CO_PROVINCIA, "RM");
        roma.setTesto(co::CO_CAP, "00184");
        kal::testing::creaArchivio(co::tracciato, "/usr/base/comuni", {roma.immagine()});
        routine_.fnCercaUltimoW32 = &fnCercaUltimoW32;
        editor::impostaRoutineEditor(&routine_);
    }
    void TearDown() override { editor::impostaRoutineEditor(nullptr); }

    std::vector<std::string> importa(const std::string& contenuto) {
        std::istringstream in(contenuto);
        cImportAscii import;
        import.OnMsgProgress([this](int fase, const std::string& m) {
            avanzamento_.push_back(std::to_string(fase) + " " + m);
    });
    import.OnNumRigaChange([this](std::int32_t& riga) { righe_.push_back(riga); });
    import.InitImport(in);
    EXPECT_TRUE(import.Importa());
    return import.righeReport();
}

// A company already in the unified register under `codice`.
static void
registra(int codice, const char* codiceFiscale) {
    pds::Record u(au::tracciato);
    u.setTesto(au::AUTR, "A");
    u.setIntero(au::AUCODNO, codice);
    u.setTesto(au::AUCODFI, codiceFiscale);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/base/unica", u.immagine()), 0);
}

kal::testing::RadiceTemporanea radice_{true};
std::vector<std::string> avanzamento_;
std::vector<std::int32_t> righe_;
editor::RoutineEditor routine_;
};  // namespace

TEST_F(ImportAscii, AziendaNuovaConDipendenteECollaboratore) {
    const auto report = importa(
        file({MITTENTE, AZIENDA, rigaLavoratoreMarzo("RSSMRA80A01H501U"), COLLABORATORE, FINE}));
    const std::vector<std::string> attese = {
        "Azienda 0001",
        "OFFICINE BIANCHI SRL ",
        " " + std::string(78, '-') + " ",
        "| Codice fiscale |Tipo| Lavoratore" + std::string(45, ' ') + "|",
        "|" + std::string(78, '-') + "|",
        rigaReport("RSSMRA80A01H501U", "D", "ROSSI MARIO: importato"),
        rigaReport("VRDGPP80A01H501U", "C", "VERDI GIUSEPPE: importato"),
        " " + std::string(78, '-') + " ",
    };
    EXPECT_EQ(report, attese);
    EXPECT_EQ(avanzamento_, (std::vector<std::string>{"1 Dati mittente", "2 OFFICINE BIANCHI SRL ",
                                                      "3 Dipendente: ROSSI MARIO",
                                                      "3 Collaboratore: VERDI GIUSEPPE"}));
    // Each line taken up is told by its number: the sender, the company, its two workers.
    EXPECT_EQ(righe_, (std::vector<std::int32_t>{1, 2, 3, 4}));

    // The register takes the company as its first, the labour area too, with its folder.
    const auto registro = records(au::tracciato, "/usr/base/unica");
    ASSERT_EQ(registro.size(), 1u);
    EXPECT_EQ(registro[0].intero(au::AUCODNO), 1);
    EXPECT_EQ(registro[0].testoSenzaSpazi(au::AUCODFI), "01234567897");
    EXPECT_EQ(registro[0].testoSenzaSpazi(au::AUCOGNO), "OFFICINE BIANCHI SRL");
    // Its VAT number and fiscal seat: the postal code's town and province from the
    // municipalities' register.
    EXPECT_EQ(registro[0].testoSenzaSpazi(au::AUPIVA), "01234567897");
    EXPECT_EQ(registro[0].testoSenzaSpazi(au::AUCAPFI), "00184");
    EXPECT_EQ(registro[0].testoSenzaSpazi(au::AULOCFI), "ROMA");
    EXPECT_EQ(registro[0].testoSenzaSpazi(au::AUPROFI), "RM");
    const auto ditte = records(pds::lavditte::tracciato, "/usr/lav/base/lavditte");
    ASSERT_EQ(ditte.size(), 1u);
    EXPECT_EQ(ditte[0].intero(pds::lavditte::LD_DITTA), 1);
    EXPECT_EQ(ditte[0].testoSenzaSpazi(pds::lavditte::LD_RAGIONE_SOCIALE), "OFFICINE BIANCHI SRL");
    EXPECT_EQ(ditte[0].testoSenzaSpazi(pds::lavditte::LD_CODICE_FISCALE), "01234567897");
    EXPECT_EQ(ditte[0].testoSenzaSpazi(pds::lavditte::DTPARIVA), "01234567897");

    // The two workers get the codes 1 and 2, declared in no kind yet; one INPS position.
    const auto lavoratori = records(pds::lavdip::tracciato, "/usr/lav/0001/lavdip");
    ASSERT_EQ(lavoratori.size(), 2u);
    EXPECT_EQ(lavoratori[0].intero(pds::lavdip::LV_NUMERO), 1);
    EXPECT_EQ(lavoratori[0].testoSenzaSpazi(pds::lavdip::LV_CODICE_LAVORATORE), "RSSMRA80A01H501U");
    EXPECT_EQ(lavoratori[1].intero(pds::lavdip::LV_NUMERO), 2);
    EXPECT_EQ(lavoratori[1].testoSenzaSpazi(pds::lavdip::LV_COGNOME), "VERDI");
    EXPECT_EQ(lavoratori[1].testo(pds::lavdip::LV_DICHIARATO, 0), "N");
    const auto posizioni = records(pds::lavinps::tracciato, "/usr/lav/base/lavinps");
    ASSERT_EQ(posizioni.size(), 1u);
    EXPECT_EQ(posizioni[0].intero(pds::inps::IN_NUMERO), 1);
    EXPECT_EQ(posizioni[0].testoSenzaSpazi(pds::inps::IN_CODICE), "1234567890");
    // The position's CSC and authorisation code, in the first pair the monthly computation copies
    // into the company period record.
    EXPECT_EQ(posizioni[0].testoSenzaSpazi(pds::inps::INPCSC), "11101");
    EXPECT_EQ(posizioni[0].testoSenzaSpazi(pds::inps::INPCODAUT), "3N");
    EXPECT_EQ(posizioni[0].testoSenzaSpazi(pds::inps::IN_CODICE_BREVE_1), "11101");
    EXPECT_EQ(posizioni[0].testoSenzaSpazi(pds::inps::IN_CODICE_ATELE_1), "3N");

    // The month records: the employee's "DC" with its previous-month "DP", the collaborator's
    // "CC", all element 1 of March 2024.
    const auto mesi = records(mt::tracciato, "/usr/lav/0001/mtele");
    ASSERT_EQ(mesi.size(), 3u);
    std::vector<std::string> tipi;
    for (const auto& m : mesi) {
        tipi.emplace_back(m.testo(mt::MTTR_PER));
        EXPECT_EQ(m.intero(mt::MTANNO), 2024);
        EXPECT_EQ(m.intero(mt::MTMESE), 3);
        EXPECT_EQ(m.intero(mt::MTNUMELE), 1);
    }
    EXPECT_EQ(tipi, (std::vector<std::string>{"CC", "DC", "DP"}));
    EXPECT_EQ(mesi[0].testoSenzaSpazi(mt::MTCOGN), "VERDI");
    EXPECT_EQ(mesi[0].dec(mt::MTCIMPONIB), core::Dec::daIntero(1500));
    EXPECT_EQ(mesi[0].testo(mt::MTCALIQ), "3372");
    EXPECT_NE(mesi[0].data(mt::MTCDAL), 0);
    EXPECT_EQ(mesi[1].testo(mt::MTQUADRISEL).substr(0, 4), "SSS ");

    // The employee's pay data: 2,500.00 taxable for INPS over 26 paid days, section 4 marked;
    // the previous month's pair carries no data, so sections 22 and 23 stay blank.
    const auto paghe = records(tr::tracciato, "/usr/lav/0001/tele_r");
    ASSERT_EQ(paghe.size(), 2u);
    EXPECT_EQ(paghe[0].testo(tr::TRTR_PER), "RC");
    EXPECT_EQ(paghe[0].dec(tr::TRRIMPONIB_C), core::Dec::daIntero(2500));
    EXPECT_EQ(paghe[0].intero(tr::TRRGGRETR), 26);
    EXPECT_EQ(paghe[0].intero(tr::TRDATRET), 1);
    EXPECT_EQ(paghe[0].testo(tr::TR_INDICATORI_SEZIONE, 3), "S");
    EXPECT_EQ(paghe[0].testo(tr::TR_INDICATORI_SEZIONE_2, 3), "S");
    EXPECT_EQ(paghe[0].testo(tr::TR_INDICATORI_SEZIONE, 21), " ");
    EXPECT_EQ(paghe[1].testo(tr::TRTR_PER), "RP");

    // The company period of March with the company line's codes; the sender, base and period.
    const auto periodi = records(pds::atele::tracciato, "/usr/lav/base/atele");
    ASSERT_EQ(periodi.size(), 1u);
    EXPECT_EQ(periodi[0].testoSenzaSpazi(pds::atele::ATCSC1), "11101");
    EXPECT_EQ(periodi[0].testoSenzaSpazi(pds::atele::ATCODAUT1), "3N");
    const auto mittenti = records(pds::ced::tracciato, "/usr/lav/base/ced");
    ASSERT_EQ(mittenti.size(), 2u);
    EXPECT_EQ(mittenti[0].intero(pds::ced::CDANNO), 0);
    EXPECT_EQ(mittenti[0].testoSenzaSpazi(pds::ced::CDCFRESPTRAS), "RSSMRA80A01H501U");
    EXPECT_EQ(mittenti[1].intero(pds::ced::CDANNO), 2024);
    EXPECT_EQ(mittenti[1].intero(pds::ced::CDMESE), 3);
    EXPECT_EQ(mittenti[1].testoSenzaSpazi(pds::ced::CDRAG), "STUDIO ROSSI");
}

// A run without its file is not made, and says so to the handler of its errors.
TEST_F(ImportAscii, CorsaSenzaFileSegnalata) {
    cImportAscii import;
    int errori = 0;
    import.OnErrorList([&] { ++errori;
});
EXPECT_FALSE(import.Importa());
std::istringstream guasto;
guasto.setstate(std::ios::badbit);
import.InitImport(guasto);
EXPECT_FALSE(import.Importa());
EXPECT_EQ(errori, 2);
}

TEST_F(ImportAscii, FileImportatoDueVolteEQualificaDiversa) {
    const std::string contenuto =
        file({MITTENTE, AZIENDA, rigaLavoratoreMarzo("RSSMRA80A01H501U"), COLLABORATORE, FINE});
    importa(contenuto);
    const auto report = importa(contenuto);
    ASSERT_EQ(report.size(), 8u) << ::testing::PrintToString(report);
    // Nothing new: the same company, workers and months are found.
    EXPECT_EQ(report[5], rigaReport("RSSMRA80A01H501U", "D", "ROSSI MARIO: gi\xE0 esistente"));
    EXPECT_EQ(report[6], rigaReport("VRDGPP80A01H501U", "C", "VERDI GIUSEPPE: gi\xE0 esistente"));
    EXPECT_EQ(kal::testing::contaRecord("/usr/base/unica"), 1);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/lavdip"), 2);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/mtele"), 3);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/base/ced"), 2);

    // The month computed in between: its company period holds the computation's figures.
    {
        isam::ArchivioAperto atele("/usr/lav/base/atele", 'u', 'm');
        ASSERT_TRUE(atele);
        pds::Record periodo(pds::atele::tracciato);
        ASSERT_EQ(atele.leggiPrimo({periodo.dati(), periodo.dati() + periodo.lunghezza()}), 0);
        periodo.setIntero(pds::atele::ATDANUMLAV, 12);
        periodo.setTesto(pds::atele::AT_CALCOLATO, "S");
        ASSERT_EQ(atele.riscrivi({periodo.dati(), periodo.dati() + periodo.lunghezza()}), 0);
    }
    // The same employee of the same month with another qualification: element 2; the company
    // period keeps the computation's figures beside the company line's codes.
    std::string impiegato = rigaLavoratoreMarzo("RSSMRA80A01H501U");
    impiegato.replace(
        pds::file_ascii::trovaCampoRiga(pds::file_ascii::riga_ind::tracciato, "DIP_QUALIFICA1")
            ->offset,
        1, "2");
    importa(file({AZIENDA, impiegato, FINE}));
    const auto mesi = records(mt::tracciato, "/usr/lav/0001/mtele");
    ASSERT_EQ(mesi.size(), 5u);
    EXPECT_EQ(mesi[2].testo(mt::MTTR_PER), "DC");
    EXPECT_EQ(mesi[2].intero(mt::MTNUMELE), 2);
    EXPECT_EQ(mesi[4].testo(mt::MTTR_PER), "DP");
    EXPECT_EQ(mesi[4].intero(mt::MTNUMELE), 2);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/lavdip"), 2);
    const auto periodi = records(pds::atele::tracciato, "/usr/lav/base/atele");
    ASSERT_EQ(periodi.size(), 1u);
    EXPECT_EQ(periodi[0].intero(pds::atele::ATDANUMLAV), 12);
    EXPECT_EQ(periodi[0].testo(pds::atele::AT_CALCOLATO), "S");
    EXPECT_EQ(periodi[0].testoSenzaSpazi(pds::atele::ATCSC1), "11101");
}

TEST_F(ImportAscii, AziendaGiaInRegistroERigaRifiutata) {
    registra(7, "01234567897");
    // The second company's line has no tax code: it is refused with its workers.
    const std::string senzaCodice = rigaAzienda({{"RAGSOCAZIENDA", "SENZA CODICE SRL"}});
    const auto report = importa(file({AZIENDA, COLLABORATORE, FINE, senzaCodice,
                                      rigaLavoratoreMarzo("BNCLGU80A01H501A"), FINE}));
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[0].rfind("Riga 4: CFAZIENDA", 0), 0u) << report[0];
    EXPECT_NE(std::find(report.begin(), report.end(), "Azienda 0007"), report.end());
    EXPECT_EQ(kal::testing::contaRecord("/usr/base/unica"), 1);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0007/mtele"), 1);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/base/lavditte"), 1);
}

TEST_F(ImportAscii, RegistroPienoAziendaNonImportata) {
    // The register's last code is 9999: a new company gets no code and nothing of it is written.
    registra(9999, "98765432101");
    const auto report = importa(file({AZIENDA, rigaLavoratoreMarzo("RSSMRA80A01H501U"), FINE}));
    EXPECT_NE(std::find(report.begin(), report.end(),
                        "Azienda non importata: non \xE8 stata inserita in anagrafica unica"),
              report.end())
        << ::testing::PrintToString(report);
    EXPECT_EQ(kal::testing::contaRecord("/usr/base/unica"), 1);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/base/lavditte"), 0);
}

TEST_F(ImportAscii, LavoratoreNonScrittoNonLasciaNulla) {
    // The company folder is there without its pay-data archive: the employee's records cannot all
    // be written, so none stays; the collaborator, who needs none, is imported.
    const std::string cartella = radice_.cartellaDati("/usr/lav/0001");
    ASSERT_GT(base::MCopy("/usr/lav/idx/*", "/usr/lav/0001"), 0);
    for (const auto& f : std::filesystem::directory_iterator(cartella))
        if (f.path().filename().string().rfind("tele_r.", 0) == 0)
            std::filesystem::remove(f.path());
    const auto report =
        importa(file({AZIENDA, rigaLavoratoreMarzo("RSSMRA80A01H501U"), COLLABORATORE, FINE}));
    EXPECT_NE(
        std::find(report.begin(), report.end(),
                  "Importa denuncia lavoratore: 2 - Errore <2> in apertura archivio <tele_r>."),
        report.end())
        << ::testing::PrintToString(report);
    const auto mesi = records(mt::tracciato, "/usr/lav/0001/mtele");
    ASSERT_EQ(mesi.size(), 1u);
    EXPECT_EQ(mesi[0].testo(mt::MTTR_PER), "CC");
    // Nor his master record, position or company period: the collaborator's alone are there.
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/lavdip"), 1);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/base/atele"), 1);
}

TEST_F(ImportAscii, ArchivioDelleDenunceNonApertoRifiutaLaRiga) {
    // Without the month archive nobody can tell whether the worker's month is there already: each
    // line fails with its number, and none of its records is written as if the month were absent.
    const std::string cartella = radice_.cartellaDati("/usr/lav/0001");
    ASSERT_GT(base::MCopy("/usr/lav/idx/*", "/usr/lav/0001"), 0);
    for (const auto& f : std::filesystem::directory_iterator(cartella))
        if (f.path().filename().string().rfind("mtele.", 0) == 0) std::filesystem::remove(f.path());
    const auto report =
        importa(file({AZIENDA, rigaLavoratoreMarzo("RSSMRA80A01H501U"), COLLABORATORE, FINE}));
    for (const char* attesa : {"Importa denuncia lavoratore: 2 - Errore <2> in apertura archivio.",
                               "Importa denuncia lavoratore: 3 - Errore <2> in apertura archivio."})
        EXPECT_NE(std::find(report.begin(), report.end(), attesa), report.end())
            << attesa << "\n"
            << ::testing::PrintToString(report);
    EXPECT_EQ(std::count_if(
                  report.begin(), report.end(),
                  [](const std::string& r) { return r.find(": importato") != std::string::npos; }),
              0);
    EXPECT_EQ(base::Exists("/usr/lav/0001/mtele.dat"), 0);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/tele_r"), 0);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/lavdip"), 0);
}

TEST_F(ImportAscii, GuastoImprevistoFinisceLaCorsaNelReport) {
    // A failure no step expects, met while the first worker is numbered: the run ends at his line
    // and says so in the report; nothing of his stays and the collaborator is not reached.
    routine_.fnCercaUltimoW32 = [](const char*, const char*, int32_t) -> int32_t {
        throw std::runtime_error("memoria esaurita");
    };
    const auto report =
        importa(file({AZIENDA, rigaLavoratoreMarzo("RSSMRA80A01H501U"), COLLABORATORE, FINE}));
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "Errore durante l'importazione alla linea 2 - memoria esaurita");
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/mtele"), 0);
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/lavdip"), 0);
}

TEST_F(ImportAscii, NumeroDiElementoNonDatoRifiutaIlLavoratore) {
    // A number the month archive cannot give, or one past the 2-byte key, never keys a worker.
    const struct {
        int32_t (*numera)(const char*, const char*, int32_t);
        const char* motivo;
    } casi[] = {
        {[](const char*, const char*, int32_t) -> int32_t { return -1; },
         "Errore <-1> in apertura archivio <mtele>."},
        {[](const char*, const char*, int32_t) -> int32_t { return 32768; },
         "Numerazione esaurita in archivio <mtele>."},
    };
    for (const auto& c : casi) {
        routine_.fnCercaUltimoW32 = c.numera;
        const auto report = importa(file({AZIENDA, rigaLavoratoreMarzo("RSSMRA80A01H501U"), FINE}));
        EXPECT_NE(std::find_if(report.begin(), report.end(),
                               [&](const std::string& r) {
                                   return r.find(std::string("2 - ") + c.motivo) !=
                                          std::string::npos;
                               }),
                  report.end())
            << c.motivo << "\n"
            << ::testing::PrintToString(report);
        EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/mtele"), 0) << c.motivo;
        EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/lavdip"), 0) << c.motivo;
    }
}

TEST_F(ImportAscii, SezioniDeiDatiRetributivi) {
    // The sections of the pay data that the line's blocks mark: 21 the TFR block (also when only
    // its cancellation flag is set), 22 the previous month's worker data, 23 the previous month's
    // pay data; a payee gets his month record only.
    struct Caso {
        const char* nome;
        testing::ValoriRiga valori;
        std::string tipo;
        std::vector<int> sezioni;
    };
    const std::vector<Caso> casi = {
        {"nulla in piu'", {}, "D", {4}},
        {"solo cancellazione TFR", {{"TFR_ELIMINA", "S"}}, "D", {4, 21}},
        {"TFR maturato", {{"IMPORTOCORRENTE", "180,00"}}, "D", {4, 21}},
        {"mese precedente", {{"CODICECOMUNE_MP", "H501"}}, "D", {4, 22}},
        {"retribuzione del mese precedente", {{"GIORNIRETRIBUITI_MP", "26"}}, "D", {4, 23}},
        {"settimana del mese precedente", {{"SETTIMPROGR_MP3", "11"}}, "D", {4, 23}},
        {"percipiente", {}, "P", {}},
    };
    int azienda = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++azienda;
        testing::ValoriRiga valori = {{"TR_LAV", c.tipo},
                                      {"ANNODENUNCIA", "2024"},
                                      {"MESEDENUNCIA", "03"},
                                      {"MATRICOLA", "1234567890"},
                                      {"CFLAVORATORE", "RSSMRA80A01H501U"},
                                      {"COGNOME", "ROSSI"},
                                      {"NOME", "MARIO"},
                                      {"DIP_QUALIFICA1", "1"}};
        valori.insert(valori.end(), c.valori.begin(), c.valori.end());
        const std::string cf = "0123456789" + std::to_string(azienda);
        const std::string ditta = rigaAzienda({{"CFAZIENDA", cf}, {"RAGSOCAZIENDA", "ALFA SRL"}});
        importa(file({ditta, rigaLavoratore(valori), FINE}));
        const std::string cartella = "/usr/lav/000" + std::to_string(azienda);
        const auto mesi = records(mt::tracciato, cartella + "/mtele");
        const auto paghe = records(tr::tracciato, cartella + "/tele_r");
        if (c.tipo == "P") {
            ASSERT_EQ(mesi.size(), 1u);
            EXPECT_EQ(mesi[0].testo(mt::MTTR_PER), "PC");
            EXPECT_TRUE(paghe.empty());
            continue;
        }
        ASSERT_EQ(paghe.size(), 2u);
        std::vector<int> sezioni;
        for (int p = 1; p <= 40; ++p)
            if (paghe[0].testo(tr::TR_INDICATORI_SEZIONE, p - 1) == "S") {
                sezioni.push_back(p);
                EXPECT_EQ(paghe[0].testo(tr::TR_INDICATORI_SEZIONE_2, p - 1), "S");
            }
        EXPECT_EQ(sezioni, c.sezioni);
    }
}

TEST_F(ImportAscii, NomeLungoTagliatoNellaRigaDelReport) {
    // 30 + 1 + 20 characters of surname and name leave 53 - 11 = 42 before ": importato".
    testing::ValoriRiga valori = {{"TR_LAV", "D"},
                                  {"ANNODENUNCIA", "2024"},
                                  {"MESEDENUNCIA", "03"},
                                  {"CFLAVORATORE", "RSSMRA80A01H501U"},
                                  {"COGNOME", "DELLA ROVERE DI SAN LEOLINO PA"},
                                  {"NOME", "MARIA GIOVANNA LUISA"}};
    const auto report = importa(file({AZIENDA, rigaLavoratore(valori), FINE}));
    ASSERT_GE(report.size(), 6u);
    EXPECT_EQ(report[5],
              "|RSSMRA80A01H501U| D  | DELLA ROVERE DI SAN LEOLINO PA MARIA GIOVA: importato  |");
    EXPECT_EQ(report[5].size(), static_cast<std::size_t>(LARGHEZZA_REPORT_IMPORT));
    // No registration number: no INPS position.
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/base/lavinps"), 0);
}

TEST_F(ImportAscii, BloccoTfrConLaSuaCancellazione) {
    // The employee's TFR block goes to his TFR record of the month ("PC", element 1, keyed as the
    // pay data). The choice he holds fills the destination's fields; a choice the file cancels
    // (TFR_ELIMINA "S") fills the cancellation's own fields beside the flag, the destination's
    // fields staying blank, so that the file declares it as a destination to delete and never as
    // the one held. The month's amounts go to their fields either way: 1,450.25 of TFR base and
    // its accrual paid to the treasury fund, 1,450.25 / 13.5 = 107.43 less the 0.50 % pension
    // contribution on it (7.25) = 100.18.
    struct Caso {
        const char* nome;
        const char* elimina;
        const char* tipoTenuta;     // TPTFRTIPSCE
        const char* tipoAnnullata;  // TPTFRTIPSCE2
        int32_t dataTenuta;
        int32_t dataAnnullata;
        const char* fondoTesoreria;
    };
    const int32_t scelta = core::numeroGiorno(2023, 1, 15);
    const Caso casi[] = {
        {"scelta tenuta", "", "T1", "", scelta, 0, "S"},
        {"scelta cancellata", "S", "", "T1", 0, scelta, ""},
    };
    int azienda = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++azienda;
        testing::ValoriRiga valori = {{"TR_LAV", "D"},
                                      {"ANNODENUNCIA", "2024"},
                                      {"MESEDENUNCIA", "03"},
                                      {"MATRICOLA", "1234567890"},
                                      {"CFLAVORATORE", "RSSMRA80A01H501U"},
                                      {"COGNOME", "ROSSI"},
                                      {"NOME", "MARIO"},
                                      {"DIP_QUALIFICA1", "1"},
                                      {"TFR_ELIMINA", c.elimina},
                                      {"TIPOSCELTA", "T1"},
                                      {"DATASCELTA", "15012023"},
                                      {"ISCRIZPREVOBBL", "P93"},
                                      {"ISCRIZPREVCOMPL", "NO"},
                                      {"FONDOTESORERIA", "S"},
                                      {"BASECALCOLOTFR", "1450,25"},
                                      {"IMPORTOCORRENTE", "100,18"}};
        const std::string cf = "0123456789" + std::to_string(azienda);
        const std::string ditta = rigaAzienda({{"CFAZIENDA", cf}, {"RAGSOCAZIENDA", "ALFA SRL"}});
        importa(file({ditta, rigaLavoratore(valori), FINE}));
        const std::string cartella = "/usr/lav/000" + std::to_string(azienda);
        const auto tfr = records(tp::tracciato, cartella + "/tele_p");
        ASSERT_EQ(tfr.size(), 1u);
        const pds::Record& r = tfr[0];
        EXPECT_EQ(r.testo(tp::TPTR_PER), "PC");
        EXPECT_EQ(r.intero(tp::TPANNO), 2024);
        EXPECT_EQ(r.intero(tp::TPMESE), 3);
        EXPECT_EQ(r.testoSenzaSpazi(tp::TPMATRINPS), "1234567890");
        EXPECT_EQ(r.testoSenzaSpazi(tp::TPCFDIP), "RSSMRA80A01H501U");
        EXPECT_EQ(r.intero(tp::TPNUMELE), 1);
        EXPECT_EQ(r.intero(tp::TPDATRET), 1);
        EXPECT_EQ(r.testoSenzaSpazi(tp::TPTFRELIMINA), c.elimina);
        EXPECT_EQ(r.testoSenzaSpazi(tp::TPTFRTIPSCE), c.tipoTenuta);
        EXPECT_EQ(r.data(tp::TPSCEDESTFR), c.dataTenuta);
        EXPECT_EQ(r.testoSenzaSpazi(tp::TPTFRTIPSCE2), c.tipoAnnullata);
        EXPECT_EQ(r.data(tp::TPSCEDESTFR2), c.dataAnnullata);
        const bool annullata = *c.elimina == 'S';
        EXPECT_EQ(r.testoSenzaSpazi(tp::TPTFRISCPREVOBB), annullata ? "" : "P93");
        EXPECT_EQ(r.testoSenzaSpazi(tp::TPTFRISCPREOBB2), annullata ? "P93" : "");
        EXPECT_EQ(r.testoSenzaSpazi(tp::TPTFRISCPRECOM2), annullata ? "NO" : "");
        EXPECT_EQ(r.testoSenzaSpazi(tp::TPTFR_FT), c.fondoTesoreria);
        EXPECT_EQ(r.dec(tp::TPTFRBASCAL), *core::Dec::daTesto("1450.25"));
        EXPECT_EQ(r.dec(tp::TPTFRIMPCOR), *core::Dec::daTesto("100.18"));
        // Section 21 of the pay data tells the block is there.
        const auto paghe = records(tr::tracciato, cartella + "/tele_r");
        ASSERT_EQ(paghe.size(), 2u);
        EXPECT_EQ(paghe[0].testo(tr::TR_INDICATORI_SEZIONE, 20), "S");
    }
    // An employee without the block and a collaborator get no TFR record.
    importa(file({AZIENDA, rigaLavoratoreMarzo("BNCLGU80A01H501A"), COLLABORATORE, FINE}));
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0003/tele_p"), 0);
}

TEST_F(ImportAscii, CancellazioneTfrIncompletaNonImportata) {
    // A cancellation INPS takes only with the cancelled choice's kind, date and the worker's
    // enrolments, as the worker's TFR section asks on saving. A line that cancels without them
    // imports the worker, but not its TFR block: no TFR record, and the report says what is
    // missing.
    struct Caso {
        const char* nome;
        testing::ValoriRiga tfr;
        const char* mancanti;
    };
    const Caso casi[] = {
        {"solo il segno",
         {{"TFR_ELIMINA", "S"}},
         "Tipo scelta, Data scelta, Iscrizione previdenza obbligatoria, Iscrizione previdenza "
         "complementare"},
        {"senza tipo",
         {{"TFR_ELIMINA", "S"},
          {"DATASCELTA", "15012023"},
          {"ISCRIZPREVOBBL", "P93"},
          {"ISCRIZPREVCOMPL", "NO"},
          {"BASECALCOLOTFR", "1450,25"}},
         "Tipo scelta"},
    };
    int azienda = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++azienda;
        const std::string cartella = "/usr/lav/000" + std::to_string(azienda);
        testing::ValoriRiga valori = {{"TR_LAV", "D"},
                                      {"ANNODENUNCIA", "2024"},
                                      {"MESEDENUNCIA", "03"},
                                      {"MATRICOLA", "1234567890"},
                                      {"CFLAVORATORE", "RSSMRA80A01H501U"},
                                      {"COGNOME", "ROSSI"},
                                      {"NOME", "MARIO"},
                                      {"DIP_QUALIFICA1", "1"}};
        valori.insert(valori.end(), c.tfr.begin(), c.tfr.end());
        const std::string cf = "0123456789" + std::to_string(azienda);
        const std::string ditta = rigaAzienda({{"CFAZIENDA", cf}, {"RAGSOCAZIENDA", "ALFA SRL"}});
        const auto report = importa(file({ditta, rigaLavoratore(valori), FINE}));
        ASSERT_GE(report.size(), 7u) << ::testing::PrintToString(report);
        EXPECT_NE(report[5].find("ROSSI MARIO: importato"), std::string::npos) << report[5];
        EXPECT_EQ(report[6], "Importa dati TFR: 2 - " + std::string(c.mancanti) +
                                 " (Denunce individuali - Gestione TFR - Elimina): campo "
                                 "obbligatorio, dati TFR non importati");
        EXPECT_EQ(kal::testing::contaRecord(cartella + "/tele_p"), 0);
        EXPECT_EQ(kal::testing::contaRecord(cartella + "/tele_r"), 2);
    }
}

TEST_F(ImportAscii, ComuneDelCapNonTrovatoONonLeggibile) {
    // A postal code the municipalities' register does not know leaves the town and province
    // blank, without a word; a register that cannot be opened is told in the report and the
    // company is imported all the same.
    const std::string milano = rigaAzienda(
        {{"CFAZIENDA", "09876543217"}, {"RAGSOCAZIENDA", "ALFA SRL"}, {"CAP", "20121"}});
    auto report = importa(file({milano, FINE}));
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], "Azienda 0001");
    auto registro = records(au::tracciato, "/usr/base/unica");
    ASSERT_EQ(registro.size(), 1u);
    EXPECT_EQ(registro[0].testoSenzaSpazi(au::AUCAPFI), "20121");
    EXPECT_EQ(registro[0].testoSenzaSpazi(au::AULOCFI), "");
    EXPECT_EQ(registro[0].testoSenzaSpazi(au::AUPROFI), "");

    ASSERT_EQ(isam::rilasciaArchivio("/usr/base/comuni"), 0);
    for (const auto& f : std::filesystem::directory_iterator(radice_.dati() + "/base"))
        if (f.path().filename().string().rfind("comuni.", 0) == 0)
            std::filesystem::remove(f.path());
    report = importa(file({AZIENDA, FINE}));
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[0].rfind("CodiceComune: 1 - Errore <", 0), 0u) << report[0];
    EXPECT_EQ(report[1], "Azienda 0002");
    registro = records(au::tracciato, "/usr/base/unica");
    ASSERT_EQ(registro.size(), 2u);
    EXPECT_EQ(registro[1].testoSenzaSpazi(au::AUCAPFI), "00184");
    EXPECT_EQ(registro[1].testoSenzaSpazi(au::AULOCFI), "");
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/base/lavditte"), 2);
}

TEST_F(ImportAscii, AziendaGiaInRegistroDaLaPartitaIvaAllaDitta) {
    // A company the register holds with its VAT number, which the line leaves blank: the labour
    // company takes the register's; its name is the line's, as the company record always took it.
    pds::Record u(au::tracciato);
    u.setTesto(au::AUTR, "A");
    u.setIntero(au::AUCODNO, 5);
    u.setTesto(au::AUCODFI, "01234567897");
    u.setTesto(au::AUCOGNO, "BIANCHI OFFICINE SPA");
    u.setTesto(au::AUPIVA, "01234567897");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/base/unica", u.immagine()), 0);
    const std::string senzaPiva =
        rigaAzienda({{"CFAZIENDA", "01234567897"}, {"RAGSOCAZIENDA", "OFFICINE BIANCHI SRL"}});
    importa(file({senzaPiva, FINE}));
    const auto ditte = records(pds::lavditte::tracciato, "/usr/lav/base/lavditte");
    ASSERT_EQ(ditte.size(), 1u);
    EXPECT_EQ(ditte[0].intero(pds::lavditte::LD_DITTA), 5);
    EXPECT_EQ(ditte[0].testoSenzaSpazi(pds::lavditte::LD_RAGIONE_SOCIALE), "OFFICINE BIANCHI SRL");
    EXPECT_EQ(ditte[0].testoSenzaSpazi(pds::lavditte::DTPARIVA), "01234567897");
}

TEST_F(ImportAscii, NuovoLavoratorePassatoAlServizioAnagrafico) {
    // Each worker new to the company's register is handed to the worker-register service once,
    // with operation 7, the block that describes his record and the values 4, 2 and 1; a worker
    // the register already holds is not handed over again.
    struct Chiamata {
        labor::commonsvc1::RichiestaDatiAnagrafici richiesta;
        std::string record;
    };
    std::vector<Chiamata> chiamate;
    labor::commonsvc1::impostaServizioDatiAnagrafici(
        [&](const labor::commonsvc1::RichiestaDatiAnagrafici& r) {
            chiamate.push_back({r, std::string(r.record.data(), r.record.size())});
            return 1;  // a refusal does not change the import
        });
    const std::string contenuto =
        file({AZIENDA, rigaLavoratoreMarzo("RSSMRA80A01H501U"), COLLABORATORE, FINE});
    const auto report = importa(contenuto);
    importa(contenuto);
    labor::commonsvc1::impostaServizioDatiAnagrafici({});
    ASSERT_EQ(chiamate.size(), 2u);
    EXPECT_EQ(report[5], rigaReport("RSSMRA80A01H501U", "D", "ROSSI MARIO: importato"));
    const std::vector<std::string> codici = {"RSSMRA80A01H501U", "VRDGPP80A01H501U"};
    for (std::size_t i = 0; i < chiamate.size(); ++i) {
        const auto& c = chiamate[i];
        EXPECT_EQ(c.richiesta.operazione, 7);
        EXPECT_EQ(c.richiesta.valore1, 4);
        EXPECT_EQ(c.richiesta.valore2, 2);
        EXPECT_EQ(c.richiesta.valore3, 1);
        const auto& b = c.richiesta.parametri;
        EXPECT_EQ(
            (std::vector<int32_t>(b.begin(), b.begin() + 17)),
            (std::vector<int32_t>{7, 0, -1, 7, 0, -1, -1, -1, -1, 4, 1, -1, 5, 2, -1, -1, 17}));
        EXPECT_EQ(b[46], 8);
        EXPECT_EQ(b[48], 0);  // the record's place: its bytes travel beside the block
        EXPECT_EQ(b[59], 5);
        EXPECT_EQ((std::vector<int32_t>(b.begin() + 62, b.end())), std::vector<int32_t>(6, 0));
        const pds::Record lavoratore(pds::lavdip::tracciato, c.record);
        EXPECT_EQ(lavoratore.testoSenzaSpazi(pds::lavdip::LV_CODICE_LAVORATORE), codici[i]);
        EXPECT_EQ(lavoratore.intero(pds::lavdip::LV_NUMERO), static_cast<long>(i + 1));
    }
}

}  // namespace kal::desk
}  // namespace kal::desk
