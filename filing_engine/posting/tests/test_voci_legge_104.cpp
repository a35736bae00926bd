// Law 104/92 absences declared as information items with the assisted person's tax code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/intestazioni_congedi.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/posting/voci_legge_104.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

namespace vo = pds::tele_rv_voce;

using core::Dec;

// Sixteen characters, the same length to which scritte() cuts the item's text, so the whole code
// can be compared.
constexpr const char* ASSISTITO = "BNCGNN50C03L219Q";

// The fixture prepares the item definitions and one payslip of May 2023. A test builds its rows
// with voci(), which can also store the assisted person's detail, runs the posting and compares
// what scritte() reads back from tele_rv.
class VociLegge104 : public ::testing::Test {
  protected:
    VociLegge104() {
        for (const char* c : {"/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice_.cartellaDati(c);
        // sbVociLegge104 receives records and no path, so the company's payroll folder is made the
        // current one before any test runs.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tele_rv", "tele_ril", "mtele", "tele_r"})
            prova::creaDaModello(a);
        prova::aggiungiAzienda(prova::AZIENDA, "ROSSI COSTRUZIONI", "S.R.L.");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // Only the two codes that the tests expect to be written are put in the codm10 table.
        for (const char* c : {"L303", "L306"}) {
            std::string codice(512, ' ');
            pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, c);
            pds::setTesto(codice.data(), pds::codm10::CDM_TIPO, "C");
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        }
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // The four definitions separate class from code. In the test below, code 1 leads to L306
        // and code 2 to L303, while 3 has a good class with another code and 4 has the code L306
        // itself under another class; neither of these last two writes anything.
        const std::tuple<int, const char*, const char*> definizioni[] = {{1, "HANDIC", "L057"},
                                                                         {2, "FAHAN2", "L056"},
                                                                         {3, "HANDIC", "L999"},
                                                                         {4, "FERCOG", "L306"}};
        for (const auto& [codice, classe, dm10] : definizioni) {
            std::string d = kal::testing::CostruttoreRecord("causa").dati();
            pds::setTesto(d.data(), pds::causa::CA_TIPO, " ");
            pds::setIntero(d.data(), pds::causa::CA_CODICE, codice);
            pds::setTesto(d.data(), pds::causa::CA_CLASSE, classe);
            pds::setTesto(d.data(), pds::causa::CA_CODICE_DM10, dm10);
            kal::testing::aggiungiRecord("/usr/pag/base/causa", d);
        }
        kal::testing::creaArchivio("buscausa", "/usr/pag/0001/buscausa");
        // Year, employee, month, kind and number set here are the fields that voci() copies into
        // the detail's key, so a change to them moves the detail along with the payslip.
        busta_ = kal::testing::CostruttoreRecord("buste")
                     .testo("BU_TIPO", "B")
                     .intero("BU_ANNO", 2023)
                     .intero("BU_DIPENDENTE", 5)
                     .intero("BU_MESE", 5)
                     .testo("BU_GENERE", "B")
                     .intero("BU_NUMERO", 0)
                     .dati();
    }

    // Items as (code, amount, start month of 2023); the detail of the item `conDettaglio`.
    std::string voci(const std::vector<std::tuple<int, const char*, int>>& righe,
                     int conDettaglio = -1) {
        // The block starts as zero bytes, so rows after the last item given hold no data.
        std::string r(2048, '\0');
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const auto& [codice, importo, mese] = righe[i];
            const int k = static_cast<int>(i);
            pds::setIntero(r.data(), pds::cbuste::CB_CODICE, codice, k);
            pds::setDec(r.data(), pds::cbuste::CB_IMPORTO, *Dec::daTesto(importo), k);
            // Items begin on the 3rd of the given month of 2023; the month of this date ends up as
            // the reference month of the written item.
            pds::setData(r.data(), pds::cbuste::CB_DATA_INIZIO, core::numeroGiorno(2023, mese, 3),
                         k);
        }
        // A negative index means no detail. Otherwise the function does more than build the rows:
        // it also appends a record to the buscausa archive, which must already exist.
        if (conDettaglio >= 0) {
            std::string d(2048, ' ');
            namespace bc = pds::buscausa;
            namespace bu = pds::buste;
            pds::setTesto(d.data(), bc::BC_TIPO, "A");
            // The payslip's key: year, employee, month, kind and number.
            for (const auto& [campo, daBusta] :
                 {std::pair{&bc::BC_ANNO, &bu::BU_ANNO},
                  std::pair{&bc::BC_DIPENDENTE, &bu::BU_DIPENDENTE},
                  std::pair{&bc::BC_MESE, &bu::BU_MESE}, std::pair{&bc::BC_GENERE, &bu::BU_GENERE},
                  std::pair{&bc::BC_NUMERO, &bu::BU_NUMERO}})
                std::memcpy(pds::posto(d.data(), *campo), pds::posto(busta_.data(), *daBusta),
                            campo->lunghezza);
            // The detail is tied to its item by the zero-based row, so conDettaglio = 1 refers to
            // the second tuple of the list and not to the item with code 1.
            pds::setIntero(d.data(), pds::buscausa::BC_RIGA, conDettaglio);
            pds::setTesto(d.data(), pds::buscausa::BC_CODICE, ASSISTITO);
            kal::testing::aggiungiRecord("/usr/pag/0001/buscausa", d);
        }
        return r;
    }

    static std::vector<std::string> scritte() {
        std::vector<std::string> v;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
            v.push_back(std::string(pds::testo(r.data(), vo::RVV_CODICE)) + " " +
                        std::string(pds::testo(r.data(), vo::RVV_TESTO).substr(0, 16)) + " " +
                        std::to_string(pds::intero(r.data(), vo::RVV_MESE_RIFERIMENTO)) + "/" +
                        std::to_string(pds::intero(r.data(), vo::RVV_ANNO_RIFERIMENTO)) + " " +
                        testing::importo(r.data(), vo::RVV_IMPORTO));
        // Sorting makes the comparison independent of the order in which the archive returns its
        // records: L303 comes before L306 even though its item stands later in the list.
        std::sort(v.begin(), v.end());
        return v;
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string busta_;
    const std::string par_ = prova::parametri(2023, 5);
    const std::string lavoratore_ =
        prova::recordTele("mtele", "DC", 2023, 5, "1234567890", "RSSMRA80A01H501U");
};

TEST_F(VociLegge104, DaMaggio2023ConIlDanteCausa) {
    const std::string v = voci(
        {{1, "120", 4}, {1, "80", 5}, {2, "50", 6}, {3, "10", 5}, {4, "10", 5}, {1, "0", 5}}, 1);
    // Row 1 (80, May) has the detail and becomes L306 with the tax code. Row 2 (50, June) has none
    // and becomes L303 with sixteen blanks, under 6/2023 although the parameters say May: the
    // item's own start date gives the month.
    sbVociLegge104(par_.data(), lavoratore_.data(), nullptr, busta_.data(), v.data());
    EXPECT_EQ(scritte(),
              (std::vector<std::string>{"L303 " + std::string(16, ' ') + " 6/2023 50.00",
                                        std::string("L306 ") + ASSISTITO + " 5/2023 80.00"}))
        << "April's HANDIC, other classes or codes and a zero amount write nothing";
}

TEST_F(VociLegge104, ImportoZeroNonScrive) {
    // Code, text and period are all filled in as for a real item, so the seven zero bytes of the
    // amount are the only reason for the result 0.
    std::string zero(7, '\0');
    EXPECT_EQ(fnScriviVoceTeleRv(par_.data(), lavoratore_.data(), "L306", ASSISTITO, 2023, 5,
                                 nullptr, zero.data()),
              0);
    EXPECT_TRUE(scritte().empty());
}

// The report's message lines joined and their justification blanks folded, so that sentences can be
// looked for across the wrapping.
std::string testoReport(void (*intestazione)(int)) {
    // Runs one heading function inside a report of its own. The recorder is created before the
    // report starts, since it receives the lines through the callback, and it is read only after
    // the report has been closed.
    testing::RegistroReport registro;
    sbAvviaReport(&testing::RegistroReport::callback, 0);
    intestazione(1);
    fnChiudiReport();
    std::string testo;
    for (const std::string& riga : registro.righe()) {
        // Each message line carries the report's column mark ": ".
        const std::size_t inizio = riga.find(": ");
        // The blank added to each line keeps the last word of one line apart from the first of the
        // next, and a blank following another is dropped. A line "x: a  b" thus contributes "a b
        // ". A line without the mark is taken whole.
        for (char c : (inizio == std::string::npos ? riga : riga.substr(inizio + 2)) + " ")
            if (!(c == ' ' && !testo.empty() && testo.back() == ' ')) testo += c;
    }
    return testo;
}

TEST(IntestazioniCongedi, FrasiDiOgniElenco) {
    // For each heading, prima is a phrase from its opening and ultima one from further on, so a
    // text that was cut short would fail. The accented letters are written as the single byte
    // \xe0, as the report emits them, not as UTF-8.
    struct Caso {
        void (*intestazione)(int);
        const char* prima;
        const char* ultima;
    } casi[] = {
        {sbIntestazioneCongedoPaternita, "congedo di paternita' obbligatorio di cui all'art.27-bis",
         "in corrispondenza della causale di congedo e rieseguire"},
        {sbIntestazioneCongedoParentaleOre, "congedo parentale ad ore, per il quale",
         "nella causale di congedo parentale ad ore e rieseguire"},
        {sbIntestazioneCongedoParentaleGiorni, "congedo parentale a giorni, per il quale",
         "Rientrare quindi nel prospetto di maternit\xe0, inserire"},
        {sbIntestazioneLegge104, "un'assenza Legge 104/92 per la quale",
         "del dante causa comporter\xe0 la formazione"},
    };
    for (const Caso& c : casi) {
        const std::string testo = testoReport(c.intestazione);
        // The whole text is printed on failure, because the phrases are searched for in the joined
        // text and a mismatch could lie anywhere in it.
        EXPECT_NE(testo.find(c.prima), std::string::npos) << testo;
        EXPECT_NE(testo.find(c.ultima), std::string::npos) << testo;
    }
}

}  // namespace
}  // namespace kal::filing
