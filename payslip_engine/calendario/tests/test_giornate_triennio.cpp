// The 400 days worked in the three years before each day of an agricultural worker (employee 12,
// tax code RSSMRA80A01H501U): the count before the payslip period from the sheets of the earlier
// years, the window moved along the imported days, the warning on the 401st day and the days
// left shown after the import.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario/giornate_triennio.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace pr = pds::pres;
using base::GenereMessaggio;
using testing::dec;
using testing::giorno;

constexpr int DIPENDENTE = 12;
constexpr const char* CODICE_FISCALE = "RSSMRA80A01H501U";

// The day of employee 12's sheet; `ore` 0 is a day without work.
std::string giornoFoglio(int32_t giorno, const char* ore) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, d.anno);
    pds::setIntero(r, pr::PR_MESE, d.mese);
    pds::setIntero(r, pr::PR_GIORNO, d.giorno);
    pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
    pds::setLettera(r, pr::PR_FESTIVO, 'N');
    pds::setDec(r, pr::PR_ORE, dec(ore));
    return r;
}

void lavorato(int32_t giorno, const char* ore = "6.5") {
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giornoFoglio(giorno, ore)), 0);
}

void anagrafica(int anno, const char* codiceFiscale) {
    char r[DIMENSIONE_RECORD] = {};
    pds::setTesto(r, dip::DIP_CODICE_LAVORATORE, codiceFiscale);
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(r, anno, DIPENDENTE, 3, 0), 0);
}

class GiornateTriennio : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
        periodo(giorno(2024, 3, 1));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void periodo(int32_t inizio) {
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, core::dataDaNumero(inizio).anno);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setData(b, bu::BU_PERIODO_INIZIO, inizio);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The window before a payslip of July 2015 opens on 29 June 2013: the day before stays out, as
// does the first day of the period itself.
TEST_F(GiornateTriennio, FinestraDalVentinoveGiugnoDuemilatredici) {
    anagrafica(2013, CODICE_FISCALE);
    anagrafica(2014, CODICE_FISCALE);
    for (int32_t g : {giorno(2013, 6, 28), giorno(2013, 6, 29), giorno(2014, 10, 2),
                      giorno(2015, 6, 30), giorno(2015, 7, 1)})
        lavorato(g);
    lavorato(giorno(2014, 10, 3), "0");
    periodo(giorno(2015, 7, 1));
    int contatore = 0;
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnGiornateTriennioPrecedente(ctx_.get(), ctx_.busta(), &contatore), 1);
    EXPECT_EQ(contatore, 3);
}

// The days of an earlier year count only under that year's master of the same worker: 2022
// belongs to another worker under the same number, 2021 has no master.
TEST_F(GiornateTriennio, AnniDiUnAltroLavoratoreNonContano) {
    anagrafica(2022, "VRDLGU75B12F205B");
    anagrafica(2023, CODICE_FISCALE);
    for (int32_t g : {giorno(2021, 5, 3), giorno(2022, 5, 3), giorno(2022, 5, 4),
                      giorno(2023, 5, 3), giorno(2024, 2, 29)})
        lavorato(g);
    int contatore = 0;
    EXPECT_EQ(fnGiornateTriennioPrecedente(ctx_.get(), ctx_.busta(), &contatore), 1);
    EXPECT_EQ(contatore, 2);
}

// 401 days in a row from 1 January 2023: the 401st, 5 February 2024, passes the limit; the days
// after it are not counted.
TEST_F(GiornateTriennio, IlQuattrocentunesimoGiornoFermaIlConteggio) {
    anagrafica(2023, CODICE_FISCALE);
    for (int32_t g = giorno(2023, 1, 1); g <= giorno(2024, 2, 20); ++g)
        lavorato(g);
    int contatore = 0;
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "Con la prestazione del 05/02/2024 sono state superate le 400 giornate");
    EXPECT_EQ(fnGiornateTriennioPrecedente(ctx_.get(), ctx_.busta(), &contatore), 0);
    EXPECT_EQ(contatore, 401);
    EXPECT_TRUE(prompt.esaurito());
}

// Moving the window one day: the day worked exactly three years before leaves as the new day
// enters; at 400 a further day passes the limit and the warning shows it.
TEST_F(GiornateTriennio, GiornoCheEntraEGiornoCheEsce) {
    anagrafica(2021, CODICE_FISCALE);
    lavorato(giorno(2021, 3, 5));
    struct Caso {
        const char* nome;
        int32_t giorno;
        const char* ore;
        int prima, dopo, esito;
    };
    const Caso casi[] = {
        {"entra ed esce", giorno(2024, 3, 5), "6.5", 120, 120, 1},
        {"esce soltanto", giorno(2024, 3, 5), "0", 120, 119, 1},
        {"entra soltanto", giorno(2024, 3, 6), "6.5", 120, 121, 1},
        {"al limite", giorno(2024, 3, 6), "6.5", 399, 400, 1},
        {"oltre il limite", giorno(2024, 3, 6), "6.5", 400, 401, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::PromptScriptato prompt;
        if (c.esito == 0)
            prompt.atteso(GenereMessaggio::Avviso,
                          "Con la prestazione del 06/03/2024 sono state superate");
        int contatore = c.prima;
        EXPECT_EQ(
            fnGiornateTriennioGiorno(ctx_.get(), ctx_.busta(), dec(c.ore), c.giorno, &contatore),
            c.esito);
        EXPECT_EQ(contatore, c.dopo);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// The tracking as the import drives it: 370 days in the window before March 2024 (4 March 2021
// and every other day from 5 March 2021). The sheet's first worked day is 5 March 2024, so 1 to
// 4 March 2021 leave the window too: 369, then 5 March 2024 enters as 5 March 2021 leaves, and
// 6 March 2024 enters while 6 March 2021 was not worked. The import ends with 370 days and 30
// left.
TEST_F(GiornateTriennio, GiorniResiduiDopoLImportazione) {
    for (int anno : {2021, 2022, 2023})
        anagrafica(anno, CODICE_FISCALE);
    int scritti = 0;
    for (int32_t g = giorno(2021, 3, 5); scritti < 369; g += 2, ++scritti)
        lavorato(g);
    lavorato(giorno(2021, 3, 4));
    lavorato(giorno(2024, 3, 5));
    lavorato(giorno(2024, 3, 6));
    sbAvviaGiornateTriennio(ctx_.get());
    EXPECT_EQ(ctx_->giornateTriennio.contatore, 370);
    sbGiornoGiornateTriennio(ctx_.get(), giornoFoglio(giorno(2024, 3, 5), "6.5").data());
    sbGiornoGiornateTriennio(ctx_.get(), giornoFoglio(giorno(2024, 3, 6), "6.5").data());
    EXPECT_EQ(fnGiornateTriennioContate(ctx_.get()), 370);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "Alla data del 06/03/2024 risultano effettuate 370 giornate di lavoro "
                  "complessive nel triennio precedente, con un residuo \ndi 30 giorni");
    sbLimiteGiornateTriennio(ctx_.get(), 370, 30);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
