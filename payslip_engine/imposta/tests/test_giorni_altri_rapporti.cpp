// The first-half days of the person's other employee records in the company: when the employee's
// own previous employments give none, the highest count among those of his other records, hired
// no later than the current one.

#include <gtest/gtest.h>

#include "payslip_engine/imposta/giorni_primo_semestre.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace di = pds::dip;
namespace dp = pds::dipprec;

// Shared by the current record and the other record in the matching cases; the "altra persona"
// case differs only in this code and expects 0.
constexpr const char* CODICE_FISCALE = "VRDLCU85M12F205L";
constexpr int CORRENTE = 12;

// Each test gets its own temporary root with the current folder set to company 0001. The employee
// archives are not created here: the test rebuilds them for each case through ricrea.
class GiorniAltriRapporti : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        numerica_.setTesto(di::DIP_TIPO, "N");
        numerica_.setIntero(di::DIP_NUMERO, CORRENTE);
        numerica_.setIntero(di::DIP_ANNO, 2020);
    }
    // Runs before radice_ is destroyed, so the current folder does not go on naming this fixture's
    // directory.
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void ricrea(const char* layout, const char* percorso) {
        // The archive is released by its real path before it is created again; without the
        // rebuild, records added by one case would still be there for the next.
        isam::rilasciaArchivio(env::percorsoReale(percorso).c_str());
        testing::creaArchivio(layout, percorso);
    }
    // The employee record of 2020 and its numeric sheet.
    void dipendente(int numero, const char* codice, int32_t assunzione) {
        // The helper returns void because ASSERT_EQ leaves the function with a bare return.
        pds::Record a(di::tracciato);
        a.setTesto(di::DIP_TIPO, "A");
        a.setIntero(di::DIP_NUMERO, numero);
        a.setIntero(di::DIP_ANNO, 2020);
        a.setTesto(di::DIP_CODICE_LAVORATORE, codice);
        pds::setData(a.dati(), di::DIP_DATA_ASSUNZIONE, assunzione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a.immagine()), 0);
        pds::Record n(di::tracciato);
        n.setTesto(di::DIP_TIPO, "N");
        n.setIntero(di::DIP_NUMERO, numero);
        n.setIntero(di::DIP_ANNO, 2020);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
    }
    // An employment of 2020 ended before July, with its deduction days.
    void precedente(int numero, int giorni) {
        pds::Record p(dp::tracciato);
        p.setTesto(dp::DPR_TIPO, "N");
        p.setIntero(dp::DPR_ANNO, 2020);
        p.setIntero(dp::DPR_DIPENDENTE, numero);
        // Fixed at 1, since a case adds at most one earlier employment per employee.
        p.setIntero(dp::DPR_PROGRESSIVO, 1);
        p.setIntero(dp::DPR_GIORNI_DETRAZIONE, giorni);
        pds::setData(p.dati(), dp::DPR_DATA_INIZIO, core::numeroGiorno(2020, 1, 1));
        // The period closes before 1 July, so the recorded days are expected whole: 120 stays 120.
        pds::setData(p.dati(), dp::DPR_DATA_FINE, core::numeroGiorno(2020, 4, 30));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
    }

    testing::RadiceTemporanea radice_;
    // Handed straight to the function under test; its number and year match the sheet that
    // dipendente files for CORRENTE.
    pds::Record numerica_{di::tracciato};
};

TEST_F(GiorniAltriRapporti, GiorniDegliAltriCodici) {
    // The current record's hiring date, and so the limit for the other one: hired on 1 July it
    // still gives its 120 days, hired on 1 September it gives 0.
    const int32_t luglio = core::numeroGiorno(2020, 7, 1);
    struct Caso {
        const char* nome;
        int32_t assunzioneAltro;
        const char* codiceAltro;
        // A giorniPropri of 0 means that no earlier employment is written for the current
        // employee.
        int giorniAltro, giorniPropri;
        int attesi;
    } casi[] = {
        {"altro codice assunto prima", core::numeroGiorno(2019, 5, 1), CODICE_FISCALE, 120, 0, 120},
        {"altro codice assunto lo stesso giorno", luglio, CODICE_FISCALE, 120, 0, 120},
        {"altro codice assunto dopo", core::numeroGiorno(2020, 9, 1), CODICE_FISCALE, 120, 0, 0},
        {"altra persona", core::numeroGiorno(2019, 5, 1), "BNCGNN70C41L219R", 120, 0, 0},
        // The employee's own previous employment comes first.
        {"rapporto proprio", core::numeroGiorno(2019, 5, 1), CODICE_FISCALE, 120, 90, 90},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ricrea("dip", "/usr/pag/0001/dip");
        ricrea("dipprec", "/usr/pag/0001/dipprec");
        dipendente(CORRENTE, CODICE_FISCALE, luglio);
        dipendente(5, c.codiceAltro, c.assunzioneAltro);
        // Written in every case, so an expected 0 comes from the other record being left out, not
        // from days that are absent.
        precedente(5, c.giorniAltro);
        if (c.giorniPropri != 0) precedente(CORRENTE, c.giorniPropri);
        EXPECT_EQ(fnGiorniPrimoSemestreRapportiPrecedenti(1, numerica_.dati(), nullptr, 0),
                  c.attesi);
    }
}

}  // namespace
}  // namespace kal::payslip
