// The benefits of item 10527 paid in December 2023 given back to the months of 2023.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/ripartizione_10527.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using namespace kal::filing;
using core::Dec;
using kal::testing::CostruttoreRecord;

// Runs the redistribution of item 10527 against a small payslip history and compares the
// variations it writes. The payslips and their items are read from archives, while the items of
// the month being paid are passed in memory. The amount is spread backwards from November, each
// month taking no more than its own liable benefits, until it is used up or the months run out.
// Each case rebuilds the archives that the routine reads or writes, so its result stands alone.
constexpr int DIPENDENTE = 5;
constexpr int COMNAT = 601, COMNAT_ESENTE = 602;

// The liable and the exempt benefit item, the payslip archives of 2023 and the worker's
// declaration archives for the variations.
class Ripartizione10527 : public ::testing::Test {
  protected:
    // Prepares what stays the same for all cases. The payslip, item and variation archives are
    // left to the loop of the test, which creates them anew for each case.
    Ripartizione10527() {
        for (const char* c : {"/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice_.cartellaDati(c);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"mtele", "tele_r"})
            prova::creaDaModello(a);
        prova::aggiungiAzienda(prova::AZIENDA, "ROSSI COSTRUZIONI", "S.R.L.");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        const std::string codice =
            CostruttoreRecord("codm10").testo("CDM_CODICE", "11").testo("CDM_TIPO", "D").dati();
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // Both items have the class "COMNAT" and differ only in being liable or not, so the 900 of
        // the exempt one in November can be left out only by that flag.
        for (auto [voce, assoggettata] : {std::pair{COMNAT, '1'}, {COMNAT_ESENTE, '0'}}) {
            const std::string d = CostruttoreRecord("causa")
                                      .testo("CA_TIPO", " ")
                                      .intero("CA_CODICE", voce)
                                      .testo("CA_CLASSE", "COMNAT")
                                      .testo("CA_ASSOGGETTATA", std::string(1, assoggettata))
                                      .dati();
            kal::testing::aggiungiRecord("/usr/pag/base/causa", d);
        }
        for (const char* a : {"sbuste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Must be the number busta() writes on the payslips, or none of them would belong to this
        // worker.
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
    }

    // Builds the item record that goes with payslip `b`: the identifying fields are copied from it
    // so that the two match, and the items fill the repeated code and amount fields from position
    // 0.
    static std::string voci(const std::string& b,
                            const std::vector<std::pair<int, const char*>>& v) {
        namespace cb = pds::cbuste;
        std::string r(cb::tracciato.lunghezza, '\0');
        pds::setLettera(r, cb::CB_TIPO, 'C');
        for (const pds::Campo* c :
             {&cb::CB_ANNO, &cb::CB_DIPENDENTE, &cb::CB_MESE, &cb::CB_GENERE, &cb::CB_NUMERO})
            pds::copia(r.data(), b.data(), *c);
        for (std::size_t i = 0; i < v.size(); ++i) {
            pds::setIntero(r.data(), cb::CB_CODICE, v[i].first, static_cast<int>(i));
            pds::setDec(r.data(), cb::CB_IMPORTO, kal::testing::dec(v[i].second),
                        static_cast<int>(i));
        }
        return r;
    }
    // A payslip of 2023 with its benefit items, its first rate, cap and second rate.
    static void busta(int mese, char genere, std::vector<std::pair<int, const char*>> v,
                      const char* massimale = "0") {
        // The rates tell the two kinds of variation apart: FRIBEN amounts bear 10 % and the FRBDIM
        // part, over the cap, 20 %.
        std::string b = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2023)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", std::string(1, genere))
                            .decimale("BU_ALIQUOTA_2", "10")
                            .decimale("BU_ECCEDENZA_MASSIMALE_VOCI", massimale)
                            .decimale("BU_ALIQUOTA_MASSIMALE", "20")
                            .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci(b, v));
    }
    // The variations written, as "name month amount contributions", sorted.
    static std::vector<std::string> variazioni() {
        std::vector<std::string> v;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
            v.push_back(std::string(pds::testo(r.data(), pds::tele_rv::RV_DENOMINAZIONE)) + " " +
                        std::to_string(pds::intero(r.data(), pds::tele_rv::RV_MESE_RIFERIMENTO)) +
                        " " + kal::testing::importo(r.data(), pds::tele_rv::RV_278) + " " +
                        kal::testing::importo(r.data(), pds::tele_rv::RV_285));
        std::sort(v.begin(), v.end());
        return v;
    }

    kal::testing::RadiceTemporanea radice_{true};
    std::string dipendente_ = std::string(2048, ' ');
    // Stays at December 2023 in every case; the cases of another month or year change the
    // parameters only.
    const std::string corrente_ =
        prova::recordTele("mtele", "DC", 2023, 12, "1234567890", "RSSMRA80A01H501U");
};

// With 1,000 and 100 over the cap, November gives 100 at 20 % and 300 at 10 %, its whole 400;
// October gives its 450, and September only the 150 still missing out of 700. With 5,000 the
// months give 400 + 450 + 700 = 1,550 and the rest produces no variation. The item of -300 is
// taken by its size, as 300.
TEST_F(Ripartizione10527, DicembreRipartitoDaNovembreAGennaio) {
    struct Caso {
        const char* nome;
        int anno, mese;
        std::vector<std::pair<int, const char*>> vociMese;
        const char* massimale;
        std::vector<std::string> attese;
    } casi[] = {
        {"another month", 2023, 11, {{10527, "1000"}}, "0", {}},
        {"another year", 2022, 12, {{10527, "1000"}}, "0", {}},
        {"no item 10527", 2023, 12, {{10526, "1000"}}, "0", {}},
        {"item of zero", 2023, 12, {{10527, "0"}}, "0", {}},
        {"November takes all", 2023, 12, {{10527, "-300"}}, "0", {"FRIBEN 11 300.00 30.00"}},
        {"cap, then the months before",
         2023,
         12,
         {{10527, "1000"}},
         "100",
         {"FRBDIM 11 100.00 20.00", "FRIBEN 10 450.00 45.00", "FRIBEN 11 300.00 30.00",
          "FRIBEN 9 150.00 15.00"}},
        {"more than the months hold",
         2023,
         12,
         {{10527, "5000"}},
         "0",
         {"FRIBEN 10 450.00 45.00", "FRIBEN 11 400.00 40.00", "FRIBEN 9 700.00 70.00"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The same payslips are added for every case, and variations of an earlier case would show
        // up in the comparison, so all four archives start again.
        for (const char* a : {"buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        // The 400 is November's limit, and `massimale` says how much of it lies over the cap.
        busta(11, 'B', {{COMNAT, "400"}, {COMNAT_ESENTE, "900"}}, c.massimale);
        busta(10, 'A', {{COMNAT, "450"}});
        busta(9, 'B', {{COMNAT, "700"}});
        busta(8, 'N', {{COMNAT, "800"}});  // not a base or additional payslip
        const std::string par = prova::parametri(c.anno, c.mese);
        // The month's items go straight to the routine and are not added to the archive, which
        // holds no December payslip.
        const std::string v = voci(std::string(10, ' '), c.vociMese);
        sbRipartisciCausale10527(par.data(), corrente_.data(), nullptr, dipendente_.data(),
                                 v.data());
        EXPECT_EQ(variazioni(), c.attese);
    }
}

}  // namespace
