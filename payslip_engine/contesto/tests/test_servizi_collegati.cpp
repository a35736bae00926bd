// The services the registration, the save, the deletion and the family-allowance checks call, as
// they call them: each acts on the archives of the payslip it is given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/assegni/assegni_dati_dipendente.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/imposta/prestiti_busta.hpp"
#include "payslip_engine/interfaccia/requisito_dimensionale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace bd = pds::busdimd;
namespace cs = pds::cigsol;
using core::Dec;

class ServiziCollegati : public ::testing::Test {
  protected:
    void SetUp() override {
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setIntero(ctx_.busta(), bu::BU_POSIZIONE_INPS, 1);
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
};

// The cigsol records of the payslip go from the company's archive, whatever their item; those of
// another month stay.
TEST_F(ServiziCollegati, CigsolDellaBustaCancellatiDallaDitta) {
    char ditta[LUNGHEZZA_PERCORSO];
    ASSERT_GT(fnNuovaCig_SetPathArc(1, ditta), 0);
    testing::creaArchivio("cigsol", ditta);
    auto scrivi = [&](int mese, int causale) {
        pds::Record r(cs::tracciato);
        sbChiaveBusta(ctx_.busta(), r.dati());
        r.setIntero(cs::CS_MESE, mese);
        r.setIntero(cs::CS_CAUSALE, causale);
        ASSERT_EQ(testing::aggiungiRecord(ditta, r.immagine()), 0);
    };
    scrivi(3, 101);
    scrivi(3, 102);
    scrivi(2, 101);
    // Deleted twice (the second time finds nothing): by the deletion and by the registration.
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        EXPECT_EQ(fnCancellaRecordCigsolBusta(ctx_.get(), ditta, 0, ctx_.busta(),
                                              ctx_->datiNuovoConguaglio, nullptr, nullptr),
                  0);
        EXPECT_EQ(fnLeggiRecordCigsol(ditta, 101, 0, ctx_.busta(), nullptr), 0);
        EXPECT_EQ(fnLeggiRecordCigsol(ditta, 102, 0, ctx_.busta(), nullptr), 0);
    }
    std::vector<char> febbraio(ctx_.busta(), ctx_.busta() + bu::tracciato.lunghezza);
    pds::setIntero(febbraio.data(), bu::BU_MESE, 2);
    EXPECT_EQ(fnLeggiRecordCigsol(ditta, 101, 0, febbraio.data(), nullptr), 1);
}

// The payslip's own workforce-threshold record goes; another employee's of the month stays.
TEST_F(ServiziCollegati, SogliaDellaBustaCancellata) {
    char percorso[LUNGHEZZA_PERCORSO];
    ASSERT_GT(fnPathArchivioBusDimd(1, percorso), 0);
    testing::creaArchivio("busdimd", percorso);
    auto chiave = [](int dipendente) {
        pds::Record r(bd::tracciato);
        r.setTesto(bd::BD_TIPO, "A");
        r.setIntero(bd::BD_POSIZIONE, 1);
        r.setIntero(bd::BD_ANNO, 2024);
        r.setIntero(bd::BD_MESE, 3);
        r.setIntero(bd::BD_DIPENDENTE, dipendente);
        return r;
    };
    ASSERT_EQ(testing::aggiungiRecord(percorso, chiave(12).immagine()), 0);
    ASSERT_EQ(testing::aggiungiRecord(percorso, chiave(13).immagine()), 0);
    auto esiste = [&](int dipendente) {
        pds::Record r = chiave(dipendente);
        const int fd = isam::isamoo(percorso, 'r', 'm');
        const bool trovato = fd >= 0 && isam::isamrk(fd, r.dati(), 0) == 0;
        if (fd >= 0) isam::isamcl(fd);
        return trovato;
    };
    EXPECT_EQ(fnCancellaRecordBusDimdBusta(1, ctx_.busta()), 0);
    EXPECT_FALSE(esiste(12));
    EXPECT_TRUE(esiste(13));
}

// The loans of the company named by the company record: its archive answers, another company's
// missing archive does not.
TEST_F(ServiziCollegati, PrestitiDellaDittaDelRecord) {
    testing::creaArchivio("prestiti", "/usr/pag/0001/prestiti");
    auto cancella = [&] {
        return fnCancellaPrestitiBusta(pds::intero(ctx_->recordDitta, pds::ditte::DT_DITTA),
                                       ctx_.busta(), 0);
    };
    EXPECT_EQ(cancella(), 0);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 2);
    EXPECT_EQ(cancella(), 1);
}

// The family-allowance facts of an employee by code: the supplementary master's mark of a year
// and the INPS amounts of the data C, by the allowance year that runs from July.
class AssegniDipendente : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        for (const char* a : {"dip", "dipa", "dipc"})
            ASSERT_GT(
                base::MCopy((std::string("/usr/pag/idx/") + a + ".*").c_str(), "/usr/pag/0001"), 0);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    }
    void supplementare(int anno, char segno) {
        std::vector<char> d(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
        pds::setLettera(d.data(), pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE, segno);
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      d.data(), anno, 12, labor::files::MODO_SCRIVI, 0),
                  0);
    }
    void anagrafica(int anno) {
        std::vector<char> d(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(d.data(), anno, 12,
                                                                    labor::files::MODO_SCRIVI, 0),
                  0);
    }

    testing::RadiceTemporanea radice_{true};
};

TEST_F(AssegniDipendente, SegnoDellAnnoEImportiDeiDatiC) {
    supplementare(2023, 'S');
    supplementare(2024, 'N');
    anagrafica(2024);
    EXPECT_EQ(fnFlagAssegniAnagraficaSupplementare(2023, 12), 1);
    EXPECT_EQ(fnFlagAssegniAnagraficaSupplementare(2024, 12), 0);
    EXPECT_EQ(fnFlagAssegniAnagraficaSupplementare(2022, 12), 0);

    // February 2024 belongs to the allowance year from July 2023: its eighth month.
    std::vector<char> c(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_MENSILE, Dec::daIntero(137), 7);
    pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_GIORNALIERO, Dec::daScalato(527000), 7);
    ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                  c.data(), 2023, 12, labor::files::MODO_SCRIVI, 0),
              0);
    char mensile[7];
    char giornaliero[7];
    EXPECT_EQ(ANF_fnImportiINPSAssegniEx(2024, 2, 12, mensile, giornaliero), 1);
    EXPECT_EQ(Dec::carica(mensile, 7), Dec::daIntero(137));
    EXPECT_EQ(Dec::carica(giornaliero, 7), Dec::daScalato(527000));
    // March has no amounts: the 2024 master decides by the mark of the allowance year (2023).
    EXPECT_EQ(ANF_fnImportiINPSAssegniEx(2024, 3, 12, mensile, giornaliero), 1);
    EXPECT_EQ(Dec::carica(mensile, 7), Dec{});
    // September 2024 is of the allowance year 2024, whose mark is 'N'.
    EXPECT_EQ(ANF_fnImportiINPSAssegniEx(2024, 9, 12, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace kal::payslip
