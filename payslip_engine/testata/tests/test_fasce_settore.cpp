// The bands of the sector-identification table: reading a sector and its band, the search of
// the band of the same family whose range holds an average (limits included), and the move of
// the new-adjustment data to it.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/fondi/tabelle_base.hpp"
#include "payslip_engine/testata/fasce_settore.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_lavoro.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace is = pds::idsett;

std::string record(char tipo, int settore, int fascia, const std::string& descrizione,
                   int minimo = 0, int massimo = 0) {
    std::string r(LUNGHEZZA_RECORD_IDSETT, '\0');
    pds::setLettera(r, is::IS_TIPO, tipo);
    pds::setIntero(r, is::IS_SETTORE, settore);
    pds::setIntero(r, is::IS_FASCIA, fascia);
    pds::setTesto(r, is::IS_DESCRIZIONE, descrizione);
    if (tipo == 'B') {
        pds::setIntero(r, is::IS_FASCIA_MINIMO, minimo);
        pds::setIntero(r, is::IS_FASCIA_MASSIMO, massimo);
    }
    return r;
}

class FasceSettore : public ::testing::Test {
  protected:
    FasceSettore() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("idsett", ARCHIVIO_IDSETT);
        for (const std::string& r :
             {record('A', 40, 0, "Commercio"), record('B', 40, 1, "Terziario (fino a 15)", 0, 15),
              record('B', 40, 2, "Terziario (da 16 a 50)", 16, 50),
              record('B', 40, 3, "Vigilanza (da 16 a 50)", 16, 50),
              record('B', 40, 4, "Terziario (oltre 50)", 51, 9999),
              record('A', 41, 0, "Industria")})
            EXPECT_EQ(testing::aggiungiRecord(ARCHIVIO_IDSETT, r), 0);
    }
    testing::RadiceTemporanea radice;
};

TEST_F(FasceSettore, LetturaDelSettoreEDellaFascia) {
    char settore[LUNGHEZZA_RECORD_IDSETT] = {}, fascia[LUNGHEZZA_RECORD_IDSETT] = {};
    EXPECT_EQ(fnLeggiIdentificativoSettore(40, 2, settore, fascia), 0);
    EXPECT_TRUE(pds::inizia(settore, is::IS_DESCRIZIONE, "Commercio"));
    EXPECT_EQ(pds::intero(fascia, is::IS_FASCIA_MINIMO), 16);
    // A sector without the band still answers 0, the band buffer untouched; no sector, -1.
    char vuota[LUNGHEZZA_RECORD_IDSETT] = {};
    EXPECT_EQ(fnLeggiIdentificativoSettore(41, 7, nullptr, vuota), 0);
    EXPECT_EQ(vuota[0], '\0');
    EXPECT_EQ(fnLeggiIdentificativoSettore(42, 1, nullptr, nullptr), -1);
}

TEST_F(FasceSettore, FasciaDellaStessaFamigliaCheContieneLaMedia) {
    struct Caso {
        int fascia, media, esito, trovata;
    };
    const Caso casi[] = {
        {2, 51, 1, 4},  // above: the next band of the "Terziario" family
        {2, 50, 1, 2},  // a limit lies inside
        {4, 15, 1, 1},  // below
        {3, 60, 0, 0},  // no "Vigilanza" band over 50
        {9, 10, 0, 0},  // the current band cannot be read
    };
    for (const Caso& c : casi) {
        char trovata[LUNGHEZZA_RECORD_IDSETT] = {};
        EXPECT_EQ(fnCercaFasciaSettoreMedia(40, c.fascia, c.media, trovata), c.esito)
            << c.fascia << " " << c.media;
        if (c.esito == 1) {
            EXPECT_EQ(pds::intero(trovata, is::IS_FASCIA), c.trovata);
        }
    }
}

TEST_F(FasceSettore, SpostamentoDelNuovoConguaglioAllaFasciaGiusta) {
    char elemento[LUNGHEZZA_RECORD_IDSETT] = {};
    pds::setLettera(elemento, is::IS_TIPO, 'D');
    pds::setIntero(elemento, is::IS_SETTORE, 40);
    pds::setIntero(elemento, is::IS_FASCIA, 2);
    pds::setIntero(elemento, is::IS_REQUISITO_MINIMO, 16);
    pds::setIntero(elemento, is::IS_REQUISITO_MASSIMO, 50);
    char conguaglio[2048] = {};
    pds::setIntero(conguaglio, pds::abuste::AB_SETTORE, 40);
    pds::setIntero(conguaglio, pds::abuste::AB_FASCIA, 2);
    EXPECT_EQ(fnAggiornaFasciaSettore(nullptr, nullptr, conguaglio, 16, elemento), 0);
    EXPECT_EQ(pds::intero(conguaglio, pds::abuste::AB_FASCIA), 2);
    EXPECT_EQ(fnAggiornaFasciaSettore(nullptr, nullptr, conguaglio, 73, elemento), 1);
    EXPECT_EQ(pds::intero(conguaglio, pds::abuste::AB_SETTORE), 40);
    EXPECT_EQ(pds::intero(conguaglio, pds::abuste::AB_FASCIA), 4);
    pds::setIntero(elemento, is::IS_FASCIA, 3);
    EXPECT_EQ(fnAggiornaFasciaSettore(nullptr, nullptr, conguaglio, 73, elemento), -1);
    EXPECT_EQ(pds::intero(conguaglio, pds::abuste::AB_FASCIA), 4);
}

std::string elemento(int fascia, int minimo, int massimo) {
    return testing::CostruttoreRecord("idsett")
        .testo("IS_TIPO", "D")
        .intero("IS_SETTORE", 40)
        .intero("IS_FASCIA", fascia)
        .intero("IS_ELEMENTO", 1)
        .data("IS_DECORRENZA", 2016, 1, 1)
        .intero("IS_REQUISITO_MINIMO", minimo)
        .intero("IS_REQUISITO_MASSIMO", massimo)
        .dati();
}

class ForzaAziendaleMedia : public FasceSettore {
  protected:
    ForzaAziendaleMedia() {
        for (const std::string& r : {record('B', 40, 5, "Terziario DISMESSA (da 16 a 50)", 16, 50),
                                     elemento(2, 16, 50), elemento(3, 16, 50), elemento(5, 16, 50)})
            EXPECT_EQ(testing::aggiungiRecord(ARCHIVIO_IDSETT, r), 0);
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                     .testo("TQ_TIPO", "2")
                                                                     .intero("TQ_CODICE", 12)
                                                                     .dati()),
                  0);
        pds::setIntero(ctx_.busta(), pds::buste::BU_QUALIFICA, 12);
        pds::setData(ctx_.busta(), pds::buste::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_REQUISITO_SETTORE, 'S');
    }
    // The check on the company's average workforce of the previous half-year (a 7-byte decimal).
    int controlla(const char* media) {
        char valore[7] = {};
        testing::dec(media).salva(valore, 7);
        return sbControllaForzaAziendaleMediaData(ctx_.get(), valore);
    }
    void fasciaBusta(int anno, int fascia, char avviso = ' ') {
        pds::setIntero(ctx_.busta(), pds::buste::BU_ANNO, anno);
        pds::setIntero(ctx_->datiNuovoConguaglio, pds::abuste::AB_SETTORE, 40);
        pds::setIntero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA, fascia);
        pds::setLettera(ctx_.busta(), pds::busta_lavoro::BL_AVVISO_FORZA_AZIENDALE, avviso);
    }
    prova::Contesto ctx_;
};

TEST_F(ForzaAziendaleMedia, AvvisoUnaVoltaEFasciaDellaMedia) {
    struct Caso {
        int anno, fascia;
        char avviso;  // the payslip's mark before the check
        const char* media;
        const char* messaggio;  // empty: none
        int fasciaDopo;
    };
    const Caso casi[] = {
        {2024, 2, ' ', "50", "", 2},  // a limit lies inside the band
        {2024, 2, ' ', "16", "", 2},
        {2024, 2, ' ', "51.3",
         "pari a 52 dipendenti (51.300 arrotondato all'unita' superiore), \xe8 maggiore del "
         "requisito occupazionale corrispondente a 50 dipendenti previsto per il settore\n0040 - "
         "Commercio",
         4},
        {2024, 2, ' ', "9.2", "prevista per la fascia precedente.", 1},
        {2024, 3, ' ', "51.3", "Verificare se necessario associare una nuova qualifica", 3},
        // Shown once per payslip: the band still follows the average.
        {2024, 2, 'X', "51.3", "", 4},
        // Before 2022 the user is told to change the qualification; the band stays.
        {2021, 2, ' ', "51.3", "Occorre  utilizzare  una   nuova  qualifica", 2},
        {2021, 2, 'X', "51.3", "", 2},
        {2024, 5, ' ', "51.3", "risulta dismessa.", 5},
        {2024, 2, ' ', "0", "", 2},  // no workforce: no rule
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + " " + c.media);
        fasciaBusta(c.anno, c.fascia, c.avviso);
        testing::PromptScriptato prompt;
        if (c.messaggio[0] != '\0') prompt.atteso(base::GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(controlla(c.media), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA), c.fasciaDopo);
        const bool mostrato = c.messaggio[0] != '\0' && c.fascia != 5;
        EXPECT_EQ(pds::lettera(ctx_.busta(), pds::busta_lavoro::BL_AVVISO_FORZA_AZIENDALE),
                  mostrato ? 'X' : c.avviso);
    }
}

TEST_F(ForzaAziendaleMedia, SenzaRequisitoOSenzaMedia) {
    // A company that does not check the requirement: nothing.
    fasciaBusta(2024, 2);
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_REQUISITO_SETTORE, 'N');
    EXPECT_EQ(controlla("80"), 0);
    EXPECT_EQ(sbControllaForzaAziendaleMedia(ctx_.get()), 0);
    EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA), 2);
    // A payslip without sector and band: nothing either.
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_REQUISITO_SETTORE, 'S');
    pds::setIntero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA, 0);
    EXPECT_EQ(controlla("80"), 0);
    EXPECT_EQ(sbControllaForzaAziendaleMedia(ctx_.get()), 0);
    // The rule applies and the average is the engine's own: with no payslip of the half-year and
    // no workforce in the company's record there is none, and the rule ends without a word.
    fasciaBusta(2024, 2);
    {
        testing::PromptScriptato prompt;
        EXPECT_EQ(sbControllaForzaAziendaleMedia(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA), 2);
    EXPECT_EQ(pds::lettera(ctx_.busta(), pds::busta_lavoro::BL_AVVISO_FORZA_AZIENDALE), ' ');
}

// Without monthly position data the company's own workforce stands for the half-year's average:
// 60 employees are over the 16-50 band, so a 2024 payslip is told once and moves to the band
// "oltre 50" of the same family.
TEST_F(ForzaAziendaleMedia, MediaDallaForzaDellaDitta) {
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", testing::CostruttoreRecord("ditte")
                                                                 .testo("DT_TIPO", "A")
                                                                 .intero("DT_DITTA", 1)
                                                                 .decimale("DT_FORZA_AZIENDALE", "60")
                                                                 .dati()),
              0);
    fasciaBusta(2024, 2);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "pari a 60 dipendenti (60.000 arrotondato all'unita' superiore), \xe8 maggiore");
    EXPECT_EQ(sbControllaForzaAziendaleMedia(ctx_.get()), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA), 4);
    EXPECT_EQ(pds::lettera(ctx_.busta(), pds::busta_lavoro::BL_AVVISO_FORZA_AZIENDALE), 'X');
}

// The table load of a new payslip checks the band the qualification gives and goes on to the
// contract (here it stops at the reliefs the fixture lacks); an existing payslip, or one that
// already carries its band, is not checked.
TEST_F(ForzaAziendaleMedia, IlCaricamentoDelleTabelleControllaLaFasciaDellaQualifica) {
    testing::creaArchivio("costo", "/usr/pag/base/costo");
    EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                 .testo("TQ_TIPO", "2")
                                                                 .intero("TQ_CODICE", 13)
                                                                 .intero("TQ_SETTORE", 40)
                                                                 .intero("TQ_FASCIA", 2)
                                                                 .dati()),
              0);
    pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_QUALIFICA, 13);
    pds::setIntero(ctx_.busta(), pds::buste::BU_QUALIFICA, 13);
    struct Caso {
        int modo;
        int fasciaPrima;      // the band the new-adjustment data carry before the load
        int esito;            // -1: stopped at the band check, or else at the missing reliefs
        const char* errore;   // first error told
        int fasciaDopo;
    };
    const Caso casi[] = {
        {0, 0, -1, "sgravi", 2},
        {1, 0, -1, "sgravi", 0},
        {0, 3, -1, "sgravi", 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.modo) + " " + std::to_string(c.fasciaPrima));
        ctx_->modoCalcolo = c.modo;
        pds::setIntero(ctx_->datiNuovoConguaglio, pds::abuste::AB_SETTORE, c.fasciaPrima ? 40 : 0);
        pds::setIntero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA, c.fasciaPrima);
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, c.errore);
        EXPECT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), c.esito);
        EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA), c.fasciaDopo);
    }
}

TEST(FasceSettoreSenzaTabella, ErroreDiApertura) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/idsett");
    EXPECT_EQ(fnLeggiIdentificativoSettore(40, 2, nullptr, nullptr), -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
