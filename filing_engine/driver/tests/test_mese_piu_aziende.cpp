// A run over two companies: the second company's declaration of March 2024 is, record by
// record, the one a run over that company alone computes, and so is its report. The work
// archives the first company filled (its lists, its copies of the payslips and of the workers'
// records) are emptied for the second one, and nothing of them reaches it: not even rows an
// earlier company left in them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::filing {
namespace {

namespace fs = std::filesystem;

// Every record of every archive of the company's labour and payroll folders, by archive.
using Archivi = std::map<std::string, std::vector<std::string>>;

Archivi archiviAzienda(const kal::testing::RadiceTemporanea& radice, int azienda) {
    Archivi esito;
    for (const char* area : {"lav", "pag"}) {
        const std::string logica = fmt::format("/usr/{}/{:04d}", area, azienda);
        for (const auto& voce : fs::directory_iterator(radice.cartellaDati(logica))) {
            if (voce.path().extension() != ".dat") continue;
            const std::string percorso = logica + "/" + voce.path().stem().string();
            const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
            if (fd < 0) continue;
            std::vector<std::string>& record = esito[percorso];
            std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
            for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0;
                 rc = isam::isamrn(fd, r.data(), 0))
                record.push_back(r);
            isam::isamcl(fd);
        }
    }
    return esito;
}

// What a run left of company 0002: its archives and the report lines of its run.
struct Seconda {
    Archivi archivi;
    std::vector<std::string> righe;
};

// The monthly computation of March 2024 for the companies of `ditte` (one a line); its result.
int calcolaMarzo(const kal::testing::RadiceTemporanea& radice, std::string_view ditte) {
    const std::string selezione = radice.home() + "/ditte.sel";
    std::ofstream(selezione) << ditte;
    const int numero = static_cast<int>(std::count(ditte.begin(), ditte.end(), '\n'));
    ParametriMensilizzazione par{};
    pds::setTesto(par.dati, pds::parametri::PAR_SEZIONE, "D");
    pds::setIntero(par.dati, pds::parametri::PAR_ANNO, 2024);
    pds::setIntero(par.dati, pds::parametri::PAR_MESE, 3);
    int32_t contatore = 0;
    return esitoRisultato(fnCalcoloMensilizzazione(par.dati, numero, selezione.c_str(), 0, "", 0,
                                                   &contatore,
                                                   &kal::testing::RegistroReport::callback, 0));
}

// The installation with company 0001 (twelve clerks, two part-time, one leaving on 15 March)
// and company 0002 (the sample's three clerks, one leaving); March 2024 computed over `ditte`,
// or, with `residui`, over company 0001 and then, after a warning of a worker who is none of
// 0002's was left in the workers' list, over company 0002; what the run left of 0002.
Seconda marzoDellaSeconda(std::string_view ditte, bool residui = false) {
    kal::testing::RadiceTemporanea radice{true};
    const generatore::Azienda prima = generatore::aziendaGenerata(12, 2);
    generatore::Azienda seconda = generatore::aziendaEsempio();
    seconda.codice = 2;
    seconda.qualifica = 2;
    seconda.matricolaInps = "7000531875";
    if (generatore::creaAzienda(prima) != 0 || generatore::aggiungiAzienda(seconda) != 0) {
        ADD_FAILURE() << "aziende non scritte";
        return {};
    }
    if (residui) {
        EXPECT_EQ(calcolaMarzo(radice, "1\n"), 0);
        const DatiLavoratoreLista estraneo{99, "ESTRANEO        ", "ESTRANEO                 ",
                                           "MARIO                    "};
        EXPECT_EQ(fnScriviLavTmp(&estraneo, 'C'), 0);
    }
    kal::testing::RegistroReport registro;
    EXPECT_EQ(calcolaMarzo(radice, ditte), 0);
    return {archiviAzienda(radice, 2), registro.righe()};
}

// Company 0002's report lines: from its heading on.
std::vector<std::string> righeDellaSeconda(const std::vector<std::string>& righe) {
    const auto inizio = std::find_if(righe.begin(), righe.end(), [](const std::string& r) {
        return r.find("[0002]") != std::string::npos;
    });
    return {inizio, righe.end()};
}

void confronta(const Seconda& calcolata, const Seconda& sola) {
    for (const auto& [archivio, record] : sola.archivi) {
        ASSERT_TRUE(calcolata.archivi.contains(archivio)) << archivio;
        EXPECT_EQ(calcolata.archivi.at(archivio), record) << archivio;
    }
    EXPECT_EQ(calcolata.archivi.size(), sola.archivi.size());
    EXPECT_EQ(righeDellaSeconda(calcolata.righe), righeDellaSeconda(sola.righe));
}

TEST(MesePiuAziende, SecondaAziendaComeCalcolataDaSola) {
    const Seconda sola = marzoDellaSeconda("2\n");
    ASSERT_FALSE(sola.archivi.empty());
    // The run declared the company's workers.
    ASSERT_TRUE(sola.archivi.contains("/usr/lav/0002/mtele"));
    EXPECT_FALSE(sola.archivi.at("/usr/lav/0002/mtele").empty());
    confronta(marzoDellaSeconda("1\n2\n"), sola);
}

TEST(MesePiuAziende, RigheLasciateNelleListeNonRaggiungonoLaSeconda) {
    const Seconda sola = marzoDellaSeconda("2\n");
    const Seconda dopo = marzoDellaSeconda("2\n", true);
    confronta(dopo, sola);
    for (const std::string& riga : dopo.righe)
        EXPECT_EQ(riga.find("ESTRANEO"), std::string::npos) << riga;
}

}  // namespace
}  // namespace kal::filing
