// The "L603" item of July and August 2021 and 2022: the public-administration rate share of the
// payslips of the preceding period, the severance payslips at the last rate read, and the gates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/voce_l603.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;
namespace lf = labor::files;

constexpr int DIPENDENTE = 7;
constexpr int QUALIFICA = 1;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class VoceL603 : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        for (const char* a : {"buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        ASSERT_EQ(
            kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                    .testo("TQ_TIPO", "2")
                                                                    .intero("TQ_CODICE", QUALIFICA)
                                                                    .dati()),
            0);
        // "L603": a debit code with amount, kept in tele_rv.
        std::string codice(512, ' ');
        pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, "L603");
        namespace cdm = pds::codm10;
        pds::setLettera(codice, cdm::CDM_TIPO, 'D');
        for (const pds::Campo* c :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), *c, "X");
        pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 123);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(dipendente.data(), pds::dip::DIP_QUALIFICA, QUALIFICA);
        pds::setTesto(dipendente.data(), pds::dip::DIP_CATEGORIA, "PA");
        pds::setIntero(supplementari.data(), pds::dipa::DA_TIPO_SGRAVIO, 5);
    }

    // A base or additional payslip with base, rates 719 and 712 of the payslip, 1626 and 1633 of
    // its new-adjustment data and the code of its other data (blank: the employee's).
    static void busta(int anno, int mese, char genere, const char* base, const char* codice = "  ",
                      const char* aliquota = "10", const char* ridotta = "2",
                      const char* conguaglio = "3", const char* aggiuntiva = "1") {
        std::string b(2048, '\0');
        namespace bu = pds::buste;
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b, bu::BU_GENERE, genere);
        const bool cessazione = genere == 'C' || genere == 'I' || genere == 'L';
        pds::setDec(b.data(), cessazione ? bu::BU_IMPORTO_CESSAZIONE : bu::BU_IMPONIBILE_CONTRIBUTI,
                    testing::dec(base));
        pds::setDec(b.data(), bu::BU_ALIQUOTA_2, testing::dec(aliquota));
        pds::setDec(b.data(), bu::BU_ALIQUOTA, testing::dec(ridotta));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        if (cessazione) return;
        std::string d(2048, ' ');
        pds::setTesto(d.data(), pds::abuste::AB_CATEGORIA_LAVORATORE_ANF, codice);
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), d.data(), lf::MODO_SCRIVI, 0), 0);
        std::string e(2048, '\0');
        pds::setDec(e.data(), pds::abuste::AB_NC_ALIQUOTA, testing::dec(conguaglio));
        pds::setDec(e.data(), pds::abuste::AB_NC_ALIQUOTA_LAVORATORE, testing::dec(aggiuntiva));
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), e.data(), lf::MODO_SCRIVI, 0),
                  0);
    }

    int posta(int anno, int mese) {
        const std::string par = parametri(anno, mese);
        const std::string m = recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE);
        return fnPostaL603(par.data(), m.data(), dipendente.data(), supplementari.data(), nullptr);
    }

    // The "L603" items posted, as "month/year amount".
    static std::vector<std::string> postati() {
        std::vector<std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (r[0] == 'N' && pds::inizia(r.data(), pds::tele_rv::RV_CODICE_N, "L603"))
                voci.push_back(std::to_string(pds::intero(r.data(), pds::tele_rv::RV_MESE)) + "/" +
                               std::to_string(pds::intero(r.data(), pds::tele_rv::RV_ANNO)) + " " +
                               testing::importo(r.data(), pds::tele_rv::RV_IMPORTO_N));
        return voci;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string dipendente = std::string(2048, '\0');
    std::string supplementari = std::string(2048, '\0');
};

// 2021: all of 2020 and the first half of 2021, at 10 - 3 - 2 + 1 = 6 %; a severance payslip
// at the last rate read; a payslip of July 2021 and one of another code are left out.
TEST_F(VoceL603, Dichiarazione2021TotalizzaIlPeriodoPrecedente) {
    busta(2020, 1, 'B', "1000.00");
    busta(2020, 12, 'A', "100.00", "PA");
    busta(2021, 3, 'B', "500.00");
    busta(2021, 3, 'C', "200.00");
    busta(2021, 4, 'B', "800.00", "XX");
    busta(2021, 7, 'B', "9000.00");
    EXPECT_EQ(posta(2021, 7), 1);
    // 60.00 + 6.00 + 30.00 + 12.00; the severance payslip of March follows a "PA" payslip.
    EXPECT_EQ(postati(), (std::vector<std::string>{"7/2021 108.00"}));
}

TEST_F(VoceL603, Dichiarazione2022SoloIlPrimoSemestre2022) {
    busta(2021, 5, 'B', "1000.00");
    busta(2022, 2, 'B', "300.00");
    busta(2022, 8, 'B', "700.00");
    EXPECT_EQ(posta(2022, 7), 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"7/2022 18.00"}));
}

TEST_F(VoceL603, AgostoDopoLuglioNonPostaDiNuovo) {
    busta(2020, 6, 'B', "1000.00");
    EXPECT_EQ(posta(2021, 7), 1);
    EXPECT_EQ(posta(2021, 8), 0);
    EXPECT_EQ(postati(), (std::vector<std::string>{"7/2021 60.00"}));
    // Without a July item, August posts.
    EXPECT_EQ(posta(2022, 8), 0);  // no 2022 payslips: nothing to total
    busta(2022, 1, 'B', "100.00");
    EXPECT_EQ(posta(2022, 8), 1);
}

// A severance payslip visited before any base payslip has no rate to apply; without the kind 5,
// in another year, with a zero total or without the qualification nothing is posted.
TEST_F(VoceL603, CasiSenzaVoce) {
    busta(2020, 2, 'C', "500.00");
    EXPECT_EQ(posta(2021, 7), 0);
    busta(2020, 3, 'B', "100.00");
    pds::setIntero(supplementari.data(), pds::dipa::DA_TIPO_SGRAVIO, 4);
    EXPECT_EQ(posta(2021, 7), 0);
    pds::setIntero(supplementari.data(), pds::dipa::DA_TIPO_SGRAVIO, 5);
    EXPECT_EQ(posta(2023, 7), 0);
    pds::setIntero(dipendente.data(), pds::dip::DIP_QUALIFICA, 99);
    EXPECT_EQ(posta(2021, 7), 0);
    EXPECT_TRUE(postati().empty());
    pds::setIntero(dipendente.data(), pds::dip::DIP_QUALIFICA, QUALIFICA);
    EXPECT_EQ(posta(2021, 7), 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"7/2021 6.00"}));
}

}  // namespace
}  // namespace kal::filing
