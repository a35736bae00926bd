// The question asked when every worker of the company's month has an end of employment.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/verifica_cessazione_azienda.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;

constexpr int ANNO = 2023, MESE = 3;

// One base payslip of the month: an end of employment or not, the flag at 108 and the
// contribution at 538 of its new-adjustment data.
struct Busta {
    int dipendente;
    bool cessato;
    char flag108;
    const char* contributo;
};

class VerificaCessazioneAzienda : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::registraAziendaLavoro(prova::AZIENDA);
        for (const char* a : {"dip", "buste", "cbuste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        azienda_.assign(static_cast<std::size_t>(dt::tracciato.lunghezza), ' ');
        pds::setIntero(azienda_.data(), dt::DT_DITTA, prova::AZIENDA);
        pds::setTesto(azienda_.data(), dt::DT_RAGIONE_SOCIALE, "EDILE ROSSI");
        pds::setTesto(azienda_.data(), dt::DT_RAGIONE_SOCIALE_2, "SRL");
        pds::setIntero(azienda_.data(), dt::DT_OPZIONE_ASPI, 0);
        statoCalcolo().fineRapportoTutti = false;
    }
    void TearDown() override { statoCalcolo().fineRapportoTutti = false; }

    void aggiungi(const Busta& c) {
        std::vector<char> d(static_cast<std::size_t>(pds::dip::tracciato.lunghezza), ' ');
        for (const pds::Campo* f : {&pds::dip::DIP_CENTRO_COSTO, &pds::dip::DIP_SEDE_LAVORO,
                                    &pds::dip::DIP_POSIZIONE_INPS})
            pds::setIntero(d.data(), *f, 0);
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(d.data(), ANNO, c.dipendente,
                                                              labor::files::MODO_LEGGI, 0) != 0) {
            ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                          d.data(), ANNO, c.dipendente, labor::files::MODO_SCRIVI, 0),
                      0);
        }
        std::string b(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, ANNO);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, c.dipendente);
        pds::setIntero(b.data(), bu::BU_MESE, MESE);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 1);
        *pds::posto(b.data(), bu::BU_NON_ATTIVO) = c.flag108;
        if (c.cessato)
            pds::setData(b.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(ANNO, MESE, 15));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string nc(static_cast<std::size_t>(pds::abuste::tracciato.lunghezza), '\0');
        pds::setDec(nc.data(), pds::abuste::AB_CONTRIBUTO_ASPI, kal::testing::dec(c.contributo));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), nc.data(),
                                                                               3, 1, 0),
                  0);
        std::string voci(static_cast<std::size_t>(pds::cbuste::tracciato.lunghezza), '\0');
        pds::setTesto(voci.data(), pds::cbuste::CB_TIPO, "C");
        for (const pds::Campo* f :
             {&pds::cbuste::CB_ANNO, &pds::cbuste::CB_DIPENDENTE, &pds::cbuste::CB_MESE,
              &pds::cbuste::CB_GENERE, &pds::cbuste::CB_NUMERO})
            pds::copia(voci.data(), b.data(), *f);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
    }

    void verifica() {
        const std::string p = prova::parametri(ANNO, MESE);
        sbVerificaCessazioneAzienda(p.data(), azienda_.data());
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_;
};

constexpr const char* DOMANDA =
    "Per l'azienda [0001] [EDILE ROSSI SRL], periodo Marzo/2023, \xe8 "
    "stata riscontrata una data di fine rapporto per tutti i dipendenti in elaborazione.\nSe "
    "l'azienda";

TEST_F(VerificaCessazioneAzienda, TuttiCessatiConContributoChiedeEAlSiAlzaIlFlag) {
    aggiungi({7, true, ' ', "100"});
    aggiungi({8, true, ' ', "20"});
    prompt.atteso(base::GenereMessaggio::Domanda, DOMANDA, 0);
    verifica();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_TRUE(statoCalcolo().fineRapportoTutti);
}

TEST_F(VerificaCessazioneAzienda, RispostaNoLasciaIlFlagSpento) {
    aggiungi({7, true, ' ', "100"});
    prompt.atteso(base::GenereMessaggio::Domanda, "periodo Marzo/2023", 1);
    verifica();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_FALSE(statoCalcolo().fineRapportoTutti);
}

TEST_F(VerificaCessazioneAzienda, LavoratoreNonCessatoCon108NonConta) {
    aggiungi({7, true, ' ', "100"});
    aggiungi({8, false, 'S', "0"});
    prompt.atteso(base::GenereMessaggio::Domanda, "periodo Marzo/2023", 0);
    verifica();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_TRUE(statoCalcolo().fineRapportoTutti);
}

// Cases that ask nothing: the scripted prompt fails on any message.
struct CasoSenzaDomanda {
    const char* nome;
    std::vector<Busta> buste;
    int opzione;
};

class NessunaDomanda : public VerificaCessazioneAzienda,
                       public ::testing::WithParamInterface<CasoSenzaDomanda> {};

TEST_P(NessunaDomanda, FlagSpento) {
    for (const Busta& b : GetParam().buste)
        aggiungi(b);
    pds::setIntero(azienda_.data(), dt::DT_OPZIONE_ASPI, GetParam().opzione);
    verifica();
    EXPECT_FALSE(statoCalcolo().fineRapportoTutti);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, NessunaDomanda,
    ::testing::Values(
        CasoSenzaDomanda{"TotaleNullo", {{7, true, ' ', "0"}}, 0},
        CasoSenzaDomanda{"LavoratoreAttivoDopo", {{7, true, ' ', "100"}, {8, false, ' ', "0"}}, 0},
        CasoSenzaDomanda{"LavoratoreAttivoPrima", {{5, false, ' ', "0"}, {7, true, ' ', "100"}}, 0},
        CasoSenzaDomanda{"OpzioneSempreDichiarato", {{7, true, ' ', "100"}}, 1},
        CasoSenzaDomanda{"NessunaBusta", {}, 0}),
    [](const ::testing::TestParamInfo<CasoSenzaDomanda>& info) { return info.param.nome; });

// The TFR and termination marks of employee 7's payslips of March 2023 over the positions 1 and
// 2 of a company keeping the TFR shares on the payslip.
class RilevaImportiBuste : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::registraAziendaLavoro(prova::AZIENDA);
        for (const char* a : {"buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        for (const auto& [numero, codice] :
             {std::pair{1, "1111111111"}, std::pair{2, "2222222222"}})
            kal::testing::aggiungiRecord("/usr/pag/base/inps",
                                         testing::CostruttoreRecord("inps")
                                             .testo("IN_TIPO", "A")
                                             .intero("IN_DITTA", prova::AZIENDA)
                                             .intero("IN_NUMERO", numero)
                                             .testo("IN_CODICE", codice)
                                             .dati());
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        azienda_.assign(static_cast<std::size_t>(dt::tracciato.lunghezza), ' ');
        pds::setIntero(azienda_.data(), dt::DT_DITTA, prova::AZIENDA);
        pds::setTesto(azienda_.data(), dt::DT_QUOTE_TFR, "S");
        dipendente_.assign(static_cast<std::size_t>(pds::dip::tracciato.lunghezza), ' ');
        pds::setIntero(dipendente_.data(), pds::dip::DIP_ANNO, ANNO);
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, 7);
    }

    // A payslip of employee 7 with the TFR shares of its new-adjustment data (none: no data).
    static void busta(char genere, int numero, int mese, int posizione, const char* quota1,
                      const char* quota2, char cessazione) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", ANNO)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", numero)
                            .intero("BU_POSIZIONE_INPS", posizione)
                            .testo("BU_CONGUAGLIO_CESSAZIONE", std::string(1, cessazione))
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        if (quota1 == nullptr) return;
        std::string nc(static_cast<std::size_t>(pds::abuste::tracciato.lunghezza), '\0');
        pds::setDec(nc.data(), pds::abuste::AB_QUOTA_TFR_1, kal::testing::dec(quota1));
        pds::setDec(nc.data(), pds::abuste::AB_QUOTA_TFR_2, kal::testing::dec(quota2));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), nc.data(),
                                                                               3, 1, 0),
                  0);
    }

    // The three flags, starting at 0, after the walk with the position filter.
    std::vector<int> flag(const std::string& filtro = "") {
        const std::string p = prova::parametri(ANNO, MESE, 'D', 0, filtro);
        const std::string lavoratore =
            prova::recordTele("mtele", "DC", ANNO, MESE, "1111111111", "RSSMRA80A01H501U");
        int f1 = 0, f2 = 0, f3 = 0;
        sbRilevaImportiBusteMese(p.data(), azienda_.data(), dipendente_.data(), lavoratore.data(),
                                 &f1, &f2, &f3);
        return {f1, f2, f3};
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, dipendente_;
};

// Each mark comes from a payslip that counts: the share at 1490 from the additional payslip, the
// one at 1497 from the base payslip of position 2 (out of a filter on position 1), the mark at
// 1920 from a payslip of the same position; a payslip without new-adjustment data, one without a
// position and one of April add nothing.
TEST_F(RilevaImportiBuste, FlagDalleBusteCheContano) {
    busta('A', 0, MESE, 1, "12.50", "0", ' ');
    busta('B', 0, MESE, 2, "0", "8", ' ');
    busta('B', 1, MESE, 1, "0", "0", 'S');
    busta('B', 2, MESE, 1, nullptr, nullptr, 'S');
    busta('B', 3, MESE, 0, "5", "5", ' ');
    busta('B', 0, MESE + 1, 1, "5", "5", 'S');
    EXPECT_EQ(flag(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(flag("1111111111"), (std::vector<int>{-1, 0, -1}));
    EXPECT_EQ(flag("2222222222"), (std::vector<int>{0, -1, 0}));
}

// A company that does not keep the TFR shares on the payslip, or a payslip archive that cannot be
// opened (said): the flags keep their values.
TEST_F(RilevaImportiBuste, SenzaQuoteTfrOSenzaArchivio) {
    busta('B', 0, MESE, 1, "12.50", "8", 'S');
    pds::setTesto(azienda_.data(), dt::DT_QUOTE_TFR, "N");
    EXPECT_EQ(flag(), (std::vector<int>{0, 0, 0}));
    pds::setTesto(azienda_.data(), dt::DT_QUOTE_TFR, "S");
    for (const auto& f : std::filesystem::directory_iterator(radice.cartellaDati("/usr/pag/0001")))
        if (f.path().stem() == "buste") std::filesystem::remove(f.path());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/buste");
    EXPECT_EQ(flag(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
