// The children of the family unit at their family-allowance age limit: the month after the
// birthday of the limit year, never with 99 years; the list told to the user or asked about when
// the unit is recounted automatically; the children marked no longer dependent; the children whose
// age cannot be known.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/assegni/figli_assegni.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace df = pds::detrfam;
using base::GenereMessaggio;

constexpr const char* DETRFAM = "/usr/pag/0001/detrfam";

class FigliAssegni : public ::testing::Test {
  public:
    void SetUp() override {
        testing::creaArchivio("detrfam", DETRFAM);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
    }
    void familiare(
        int progressivo, char parentela, int32_t nascita, int anni,
        const std::string& codiceFiscale = base::completaCodiceFiscale("BNCLCU03T10H501"),
        char sesso = 'M', int anno = 2024) {
        pds::Record r(df::tracciato);
        r.setTesto(df::DF_TIPO, "A");
        r.setIntero(df::DF_ANNO, anno);
        r.setIntero(df::DF_DIPENDENTE, 12);
        r.setIntero(df::DF_PROGRESSIVO, progressivo);
        r.setTesto(df::DF_PARENTELA, std::string(1, parentela));
        r.setTesto(df::DF_CODICE_FISCALE, codiceFiscale);
        r.setTesto(df::DF_COGNOME, "BIANCHI");
        r.setTesto(df::DF_NOME, "LUCA");
        r.setTesto(df::DF_SESSO, std::string(1, sesso));
        r.setData(df::DF_DATA_NASCITA, nascita);
        r.setTesto(df::DF_A_CARICO_ASSEGNI, "S");
        r.setIntero(df::DF_ANNI_LIMITE_ASSEGNI, anni);
        ASSERT_EQ(testing::aggiungiRecord(DETRFAM, r.immagine()), 0);
    }
    void mese(int anno, int m) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, m);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// Born in December 2003 with a limit of 21 years: the limit is January 2025.
TEST_F(FigliAssegni, LimiteDelMeseDopoIlCompleanno) {
    familiare(1, 'F', core::numeroGiorno(2003, 12, 10), 21,
              base::completaCodiceFiscale("BNCLCU03T10H501"), 'M', 2024);
    familiare(1, 'F', core::numeroGiorno(2003, 12, 10), 21,
              base::completaCodiceFiscale("BNCLCU03T10H501"), 'M', 2025);
    familiare(2, 'F', core::numeroGiorno(1990, 1, 5), 99,
              base::completaCodiceFiscale("BNCLRA90A45H501"), 'F', 2025);
    int conteggio = -1;
    mese(2024, 12);
    {
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnFigliLimiteEtaAssegni(ctx_.get(), &conteggio, FIGLI_LETTURA), 0);
        EXPECT_EQ(conteggio, 0);
    }
    mese(2025, 1);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "Il seguente figlio:\n\n- Cod.fisc.: " +
                      base::completaCodiceFiscale("BNCLCU03T10H501") +
                      " - BIANCHI LUCA, nato il 10/12/2003;\n\nrisulta maggiorenne alla data "
                      "attuale.\nSe non pi\xf9 soggetto");
    EXPECT_EQ(fnFigliLimiteEtaAssegni(ctx_.get(), &conteggio, FIGLI_LETTURA), 0);
    EXPECT_EQ(conteggio, 1);
    EXPECT_TRUE(prompt.esaurito());
}

// With the unit recounted automatically the user is asked: yes gives 1, no takes the count back.
TEST_F(FigliAssegni, DomandaConRicalcoloAutomatico) {
    familiare(1, 'F', core::numeroGiorno(2000, 3, 1), 21);
    familiare(2, 'P', core::numeroGiorno(2001, 2, 1), 21,
              base::completaCodiceFiscale("BNCGLI01B41H501"), 'F');
    pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_RICALCOLO_NUCLEO_ASSEGNI, 'S');
    int conteggio = -1;
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda, "I seguenti figli:", 0);
    EXPECT_EQ(fnFigliLimiteEtaAssegni(ctx_.get(), &conteggio, FIGLI_LETTURA), 1);
    EXPECT_EQ(conteggio, 2);
    prompt.atteso(GenereMessaggio::Domanda, "risultano maggiorenni", 1);
    EXPECT_EQ(fnFigliLimiteEtaAssegni(ctx_.get(), &conteggio, FIGLI_LETTURA), 0);
    EXPECT_EQ(conteggio, 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(FigliAssegni, AggiornamentoTogliDalCarico) {
    familiare(1, 'F', core::numeroGiorno(2000, 3, 1), 21);
    familiare(2, 'C', core::numeroGiorno(1970, 3, 1), 21,
              base::completaCodiceFiscale("BNCMRA70C01H501"));
    int conteggio = -1;
    {
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnFigliLimiteEtaAssegni(ctx_.get(), &conteggio, FIGLI_AGGIORNAMENTO), 0);
    }
    EXPECT_EQ(conteggio, 1);
    isam::ArchivioAperto archivio(DETRFAM, 'r', 'm');
    std::string r(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
    pds::setTesto(r, df::DF_TIPO, "A");
    pds::setIntero(r, df::DF_ANNO, 2024);
    pds::setIntero(r, df::DF_DIPENDENTE, 12);
    pds::setIntero(r, df::DF_PROGRESSIVO, 1);
    ASSERT_EQ(archivio.leggiEsatto(r), 0);
    EXPECT_EQ(pds::lettera(r.data(), df::DF_A_CARICO_ASSEGNI), 'N');
    EXPECT_EQ(pds::intero(r.data(), df::DF_ANNI_LIMITE_ASSEGNI), 0);
    pds::setIntero(r, df::DF_PROGRESSIVO, 2);
    ASSERT_EQ(archivio.leggiEsatto(r), 0);
    EXPECT_EQ(pds::lettera(r.data(), df::DF_A_CARICO_ASSEGNI), 'S');  // a spouse is no child
}

TEST_F(FigliAssegni, ArchivioAssente) {
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 2);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/detrfam");
    int conteggio = -1;
    EXPECT_EQ(fnFigliLimiteEtaAssegni(ctx_.get(), &conteggio, FIGLI_LETTURA), -1);
    EXPECT_EQ(conteggio, 0);
}

TEST_F(FigliAssegni, FigliSenzaDataNeCodiceFiscale) {
    familiare(1, 'F', core::numeroGiorno(2010, 1, 1), 21);
    familiare(2, 'F', 0, 21, "");
    familiare(3, 'P', 0, 21, "");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "non saranno calcolate le detrazioni");
    sbAvvisoFigliSenzaDataNascita(1, ctx_.busta());
    EXPECT_TRUE(prompt.esaurito());
    testing::creaArchivio("detrfam", DETRFAM);
    familiare(1, 'F', 0, 21);  // the tax code tells the birth date
    sbAvvisoFigliSenzaDataNascita(1, ctx_.busta());
}

}  // namespace
}  // namespace kal::payslip
