// The company items of a CIG event paid directly: the credit with its authorisation, the special
// and new-system codes linked into tele_cig, the old system's informative and recovery items,
// and the events that are not for this declaration.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/voci_cig_pagamento_diretto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;

constexpr int QUALIFICA = 5;

class VociCigPagamentoDiretto : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("tele_cig", "/usr/lav/0001/tele_cig");
        for (const char* a : {"codm10", "tabe", "tabqu", "tabco", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        // The credits in the company section, the linked codes in the CIG section archive.
        for (const char* c : {"L039", "L040", "G941", "G942", "R266", "R258", "D302"})
            codice(c, c[0] == 'L' ? 16 : 5);
        for (const char* c : {"L038", "L091"})
            codice(c, 17);

        std::string tabe(2048, ' ');
        namespace te = pds::tabe;
        *pds::posto(tabe.data(), te::TE_TIPO) = '6';
        pds::setIntero(tabe.data(), te::TE_NUMERO, 1);
        pds::setTesto(tabe.data(), te::TE_RECUPERO_ORDINARIA, "R258");
        pds::setDec(tabe.data(), te::TE_ALIQUOTA_ORDINARIA, *core::Dec::daTesto("5"));
        pds::setTesto(tabe.data(), te::TE_RECUPERO_STRAORDINARIA, "R266");
        pds::setTesto(tabe.data(), te::TE_DEROGA_SENZA_AUTORIZZAZIONE, "D302");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
        std::string contratto(2048, ' ');
        *pds::posto(contratto.data(), pds::tabco::TC_TIPO) = '1';
        pds::setTesto(contratto.data(), pds::tabco::TC_CONTRATTO, "AB");
        pds::setTesto(contratto.data(), pds::tabco::TC_LIVELLO, "1");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        std::string qualifica(2048, '\0');
        *pds::posto(qualifica.data(), pds::tabqu::TQ_TIPO) = '2';
        pds::setIntero(qualifica.data(), pds::tabqu::TQ_CODICE, QUALIFICA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);

        azienda_.assign(2048, ' ');
        pds::setIntero(azienda_.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        pds::setDec(azienda_.data(), pds::ditte::DT_ALIQUOTA_STRAORDINARIA,
                    *core::Dec::daTesto("10"));
        dipendente_.assign(2048, ' ');
        pds::setTesto(dipendente_.data(), pds::dip::DIP_CONTRATTO, "AB");
        pds::setTesto(dipendente_.data(), pds::dip::DIP_LIVELLO, "1");
        busta_.assign(2048, '\0');
        namespace bu = pds::buste;
        *pds::posto(busta_.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(busta_.data(), bu::BU_ANNO, 2017);
        pds::setIntero(busta_.data(), bu::BU_DIPENDENTE, 3);
        pds::setIntero(busta_.data(), bu::BU_MESE, 4);
        *pds::posto(busta_.data(), bu::BU_GENERE) = 'B';
        pds::setIntero(busta_.data(), bu::BU_QUALIFICA, QUALIFICA);
        nuovoConguaglio_.assign(2048, '\0');
        parametri_ = prova::parametri(2017, 4);
        mtele_ = prova::recordTele("mtele", "DC", 2017, 4, "1234567890", "RSSMRA80A01H501U");
        statoCalcolo().avvisoAliquotaCigStraordinaria = true;
    }

    static void codice(const char* c, int sezione) {
        std::string r(512, ' ');
        namespace cdm = pds::codm10;
        pds::setTesto(r.data(), cdm::CDM_CODICE, c);
        for (const pds::Campo* f :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            *pds::posto(r.data(), *f) = 'X';
        pds::setIntero(r.data(), cdm::CDM_SEZIONE, sezione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << c;
    }

    // An authorised event of `tipo`, paid directly in April 2017.
    static std::string evento(int tipo) {
        namespace ec = pds::evcig;
        std::string ev(2048, ' ');
        pds::setIntero(ev.data(), ec::EC_TIPO, tipo);
        *pds::posto(ev.data(), ec::EC_CHIUSO) = 'S';
        pds::setTesto(ev.data(), ec::EC_DESCRIZIONE, "AUT000000000123");
        pds::setIntero(ev.data(), ec::EC_MESE_2, 4);
        pds::setIntero(ev.data(), ec::EC_ANNO_2, 2017);
        pds::setIntero(ev.data(), ec::EC_SOTTOTIPO, 0);
        *pds::posto(ev.data(), ec::EC_264) = 'S';
        return ev;
    }
    static std::string causale(const char* classe) {
        std::string c(2048, ' ');
        pds::setTesto(c.data(), pds::causa::CA_CLASSE, classe);
        return c;
    }

    int posta(const std::string& ev, const char* classe, const char* importo = "100") {
        const std::string a = dec7(importo), b = dec7("0"), c = causale(classe);
        return fnVociCigPagamentoDiretto(parametri_.data(), mtele_.data(), azienda_.data(),
                                         dipendente_.data(), busta_.data(), nuovoConguaglio_.data(),
                                         a.data(), b.data(), c.data(), ev.data(), busta_.data());
    }

    // Company items: "code amount" of tele_da, and "code/link" of tele_cig.
    static std::map<std::string, std::string> teleDA() {
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r)) {
            for (const char* c : {"L039", "L040", "G941", "G942", "R266", "R258", "D302"}) {
                const auto p = r.find(c);
                if (p != std::string::npos) voci[c] = Dec::carica(r.data() + p + 4, 7).testo(2);
            }
        }
        return voci;
    }
    static std::map<std::string, int> teleCig() {
        std::map<std::string, int> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_cig", 'r', 'm');
        std::string r(2048, '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            for (const char* c : {"L038", "L091"})
                if (r.find(c) != std::string::npos)
                    voci[c] = pds::intero(r.data(), pds::tele_cig::CIG_PROGRESSIVO);
        return voci;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, dipendente_, busta_, nuovoConguaglio_, parametri_, mtele_;
};

TEST_F(VociCigPagamentoDiretto, StraordinariaDiTipoSpecialeLegataInTeleCig) {
    std::string ev = evento(2);
    pds::setTesto(ev.data(), pds::evcig::EC_TIPO_CONTRIBUZIONE, "53");
    EXPECT_EQ(posta(ev, "CIGST1"), 1);
    const auto da = teleDA();
    ASSERT_TRUE(da.count("L040")) << "credit missing";
    EXPECT_EQ(da.at("L040"), "0.00");
    EXPECT_EQ(da.at("R266"), "10.00");  // the recovery at the company's rate of 10 %
    EXPECT_FALSE(da.count("G942"));     // an authorised event has no informative item
    const auto cig = teleCig();
    ASSERT_TRUE(cig.count("L091"));
    EXPECT_GT(cig.at("L091"), 0);  // under the link of the credit
}

TEST_F(VociCigPagamentoDiretto, NuovoSistemaSoloCreditoECodiceDelSistema) {
    std::string ev = evento(1);
    *pds::posto(ev.data(), pds::evcig::EC_SISTEMA_MARZO_2017) = 'X';
    EXPECT_EQ(posta(ev, "CIGOR"), 1);
    const auto da = teleDA();
    EXPECT_FALSE(da.count("G941"));
    EXPECT_FALSE(da.count("R258"));
    EXPECT_TRUE(teleCig().count("L038"));
}

TEST_F(VociCigPagamentoDiretto, VecchioSistemaNonAutorizzatoInformativaSenzaRecupero) {
    std::string ev = evento(1);
    *pds::posto(ev.data(), pds::evcig::EC_264) = ' ';
    EXPECT_EQ(posta(ev, "CIGOR"), 1);
    const auto da = teleDA();
    EXPECT_EQ(da.at("G941"), "100.00");
    EXPECT_FALSE(da.count("R258"));
}

TEST_F(VociCigPagamentoDiretto, EventiNonDiQuestaDenuncia) {
    std::string altroMese = evento(1);
    pds::setIntero(altroMese.data(), pds::evcig::EC_MESE_2, 5);
    EXPECT_EQ(posta(altroMese, "CIGOR"), 0);
    std::string senzaAutorizzazione = evento(1);
    pds::setTesto(senzaAutorizzazione.data(), pds::evcig::EC_DESCRIZIONE, "");
    EXPECT_EQ(posta(senzaAutorizzazione, "CIGOR"), 0);
    // In derogation beyond the third extension: for this declaration, but nothing to post.
    std::string deroga = evento(5);
    pds::setIntero(deroga.data(), pds::evcig::EC_SOTTOTIPO, 4);
    EXPECT_EQ(posta(deroga, "CIGDE"), 1);
    EXPECT_TRUE(teleDA().empty());
    EXPECT_TRUE(teleCig().empty());
}

}  // namespace
}  // namespace kal::filing
