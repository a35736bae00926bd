#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/driver/tests/tabella_settore_prova.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace tr = pds::tele_r;
using kal::testing::CostruttoreRecord;

const char* const codiceRossi = "TSTRSS80A01H501Z";

using testing::dec;

// Company 0001 with one employee and his base payslip of March 2024: taxable pay 2,000.00 at the
// contribution rate 9.19, computed through the monthly driver.
class MeseCompleto : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c :
             {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        prova::creaArchiviAzienda(1);
        for (const char* a :
             {"dip", "dipa", "buste", "cbuste", "abuste", "sbuste", "acctfr", "rectfrso", "evcigbs",
              "evcig", "busconfs", "feper", "inpsmobd", "dipprec"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* t : {"inps", "tabqu", "tabco", "causa", "codm10", "ditte", "calenda",
                              "tabe", "inpsmob", "ditfon"})
            kal::testing::creaArchivio(t, std::string("/usr/pag/base/") + t);
        for (const char* a : {"atele", "lavinps", "ced", "codcontr", "codconbs"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/base/") + a);
        kal::testing::aggiungiRecord("/usr/lav/base/ced", CostruttoreRecord("ced")
                                                              .testo("CED_TIPO", "ced ")
                                                              .intero("CED_TIPO_MITTENTE", 1)
                                                              .dati());
        azienda_ = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        kal::testing::aggiungiRecord("/usr/pag/base/ditte", azienda_);
        for (const char* archivio : {"/usr/pag/base/inps", "/usr/lav/base/lavinps"})
            kal::testing::aggiungiRecord(archivio,
                                         CostruttoreRecord(archivio[5] == 'p' ? "inps" : "lavinps")
                                             .testo("IN_TIPO", "A")
                                             .intero("IN_DITTA", 1)
                                             .intero("IN_NUMERO", 1)
                                             .testo("IN_CODICE", "1234567890")
                                             .dati());
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu",
                                     CostruttoreRecord("tabqu")
                                         .testo("TQ_TIPO", "2")
                                         .intero("TQ_CODICE", 1)
                                         .intero("TQ_SETTORE", prova::SETTORE_INDUSTRIA)
                                         .intero("TQ_FASCIA", prova::FASCIA_FINO_A_15)
                                         .dati());
        prova::creaTabellaSettoreIndustria();
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .dati());
        // The reconciliation records only codes of the DM10 tables.
        kal::testing::aggiungiRecord(
            "/usr/pag/base/codm10",
            CostruttoreRecord("codm10").testo("CDM_CODICE", "10  ").testo("CDM_TIPO", "D").dati());
        kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                     CostruttoreRecord("dip")
                                         .testo("DIP_TIPO", "A")
                                         .intero("DIP_NUMERO", 1)
                                         .intero("DIP_ANNO", 2024)
                                         .testo("DIP_COGNOME", "ROSSI")
                                         .testo("DIP_NOME", "MARIO")
                                         .testo("DIP_CODICE_LAVORATORE", codiceRossi)
                                         .testo("DIP_CONTRATTO", "01")
                                         .testo("DIP_LIVELLO", "A")
                                         .dati());
        kal::testing::aggiungiRecord("/usr/pag/0001/dipa", CostruttoreRecord("dipa")
                                                               .testo("DA_TIPO", "A")
                                                               .intero("DA_NUMERO", 1)
                                                               .intero("DA_ANNO", 2024)
                                                               .dati());
        const std::string b = CostruttoreRecord("buste")
                                  .testo("BU_TIPO", "B")
                                  .intero("BU_ANNO", 2024)
                                  .intero("BU_DIPENDENTE", 1)
                                  .intero("BU_MESE", 3)
                                  .testo("BU_GENERE", "B")
                                  .intero("BU_NUMERO", 0)
                                  .intero("BU_POSIZIONE_INPS", 1)
                                  .testo("BU_CONTRATTO", "01")
                                  .testo("BU_LIVELLO", "A")
                                  .testo("BU_PART_TIME", "F")
                                  .intero("BU_QUALIFICA", 1)
                                  .decimale("BU_GG_ORE_RETRIBUITE", "22")
                                  .decimale("BU_IMPONIBILE_CONTRIBUTI", "2000")
                                  .decimale("BU_ALIQUOTA_2", "9.19")
                                  .intero("BU_RILASCIO", 14, 0)
                                  .intero("BU_RILASCIO", 27, 1)
                                  .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        for (auto [archivio, lettera] : {std::pair{"cbuste", 'C'}, std::pair{"abuste", 'D'},
                                         std::pair{"abuste", 'E'}, std::pair{"sbuste", 'S'}}) {
            CostruttoreRecord dati(archivio);
            // The adjustment data carry the sector and band of the qualification.
            if (lettera == 'E')
                dati.intero("AB_SETTORE", prova::SETTORE_INDUSTRIA)
                    .intero("AB_FASCIA", prova::FASCIA_FINO_A_15);
            std::string c = dati.dati();
            c.replace(0, 10, b, 0, 10);
            c[0] = lettera;
            kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, c);
        }
        std::fill(std::begin(par_.dati), std::end(par_.dati), ' ');
        pds::setLettera(par_.dati, pds::parametri::PAR_SEZIONE, 'D');
        pds::setIntero(par_.dati, pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(par_.dati, pds::parametri::PAR_MESE, 3);
        pds::setIntero(par_.dati, pds::parametri::PAR_AZIENDA, 1);
        std::ofstream(radice_.home() + "/ditte.sel") << "1\n";
    }

    void calcolaMese() {
        int32_t contatore = 0;
        const std::string selezione = radice_.home() + "/ditte.sel";
        const RisultatoConMessaggi r =
            fnCalcoloMensilizzazione(par_.dati, 1, selezione.c_str(), 0, "", 0, &contatore,
                                     &kal::testing::RegistroReport::callback, 0);
        EXPECT_EQ(esitoRisultato(r), 0);
        EXPECT_EQ(contatore, 0);
    }

    // Every record of every declaration archive of the company, in key order.
    std::map<std::string, std::vector<std::string>> archiviAzienda() {
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& f :
             std::filesystem::directory_iterator(env::percorsoReale("/usr/lav/0001"))) {
            if (f.path().extension() != ".dat") continue;
            const std::string nome = f.path().stem().string();
            isam::ArchivioAperto a("/usr/lav/0001/" + nome, 'r', 'm');
            EXPECT_TRUE(a) << nome;
            if (!a) continue;
            std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()));
            auto& righe = out[nome];
            for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
                righe.emplace_back(r.begin(), r.end());
        }
        return out;
    }

    static const std::string* recordTipo(const std::vector<std::string>& righe, const char* tipo) {
        for (const std::string& r : righe)
            if (r.compare(0, 2, tipo) == 0) return &r;
        return nullptr;
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
    ParametriMensilizzazione par_;
    std::string azienda_;
};

TEST_F(MeseCompleto, RecordRetributivoEQuadratura) {
    calcolaMese();
    auto archivi = archiviAzienda();
    const std::string* r = recordTipo(archivi["tele_r"], "RC");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(pds::testo(r->data(), tr::TR_LAVORATORE), codiceRossi);
    EXPECT_EQ(pds::dec(r->data(), tr::TR_IMPONIBILE), dec("2000"));
    EXPECT_EQ(pds::dec(r->data(), tr::TR_ALIQUOTA), dec("9.19"));
    EXPECT_EQ(pds::dec(r->data(), tr::TR_CONTRIBUTO), dec("183.80"));
    // The paid days of the payslip.
    EXPECT_EQ(pds::intero(r->data(), tr::TR_GIORNI_RETRIBUITI), 22);
    // Indicator position 3 of the pay record.
    EXPECT_EQ(pds::testo(r->data(), tr::TR_INDICATORI_SEZIONE, 3), "S");
    EXPECT_NE(recordTipo(archivi["tele_p"], "PC"), nullptr);
    // The contribution in the debit block of the worker's reconciliation, under item "10" (the
    // reconciliation numbers the items of that code in the third character).
    bool trovato = false;
    for (const std::string& ril : archivi["tele_ril"])
        for (int j = 0; j < 40; ++j)
            if (pds::testo(ril.data(), pds::tele_ril::RIL_CODICE_DEBITO, j).substr(0, 2) == "10") {
                EXPECT_EQ(pds::dec(ril.data(), pds::tele_ril::RIL_IMPORTO_DEBITO, j),
                          dec("183.80"));
                trovato = true;
            }
    EXPECT_TRUE(trovato);
}

TEST_F(MeseCompleto, IlMeseRicalcolatoDaGliStessiArchivi) {
    calcolaMese();
    const auto primo = archiviAzienda();
    // The month already holds a declaration: the run asks before computing it again.
    prompt_.atteso(base::GenereMessaggio::Domanda, "denuncia Uniemens", 0);
    calcolaMese();
    const auto secondo = archiviAzienda();
    ASSERT_EQ(primo.size(), secondo.size());
    for (const auto& [nome, righe] : primo) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(righe, secondo.at(nome));
    }
}

// A qualification that names no sector table: the pay-treatment type cannot be set, and the
// company's report lists the worker under the explanation of why.
TEST_F(MeseCompleto, QualificaSenzaTabellaSettoreNelReport) {
    kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    kal::testing::aggiungiRecord(
        "/usr/pag/base/tabqu",
        CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 1).dati());
    int32_t contatore = 0;
    const std::string selezione = radice_.home() + "/ditte.sel";
    const RisultatoConMessaggi r =
        fnCalcoloMensilizzazione(par_.dati, 1, selezione.c_str(), 0, "", 0, &contatore,
                                 &kal::testing::RegistroReport::callback, 0);
    EXPECT_EQ(esitoRisultato(r), 0);
    std::string report;
    for (const std::string& riga : registro_.righe())
        report += riga + "\n";
    EXPECT_NE(report.find("Tipo trattamento retributivo"), std::string::npos) << report;
    EXPECT_NE(report.find("contribuzione di malattia."), std::string::npos) << report;
    EXPECT_NE(report.find("- 0001 ROSSI"), std::string::npos) << report;
    // The only warning of the month.
    EXPECT_NE(report.find("   1    :"), std::string::npos) << report;
    EXPECT_EQ(report.find("   2    :"), std::string::npos) << report;
}

}  // namespace
}  // namespace kal::filing
