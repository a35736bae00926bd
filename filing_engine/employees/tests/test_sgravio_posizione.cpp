// The relief of a payslip posted for the company declaration under the relief table's code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/sgravio_posizione.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using prova::dec7;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
namespace cdm = pds::codm10;

// Relief keys of the employee: 7 "L390" (table rate 3), 8 "L206", 9 "45  ", 10 missing; the
// company's contract table takes 1 off class '1' and 0.5 off the others.
class SgravioPosizione : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"sgravi", "tabco", "codm10"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"tele_rv", "tele_ril", "mtele"})
            testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        testing::creaArchivio("tele_rv", radice.home() + "/telrvtmp");
        for (auto [chiave, codice] : {std::pair{7, "L390"}, {8, "L206"}, {9, "45  "}})
            aggiungiRecord("/usr/pag/base/sgravi", CostruttoreRecord("sgravi")
                                                       .testo("SG_TIPO", "A")
                                                       .intero("SG_CHIAVE", chiave)
                                                       .testo("SG_CODICE", codice)
                                                       .decimale("SG_ALIQUOTA", "3")
                                                       .dati());
        aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                  .testo("TC_TIPO", "1")
                                                  .testo("TC_CONTRATTO", "01")
                                                  .testo("TC_LIVELLO", "A")
                                                  .decimale("TC_SGRAVIO_CLASSE_1", "1")
                                                  .decimale("TC_SGRAVIO_ALTRE_CLASSI", "0.5")
                                                  .dati());
        for (const char* codice : {"L390", "L206", "45  "}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            pds::setTesto(r.data(), cdm::CDM_FLAG_LAVORATORI, "X");
            pds::setTesto(r.data(), cdm::CDM_UNITA, " ");
            pds::setTesto(r.data(), cdm::CDM_FLAG_IMPONIBILE, "X");
            pds::setTesto(r.data(), cdm::CDM_FLAG_IMPORTO, "X");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 124);
            aggiungiRecord("/usr/pag/base/codm10", r);
        }
        pds::setDec(par.data(), pds::parametri::PAR_ACCUMULO_RIDUZIONE, core::Dec{});
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 5);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        fnCreaArchivioCodiciPostati();
    }
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }

    // The temporary reduction items posted, as "code amount".
    std::vector<std::string> postate() const {
        std::vector<std::string> v;
        isam::ArchivioAperto a(radice.home() + "/telrvtmp", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            v.push_back(std::string(pds::testo(r.data(), pds::tele_rv::RV_CODICE_O)) + " " +
                        testing::importo(r.data(), pds::tele_rv::RV_IMPORTO_O));
        return v;
    }

    testing::PromptScriptato prompt;
    std::string par = parametri(2024, 3);
    std::string mtele = prova::recordTele("mtele", "DC", 2024, 3, "1234567890", "RSSMRA80A01H501U");
};

TEST_F(SgravioPosizione, AliquotaDelloSgravioSullaBase) {
    struct Caso {
        const char* nome;
        char sgraviInDenuncia;  // company: reliefs in the declaration
        char flagSgravio;       // employee relief flag
        int chiave;             // employee relief key
        const char* propria;    // employee's own rate
        char tabellaAziendale;  // company relief table of the contracts
        char genere;
        int numero;
        const char* aliquota;  // payslip relief rate
        const char* base;      // payslip relief base (of kinds 'C', 'I', 'L' its own field)
        char tipo71;
        std::vector<std::string> attese;
    };
    const Caso casi[] = {
        {"company without reliefs", ' ', 'S', 7, "0", ' ', 'B', 0, "4", "1000", ' ', {}},
        {"employee without relief", 'S', ' ', 7, "0", ' ', 'B', 0, "4", "1000", ' ', {}},
        {"payslip's rate", 'S', 'S', 7, "0", ' ', 'B', 0, "4", "1000", ' ', {"L390 40.00"}},
        {"employee's own rate", 'S', 'S', 7, "6", ' ', 'B', 0, "4", "1000", ' ', {"L390 60.00"}},
        {"kind C: table rate", 'S', 'S', 7, "0", ' ', 'C', 0, "4", "1000", ' ', {"L390 30.00"}},
        {"company's own relief", 'S', 'S', 7, "0", 'S', 'B', 0, "4", "1000", ' ', {"L390 30.00"}},
        {"no base", 'S', 'S', 7, "0", ' ', 'B', 0, "4", "0", ' ', {}},
        {"qualification kind 4", 'S', 'S', 7, "0", ' ', 'B', 0, "4", "1000", '4', {}},
        {"no rate", 'S', 'S', 7, "0", ' ', 'B', 0, "0", "1000", ' ', {}},
        {"relief missing", 'S', 'S', 10, "0", ' ', 'B', 0, "4", "1000", ' ', {}},
        {"L206", 'S', 'S', 8, "0", ' ', 'B', 0, "4", "1000", ' ', {"L206 40.00"}},
        {"L206, qualification kind 5", 'S', 'S', 8, "0", ' ', 'B', 0, "4", "1000", '5', {}},
        {"45: all of the base payslip's code-45 base",
         'S',
         'S',
         9,
         "0",
         ' ',
         'B',
         0,
         "4",
         "1000",
         ' ',
         {"45   200.00"}},
        {"45: not the base payslip", 'S', 'S', 9, "0", ' ', 'B', 1, "4", "1000", ' ', {}},
        {"45: additional payslip", 'S', 'S', 9, "0", ' ', 'A', 0, "4", "1000", ' ', {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("tele_rv", radice.home() + "/telrvtmp");
        sbCancellaArchivioCodiciPostati();
        fnCreaArchivioCodiciPostati();
        std::string azienda(2048, ' ');
        pds::setTesto(azienda.data(), pds::ditte::DT_SGRAVI_DENUNCIA,
                      std::string(1, c.sgraviInDenuncia));
        pds::setTesto(azienda.data(), pds::ditte::DT_TABELLA_SGRAVI_CONTRATTO,
                      std::string(1, c.tabellaAziendale));
        pds::setTesto(azienda.data(), pds::ditte::DT_CLASSE_SGRAVIO, "1");
        const std::string dipendente = CostruttoreRecord("dip")
                                           .testo("DIP_CONTRATTO", "01")
                                           .testo("DIP_LIVELLO", "A")
                                           .testo("DIP_FLAG_SGRAVIO", std::string(1, c.flagSgravio))
                                           .testo("DIP_CLASSE_SGRAVIO", " ")
                                           .decimale("DIP_ALIQUOTA_SGRAVIO", c.propria)
                                           .intero("DIP_CHIAVE_SGRAVIO", c.chiave)
                                           .dati();
        const bool cil = c.genere == 'C';
        const std::string b = busta(2024, 5, 3, c.genere, c.numero)
                                  .decimale("BU_ALIQUOTA_SGRAVIO", c.aliquota)
                                  .decimale(cil ? "BU_BASE_SGRAVIO_CIL" : "BU_BASE_SGRAVIO", c.base)
                                  .decimale("BU_BASE_CODICE_45", "200")
                                  .dati();
        std::string qualifica(2048, '\0');
        pds::setTesto(qualifica.data(), pds::tabqu::TQ_TIPO_CONTRIBUZIONE, " ");
        pds::setTesto(qualifica.data(), pds::tabqu::TQ_TIPO_FONDO, std::string(1, c.tipo71));
        std::string dati(2048, ' ');
        sbPostaSgravioPosizione(par.data(), mtele.data(), azienda.data(), dipendente.data(),
                                dati.data(), b.data(), qualifica.data(), dec7("0").data());
        EXPECT_EQ(postate(), c.attese);
    }
}

}  // namespace
}  // namespace kal::filing
