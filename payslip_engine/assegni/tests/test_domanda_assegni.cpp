// The query of the non-agricultural workers without the online family-allowance application.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/assegni/domanda_assegni.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabass.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dip = pds::dip;
namespace ta = pds::tabass;

bool importiDatiC = false;
bool flagAnnoPrima = false;
int importi(int, int, int, char*, char*) {
    return importiDatiC ? 1 : 0;
}
int flagSupplementare(int anno, int) {
    return flagAnnoPrima && anno == 2023 ? 1 : 0;
}

class DomandaAssegni : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("tabass", "/usr/pag/base/tabass");
        tabella(3, "21 ", 'S');
        tabella(4, "13 ", 'S');
        tabella(5, "21 ", 'N');
        salvati_ = serviziDomandaAssegni();
        serviziDomandaAssegni() = {importi, flagSupplementare};
        importiDatiC = flagAnnoPrima = false;
    }
    void TearDown() override { serviziDomandaAssegni() = salvati_; }
    ServiziDomandaAssegni salvati_;
    void tabella(int codice, const char* denuncia, char domanda) {
        pds::Record r(ta::tracciato);
        r.setTesto(ta::TA_TIPO, "4");
        r.setIntero(ta::TA_CODICE, codice);
        r.setTesto(ta::TA_CODICE_DENUNCIA, denuncia);
        r.setTesto(ta::TA_1287, std::string(1, domanda));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabass", r.immagine()), 0);
    }
    void dipendente(int familiari, int codice) {
        std::vector<char> a(2048, '\0');
        pds::recordVuoto(dip::tracciato, a.data());
        pds::setIntero(a.data(), dip::DIP_NUMERO_FAMILIARI, familiari);
        pds::setIntero(a.data(), dip::DIP_CODICE_ASSICURATIVO, codice);
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiExW32("/usr/pag/0001/dip", a.data(),
                                                                      2024, 12, 3, 1),
                  0);
    }

    testing::RadiceTemporanea radice_{true};
};

TEST_F(DomandaAssegni, CandidatiAllaDomanda) {
    struct Caso {
        const char* nome;
        int familiari, codice;
        bool datiC, annoPrima;
        int atteso;
    };
    const Caso casi[] = {
        {"non agricolo con domanda", 3, 3, false, false, 1},
        {"codice agricolo", 3, 4, false, false, 0},
        {"tabella senza domanda", 3, 5, false, false, 0},
        {"importi nei dati C", 3, 3, true, false, 0},
        {"segno dell'anno prima", 3, 3, false, true, 0},
        {"senza familiari", 0, 3, false, false, 0},
        {"tabella mancante", 3, 9, false, false, 0},
    };
    for (const Caso& c : casi) {
        dipendente(c.familiari, c.codice);
        importiDatiC = c.datiC;
        flagAnnoPrima = c.annoPrima;
        EXPECT_EQ(fnIsDipNonAgricoloSenzaDomandaTelematica(1, 12, 3, 2024), c.atteso) << c.nome;
    }
    EXPECT_EQ(fnIsDipNonAgricoloSenzaDomandaTelematica(1, 44, 3, 2024), 0);
}

TEST_F(DomandaAssegni, LaRichiestaEsportataRispondeComeLaRoutine) {
    using Routine = int32_t (*)(int32_t, int32_t, int32_t, int32_t);
    const auto esportata =
        reinterpret_cast<Routine>(trovaEsportazione("fnIsDipNonAgricoloSenzaDomandaTelematicaW32"));
    ASSERT_NE(esportata, nullptr);
    dipendente(3, 3);
    EXPECT_EQ(esportata(1, 12, 3, 2024), 1);
    dipendente(3, 4);
    EXPECT_EQ(esportata(1, 12, 3, 2024), 0);
}

TEST_F(DomandaAssegni, ServizioMancante) {
    serviziDomandaAssegni() = {};
    dipendente(3, 3);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "ANF_fnImportiINPSAssegniEx");
    EXPECT_EQ(fnIsDipNonAgricoloSenzaDomandaTelematica(1, 12, 3, 2024), 0);
}

}  // namespace
}  // namespace kal::payslip
