#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/driver/tests/tabella_settore_prova.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_nd.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/tabco.hpp"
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

const char* const codiceRossi = "TSTRSS80A01H501D";
const char* const codiceBianchi = "BNCLGU85M01F205Z";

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
        for (const char* a : {"atele", "lavinps", "ced", "codcontr", "codconbs", "codcnel"})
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
        // The metalworking industry's contract, with INPS's code of it (up to November 2021)
        // and its national-contracts code (from December 2021).
        std::string contratto = CostruttoreRecord("tabco")
                                    .testo("TC_TIPO", "1")
                                    .testo("TC_CONTRATTO", "01")
                                    .testo("TC_LIVELLO", "A")
                                    .dati();
        pds::setTesto(contratto.data(), pds::tabco::TC_CODICE_CONTRATTO, "011");
        pds::setTesto(contratto.data(), pds::tabco::TC_CODICE_UNIEMENS, "C011");
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", contratto);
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
        const std::string b = bustaRossi().dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        aggiungiDatiBusta(b);
        std::fill(std::begin(par_.dati), std::end(par_.dati), ' ');
        pds::setLettera(par_.dati, pds::parametri::PAR_SEZIONE, 'D');
        pds::setIntero(par_.dati, pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(par_.dati, pds::parametri::PAR_MESE, 3);
        pds::setIntero(par_.dati, pds::parametri::PAR_AZIENDA, 1);
        std::ofstream(radice_.home() + "/ditte.sel") << "1\n";
    }

    // The companion records of a payslip: pay items, other data, adjustment data, S data.
    static void aggiungiDatiBusta(const std::string& b) {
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

    // Rossi's base payslip of the month.
    static CostruttoreRecord bustaRossi() {
        return CostruttoreRecord("buste")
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
            .intero("BU_RILASCIO", 27, 1);
    }

    // Replaces Rossi's payslip with `busta` (same key: its companion records stay his).
    static void sostituisciBusta(const CostruttoreRecord& busta) {
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta.dati());
    }

    // The company's month computed, the run succeeding; the run's counter is given back.
    int32_t calcolaMeseContando(int moduli = 0) {
        int32_t contatore = 0;
        const std::string selezione = radice_.home() + "/ditte.sel";
        const RisultatoConMessaggi r =
            fnCalcoloMensilizzazione(par_.dati, 1, selezione.c_str(), 0, "", 0, &contatore,
                                     &kal::testing::RegistroReport::callback, moduli);
        EXPECT_EQ(esitoRisultato(r), 0);
        return contatore;
    }

    void calcolaMese(int moduli = 0) { EXPECT_EQ(calcolaMeseContando(moduli), 0); }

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
    calcolaMeseContando();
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

// The text of every line of the run's report.
std::string testoReport(const kal::testing::RegistroReport& registro) {
    std::string report;
    for (const std::string& riga : registro.righe())
        report += riga + "\n";
    return report;
}

// The messages' texts with their lines joined by blanks, without the numbers and margins.
std::string testoMessaggi(const kal::testing::RegistroReport& registro) {
    std::string testo;
    for (const std::string& riga : registro.righe()) {
        const std::size_t margine = riga.find(":  ");
        if (riga.size() < 11 || margine != 8) continue;
        testo += riga.substr(11) + " ";
    }
    return testo;
}

// Bad master data never leaves a worker out of the declaration in silence: a payslip under an
// INPS position the company does not have is a warning on the worker, a negative taxable pay of
// the month an error; neither writes the worker's records, and each counts in the report.
TEST_F(MeseCompleto, LavoratoreNonDenunciatoNelReport) {
    struct Caso {
        const char* nome;
        CostruttoreRecord busta;
        std::vector<const char*> testi;
        // What is missing, as the worker is kept for the file run; null when he is not kept.
        const char* mancante;
    };
    // The cases kept come first: each following computation of the month deletes what the one
    // before it kept.
    const Caso casi[] = {
        {"posizione assente",
         bustaRossi().intero("BU_POSIZIONE_INPS", 2),
         {"la busta B0 del mese 03/2024 non e' stata elaborata: l'azienda 0001 non ha la "
          "posizione INPS n. 2 indicata nella busta (contratto 01); il lavoratore non e' "
          "denunciato per questa busta."},
         "l'azienda 0001 non ha la posizione INPS n. 2 indicata nella busta (contratto 01)"},
        {"qualifica assente",
         bustaRossi().intero("BU_QUALIFICA", 7),
         {"la busta B0 del mese 03/2024 non e' stata elaborata: la qualifica n. 7 della busta "
          "manca nella tabella delle qualifiche; il lavoratore non e' denunciato"},
         "la qualifica n. 7 della busta manca nella tabella delle qualifiche"},
        {"contratto assente",
         bustaRossi().testo("BU_CONTRATTO", "02"),
         {"il contratto 02 livello A della busta manca nella tabella dei contratti; il "
          "lavoratore non e' denunciato per questa busta."},
         "il contratto 02 livello A della busta manca nella tabella dei contratti"},
        {"senza posizione",
         bustaRossi().intero("BU_POSIZIONE_INPS", 0),
         {"la busta B0 del mese 03/2024 non indica una posizione INPS: il lavoratore non e' "
          "denunciato per questa busta."},
         nullptr},
        // Left out for the whole month: kept under no payslip of his own.
        {"imponibile negativo",
         bustaRossi().decimale("BU_IMPONIBILE_CONTRIBUTI", "-2000"),
         {"errore: l'imponibile contributivo del mese e' negativo (-2000.00): le buste del mese "
          "non sono state elaborate e il lavoratore non e' denunciato."},
         "imponibile contributivo del mese negativo (-2000.00)"},
    };
    // A second employee, whose payslip is sound: the rest of the company is declared.
    kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                 CostruttoreRecord("dip")
                                     .testo("DIP_TIPO", "A")
                                     .intero("DIP_NUMERO", 2)
                                     .intero("DIP_ANNO", 2024)
                                     .testo("DIP_COGNOME", "BIANCHI")
                                     .testo("DIP_NOME", "LUIGI")
                                     .testo("DIP_CODICE_LAVORATORE", codiceBianchi)
                                     .testo("DIP_CONTRATTO", "01")
                                     .testo("DIP_LIVELLO", "A")
                                     .dati());
    kal::testing::aggiungiRecord("/usr/pag/0001/dipa", CostruttoreRecord("dipa")
                                                           .testo("DA_TIPO", "A")
                                                           .intero("DA_NUMERO", 2)
                                                           .intero("DA_ANNO", 2024)
                                                           .dati());
    const std::string bustaBianchi = bustaRossi().intero("BU_DIPENDENTE", 2).dati();
    aggiungiDatiBusta(bustaBianchi);
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        registro_.svuota();
        sostituisciBusta(caso.busta);
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", bustaBianchi);
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        const int32_t contatore = calcolaMeseContando();
        const std::string report = testoReport(registro_);
        const std::string messaggi = testoMessaggi(registro_);
        for (const char* testo : caso.testi)
            EXPECT_NE(messaggi.find(testo), std::string::npos) << testo << "\n" << report;
        // The one message of the run, counted.
        EXPECT_EQ(contatore, 2) << report;
        EXPECT_NE(report.find("   1    :  Per il dip. 0001"), std::string::npos) << report;
        // Rossi has no record of the month; Bianchi is declared with his pay.
        auto archivi = archiviAzienda();
        const struct {
            const char* archivio;
            const pds::Campo& lavoratore;
        } lavoratori[] = {{"mtele", pds::mtele::MT_LAVORATORE},
                          {"tele_r", tr::TR_LAVORATORE},
                          {"tele_p", pds::tele_p::TP_LAVORATORE}};
        for (const auto& l : lavoratori)
            for (const std::string& record : archivi[l.archivio])
                EXPECT_EQ(pds::testo(record.data(), l.lavoratore), codiceBianchi) << l.archivio;
        for (const std::string& record : archivi["tele_ril"])
            EXPECT_EQ(pds::intero(record.data(), pds::tele_ril::RIL_DIPENDENTE), 2);
        const std::string* rc = recordTipo(archivi["tele_r"], "RC");
        ASSERT_NE(rc, nullptr);
        EXPECT_EQ(pds::dec(rc->data(), tr::TR_IMPONIBILE), dec("2000"));
        EXPECT_EQ(pds::dec(rc->data(), tr::TR_CONTRIBUTO), dec("183.80"));
        // Rossi, left out for master data, is kept for the file run with what is missing.
        const std::vector<std::string>& esclusi = archivi["tele_nd"];
        if (caso.mancante == nullptr) {
            EXPECT_TRUE(esclusi.empty());
            continue;
        }
        ASSERT_EQ(esclusi.size(), 1u);
        namespace nd = pds::tele_nd;
        const char* e = esclusi.front().data();
        EXPECT_EQ(pds::testo(e, nd::ND_TIPO), "DC");
        EXPECT_EQ(pds::intero(e, nd::ND_ANNO), 2024);
        EXPECT_EQ(pds::intero(e, nd::ND_MESE), 3);
        EXPECT_EQ(pds::testo(e, nd::ND_LAVORATORE), codiceRossi);
        const bool meseIntero = std::string_view(caso.nome) == "imponibile negativo";
        EXPECT_EQ(pds::testo(e, nd::ND_GENERE_BUSTA), meseIntero ? " " : "B");
        EXPECT_EQ(pds::intero(e, nd::ND_NUMERO_BUSTA), 0);
        EXPECT_EQ(pds::intero(e, nd::ND_NUMERO_LAVORATORE), 1);
        EXPECT_TRUE(pds::inizia(e, nd::ND_COGNOME, "ROSSI "));
        EXPECT_TRUE(pds::inizia(e, nd::ND_NOME, "MARIO "));
        EXPECT_TRUE(pds::inizia(e, nd::ND_MANCANTE, std::string(caso.mancante) + " "))
            << pds::testo(e, nd::ND_MANCANTE);
    }
}

// A worker left out for master data stays kept for the file run only until a computation of
// the month declares him: mended and computed again, he is no longer named.
TEST_F(MeseCompleto, LavoratoreRimediatoNonPiuConservato) {
    sostituisciBusta(bustaRossi().intero("BU_POSIZIONE_INPS", 2));
    calcolaMeseContando();
    EXPECT_EQ(archiviAzienda()["tele_nd"].size(), 1u);
    sostituisciBusta(bustaRossi());
    calcolaMese();
    auto archivi = archiviAzienda();
    EXPECT_TRUE(archivi["tele_nd"].empty());
    EXPECT_NE(recordTipo(archivi["tele_r"], "RC"), nullptr);
}

// A relieved taxable pay beyond the pay would declare a negative taxable: it is declared as
// zero, and the report names the worker and the amount.
TEST_F(MeseCompleto, RiduzioniOltreLaRetribuzioneNelReport) {
    kal::testing::creaArchivio("sbuste", "/usr/pag/0001/sbuste");
    std::string s = CostruttoreRecord("sbuste").decimale("SB_IMPONIBILE_SGRAVATO", "2500").dati();
    s.replace(0, 10, bustaRossi().dati(), 0, 10);
    s[0] = 'S';
    kal::testing::aggiungiRecord("/usr/pag/0001/sbuste", s);
    calcolaMeseContando();
    EXPECT_NE(testoMessaggi(registro_).find(
                  "la busta B0 del mese 03/2024 ha riduzioni dell'imponibile contributivo oltre "
                  "la retribuzione: l'imponibile risulta negativo (-500.00) ed e' dichiarato "
                  "zero."),
              std::string::npos)
        << testoReport(registro_);
    auto archivi = archiviAzienda();
    const std::string* rc = recordTipo(archivi["tele_r"], "RC");
    ASSERT_NE(rc, nullptr);
    EXPECT_TRUE(pds::dec(rc->data(), tr::TR_IMPONIBILE).zero());
    EXPECT_TRUE(pds::dec(rc->data(), tr::TR_CONTRIBUTO).zero());
}

// A further base payslip of the month whose qualification is missing cannot be matched to the
// worker's records: it is not declared, the report says so, and the first payslip stays declared.
TEST_F(MeseCompleto, SecondaBustaSenzaQualificaNelReport) {
    const std::string seconda =
        bustaRossi().intero("BU_NUMERO", 1).intero("BU_QUALIFICA", 7).dati();
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", seconda);
    aggiungiDatiBusta(seconda);
    calcolaMeseContando();
    EXPECT_NE(testoMessaggi(registro_).find(
                  "la busta B1 del mese 03/2024 non e' stata elaborata: la qualifica n. 7 della "
                  "busta o il suo tipo contribuzione non si leggono; il lavoratore non e' "
                  "denunciato per questa busta."),
              std::string::npos)
        << testoReport(registro_);
    auto archivi = archiviAzienda();
    const std::string* rc = recordTipo(archivi["tele_r"], "RC");
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(pds::dec(rc->data(), tr::TR_IMPONIBILE), dec("2000"));
}

// A termination date before the hiring date of the same payslip is not declared: the report
// names the worker and both dates, and the worker is declared without the termination.
TEST_F(MeseCompleto, CessazionePrimaDellAssunzioneNelReport) {
    sostituisciBusta(bustaRossi()
                         .data("BU_DATA_ASSUNZIONE", 2024, 3, 20)
                         .data("BU_DATA_CESSAZIONE", 2024, 3, 10)
                         .testo("BU_MOTIVO_CESSAZIONE", "1A"));
    calcolaMeseContando();
    EXPECT_NE(testoMessaggi(registro_).find(
                  "la busta B0 del mese 03/2024 ha la data di cessazione 10/03/2024 che precede "
                  "la data di assunzione 20/03/2024: la cessazione non e' denunciata."),
              std::string::npos)
        << testoReport(registro_);
    auto archivi = archiviAzienda();
    ASSERT_FALSE(archivi["mtele"].empty());
    EXPECT_EQ(pds::intero(archivi["mtele"].front().data(), pds::mtele::MT_GIORNO_CESSAZIONE), 0);
}

// A negative taxable pay of the payslip refuses the worker only when the pay his record sums
// is negative: a worker of a cooperative under conventional pay declares the larger of his
// conventional and his actual taxable pay, an entertainment worker the reduced taxable pay of
// the payslip's other data, and the month's main payslip takes the taxable pay of the
// termination payslips.
TEST_F(MeseCompleto, ImponibileNegativoDellaBustaCompensatoNelRecord) {
    struct Caso {
        const char* nome;
        char lavoratore;         // 'C' cooperative under conventional pay, 'S' entertainment
        const char* cessazione;  // taxable pay of a termination payslip of the month, or none
        const char* atteso;
    };
    for (const Caso& c : {Caso{"cooperativa con imponibile convenzionale", 'C', nullptr, "1500"},
                          Caso{"lavoratore dello spettacolo", 'S', nullptr, "800"},
                          Caso{"busta di cessazione del mese", ' ', "600", "500"}}) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        CostruttoreRecord dip = CostruttoreRecord("dip")
                                    .testo("DIP_TIPO", "A")
                                    .intero("DIP_NUMERO", 1)
                                    .intero("DIP_ANNO", 2024)
                                    .testo("DIP_COGNOME", "ROSSI")
                                    .testo("DIP_NOME", "MARIO")
                                    .testo("DIP_CODICE_LAVORATORE", codiceRossi)
                                    .testo("DIP_CONTRATTO", "01")
                                    .testo("DIP_LIVELLO", "A");
        if (c.lavoratore == 'C')
            dip.testo("DIP_TIPO_DIPENDENTE", "D").testo("DIP_REGIME_COOPERATIVA", "S");
        if (c.lavoratore == 'S') dip.testo("DIP_SPETTACOLO", "S").testo("DIP_CATEGORIA", "SC");
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", dip.dati());
        const CostruttoreRecord busta = bustaRossi()
                                            .decimale("BU_IMPONIBILE_CONTRIBUTI", "-100")
                                            .decimale("BU_IMPONIBILE_MASSIMALE", "1500");
        sostituisciBusta(busta);
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        for (const char lettera : {'D', 'E'}) {
            CostruttoreRecord altri("abuste");
            if (lettera == 'D') altri.decimale("AB_IMPONIBILE_RIDOTTO", "800");
            if (lettera == 'E')
                altri.intero("AB_SETTORE", prova::SETTORE_INDUSTRIA)
                    .intero("AB_FASCIA", prova::FASCIA_FINO_A_15);
            std::string a = altri.dati();
            a.replace(0, 10, busta.dati(), 0, 10);
            a[0] = lettera;
            kal::testing::aggiungiRecord("/usr/pag/0001/abuste", a);
        }
        if (c.cessazione != nullptr)
            kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                         CostruttoreRecord("buste")
                                             .testo("BU_TIPO", "B")
                                             .intero("BU_ANNO", 2024)
                                             .intero("BU_DIPENDENTE", 1)
                                             .intero("BU_MESE", 3)
                                             .testo("BU_GENERE", "C")
                                             .intero("BU_NUMERO", 0)
                                             .intero("BU_NUMERO_POSIZIONE", 1)
                                             .decimale("BU_IMPORTO_CESSAZIONE", c.cessazione)
                                             .dati());
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        registro_.svuota();
        calcolaMese(c.lavoratore == 'S' ? MODULO_SPETTACOLO_SPORT : 0);
        EXPECT_EQ(testoMessaggi(registro_).find("negativo"), std::string::npos)
            << testoReport(registro_);
        auto archivi = archiviAzienda();
        const std::string* rc = recordTipo(archivi["tele_r"], "RC");
        ASSERT_NE(rc, nullptr);
        EXPECT_EQ(pds::dec(rc->data(), tr::TR_IMPONIBILE), dec(c.atteso));
    }
}

// An entertainment worker of the fund's sector with a payslip for the whole of March, in a company
// that declares the 26 conventional days of a month: his entertainment section ('O' record of
// tele_s) carries the payslip's 31 days of the period, which the person loop lowers to the 26
// days his pay record declares. The row lies under his pay-data record (its pay-data number, 1),
// where the declaration editor lists it, whatever his month record holds at those bytes (the
// surname).
TEST_F(MeseCompleto, GiorniDellaSezioneSpettacoloAiGiorniRetribuiti) {
    constexpr int SETTORE_SPETTACOLO = 4;
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    kal::testing::aggiungiRecord("/usr/pag/base/ditte", CostruttoreRecord("ditte")
                                                            .testo("DT_TIPO", "A")
                                                            .intero("DT_DITTA", 1)
                                                            .testo("DT_ORARIO_CALCOLATO", "S")
                                                            .dati());
    kal::testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    kal::testing::aggiungiRecord("/usr/pag/base/tabae",
                                 CostruttoreRecord("tabae")
                                     .testo("TB_TIPO", "A")
                                     .intero("TB_SETTORE", SETTORE_SPETTACOLO)
                                     .testo("TB_CODICE_ENTE_MAPPATO", "0001", 0)
                                     .decimale("TB_ALIQUOTA_ENTE", "33", 0)
                                     .decimale("TB_ALIQUOTA_LAVORATORE", "9.19", 0)
                                     .dati());
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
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
                                     .testo("DIP_SPETTACOLO", "S")
                                     .testo("DIP_CATEGORIA", "SY")
                                     .testo("DIP_TIPO_RETRIBUZIONE", "RN")
                                     .dati());
    // A payslip of 1 to 20 March keeps its 20 days: they do not exceed the 26.
    for (const auto& [fine, attesi] : {std::pair{31, 26}, std::pair{20, 20}}) {
        SCOPED_TRACE(::testing::Message() << "fino al " << fine << " marzo");
        const CostruttoreRecord busta = bustaRossi()
                                            .intero("BU_SETTORE", SETTORE_SPETTACOLO)
                                            .data("BU_PERIODO_INIZIO", 2024, 3, 1)
                                            .data("BU_PERIODO_FINE", 2024, 3, fine);
        sostituisciBusta(busta);
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        for (const char lettera : {'D', 'E'}) {
            CostruttoreRecord altri("abuste");
            if (lettera == 'E')
                altri.intero("AB_SETTORE", prova::SETTORE_INDUSTRIA)
                    .intero("AB_FASCIA", prova::FASCIA_FINO_A_15);
            std::string a = altri.dati();
            // The fund's body has a position and the whole pay as its base.
            if (lettera == 'D') {
                pds::setIntero(a.data(), pds::abuste::AB_PROGRESSIVI_POSIZIONE, 1, 0);
                pds::setDec(a.data(), pds::abuste::AB_IMPONIBILI_ENTI, dec("2000"), 0);
            }
            a.replace(0, 10, busta.dati(), 0, 10);
            a[0] = lettera;
            kal::testing::aggiungiRecord("/usr/pag/0001/abuste", a);
        }
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_s"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        calcolaMese(MODULO_SPETTACOLO_SPORT);
        auto archivi = archiviAzienda();
        const std::string* rc = recordTipo(archivi["tele_r"], "RC");
        ASSERT_NE(rc, nullptr);
        const std::string* o = recordTipo(archivi["tele_s"], "OC");
        ASSERT_NE(o, nullptr) << testoReport(registro_);
        EXPECT_EQ(pds::intero(rc->data(), tr::TR_GIORNI_RETRIBUITI), 26);
        EXPECT_EQ(pds::intero(o->data(), pds::tele_s::TS_GIORNI_PERIODO), attesi);
        const std::string* p = recordTipo(archivi["tele_p"], "PC");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(pds::intero(p->data(), pds::tele_p::TPDATRET), 1);
        EXPECT_EQ(pds::intero(o->data(), pds::tele_s::TSDATRET), 1);
    }
}

// The same entertainment worker, whose March payslip settles his maternity statement of the
// month (payslip flag 119; a statement of kind 'N' with an indemnity of 400.00 over 5 days):
// his sections get an 'P' record "IN" of code "MT" with the 400.00, and the 'O' record's pay
// leaves it out: 2,000.00 - 400.00 = 1,600.00.
TEST_F(MeseCompleto, MaternitaDelMeseNelleSezioniSpettacolo) {
    constexpr int SETTORE_SPETTACOLO = 4;
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    kal::testing::aggiungiRecord("/usr/pag/base/ditte", CostruttoreRecord("ditte")
                                                            .testo("DT_TIPO", "A")
                                                            .intero("DT_DITTA", 1)
                                                            .testo("DT_ORARIO_CALCOLATO", "S")
                                                            .dati());
    kal::testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    kal::testing::aggiungiRecord("/usr/pag/base/tabae",
                                 CostruttoreRecord("tabae")
                                     .testo("TB_TIPO", "A")
                                     .intero("TB_SETTORE", SETTORE_SPETTACOLO)
                                     .testo("TB_CODICE_ENTE_MAPPATO", "0001", 0)
                                     .decimale("TB_ALIQUOTA_ENTE", "33", 0)
                                     .decimale("TB_ALIQUOTA_LAVORATORE", "9.19", 0)
                                     .dati());
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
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
                                     .testo("DIP_SPETTACOLO", "S")
                                     .testo("DIP_CATEGORIA", "SY")
                                     .testo("DIP_TIPO_RETRIBUZIONE", "RN")
                                     .dati());
    const CostruttoreRecord busta = bustaRossi()
                                        .intero("BU_SETTORE", SETTORE_SPETTACOLO)
                                        .data("BU_PERIODO_INIZIO", 2024, 3, 1)
                                        .data("BU_PERIODO_FINE", 2024, 3, 31)
                                        .testo("BU_MALATTIA", "S");
    sostituisciBusta(busta);
    std::string maternita(2048, '\0');
    namespace as = pds::assenza;
    pds::setTesto(maternita.data(), as::AS_TIPO, "B");
    pds::setIntero(maternita.data(), as::AS_ANNO, 2024);
    pds::setIntero(maternita.data(), as::AS_DIPENDENTE, 1);
    pds::setIntero(maternita.data(), as::AS_MESE, 3);
    pds::setTesto(maternita.data(), as::AS_GENERE, "N");
    pds::setTesto(maternita.data(), as::AS_TIPO_ASSENZA, "2");
    pds::setData(maternita.data(), as::AS_INIZIO, core::numeroGiorno(2024, 3, 11));
    pds::setData(maternita.data(), as::AS_FINE, core::numeroGiorno(2024, 3, 15));
    pds::setDec(maternita.data(), as::AS_IMPORTI, dec("5"));
    pds::setDec(maternita.data(), as::AS_IMPORTO, dec("400"));
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", maternita);
    kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    for (const char lettera : {'D', 'E'}) {
        CostruttoreRecord altri("abuste");
        if (lettera == 'E')
            altri.intero("AB_SETTORE", prova::SETTORE_INDUSTRIA)
                .intero("AB_FASCIA", prova::FASCIA_FINO_A_15);
        std::string a = altri.dati();
        if (lettera == 'D') {
            pds::setIntero(a.data(), pds::abuste::AB_PROGRESSIVI_POSIZIONE, 1, 0);
            pds::setDec(a.data(), pds::abuste::AB_IMPONIBILI_ENTI, dec("2000"), 0);
        }
        a.replace(0, 10, busta.dati(), 0, 10);
        a[0] = lettera;
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", a);
    }
    for (const char* a : {"mtele", "tele_r", "tele_p", "tele_s"})
        kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    calcolaMese(MODULO_SPETTACOLO_SPORT);
    auto archivi = archiviAzienda();
    std::vector<std::string> sezioni;
    for (const std::string& r : archivi["tele_s"])
        sezioni.push_back(pds::inizia(r.data(), pds::tele_s::TS_TIPO, "O")
                              ? "O " + pds::dec(r.data(), pds::tele_s::TS_IMPORTO).testo(2)
                              : std::string(pds::testo(r.data(), pds::tele_s::TS_243)) + " " +
                                    std::string(pds::testo(r.data(), pds::tele_s::TS_277)) + " " +
                                    pds::dec(r.data(), pds::tele_s::TS_245).testo(2));
    std::sort(sezioni.begin(), sezioni.end());
    EXPECT_EQ(sezioni, (std::vector<std::string>{"IN MT 400.00", "O 1600.00"}))
        << testoReport(registro_);
}

// The month computed again declares its CIG events again: before the employees, the March events
// of the position's employee lose their declared mark and reference; his February event and the
// event of an employee the position does not hold keep theirs.
TEST_F(MeseCompleto, EventiCigDelMeseDellaPosizioneDaDichiarare) {
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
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
                                     .intero("DIP_POSIZIONE_INPS", 1)
                                     .dati());
    namespace ec = pds::evcig;
    struct Evento {
        int dipendente;
        int mese;
        int numero;
        char atteso;
    };
    const Evento eventi[] = {{1, 3, 1, 'N'}, {1, 3, 2, 'N'}, {1, 2, 1, 'S'}, {7, 3, 1, 'S'}};
    for (const Evento& e : eventi) {
        std::string r(static_cast<std::size_t>(ec::tracciato.lunghezza), '\0');
        pds::setIntero(r.data(), ec::EC_ANNO, 2024);
        pds::setIntero(r.data(), ec::EC_MESE, e.mese);
        pds::setIntero(r.data(), ec::EC_CHIAVE_DIPENDENTE, e.dipendente);
        pds::setIntero(r.data(), ec::EC_EVENTO, e.numero);
        pds::setIntero(r.data(), ec::EC_ANNO_2, 2024);
        pds::setIntero(r.data(), ec::EC_MESE_2, e.mese);
        pds::setTesto(r.data(), ec::EC_DICHIARATO, "S");
        pds::setTesto(r.data(), ec::EC_RIFERIMENTO, "DENUNCIA 202402");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", r), 0);
    }
    calcolaMese();
    isam::ArchivioAperto evcig("/usr/pag/0001/evcig", 'r', 'm');
    ASSERT_TRUE(evcig);
    std::vector<char> r(static_cast<std::size_t>(evcig.lunghezzaRecord()));
    int letti = 0;
    for (int rc = evcig.leggiPrimo(r); rc == 0; rc = evcig.leggiSuccessivo(r)) {
        const int dipendente = pds::intero(r.data(), ec::EC_CHIAVE_DIPENDENTE);
        const int mese = pds::intero(r.data(), ec::EC_MESE);
        const int numero = pds::intero(r.data(), ec::EC_EVENTO);
        for (const Evento& e : eventi) {
            if (e.dipendente != dipendente || e.mese != mese || e.numero != numero) continue;
            ++letti;
            SCOPED_TRACE(::testing::Message() << "dipendente " << dipendente << " mese " << mese
                                              << " evento " << numero);
            EXPECT_EQ(pds::lettera(r, ec::EC_DICHIARATO), e.atteso);
            EXPECT_EQ(pds::testo(r.data(), ec::EC_RIFERIMENTO),
                      e.atteso == 'N' ? std::string(15, ' ') : "DENUNCIA 202402");
        }
    }
    EXPECT_EQ(letti, 4);
}

// October 2013, the company's recovery month, for an employee with the July 2013 flag: the
// contributions of January to July come back at half the company's rate. At 38.69 % (9.19 % the
// employee's) the rate of the recovery is (38.69 - 9.19) / 2 + 9.19 = 23.94 %: on 2,000.00 the
// contribution 773.80 less 478.80 gives 295.00, on March's 2,100.00 812.49 less 502.74 gives
// 309.75; May has no payslip, so 5 x 295.00 + 309.75 = 1,784.75 is posted as L431. Half the
// entertainment fund items of those months are posted too: TF02 120.00 and TF12 80.50 give M120
// 100.25, TF01 60.01 gives M121 30.005, rounded to 30.01.
TEST_F(MeseCompleto, RecuperiDaGennaioALuglio2013) {
    constexpr const char* POSIZIONE = "1234567890";
    for (const char* a : {"dip", "dipa", "buste", "cbuste", "abuste", "sbuste"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    for (const char* a : {"mtele", "tele_r", "tele_s", "tele_da"})
        kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    std::string ditta =
        CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
    pds::setIntero(ditta.data(), pds::ditte::DT_MESE_RECUPERO_2013, 10);
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta);
    for (const char* codice : {"L431", "M120", "M121"})
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", CostruttoreRecord("codm10")
                                                                 .testo("CDM_CODICE", codice)
                                                                 .testo("CDM_TIPO", "C")
                                                                 .testo("CDM_FLAG_IMPORTO", "X")
                                                                 .intero("CDM_SEZIONE", 9)
                                                                 .dati());
    kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                 CostruttoreRecord("dip")
                                     .testo("DIP_TIPO", "A")
                                     .intero("DIP_NUMERO", 1)
                                     .intero("DIP_ANNO", 2013)
                                     .testo("DIP_COGNOME", "ROSSI")
                                     .testo("DIP_NOME", "MARIO")
                                     .testo("DIP_CODICE_LAVORATORE", codiceRossi)
                                     .testo("DIP_CONTRATTO", "01")
                                     .testo("DIP_LIVELLO", "A")
                                     .intero("DIP_POSIZIONE_INPS", 1)
                                     .dati());
    std::string dipa = CostruttoreRecord("dipa")
                           .testo("DA_TIPO", "A")
                           .intero("DA_NUMERO", 1)
                           .intero("DA_ANNO", 2013)
                           .dati();
    pds::setTesto(dipa.data(), pds::dipa::DA_RECUPERO_FONDO, "S");
    kal::testing::aggiungiRecord("/usr/pag/0001/dipa", dipa);
    // The payslips of 2013 (May's missing) and the worker's records of January to July.
    for (int mese : {1, 2, 3, 4, 6, 7, 10}) {
        const char* imponibile = mese == 3 ? "2100" : "2000";
        const CostruttoreRecord b = bustaRossi()
                                        .intero("BU_ANNO", 2013)
                                        .intero("BU_MESE", mese)
                                        .decimale("BU_IMPONIBILE_CONTRIBUTI", imponibile)
                                        .decimale("BU_ALIQUOTA", "9.19")
                                        .decimale("BU_ALIQUOTA_2", "38.69");
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b.dati());
        aggiungiDatiBusta(b.dati());
        if (mese > 7) continue;
        prova::aggiungi("/usr/lav/0001/mtele",
                        prova::recordTele("mtele", "DC", 2013, mese, POSIZIONE, codiceRossi));
        std::string r = prova::recordTele("tele_r", "RC", 2013, mese, POSIZIONE, codiceRossi, 1, 1);
        pds::setDec(r.data(), tr::TR_IMPONIBILE, dec(imponibile));
        pds::setDec(r.data(), tr::TR_ALIQUOTA, dec("38.69"));
        pds::setDec(r.data(), tr::TR_CONTRIBUTO, dec(mese == 3 ? "812.49" : "773.80"));
        prova::aggiungi("/usr/lav/0001/tele_r", r);
    }
    const struct {
        int mese;
        const char* codice;
        const char* importo;
    } voci[] = {{1, "TF02", "120.00"}, {2, "TF12", "80.50"}, {1, "TF01", "60.01"}};
    int progressivo = 0;
    for (const auto& v : voci) {
        std::string g = prova::recordTele("tele_s", "GC", 2013, v.mese, POSIZIONE, codiceRossi, 1,
                                          0, ++progressivo);
        pds::setTesto(g.data(), pds::tele_s::TS_CODICE_G, v.codice);
        pds::setDec(g.data(), pds::tele_s::TS_IMPORTO_G, dec(v.importo));
        prova::aggiungi("/usr/lav/0001/tele_s", g);
    }
    pds::setIntero(par_.dati, pds::parametri::PAR_ANNO, 2013);
    pds::setIntero(par_.dati, pds::parametri::PAR_MESE, 10);
    calcolaMese();
    const std::string voceDA = prova::vociTeleDA(false);
    for (const char* attesa : {"L431 1784.75;", "M120 100.25;", "M121 30.01;"})
        EXPECT_NE(voceDA.find(attesa), std::string::npos) << voceDA << testoReport(registro_);
}

}  // namespace
}  // namespace kal::filing
