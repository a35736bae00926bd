#include "filing_desk/tests/supporto_qt.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::desk::prova {

namespace {

class LogInatteso : public ui::PresentatoreLog {
  public:
    bool mostra(const std::vector<ui::MessaggioLog>& messaggi, bool) override {
        std::string testo;
        for (const ui::MessaggioLog& m : messaggi)
            testo += m.testo + "\n";
        ADD_FAILURE() << "Log di convalida inatteso:\n" << testo;
        return false;
    }
};

// Before the first test a validation log no test asked for is made a failure of the running test
// (the modal box would wait for a click nobody gives); at the end the Qt application goes.
class ChiusuraQt : public ::testing::Environment {
  public:
    void SetUp() override { ui::impostaPresentatoreLog(&inatteso_); }
    void TearDown() override {
        ui::impostaPresentatoreLog(nullptr);
        delete qApp;
    }

  private:
    LogInatteso inatteso_;
};

const auto* chiusura = ::testing::AddGlobalTestEnvironment(new ChiusuraQt);

}  // namespace

void assicuraApplicazioneQt() {
    if (qApp != nullptr) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char nome[] = "test_filing_desk";
    static char* argv[] = {nome, nullptr};
    // Deleted when the tests end, before the other statics go: at exit Qt's input devices would
    // be torn down after the objects they belong to.
    new QApplication(argc, argv);
}

bool creaRegistroDitte(const std::vector<std::pair<int, std::string>>& ditte) {
    const char* archivio = "/usr/lav/base/lavditte";
    std::filesystem::create_directories(env::percorsoReale("/usr/lav/base"));
    toolbox::AISArchivio registro;
    registro.DefinisciChiave(false, {{0, 0, 1}, {1, 1, 2}});
    if (!registro.Costruisci(archivio, pds::lavditte::tracciato.lunghezza, true)) return false;
    if (!registro.OpenTable(archivio, 3, 2, 0)) return false;
    toolbox::AISRecord ditta(pds::lavditte::tracciato);
    ditta.ImpostaNumeroArchivio(registro.NumeroArchivio());
    for (const auto& [codice, nome] : ditte) {
        ditta.Svuota();
        ditta.Campo("LD_TIPO")->ImpostaValore("A");
        ditta.Campo("LD_DITTA")->ImpostaIntero(codice);
        ditta.Campo("LD_RAGIONE_SOCIALE")->ImpostaValore(nome);
        if (ditta.Save(1) != 0) return false;
    }
    return true;
}

void creaArchiviPagheDalLavoro() {
    // A payroll register the test built itself stays as it is.
    if (toolbox::AISArchivio paghe; paghe.OpenTable("/usr/pag/base/ditte", 1, 1, 0)) return;
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    toolbox::AISArchivio lavoro;
    if (!lavoro.OpenTable("/usr/lav/base/lavditte", 1, 1, 0)) return;
    toolbox::AISRecord ditta(pds::lavditte::tracciato);
    ditta.ImpostaNumeroArchivio(lavoro.NumeroArchivio());
    ditta.Campo("LD_TIPO")->ImpostaValore("A");
    ditta.Campo("LD_DITTA")->ImpostaIntero(0);
    for (int s = ditta.Requery(); s == 0; s = ditta.MoveNext()) {
        if (ditta.Campo("LD_TIPO")->Valore() != "A") break;
        const long codice = ditta.Campo("LD_DITTA")->Intero();
        // The payroll card keeps the tax code in a field of its own that the layout's list
        // leaves out.
        std::string codiceFiscale = ditta.Campo("LD_CODICE_FISCALE")->Valore();
        codiceFiscale.resize(pds::ditte::DT_CODICE_FISCALE.lunghezza, ' ');
        EXPECT_EQ(testing::aggiungiRecord(
                      "/usr/pag/base/ditte",
                      testing::CostruttoreRecord("ditte")
                          .testo("DT_TIPO", "A")
                          .intero("DT_DITTA", codice)
                          .byte(pds::ditte::DT_CODICE_FISCALE.offset, codiceFiscale)
                          .testo("DT_RAGIONE_SOCIALE", ditta.Campo("LD_RAGIONE_SOCIALE")->Valore())
                          .testo("DT_RAGIONE_SOCIALE_2",
                                 ditta.Campo("LD_RAGIONE_SOCIALE_2")->Valore())
                          .dati()),
                  0);
        char cartella[16];
        std::snprintf(cartella, sizeof cartella, "%04ld", codice);
        const std::string dipendenti = std::string("/usr/pag/") + cartella + "/dip";
        toolbox::AISArchivio esistente;
        if (!esistente.OpenTable(dipendenti, 1, 1, 0)) testing::creaArchivio("dip", dipendenti);
    }
}

bool aggiungiDipendentiPaghe(int azienda,
                             const std::vector<std::pair<int, std::string>>& dipendenti) {
    char cartella[16];
    std::snprintf(cartella, sizeof cartella, "%04d", azienda);
    const std::string archivio = std::string("/usr/pag/") + cartella + "/dip";
    bool aggiunti = true;
    for (const auto& dipendente : dipendenti)
        aggiunti = aggiunti &&
                   testing::aggiungiRecord(archivio, testing::CostruttoreRecord("dip")
                                                         .testo("DIP_TIPO", "A")
                                                         .intero("DIP_NUMERO", dipendente.first)
                                                         .testo("DIP_COGNOME", dipendente.second)
                                                         .testo("DIP_NOME", "MARIO")
                                                         .dati()) == 0;
    return aggiunti;
}

std::string contenutoFile(const std::string& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    std::ostringstream testo;
    testo << file.rdbuf();
    return testo.str();
}

std::string recordTabella(std::size_t lunghezza,
                          const std::vector<std::pair<std::size_t, std::string>>& parti) {
    std::string r(lunghezza, ' ');
    for (const auto& [inizio, valore] : parti)
        r.replace(inizio, valore.size(), valore);
    return r;
}

std::string intero2(int v) {
    std::string s(2, '\0');
    isam::stint(v, s.data());
    return s;
}

void tabella(const std::string& percorso, std::vector<toolbox::ParteChiaveArchivio> chiave,
             const std::vector<std::string>& righe) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    toolbox::AISArchivio archivio;
    archivio.DefinisciChiave(false, chiave);
    archivio.DefinisciChiave(false, chiave);
    ASSERT_TRUE(archivio.Costruisci(percorso, 1024, true));
    for (const std::string& r : righe)
        ASSERT_EQ(testing::aggiungiRecord(percorso, r), 0);
}

}  // namespace kal::desk::prova
