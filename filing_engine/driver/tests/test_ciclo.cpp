#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/driver/ciclo_persone.hpp"
#include "filing_engine/driver/tests/tabella_settore_prova.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;

// A company whose people and payslips the loop reads; the payroll folder is made current.
class CicloPersone : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c :
             {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        prova::creaArchiviAzienda(1);
        for (const char* a :
             {"dip", "dipa", "buste", "cbuste", "abuste", "sbuste", "acctfr", "rectfrso", "evcig",
              "busconfs", "evcigbs", "feper", "inpsmobd", "dipprec"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        std::fill(std::begin(par_.dati), std::end(par_.dati), ' ');
        pds::setLettera(par_.dati, pds::parametri::PAR_SEZIONE, 'D');
        pds::setIntero(par_.dati, pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(par_.dati, pds::parametri::PAR_MESE, 3);
        pds::setIntero(par_.dati, pds::parametri::PAR_AZIENDA, 1);
        pds::setIntero(par_.dati, pds::parametri::PAR_DIPENDENTE, 0);
        azienda_ = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    void TearDown() override { fnChiudiReport(); }

    std::string persona(int numero, const char* codice, char stato = ' ') {
        std::string p = CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", numero)
                            .intero("DIP_ANNO", 2024)
                            .testo("DIP_COGNOME", "ROSSI")
                            .testo("DIP_NOME", "MARIO")
                            .testo("DIP_CODICE_LAVORATORE", codice)
                            .dati();
        *pds::posto(p.data(), pds::dip::DIP_CLASSE_LAVORATORE) = stato;
        return p;
    }
    void aggiungiPersona(int numero, const char* codice, char stato = ' ') {
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", persona(numero, codice, stato));
        kal::testing::aggiungiRecord("/usr/pag/0001/dipa", CostruttoreRecord("dipa")
                                                               .testo("DA_TIPO", "A")
                                                               .intero("DA_NUMERO", numero)
                                                               .intero("DA_ANNO", 2024)
                                                               .dati());
    }
    std::string busta(int dipendente, int mese, char genere) {
        return CostruttoreRecord("buste")
            .testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2024)
            .intero("BU_DIPENDENTE", dipendente)
            .intero("BU_MESE", mese)
            .testo("BU_GENERE", std::string(1, genere))
            .intero("BU_NUMERO", 0)
            .intero("BU_POSIZIONE_INPS", 1)
            .intero("BU_NUMERO_POSIZIONE", 1)
            .dati();
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
    ParametriMensilizzazione par_;
    std::string azienda_;
};

const char* const codiceRossi = "RSSMRA80A01H501U";

// An employee with status '7' is declared only in a year in which he has a payslip; the loop
// notes the employee in work in the parameters.
TEST_F(CicloPersone, Stato7SoloConBustaNellAnno) {
    struct Caso {
        bool bustaNellAnno;
        int ultimoDipendente;
    } casi[] = {{false, 1}, {true, 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.bustaNellAnno ? "with a payslip in the year" : "without");
        for (const char* a : {"dip", "dipa", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        aggiungiPersona(1, "AAAAAAAAAAAAAAAA");
        aggiungiPersona(2, "BBBBBBBBBBBBBBBB", '7');
        // A payslip of January: not of the month, so nothing is built for it.
        if (c.bustaNellAnno) kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta(2, 1, 'B'));
        pds::setIntero(par_.dati, pds::parametri::PAR_DIPENDENTE, 0);
        ASSERT_EQ(fnCalcolaDenunceIndividuali(par_.dati, azienda_.data(), 1, nullptr, 0, 0), 0);
        EXPECT_EQ(pds::intero(par_.dati, pds::parametri::PAR_DIPENDENTE), c.ultimoDipendente);
    }
}

// Only base and additional payslips are taken; one whose companion records cannot be read is
// set aside with a warning, so that the employee is not declared from something else.
TEST_F(CicloPersone, GeneriDiBustaEDatiIlleggibili) {
    struct Caso {
        char genere;
        int esito;
        bool avviso;
    } casi[] = {{'A', BUSTE_SCARTATE, true},       {'B', BUSTE_SCARTATE, true},
                {'C', BUSTE_NESSUNA_PRESA, false}, {'I', BUSTE_NESSUNA_PRESA, false},
                {'L', BUSTE_NESSUNA_PRESA, false}, {'M', BUSTE_NESSUNA_PRESA, false}};
    const std::string p = persona(1, codiceRossi);
    const std::string supplementari(2048, ' ');
    isam::ArchivioAperto mtele(percorsoArchivioLav(1, "mtele"), 'u', 'm');
    ASSERT_TRUE(mtele);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("kind ") + c.genere);
        registro_.svuota();
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta(1, 3, c.genere));
        int sequenza = 1;
        EXPECT_EQ(fnElaboraBusteLavoratore(par_.dati, azienda_.data(), 1, mtele.handle(), p.data(),
                                           supplementari.data(), 0, &sequenza, 0),
                  c.esito);
        EXPECT_EQ(sequenza, 1);
        const auto& righe = registro_.righe();
        const bool avvisato = std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
            return r.find("non e' stata elaborata: errore <130> in lettura degli altri dati") !=
                   std::string::npos;
        });
        EXPECT_EQ(avvisato, c.avviso);
    }
}

// A collaborator's payslip of the month whose companion records cannot be read is set aside with
// a warning that names him, as an employee's is.
TEST_F(CicloPersone, CollaboratoreConDatiIlleggibili) {
    radice_.cartellaDati("/usr/sub/0001");
    kal::testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
    kal::testing::aggiungiRecord("/usr/sub/0001/buste", CostruttoreRecord("sub_buste")
                                                            .testo("SB_TIPO", "B")
                                                            .intero("SB_ANNO", 2024)
                                                            .intero("SB_COLLABORATORE", 5)
                                                            .intero("SB_MESE", 3)
                                                            .testo("SB_GENERE", "A")
                                                            .intero("SB_NUMERO_POSIZIONE", 1)
                                                            .data("SB_DATA_PAGAMENTO", 2024, 3, 15)
                                                            .dati());
    ASSERT_EQ(fnCambiaCartellaAzienda(1, "sub"), 0);
    const std::string collaboratore = CostruttoreRecord("sub_dip")
                                          .intero("SD_CODICE", 5)
                                          .testo("SD_COGNOME", "VERDI")
                                          .testo("SD_NOME", "ANNA")
                                          .dati();
    isam::ArchivioAperto mtele(percorsoArchivioLav(1, "mtele"), 'u', 'm');
    ASSERT_TRUE(mtele);
    int sequenza = 1;
    EXPECT_EQ(fnElaboraBusteLavoratore(par_.dati, azienda_.data(), 2, mtele.handle(),
                                       collaboratore.data(), nullptr, 0, &sequenza, 0),
              BUSTE_SCARTATE);
    std::string report;
    for (const std::string& riga : registro_.righe())
        report += riga + "\n";
    EXPECT_NE(report.find("Per il coll. 0005 "), std::string::npos) << report;
    EXPECT_NE(report.find("la busta A0 del mese 03/2024 non e' stata elaborata: errore <"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("lettura degli altri dati."), std::string::npos) << report;
}

TEST_F(CicloPersone, ArchivioBusteAssente) {
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    isam::rilasciaArchivio("/usr/pag/0001/buste");
    const std::string buste = env::percorsoReale("/usr/pag/0001/buste");
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(buste + estensione);
    const std::string p = persona(1, codiceRossi), supplementari(2048, ' ');
    int sequenza = 1;
    EXPECT_EQ(fnElaboraBusteLavoratore(par_.dati, azienda_.data(), 1, -1, p.data(),
                                       supplementari.data(), 0, &sequenza, 0),
              BUSTE_ARCHIVIO_ASSENTE);
}

// The records of the month that the payslips give: payslips with the same worker type,
// contribution type, position and relationship codes go into one record; another relationship
// opens the next progressive, also across two employee records of one worker.
class CicloPersoneRecord : public CicloPersone {
  protected:
    void SetUp() override {
        CicloPersone::SetUp();
        for (const char* t : {"inps", "tabqu", "tabco", "calenda", "tabe", "inpsmob", "ditfon"})
            kal::testing::creaArchivio(t, std::string("/usr/pag/base/") + t);
        kal::testing::creaArchivio("evcigbs", "/usr/pag/0001/evcigbs");
        kal::testing::aggiungiRecord("/usr/pag/base/inps", CostruttoreRecord("inps")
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
        // The metalworking industry's contract, with its national-contracts code.
        std::string contratto = CostruttoreRecord("tabco")
                                    .testo("TC_TIPO", "1")
                                    .testo("TC_CONTRATTO", "01")
                                    .testo("TC_LIVELLO", "A")
                                    .dati();
        pds::setTesto(contratto.data(), pds::tabco::TC_CODICE_UNIEMENS, "C011");
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", contratto);
    }
    void aggiungiBusta(int dipendente, char genere, char partTime) {
        std::string b = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", dipendente)
                            .intero("BU_MESE", 3)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", 0)
                            .intero("BU_POSIZIONE_INPS", 1)
                            .testo("BU_CONTRATTO", "01")
                            .testo("BU_LIVELLO", "A")
                            .testo("BU_PART_TIME", std::string(1, partTime))
                            .intero("BU_QUALIFICA", 1)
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
    }
    // Progressive and part-time code of each "DC" record of the month, in key order.
    std::vector<std::pair<int, char>> recordMese() {
        std::vector<std::pair<int, char>> out;
        isam::ArchivioAperto m("/usr/lav/0001/mtele", 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(m.lunghezzaRecord()));
        for (int rc = m.leggiPrimo(r); rc == 0; rc = m.leggiSuccessivo(r))
            if (pds::testo(r.data(), pds::mtele::MT_TIPO) == "DC")
                out.emplace_back(pds::intero(r.data(), pds::mtele::MT_PROGRESSIVO),
                                 *pds::posto(r.data(), pds::mtele::MT_PART_TIME));
        return out;
    }
};

TEST_F(CicloPersoneRecord, ProgressiviDelMese) {
    struct Busta {
        int dipendente;
        char genere, partTime;
    };
    struct Caso {
        const char* nome;
        int dipendenti;  // employee records sharing the worker code
        std::vector<Busta> buste;
        std::vector<std::pair<int, char>> attesi;
    } casi[] = {
        {"equal codes merge", 1, {{1, 'A', 'F'}, {1, 'B', 'F'}}, {{1, 'F'}}},
        {"part-time beside full-time", 1, {{1, 'A', 'F'}, {1, 'B', 'P'}}, {{1, 'F'}, {2, 'P'}}},
        {"two records of one worker", 2, {{1, 'B', 'F'}, {2, 'B', 'P'}}, {{1, 'F'}, {2, 'P'}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* a :
             {"dip", "dipa", "buste", "cbuste", "abuste", "sbuste", "acctfr", "rectfrso", "evcig",
              "busconfs", "evcigbs", "feper", "inpsmobd", "dipprec"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        for (int d = 1; d <= c.dipendenti; ++d)
            aggiungiPersona(d, codiceRossi);
        for (const Busta& b : c.buste)
            aggiungiBusta(b.dipendente, b.genere, b.partTime);
        ASSERT_EQ(fnCalcolaDenunceIndividuali(par_.dati, azienda_.data(), 1, nullptr, 0, 0), 0);
        EXPECT_EQ(recordMese(), c.attesi);
    }
}

// The whole month of a company through the driver: the employee's payslip and the registry
// worker each give their record, the position its company record, and nothing is reported.
TEST_F(CicloPersoneRecord, MeseDellAziendaDalCalcoloMensile) {
    for (const char* a :
         {"/usr/lav/base/atele", "/usr/lav/base/lavinps", "/usr/lav/base/ced",
          "/usr/lav/base/codcontr", "/usr/lav/base/codconbs", "/usr/pag/base/ditte"})
        kal::testing::creaArchivio(std::filesystem::path(a).filename().string(), a);
    kal::testing::aggiungiRecord(
        "/usr/lav/base/ced",
        CostruttoreRecord("ced").testo("CED_TIPO", "ced ").intero("CED_TIPO_MITTENTE", 1).dati());
    kal::testing::aggiungiRecord("/usr/pag/base/ditte", azienda_);
    kal::testing::aggiungiRecord("/usr/lav/base/lavinps", CostruttoreRecord("lavinps")
                                                              .testo("IN_TIPO", "A")
                                                              .intero("IN_DITTA", 1)
                                                              .intero("IN_NUMERO", 1)
                                                              .testo("IN_CODICE", "1234567890")
                                                              .dati());
    kal::testing::aggiungiRecord("/usr/lav/0001/lavdip",
                                 CostruttoreRecord("lavdip")
                                     .testo("LV_TIPO", "A")
                                     .intero("LV_NUMERO", 101)
                                     .testo("LV_CODICE_LAVORATORE", "VRDLCU75C03H501U")
                                     .intero("LV_POSIZIONE_INPS", 1)
                                     .testo("LV_DICHIARATO", "S", 0)
                                     .dati());
    aggiungiPersona(1, codiceRossi);
    aggiungiBusta(1, 'B', 'F');
    const std::string selezione = radice_.home() + "/ditte.sel";
    std::ofstream(selezione) << "1\n";
    int32_t contatore = 0;
    const RisultatoConMessaggi r =
        fnCalcoloMensilizzazione(par_.dati, 1, selezione.c_str(), 0, "", 0, &contatore,
                                 &kal::testing::RegistroReport::callback, 0);
    EXPECT_EQ(esitoRisultato(r), 0);
    EXPECT_EQ(contatore, 0);
    EXPECT_TRUE(registro_.righe().empty());
    std::vector<std::string> lavoratori;
    isam::ArchivioAperto m("/usr/lav/0001/mtele", 'r', 'm');
    std::vector<char> rec(static_cast<std::size_t>(m.lunghezzaRecord()));
    for (int rc = m.leggiPrimo(rec); rc == 0; rc = m.leggiSuccessivo(rec))
        lavoratori.emplace_back(pds::testo(rec.data(), pds::mtele::MT_LAVORATORE));
    EXPECT_EQ(lavoratori, (std::vector<std::string>{codiceRossi, "VRDLCU75C03H501U"}));
    isam::ArchivioAperto a("/usr/lav/base/atele", 'r', 'm');
    std::vector<char> at(static_cast<std::size_t>(a.lunghezzaRecord()));
    ASSERT_EQ(a.leggiPrimo(at), 0);
    EXPECT_EQ(pds::testo(at.data(), pds::atele::AT_POSIZIONE), "1234567890");
    EXPECT_NE(a.leggiSuccessivo(at), 0);
}

}  // namespace
}  // namespace kal::filing
