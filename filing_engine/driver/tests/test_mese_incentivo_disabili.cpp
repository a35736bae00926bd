// The whole month of a disabled worker hired with the incentive of his disability: his March 2024
// payslip computed through the monthly driver, the incentive declared in the company section or,
// when the payroll computed the payslip under a hiring exemption declared as worker items, among
// his worker items.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/driver/tests/tabella_settore_prova.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;
using testing::dec;

// Fills DIP_CODICE_LAVORATORE in the employee record. The payslip and its companions do not carry
// it: they name the worker by number, 1.
const char* const codiceRossi = "RSSMRA80A01H501U";

// Company 0001 with one disabled employee, incentive of the first kind (DI79, 70 % of the
// month's contribution base) from January to December 2024 up to 1,500.00 a month, and his base
// payslip of March 2024: contribution base 2,000.00 at 9.19 %.
class MeseIncentivoDisabili : public ::testing::Test {
  protected:
    // Builds all that stays the same for both cases of the test: folders, archives, tables, the
    // worker and the run's parameters. What differs between cases, the payslip and its companions,
    // is left to bustaDelMese, so the payslip archives are still empty when this returns.
    void SetUp() override {
        // Folders come first because the archives below are created inside them.
        for (const char* c :
             {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        prova::creaArchiviAzienda(1);
        // The company's own archives. The four payslip ones, buste, cbuste, abuste and sbuste, are
        // created again by bustaDelMese for each case, while dip and dipa keep the records added
        // further down for the whole test.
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
        kal::testing::aggiungiRecord(
            "/usr/pag/base/ditte",
            CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati());
        // The same position is written to both archives, whose fields share their names. The sixth
        // character of the path picks the descriptor: 'p' in "/usr/pag/..." gives inps, 'l' in
        // "/usr/lav/..." gives lavinps. A path with another prefix would silently get the lavinps
        // layout. IN_NUMERO 1 is the value the payslip holds in BU_POSIZIONE_INPS.
        for (const char* archivio : {"/usr/pag/base/inps", "/usr/lav/base/lavinps"})
            kal::testing::aggiungiRecord(archivio,
                                         CostruttoreRecord(archivio[5] == 'p' ? "inps" : "lavinps")
                                             .testo("IN_TIPO", "A")
                                             .intero("IN_DITTA", 1)
                                             .intero("IN_NUMERO", 1)
                                             .testo("IN_CODICE", "1234567890")
                                             .dati());
        // Code 1 is the value the payslip has in BU_QUALIFICA, and the sector and band are those
        // bustaDelMese writes in the 'E' companion. Change them together, so that table and
        // payslip keep telling the same story.
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu",
                                     CostruttoreRecord("tabqu")
                                         .testo("TQ_TIPO", "2")
                                         .intero("TQ_CODICE", 1)
                                         .intero("TQ_SETTORE", prova::SETTORE_INDUSTRIA)
                                         .intero("TQ_FASCIA", prova::FASCIA_FINO_A_15)
                                         .dati());
        prova::creaTabellaSettoreIndustria();
        // Contract 01, level A: the pair held by both the employee record and the payslip.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .dati());
        // The debit code is padded with blanks to four characters, the width of DI79. It is the
        // code the reconciliation is expected to show with the worker's contribution.
        kal::testing::aggiungiRecord(
            "/usr/pag/base/codm10",
            CostruttoreRecord("codm10").testo("CDM_CODICE", "10  ").testo("CDM_TIPO", "D").dati());
        // The incentive's code, a credit declared with its worker count and amount (no base) in
        // the company section.
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", CostruttoreRecord("codm10")
                                                                 .testo("CDM_CODICE", "DI79")
                                                                 .testo("CDM_TIPO", "C")
                                                                 .testo("CDM_FLAG_LAVORATORI", "X")
                                                                 .testo("CDM_FLAG_IMPORTO", "X")
                                                                 .intero("CDM_SEZIONE", 9)
                                                                 .dati());
        // Type A, number 1, year 2024 identify the worker here and again in dipa below. The
        // payslip refers to him by the same number and year.
        std::string dip = CostruttoreRecord("dip")
                              .testo("DIP_TIPO", "A")
                              .intero("DIP_NUMERO", 1)
                              .intero("DIP_ANNO", 2024)
                              .testo("DIP_COGNOME", "ROSSI")
                              .testo("DIP_NOME", "MARIO")
                              .testo("DIP_CODICE_LAVORATORE", codiceRossi)
                              .testo("DIP_CONTRATTO", "01")
                              .testo("DIP_LIVELLO", "A")
                              .dati();
        // Written in place into the record already built, so it has to come before the record is
        // added to the archive. The dipa fields below follow the same order.
        pds::setTesto(dip.data(), pds::dip::DIP_INCENTIVO_DISABILI, "S");
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", dip);
        std::string dipa = CostruttoreRecord("dipa")
                               .testo("DA_TIPO", "A")
                               .intero("DA_NUMERO", 1)
                               .intero("DA_ANNO", 2024)
                               .dati();
        namespace da = pds::dipa;
        pds::setIntero(dipa.data(), da::DA_TIPO_DISABILE, 1);
        // The period runs from 1/2024 to 12/2024 with both ends given as month and year, so the
        // payslip's month, 3/2024, falls well inside it.
        pds::setIntero(dipa.data(), da::DA_MESE_INIZIO_DISABILE, 1);
        pds::setIntero(dipa.data(), da::DA_ANNO_INIZIO_DISABILE, 2024);
        pds::setIntero(dipa.data(), da::DA_MESE_FINE_DISABILE, 12);
        pds::setIntero(dipa.data(), da::DA_ANNO_FINE_DISABILE, 2024);
        // With a 70 % share the ceiling starts to count at a base of about 2,142.86 (1,500.00 /
        // 0.70). Raising the payslip's 2,000.00 beyond that would make the expected amount the
        // ceiling and no longer the percentage.
        pds::setDec(dipa.data(), da::DA_MASSIMALE_DISABILE, dec("1500"));
        // The exemption code is on the worker in both cases. What tells the cases apart is only
        // the kind kept in the payslip's S data.
        pds::setTesto(dipa.data(), da::DA_CODICE_ESONERO, "EG36");
        kal::testing::aggiungiRecord("/usr/pag/0001/dipa", dipa);
        // The parameter area is blanked before its fields are set. Filling it later would wipe the
        // section, year, month and company.
        std::fill(std::begin(par_.dati), std::end(par_.dati), ' ');
        pds::setLettera(par_.dati, pds::parametri::PAR_SEZIONE, 'D');
        pds::setIntero(par_.dati, pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(par_.dati, pds::parametri::PAR_MESE, 3);
        pds::setIntero(par_.dati, pds::parametri::PAR_AZIENDA, 1);
        // The selection file lists company 1, the one set in PAR_AZIENDA. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement, before
        // calcolaMese hands its path to the run.
        std::ofstream(radice_.home() + "/ditte.sel") << "1\n";
    }

    // The March payslip with its companion records; its S data keep the hiring-exemption kind
    // the payroll computed it under (0: none).
    static void bustaDelMese(int tipoEsonero) {
        // Besides being stored itself, this record lends its first ten bytes to every companion
        // below, so it must be complete before they are built.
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
        // Created afresh on each call: the test calls this twice with the same worker, month and
        // payslip number, and the second payslip must take the first one's place.
        for (const char* a : {"buste", "cbuste", "abuste", "sbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        // Four companions in three archives: abuste receives two records, 'D' and 'E', told apart
        // by their first character.
        for (auto [archivio, lettera] : {std::pair{"cbuste", 'C'}, std::pair{"abuste", 'D'},
                                         std::pair{"abuste", 'E'}, std::pair{"sbuste", 'S'}}) {
            CostruttoreRecord dati(archivio);
            // Of the companions, only 'E' carries the sector and contribution band.
            if (lettera == 'E')
                dati.intero("AB_SETTORE", prova::SETTORE_INDUSTRIA)
                    .intero("AB_FASCIA", prova::FASCIA_FINO_A_15);
            std::string c = dati.dati();
            if (lettera == 'S') pds::setIntero(c.data(), pds::sbuste::SB_TIPO_ESONERO, tipoEsonero);
            // Ten bytes are replaced by ten, so the record keeps its length and its other fields
            // stay where they are. The letter goes in afterwards because the copied bytes begin
            // with the payslip's own 'B': in the other order all four companions would be stored
            // as type B.
            c.replace(0, 10, b, 0, 10);
            c[0] = lettera;
            kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, c);
        }
    }

    // Runs the month for company 1 on whatever payslip is in the archives, so bustaDelMese has to
    // be called first. The declaration archives are created anew before the run, which keeps the
    // first case's output out of the second case's checks.
    void calcolaMese() {
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_ril", "tele_da", "tele_rv"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        int32_t contatore = 0;
        // Kept in a named string because the run receives only a pointer to its characters, which
        // must stay valid for the whole call.
        const std::string selezione = radice_.home() + "/ditte.sel";
        const RisultatoConMessaggi r =
            fnCalcoloMensilizzazione(par_.dati, 1, selezione.c_str(), 0, "", 0, &contatore,
                                     &kal::testing::RegistroReport::callback, 0);
        // A failed run is reported without stopping the test, so the checks on the archives still
        // run and show what was written.
        EXPECT_EQ(esitoRisultato(r), 0);
    }

    // Every record of a declaration archive of the company, in key order.
    static std::vector<std::string> records(const std::string& nome) {
        std::vector<std::string> righe;
        isam::ArchivioAperto a("/usr/lav/0001/" + nome, 'r', 'm');
        // An archive that does not open gives an empty list, the same result as one without
        // records.
        if (!a) return righe;
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()));
        // One buffer serves all the reads, so each record is copied out before the next read
        // overwrites it. Any nonzero result ends the loop.
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            righe.emplace_back(r.begin(), r.end());
        return righe;
    }

    // Declared first, hence destroyed last: the temporary root outlives the other members.
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
    ParametriMensilizzazione par_;
};

// The incentive is 70 % of March's contribution base, 2,000.00 x 70 % = 1,400.00, below the
// 1,500.00 ceiling; the worker's contribution 2,000.00 x 9.19 % = 183.80. A payslip computed
// without a hiring exemption posts it straight in the company section; one computed under kind 38
// (declared as worker items) gathers it among the company's worker items, which the run replays
// into the company section once every worker is declared, marking the worker's pay record as
// holding items of that section (both indicator sets). Either way the company section holds
// DI79 1,400.00 and the reconciliation credits it.
TEST_F(MeseIncentivoDisabili, IncentivoNellaSezioneAziendaleEVociDelLavoratore) {
    struct Caso {
        int tipoEsonero;
        // The two expected section indicators joined together, one character each.
        const char* indicatori;
    };
    // Both cases run in one test on one fixture, so each starts by replacing the payslip and the
    // declaration archives.
    for (const Caso& c : {Caso{0, "  "}, Caso{38, "SS"}}) {
        SCOPED_TRACE(::testing::Message() << "tipo esonero " << c.tipoEsonero);
        bustaDelMese(c.tipoEsonero);
        calcolaMese();
        // The same text is expected in both cases: the route of the incentive must not show in the
        // company section.
        EXPECT_EQ(prova::vociTeleDA(false), "DI79 1400.00;");
        std::vector<std::string> quadratura;
        // Flattens the reconciliation into one line per used slot, walking 40 slots per record.
        // Within a slot the debit is added before the credit, and the comparison below depends on
        // that order.
        for (const std::string& r : records("tele_ril"))
            for (int j = 0; j < 40; ++j) {
                namespace ril = pds::tele_ril;
                // The debit block numbers the items of a code in its third character.
                const std::string debito(
                    pds::testo(r.data(), ril::RIL_CODICE_DEBITO, j).substr(0, 2));
                const std::string credito(pds::testo(r.data(), ril::RIL_CODICE, j));
                // A slot counts as used when its code begins with something above a blank, which
                // leaves out both blank-filled and zero-filled slots.
                if (debito[0] > ' ')
                    quadratura.push_back("D " + debito + " " +
                                         pds::dec(r.data(), ril::RIL_IMPORTO_DEBITO, j).testo(2));
                if (credito[0] > ' ')
                    quadratura.push_back("C " + credito + " " +
                                         pds::dec(r.data(), ril::RIL_IMPORTO, j).testo(2));
            }
        EXPECT_EQ(quadratura, (std::vector<std::string>{"D 10 183.80", "C DI79 1400.00"}));
        const std::vector<std::string> retributivi = records("tele_r");
        // Stops the test here on any other count, since front() below needs a record. The pointer
        // taken from it stays valid as long as this list lives.
        ASSERT_EQ(retributivi.size(), 1u);
        const char* rc = retributivi.front().data();
        EXPECT_EQ(pds::dec(rc, pds::tele_r::TR_IMPONIBILE), dec("2000"));
        // The fields are joined at full width, so case 0 expects two blanks, not an empty string.
        EXPECT_EQ(std::string(pds::testo(rc, pds::tele_r::TR_INDICATORE_SEZIONE_140)) +
                      std::string(pds::testo(rc, pds::tele_r::TR_INDICATORE_SEZIONE_140_2)),
                  c.indicatori);
        // The run's temporary worker items are gone with the run.
        EXPECT_TRUE(records("tele_rv").empty());
    }
}

}  // namespace
}  // namespace kal::filing
