// The company items of the CIG and solidarity-fund events: the advanced supplement (credit,
// set-off and recovery), the solidarity benefit at the fund's reduced rates with its "G911"
// detail, the new system's single item and codes linked into tele_cig, and the information items
// kept out of the reconciliation.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/voce_informativa_cig.hpp"
#include "filing_engine/cig/voci_cig_anticipata.hpp"
#include "filing_engine/cig/voci_cig_solidarieta.hpp"
#include "filing_engine/cig/voci_fondo_solidarieta_anticipato.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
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
// Codes of the company section (tele_da "AD").
constexpr const char* CODICI_AZIENDA[] = {"39  ", "40  ", "G400", "G600", "R151", "R159",
                                          "C112", "C116", "P057", "N335", "N339", "F102",
                                          "G911", "FD34", "E347", "E351", "GF00"};

class VociEventiCig : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele", "tele_rv"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("tele_cig", "/usr/lav/0001/tele_cig");
        for (const char* a : {"codm10", "tabe", "tabqu", "tabco", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        for (const char* c : CODICI_AZIENDA)
            codice(c, 9);
        codice("L040", 16);  // the credit in the company's CIG section "CC"
        codice("L046", 17);
        codice("9001", 9001);

        std::string tabe(2048, ' ');
        namespace te = pds::tabe;
        *pds::posto(tabe.data(), te::TE_TIPO) = '6';
        pds::setIntero(tabe.data(), te::TE_NUMERO, 1);
        pds::setDec(tabe.data(), te::TE_ALIQUOTA_ORDINARIA, *core::Dec::daTesto("5"));
        for (const auto& [campo, c] : {std::pair{&te::TE_COMPENSAZIONE_CIGOR, "C112"},
                                       {&te::TE_COMPENSAZIONE_CIGOR_AUTORIZZATA, "C116"},
                                       {&te::TE_RECUPERO_ANTICIPATA_ORDINARIA, "R151"},
                                       {&te::TE_RECUPERO_ANTICIPATA_STRAORDINARIA, "R159"},
                                       {&te::TE_ORDINARIA_2017_AUTORIZZATA, "N335"},
                                       {&te::TE_ORDINARIA_2017, "N339"},
                                       {&te::TE_STRAORDINARIA_2017_AUTORIZZATA, "E347"},
                                       {&te::TE_STRAORDINARIA_2017, "E351"}})
            pds::setTesto(tabe.data(), *campo, c);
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
        namespace dt = pds::ditte;
        pds::setIntero(azienda_.data(), dt::DT_DITTA, prova::AZIENDA);
        pds::setDec(azienda_.data(), dt::DT_ALIQUOTA_ORDINARIA, *core::Dec::daTesto("0"));
        pds::setDec(azienda_.data(), dt::DT_ALIQUOTA_STRAORDINARIA, *core::Dec::daTesto("10"));
        dipendente_.assign(2048, ' ');
        pds::setTesto(dipendente_.data(), pds::dip::DIP_CONTRATTO, "AB");
        pds::setTesto(dipendente_.data(), pds::dip::DIP_LIVELLO, "1");
        busta_.assign(2048, '\0');
        namespace bu = pds::buste;
        *pds::posto(busta_.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(busta_.data(), bu::BU_ANNO, 2017);
        pds::setIntero(busta_.data(), bu::BU_DIPENDENTE, 3);
        pds::setIntero(busta_.data(), bu::BU_MESE, 2);
        *pds::posto(busta_.data(), bu::BU_GENERE) = 'B';
        pds::setIntero(busta_.data(), bu::BU_QUALIFICA, QUALIFICA);
        nuovoConguaglio_.assign(2048, '\0');
        periodo(2017, 2);
        statoCalcolo().avvisoAliquotaCigStraordinaria = true;
    }

    void periodo(int anno, int mese) {
        parametri_ = prova::parametri(anno, mese);
        mtele_ = prova::recordTele("mtele", "DC", anno, mese, "1234567890", "RSSMRA80A01H501U");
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

    // An authorised event of `tipo` of the declaration's period.
    std::string evento(int tipo) const {
        std::string ev(2048, ' ');
        namespace ec = pds::evcig;
        pds::setIntero(ev.data(), ec::EC_TIPO, tipo);
        pds::setTesto(ev.data(), ec::EC_DESCRIZIONE, "AUT000000000123");
        pds::setIntero(ev.data(), ec::EC_MESE_2, meseParametri(parametri_.data()));
        pds::setIntero(ev.data(), ec::EC_ANNO_2, annoParametri(parametri_.data()));
        *pds::posto(ev.data(), ec::EC_264) = 'S';
        return ev;
    }
    static std::string causale(const char* classe) {
        std::string c(2048, ' ');
        pds::setTesto(c.data(), pds::causa::CA_CLASSE, classe);
        pds::setTesto(c.data(), pds::causa::CA_CODICE_DM10, "P057");
        return c;
    }

    int anticipa(const std::string& ev, const char* classe, const char* importo = "-500") {
        const std::string a = dec7(importo), c = causale(classe);
        return fnVociCigAnticipata(parametri_.data(), mtele_.data(), azienda_.data(),
                                   dipendente_.data(), busta_.data(), nuovoConguaglio_.data(),
                                   a.data(), c.data(), ev.data());
    }

    // The company items written: code -> amount.
    static std::map<std::string, std::string> teleDA() {
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r)) {
            namespace da = pds::tele_da;
            if (r.substr(0, 2) == "CC")
                voci[std::string(pds::testo(r.data(), da::DA_CC_CODICE))] =
                    pds::dec(r.data(), da::TDACIGIMP).testo(2);
            else
                voci[std::string(pds::testo(r.data(), da::DA_CODICE_AD))] =
                    pds::dec(r.data(), da::DA_IMPORTO_AD).testo(2);
        }
        return voci;
    }
    static std::map<std::string, int> teleCig() {
        std::map<std::string, int> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_cig", 'r', 'm');
        std::string r(2048, '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (r.find("L046") != std::string::npos)
                voci["L046"] = pds::intero(r.data(), pds::tele_cig::CIG_PROGRESSIVO);
        return voci;
    }

    // The amount of the first "L046" record of tele_cig; empty when none.
    static std::string importoL046() {
        isam::ArchivioAperto a("/usr/lav/0001/tele_cig", 'r', 'm');
        std::string r(2048, '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::testo(r.data(), pds::tele_cig::CIG_CODICE_AC) == "L046")
                return pds::dec(r.data(), pds::tele_cig::CIG_IMPORTO_AC).testo(2);
        return "";
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, dipendente_, busta_, nuovoConguaglio_, parametri_, mtele_;
};

// The fund: rate 10 %, reduced rate 4 %, reduction 50 %: rate A 5 %, rate B 7 %.
std::string tabellaFondo() {
    std::string t(2048, ' ');
    namespace te = pds::tabe;
    pds::setDec(t.data(), te::TE_ALIQUOTA_SOLIDARIETA, *core::Dec::daTesto("10"));
    pds::setDec(t.data(), te::TE_PERCENTUALE_RIDUZIONE, *core::Dec::daTesto("50"));
    pds::setTesto(t.data(), te::TE_CODICE_SOLIDARIETA, "F102");
    pds::setDec(t.data(), te::TE_ALIQUOTA_RIDOTTA, *core::Dec::daTesto("4"));
    return t;
}

// The benefit as item 2 of the pay-item record: 50 days at 20.00, paid at `aliquota` %.
std::string vociBusta(const char* aliquota) {
    std::string v(2048, '\0');
    const int riga = 2;
    pds::setDec(v.data(), pds::cbuste::CB_QUANTITA, *core::Dec::daTesto("50"), riga);
    pds::setDec(v.data(), pds::cbuste::CB_PERCENTUALE, *core::Dec::daTesto(aliquota), riga);
    pds::setDec(v.data(), pds::cbuste::CB_TARIFFA, *core::Dec::daTesto("20"), riga);
    pds::setDec(v.data(), pds::cbuste::CB_IMPORTO, *core::Dec::daTesto("123.45"), riga);
    return v;
}

// ---- The supplement advanced in the payslip ----

TEST_F(VociEventiCig, AnticipataOrdinariaAutorizzataCreditoERecupero) {
    EXPECT_EQ(anticipa(evento(1), "CIGOR"), 1);
    const auto da = teleDA();
    ASSERT_TRUE(da.count("39  ")) << "credit missing";
    EXPECT_EQ(da.at("39  "), "500.00");  // the credit taken positive
    EXPECT_EQ(da.at("R151"), "25.00");   // 500.00 at the event table's 5 %
    EXPECT_FALSE(da.count("G400"));
}

TEST_F(VociEventiCig, AnticipataNonAutorizzataSoloInformativa) {
    std::string ev = evento(1);
    *pds::posto(ev.data(), pds::evcig::EC_264) = ' ';
    anticipa(ev, "CIGOR");
    const auto da = teleDA();
    EXPECT_EQ(da.at("G400"), "500.00");
    EXPECT_FALSE(da.count("39  "));
    EXPECT_FALSE(da.count("R151"));
}

TEST_F(VociEventiCig, AnticipataCigosRecuperoMenoCompensazione) {
    *pds::posto(azienda_.data(), pds::ditte::DT_DEDUZIONI_NC) = 'S';
    pds::setDec(nuovoConguaglio_.data(), pds::abuste::AB_NC_DEDUZIONI, *core::Dec::daTesto("10"),
                0);
    pds::setDec(nuovoConguaglio_.data(), pds::abuste::AB_NC_DEDUZIONI, *core::Dec::daTesto("5"), 3);
    anticipa(evento(3), "CIGOS");
    const auto da = teleDA();
    EXPECT_FALSE(da.count("39  "));
    EXPECT_FALSE(da.count("G400"));
    EXPECT_EQ(da.at("P057"), "485.00");  // 500.00 at 100 % less the 15.00 set off
    EXPECT_EQ(da.at("C112"), "15.00");
}

TEST_F(VociEventiCig, AnticipataCompensazioneTolteDalCredito) {
    *pds::posto(azienda_.data(), pds::ditte::DT_DEDUZIONI_NC) = 'S';
    pds::setDec(nuovoConguaglio_.data(), pds::abuste::AB_NC_DEDUZIONI, *core::Dec::daTesto("20"),
                1);
    anticipa(evento(1), "CIGOR");
    const auto da = teleDA();
    EXPECT_EQ(da.at("39  "), "480.00");
    EXPECT_EQ(da.at("C116"), "20.00");  // the set-off code of an authorised event
}

TEST_F(VociEventiCig, AnticipataNuovoSistemaUnaSolaVoce) {
    periodo(2017, 4);
    std::string ev = evento(1);
    *pds::posto(ev.data(), pds::evcig::EC_SISTEMA_MARZO_2017) = 'X';
    anticipa(ev, "CIGOR");
    const auto da = teleDA();
    ASSERT_EQ(da.size(), 1u);
    EXPECT_EQ(da.at("N335"), "500.00");
}

// The event table's code is one of the company's CIG adjustments ("CC"): the item stands under the
// event's authorisation, with the kind of the supplement (ordinary for CIGOR, extraordinary for
// CIGST), so that the declaration reclaims it under that authorisation.
TEST_F(VociEventiCig, AnticipataNuovoSistemaNeiConguagliSottoLAutorizzazione) {
    namespace te = pds::tabe;
    namespace da = pds::tele_da;
    codice("L038", 16);
    codice("L041", 16);
    {
        isam::ArchivioAperto tabe("/usr/pag/base/tabe", 'u', 'm');
        std::string t(static_cast<std::size_t>(tabe.lunghezzaRecord()), '\0');
        ASSERT_EQ(tabe.leggiPrimo(t), 0);
        pds::setTesto(t.data(), te::TE_ORDINARIA_2017_AUTORIZZATA, "L038");
        pds::setTesto(t.data(), te::TE_STRAORDINARIA_2017_AUTORIZZATA, "L041");
        ASSERT_EQ(tabe.riscrivi(t), 0);
    }
    periodo(2017, 4);
    for (const auto& [classe, voce, tipo] :
         {std::tuple{"CIGOR", "L038", '1'}, std::tuple{"CIGST", "L041", '2'}}) {
        std::string ev = evento(classe[3] == 'O' ? 1 : 2);
        *pds::posto(ev.data(), pds::evcig::EC_SISTEMA_MARZO_2017) = 'X';
        anticipa(ev, classe);
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        bool trovato = false;
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r)) {
            if (r.substr(0, 2) != "CC" || pds::testo(r.data(), da::DA_CC_CODICE) != voce) continue;
            trovato = true;
            EXPECT_EQ(pds::testo(r.data(), da::TDACIGAUT), "AUT000000000123") << classe;
            EXPECT_EQ(pds::lettera(r.data(), da::TDACIGTIP), tipo) << classe;
            EXPECT_EQ(pds::dec(r.data(), da::TDACIGIMP).testo(2), "500.00") << classe;
        }
        EXPECT_TRUE(trovato) << classe;
    }
}

TEST_F(VociEventiCig, AnticipataStraordinariaSenzaAliquotaAvvisaUnaVolta) {
    pds::setDec(azienda_.data(), pds::ditte::DT_ALIQUOTA_STRAORDINARIA, *core::Dec::daTesto("0"));
    prompt.atteso(base::GenereMessaggio::Avviso, "straordinaria");
    anticipa(evento(2), "CIGST");
    anticipa(evento(2), "CIGST");
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(teleDA().at("40  "), "1000.00");
}

TEST_F(VociEventiCig, BustaAggiuntivaNonPostaNulla) {
    *pds::posto(busta_.data(), pds::buste::BU_GENERE) = 'A';
    core::salvaInt16(busta_.data() + 8, 1);
    EXPECT_EQ(anticipa(evento(1), "CIGOR"), 1);
    EXPECT_EQ(
        fnVociFondoSolidarietaAnticipato(parametri_.data(), mtele_.data(), azienda_.data(),
                                         dipendente_.data(), busta_.data(), nullptr, nullptr, 0),
        1);
    EXPECT_TRUE(teleDA().empty());
}

// ---- The solidarity benefit ----

struct CasoAliquota {
    const char* aliquota;
    const char* credito;
    bool conG911;
};

class VociCigSolidarietaAliquote : public VociEventiCig,
                                   public ::testing::WithParamInterface<CasoAliquota> {};

TEST_P(VociCigSolidarietaAliquote, CreditoDallaRetribuzioneAlleAliquoteRidotte) {
    const CasoAliquota caso = GetParam();
    std::string ev = evento(9);
    *pds::posto(ev.data(), pds::evcig::EC_CHIUSO) = 'S';
    const std::string fondo = tabellaFondo(), voci = vociBusta(caso.aliquota);
    EXPECT_EQ(fnVociCigSolidarieta(parametri_.data(), mtele_.data(), azienda_.data(),
                                   dipendente_.data(), busta_.data(), nuovoConguaglio_.data(),
                                   fondo.data(), voci.data(), 2, ev.data()),
              1);
    const auto da = teleDA();
    ASSERT_TRUE(da.count("F102")) << "the fund's credit missing";
    EXPECT_EQ(da.at("F102"), caso.credito);
    EXPECT_EQ(da.count("G911"), caso.conG911 ? 1u : 0u);
    if (caso.conG911) {
        EXPECT_EQ(da.at("G911"), caso.credito);
    }
}

// At a reduced rate the credit is the pay (50 x 20.00) x (10 - 4) reduced by 50 %, i.e. 3 %.
INSTANTIATE_TEST_SUITE_P(Aliquote, VociCigSolidarietaAliquote,
                         ::testing::Values(CasoAliquota{"8", "123.45", false},
                                           CasoAliquota{"5", "30.00", true},
                                           CasoAliquota{"7", "30.00", true}));

TEST_F(VociEventiCig, SolidarietaContributoDelDipendente) {
    pds::setTesto(dipendente_.data(), pds::dip::DIP_CODICE_FONDO_SOLIDARIETA, "FD34");
    pds::setDec(dipendente_.data(), pds::dip::DIP_ALIQUOTA_FONDO_SOLIDARIETA,
                *core::Dec::daTesto("2.5"));
    pds::setDec(busta_.data(), pds::buste::BU_IMPONIBILE_CONTRIBUTI, *core::Dec::daTesto("1000"));
    std::string ev = evento(9);
    *pds::posto(ev.data(), pds::evcig::EC_CHIUSO) = 'S';
    const std::string fondo = tabellaFondo(), voci = vociBusta("8");
    fnVociCigSolidarieta(parametri_.data(), mtele_.data(), azienda_.data(), dipendente_.data(),
                         busta_.data(), nuovoConguaglio_.data(), fondo.data(), voci.data(), 2,
                         ev.data());
    EXPECT_EQ(teleDA().at("FD34"), "25.00");
}

TEST_F(VociEventiCig, SolidarietaNuovoSistemaPagataDirettamenteLegataInTeleCig) {
    periodo(2017, 4);
    std::string ev = evento(9);
    *pds::posto(ev.data(), pds::evcig::EC_CHIUSO) = 'S';
    *pds::posto(ev.data(), pds::evcig::EC_SISTEMA_MARZO_2017) = 'X';
    *pds::posto(ev.data(), pds::evcig::EC_ALTERNATIVA_L046) = 'S';
    const std::string fondo = tabellaFondo(), voci = vociBusta("5");
    fnVociCigSolidarieta(parametri_.data(), mtele_.data(), azienda_.data(), dipendente_.data(),
                         busta_.data(), nuovoConguaglio_.data(), fondo.data(), voci.data(), 2,
                         ev.data());
    const auto da = teleDA();
    EXPECT_EQ(da.at("L040"), "0.00");  // the amount goes to the alternative code
    EXPECT_FALSE(da.count("G911"));    // the new system takes the item's own amount
    EXPECT_FALSE(da.count("F102"));
    ASSERT_TRUE(teleCig().count("L046"));
    EXPECT_GT(teleCig().at("L046"), 0);  // under the link of the credit
    EXPECT_EQ(importoL046(), "123.45");
}

TEST_F(VociEventiCig, SolidarietaNuovoSistemaAnticipataCodiceAlternativoConImporto) {
    periodo(2017, 4);
    std::string ev = evento(9);
    *pds::posto(ev.data(), pds::evcig::EC_SISTEMA_MARZO_2017) = 'X';
    *pds::posto(ev.data(), pds::evcig::EC_ALTERNATIVA_L046) = 'S';
    const std::string fondo = tabellaFondo(), voci = vociBusta("5");
    fnVociCigSolidarieta(parametri_.data(), mtele_.data(), azienda_.data(), dipendente_.data(),
                         busta_.data(), nuovoConguaglio_.data(), fondo.data(), voci.data(), 2,
                         ev.data());
    EXPECT_FALSE(teleDA().count("L040"));
    EXPECT_EQ(importoL046(), "123.45") << "the benefit went nowhere";
}

TEST_F(VociEventiCig, SolidarietaNonDiQuestaDenuncia) {
    const std::string fondo = tabellaFondo(), voci = vociBusta("5");
    std::string anticipato = evento(9);  // neither paid directly nor of the new system
    std::string altroMese = evento(9);
    *pds::posto(altroMese.data(), pds::evcig::EC_CHIUSO) = 'S';
    pds::setIntero(altroMese.data(), pds::evcig::EC_MESE_2, 5);
    for (const std::string& ev : {anticipato, altroMese})
        EXPECT_EQ(fnVociCigSolidarieta(parametri_.data(), mtele_.data(), azienda_.data(),
                                       dipendente_.data(), busta_.data(), nuovoConguaglio_.data(),
                                       fondo.data(), voci.data(), 2, ev.data()),
                  0);
    EXPECT_TRUE(teleDA().empty());
}

TEST_F(VociEventiCig, FondoAnticipatoDettaglioGF00) {
    const std::string voci = vociBusta("5");
    EXPECT_EQ(fnVociFondoSolidarietaAnticipato(parametri_.data(), mtele_.data(), azienda_.data(),
                                               dipendente_.data(), busta_.data(), nullptr,
                                               voci.data(), 2),
              1);
    EXPECT_EQ(teleDA().at("GF00"), "1000.00");  // 50 days at 20.00
}

// ---- The information items ----

TEST_F(VociEventiCig, VoceInformativaFuoriDallaQuadratura) {
    const std::string importo = dec7("500");
    sbPostaVoceCodice(parametri_.data(), mtele_.data(), busta_.data(), "9001", "AUT000000000123",
                      "R001", importo.data());
    bool trovata = false;
    {
        isam::ArchivioAperto rv("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(rv.lunghezzaRecord()), '\0');
        for (int rc = rv.leggiPrimo(r); rc == 0; rc = rv.leggiSuccessivo(r))
            trovata = trovata ||
                      pds::testo(r.data(), pds::tele_rv::RV_TESTO_R) == "AUT000000000123";
    }
    EXPECT_TRUE(trovata);
    isam::ArchivioAperto ril("/usr/lav/0001/tele_ril", 'r', 'm');
    std::string r(static_cast<std::size_t>(ril.lunghezzaRecord()), '\0');
    EXPECT_NE(ril.leggiPrimo(r), 0) << "an information item is not reconciled";
}

}  // namespace
}  // namespace kal::filing
