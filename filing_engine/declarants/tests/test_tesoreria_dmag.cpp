// The treasury-fund severance pay of an agricultural worker: the quotas of the eleven months
// before the run's month, collected in the month after the worker's fund choice, and the quota of
// the month's own payslip, each by the dates and flags of the employee and of the company.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/dati_lavoratore_dmag.hpp"
#include "filing_engine/tfr_funds/quote_tesoreria_mesi.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace dp = pds::dip;
namespace lf = labor::files;

constexpr int DIPENDENTE = 7;
constexpr int QUALIFICA = 5;

class TesoreriaDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"buste", "abuste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"tabqu", "fondo", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string qualifica(2048, '\0');
        pds::setTesto(qualifica.data(), pds::tabqu::TQ_TIPO, "2");
        pds::setIntero(qualifica.data(), pds::tabqu::TQ_CODICE, QUALIFICA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
        azienda_.assign(2048, ' ');
        pds::setIntero(azienda_.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        pds::setTesto(azienda_.data(), pds::ditte::DT_FONDO_TESORERIA, "S");
        dipendente_.assign(2048, '\0');
        pds::setTesto(dipendente_.data(), dp::DIP_TIPO, "A");
        pds::setIntero(dipendente_.data(), dp::DIP_NUMERO, DIPENDENTE);
        pds::setData(dipendente_.data(), dp::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2023, 3, 1));
        pds::setTesto(dipendente_.data(), dp::DIP_TESORERIA, "S");
        pds::setTesto(dipendente_.data(), dp::DIP_SCELTA_TFR, " ");
        // The fund choice in February 2024, declared in the March 2024 run.
        pds::setData(dipendente_.data(), dp::DIP_DATA_SCELTA, core::numeroGiorno(2024, 2, 10));
        // The quotas of the months before the choice, with their new-adjustment data.
        const struct {
            int anno, mese;
            const char* quota;
        } buste[] = {{2023, 3, "90"},   // twelve months before: outside the eleven
                     {2023, 11, "100"}, {2023, 12, "120"}, {2024, 1, "110.50"},
                     {2024, 2, "130"}};
        for (const auto& b : buste) aggiungiBusta(b.anno, b.mese, b.quota);
    }

    std::string aggiungiBusta(int anno, int mese, const char* quota) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", "B")
                            .intero("BU_QUALIFICA", QUALIFICA)
                            .decimale("BU_QUOTA_TFR_MESE", quota)
                            .decimale("BU_DIVISORE_QUOTE", "1000")
                            .dati();
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::vector<char> dati(2048, 0);
        EXPECT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), dati.data(),
                                                                     lf::MODO_SCRIVI, 1, 0),
                  0);
        return b;
    }

    std::string parametri_ = prova::parametri(2024, 3);
    std::string azienda_, dipendente_;
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

// In the month after the choice the quotas of April 2023 to February 2024 are due; a choice of
// another month, a choice to ignore, a company outside the treasury fund or a run before July
// 2007 give none.
TEST_F(TesoreriaDmag, QuoteDeiMesiPrimaDellaScelta) {
    EXPECT_EQ(sbTfrFondoTesoreriaMese(parametri_.data(), azienda_.data(), dipendente_.data())
                  .testo(2),
              "460.50");

    char mesi[LUNGHEZZA_DODICI_MESI];
    sbAzzeraDodiciMesi(mesi);
    int contatore = 0;
    ASSERT_EQ(fnTfrMesiRapporto(parametri_.data(), nullptr, dipendente_.data(), 2024, -8, 2, mesi,
                                &contatore),
              0);
    EXPECT_EQ(contatore, 4);
    EXPECT_EQ(Dec::carica(mesi + 11 * LUNGHEZZA_DECIMALE_VOCE, 7).testo(2), "120.00");

    struct Caso {
        const char* nome;
        std::string parametri;
        const pds::Campo* campo;
        int32_t data;
        const char* lettera;
    } casi[] = {
        {"scelta di gennaio", parametri_, &dp::DIP_DATA_SCELTA, core::numeroGiorno(2024, 1, 31),
         nullptr},
        {"scelta da ignorare", parametri_, &dp::DIP_SCELTA_TFR, 0, "2"},
        {"tfr non in tesoreria", parametri_, &dp::DIP_TESORERIA, 0, "N"},
        {"prima di luglio 2007", prova::parametri(2007, 6), nullptr, 0, nullptr},
    };
    for (const Caso& c : casi) {
        std::string d = dipendente_;
        if (c.lettera != nullptr)
            pds::setTesto(d.data(), *c.campo, c.lettera);
        else if (c.campo != nullptr)
            pds::setData(d.data(), *c.campo, c.data);
        EXPECT_TRUE(sbTfrFondoTesoreriaMese(c.parametri.data(), azienda_.data(), d.data()).zero())
            << c.nome;
    }
    std::string fuori = azienda_;
    pds::setTesto(fuori.data(), pds::ditte::DT_FONDO_TESORERIA, "N");
    EXPECT_TRUE(
        sbTfrFondoTesoreriaMese(parametri_.data(), fuori.data(), dipendente_.data()).zero());
}

// The payslip's own quota is due once the choice lies before the run's month, or without a
// choice for a worker hired from 2007 who is not marked "1"; a choice to ignore always lets it.
TEST_F(TesoreriaDmag, QuotaDellaBustaDelMese) {
    const std::string busta = aggiungiBusta(2024, 3, "150");
    struct Caso {
        const char* nome;
        int32_t scelta;
        int32_t assunzione;
        const char* sceltaTfr;
        const char* atteso;
    } casi[] = {
        {"scelta di febbraio", core::numeroGiorno(2024, 2, 10), core::numeroGiorno(2023, 3, 1), " ",
         "150.00"},
        {"scelta del mese", core::numeroGiorno(2024, 3, 5), core::numeroGiorno(2023, 3, 1), " ",
         "0.00"},
        {"scelta del mese da ignorare", core::numeroGiorno(2024, 3, 5),
         core::numeroGiorno(2023, 3, 1), "2", "150.00"},
        {"senza scelta, assunto nel 2023", 0, core::numeroGiorno(2023, 3, 1), " ", "150.00"},
        {"senza scelta, segnato 1", 0, core::numeroGiorno(2023, 3, 1), "1", "0.00"},
        {"senza scelta, assunto nel 2005", 0, core::numeroGiorno(2005, 3, 1), " ", "0.00"},
    };
    for (const Caso& c : casi) {
        std::string d = dipendente_;
        pds::setData(d.data(), dp::DIP_DATA_SCELTA, c.scelta);
        pds::setData(d.data(), dp::DIP_DATA_ASSUNZIONE, c.assunzione);
        pds::setTesto(d.data(), dp::DIP_SCELTA_TFR, c.sceltaTfr);
        EXPECT_EQ(sbTfrFondoTesoreriaCorrente(parametri_.data(), azienda_.data(), d.data(),
                                              busta.data())
                      .testo(2),
                  c.atteso)
            << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
