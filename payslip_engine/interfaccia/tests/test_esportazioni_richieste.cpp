// The exported queries found under their names: the minimum table with an hourly amount, answering
// as the engine's routine does, and the family member by tax code of the month at 80 %.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/detrfam_successivo.hpp"
#include "payslip_engine/ferie/riposo_compensativo.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace tc = pds::tabco;

TEST(EsportazioniRichieste, TabellaMinimaleConImportoOrario) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    // Minimum table 12 pays an hourly amount of 9.50; table 13 none.
    for (const auto& [codice, orario] : {std::pair{12, "9.50"}, std::pair{13, "0"}}) {
        std::string r(2048, ' ');
        pds::setLettera(r.data(), tc::TC_TIPO, '4');
        pds::setIntero(r.data(), tc::TC_CONTRATTO_NUMERO, codice);
        pds::setLettera(r.data(), tc::TC_LIVELLO, 'M');
        pds::setDec(r.data(), tc::TC_MINIMO_ORARIO, *core::Dec::daTesto(orario));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", r), 0);
    }
    using Routine = int32_t (*)(int32_t);
    const auto esportata =
        reinterpret_cast<Routine>(trovaEsportazione("fnTabellaMinimaleConImportoOrarioW32"));
    ASSERT_NE(esportata, nullptr);
    for (const int codice : {12, 13, 14}) {
        EXPECT_EQ(esportata(codice), fnTabellaMinimaleConImportoOrario(codice)) << codice;
    }
    EXPECT_EQ(esportata(12), -1);
    EXPECT_EQ(esportata(13), 0);
}

// Employee 12 of company 1 has, in 2024, a son and a wife marked as missing for the test; the
// export looks in the payroll area only: a member known only to the collaborators' area, an
// unknown tax code and a company without family data all answer 1.
TEST(EsportazioniRichieste, FamiliareAssenteDelMeseAl80) {
    namespace df = pds::detrfam;
    testing::RadiceTemporanea radice;
    const std::string paghe = "/usr/pag/0001/detrfam";
    const std::string collaboratori = "/usr/sub/0001/detrfam";
    testing::creaArchivio("detrfam", paghe);
    testing::creaArchivio("detrfam", collaboratori);
    struct Familiare {
        const std::string* archivio;
        int progressivo;
        const char* codice;
        char escluso;
    };
    for (const Familiare& f : {Familiare{&paghe, 1, "RSSLCU15C10F205F", ' '},
                               Familiare{&paghe, 2, "BNCLRA85C41F205P", 'S'},
                               Familiare{&collaboratori, 1, "VRDGPP79H12L219P", ' '}}) {
        std::string m(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
        pds::setLettera(m, df::DF_TIPO, 'A');
        pds::setIntero(m, df::DF_ANNO, 2024);
        pds::setIntero(m, df::DF_DIPENDENTE, 12);
        pds::setIntero(m, df::DF_PROGRESSIVO, f.progressivo);
        pds::setTesto(m, df::DF_CODICE_FISCALE, f.codice);
        pds::setLettera(m, df::DF_FAMILIARE_ESCLUSO, f.escluso);
        ASSERT_EQ(testing::aggiungiRecord(*f.archivio, m), 0);
    }
    using Routine = int32_t (*)(int32_t, int32_t, int32_t, const char*);
    const auto esportata =
        reinterpret_cast<Routine>(trovaEsportazione("PAG_fnDetrFam_AttivaCalcolo80RMG_W32"));
    ASSERT_NE(esportata, nullptr);
    struct Caso {
        int azienda, anno;
        const char* codice;
        int atteso;
    };
    for (const Caso& c :
         {Caso{1, 2024, "RSSLCU15C10F205F", 0}, Caso{1, 2024, "BNCLRA85C41F205P", 1},
          Caso{1, 2024, "VRDGPP79H12L219P", 1}, Caso{1, 2024, "MNTGNN60A01H501Q", 1},
          Caso{1, 2023, "RSSLCU15C10F205F", 1}, Caso{2, 2024, "RSSLCU15C10F205F", 1}}) {
        SCOPED_TRACE(std::to_string(c.azienda) + " " + std::to_string(c.anno) + " " + c.codice);
        EXPECT_EQ(esportata(c.azienda, c.anno, 12, c.codice), c.atteso);
    }
    // The collaborators' area answers for its own member.
    EXPECT_EQ(fnFamiliareAssenteDetrfam(1, 2024, 12, "VRDGPP79H12L219P", 1), 0);
    isam::rilasciaArchivio(env::percorsoReale(paghe).c_str());
    isam::rilasciaArchivio(env::percorsoReale(collaboratori).c_str());
}

}  // namespace
}  // namespace kal::payslip
