// The further deduction of D.L. 3/2020 at the 2020 year-end adjustment, spread over the 184 days
// of July to December: the deduction days less those of the first half-year (numeric sheet,
// earlier employments and, at the adjustment, the solidarity-fund days of January to June),
// never more than 181 first-half days for a full year.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/credito_dl32020.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dz = pds::detraz;
using testing::dec;

int giorniFondo = 0;
int fondoPrimoSemestre(const char*, const char*, int, int, int, int, int* primo, int*, int) {
    *primo += giorniFondo;
    return 0;
}

// A clerk's December 2020 adjustment with an income of 32,000.00: 600.00 plus 360.00 x
// (35,000 - 32,000) / 7,000, the ratio cut to 0.4285: 600.00 + 154.26 = 754.26 for the half-year.
class Ulteriore2020 : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dipa", "buste", "dipprec"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::vector<char> supplementare(4096, '\0');
        pds::setLettera(supplementare.data(), di::DIP_TIPO, 'A');
        pds::setIntero(supplementare.data(), di::DIP_NUMERO, 12);
        pds::setIntero(supplementare.data(), pds::dipa::DA_ANNO, 2020);
        pds::setLettera(supplementare.data(), pds::dipa::DA_ULTERIORE_DL32020, 'S');
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      supplementare.data(), 2020, 12, labor::files::MODO_SCRIVI, 1),
                  0);
        for (char* r : {anagrafica_.data(), numerica_.data()}) {
            pds::setLettera(r, di::DIP_TIPO, r == numerica_.data() ? 'N' : 'A');
            pds::setIntero(r, di::DIP_NUMERO, 12);
            pds::setIntero(r, di::DIP_ANNO, 2020);
        }
        pds::setIntero(ditta_.data(), pds::ditte::DT_DITTA, 1);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2020);
        pds::setIntero(b, bu::BU_DIPENDENTE, 12);
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setDec(ctx_->datiNuovoConguaglio, pds::abuste::AB_NC_REDDITO_ABITAZIONE_NOTAX,
                    dec("32000"));
        sbInizializzaStrutturaDetrazioni(&s_);
        sbAzzeraImportiDetrazioni(&importi_);
        s_.busta = b;
        s_.secondaBusta = ctx_->datiNuovoConguaglio;
        s_.anagrafica = anagrafica_.data();
        s_.numerica = numerica_.data();
        s_.ditta = ditta_.data();
        s_.tipo = DETRAZIONI_CONGUAGLIO;
        s_.importi = &importi_;
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_BASE, dec("600"));
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_AGGIUNTIVA, dec("360"));
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_PRIMO_LIMITE, dec("28000"));
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_SECONDO_LIMITE, dec("35000"));
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_TERZO_LIMITE, dec("40000"));
        agganciCreditoDL32020().fnGiorniFondoSolidarietaSemestri = fondoPrimoSemestre;
    }
    void TearDown() override {
        agganciCreditoDL32020() = AgganciCreditoDL32020{};
        env::impostaCartellaCorrente("");
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> anagrafica_ = std::vector<char>(4096, '\0');
    std::vector<char> numerica_ = std::vector<char>(4096, '\0');
    std::vector<char> ditta_ = std::vector<char>(2048, '\0');
    StrutturaCalcoloDetrazioni s_;
    ImportiDetrazioni importi_;
};

// A full year with 182 first-half days on the sheet counts 181 of them: 365 - 181 = 184 days
// due, the whole 754.26. Hired on 1 April (275 days, 91 before July) the due days are 184 too;
// ten days of the solidarity fund in the spring leave 174: 754.26 / 184 x 174 = 713.27. 300
// days with 182 before July (not a full year: no cap) leave 118: 483.71.
TEST_F(Ulteriore2020, GiorniDelSecondoSemestre) {
    struct Caso {
        int giorniDetrazione, primoSemestre, fondo;
        const char* attesa;
    } casi[] = {{365, 182, 0, "754.26"},
                {275, 91, 0, "754.26"},
                {275, 91, 10, "713.27"},
                {300, 182, 0, "483.71"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message()
                     << c.giorniDetrazione << "/" << c.primoSemestre << "/" << c.fondo);
        s_.giorniDetrazione = c.giorniDetrazione;
        pds::setIntero(numerica_.data(), di::DIP_N_GIORNI_PRIMO_SEMESTRE, c.primoSemestre);
        giorniFondo = c.fondo;
        sbCalcolaUlterioreDetrazioneDL32020(ctx_.get(), &s_, anagrafica_.data(), ctx_.busta());
        EXPECT_EQ(core::Dec::carica(importi_.ulterioreDL32020, 7).testo(2), c.attesa);
        EXPECT_EQ(importi_.ulterioreCalcolata, 1);
    }
}

}  // namespace
}  // namespace kal::payslip
