// The query of the non-agricultural workers without the online family-allowance application.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/assegni/domanda_assegni.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabass.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dip = pds::dip;
namespace ta = pds::tabass;

class DomandaAssegni : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("tabass", "/usr/pag/base/tabass");
        tabella(3, "21 ", 'S');
        tabella(4, "13 ", 'S');
        tabella(5, "21 ", 'N');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // The employee's family-allowance facts of the allowance year from July 2023: the INPS
    // amounts of March 2024 (its ninth month) in his data C, the family-allowance mark of his
    // 2023 supplementary master.
    void assegni(bool importiDatiC, bool segnoAnnoPrima) {
        for (const char* a : {"dipa", "dipc"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::vector<char> d(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
        pds::setLettera(d.data(), pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE,
                        segnoAnnoPrima ? 'S' : 'N');
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      d.data(), 2023, 12, labor::files::MODO_SCRIVI, 0),
                  0);
        if (!importiDatiC) return;
        std::vector<char> c(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_MENSILE, core::Dec::daIntero(137), 8);
        pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_GIORNALIERO, core::Dec::daScalato(527000), 8);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                      c.data(), 2023, 12, labor::files::MODO_SCRIVI, 0),
                  0);
    }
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
        assegni(c.datiC, c.annoPrima);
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
    assegni(false, false);
    EXPECT_EQ(esportata(1, 12, 3, 2024), 1);
    dipendente(3, 4);
    EXPECT_EQ(esportata(1, 12, 3, 2024), 0);
}

}  // namespace
}  // namespace kal::payslip
