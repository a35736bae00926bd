// The company items of the CIG and solidarity-fund events: the advanced supplement (credit,
// set-off and recovery), the solidarity benefit at the fund's reduced rates with its "G911"
// detail, the new system's single item and codes linked into tele_cig, and the information items
// kept out of the reconciliation.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/voce_informativa_cig.hpp"
#include "filing_engine/cig/voci_cig_anticipata.hpp"
#include "filing_engine/cig/voci_cig_solidarieta.hpp"
#include "filing_engine/cig/voci_fondo_solidarieta_anticipato.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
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
        tabe[0] = '6';
        core::salvaInt16(tabe.data() + 1, 1);
        tabe.replace(80, 7, dec7("5"));
        for (const auto& [offset, c] : std::map<int, const char*>{{112, "C112"},
                                                                  {116, "C116"},
                                                                  {151, "R151"},
                                                                  {159, "R159"},
                                                                  {335, "N335"},
                                                                  {339, "N339"},
                                                                  {347, "E347"},
                                                                  {351, "E351"}})
            tabe.replace(offset, 4, c);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
        std::string contratto(2048, ' ');
        contratto[0] = '1';
        contratto.replace(1, 3, "AB1");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        std::string qualifica(2048, '\0');
        qualifica[0] = '2';
        core::salvaInt16(qualifica.data() + 1, QUALIFICA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);

        azienda_.assign(2048, ' ');
        core::salvaInt16(azienda_.data() + 1, prova::AZIENDA);
        azienda_.replace(469, 7, dec7("0"));
        azienda_.replace(476, 7, dec7("10"));
        dipendente_.assign(2048, ' ');
        dipendente_.replace(198, 3, "AB1");
        busta_.assign(2048, '\0');
        busta_[0] = 'B';
        core::salvaInt16(busta_.data() + 1, 2017);
        core::salvaInt16(busta_.data() + 3, 3);
        core::salvaInt16(busta_.data() + 5, 2);
        busta_[7] = 'B';
        core::salvaInt16(busta_.data() + 1747, QUALIFICA);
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
        r.replace(0, 4, c);
        r[131] = r[133] = r[134] = 'X';
        core::salvaInt16(r.data() + 191, static_cast<int16_t>(sezione));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << c;
    }

    // An authorised event of `tipo` of the declaration's period.
    std::string evento(int tipo) const {
        std::string ev(2048, ' ');
        core::salvaInt16(ev.data() + 8, static_cast<int16_t>(tipo));
        ev.replace(41, 15, "AUT000000000123");
        core::salvaInt16(ev.data() + 230, static_cast<int16_t>(meseParametri(parametri_.data())));
        core::salvaInt16(ev.data() + 232, static_cast<int16_t>(annoParametri(parametri_.data())));
        ev[264] = 'S';
        return ev;
    }
    static std::string causale(const char* classe) {
        std::string c(2048, ' ');
        c.replace(133, 6, classe);
        c.replace(57, 4, "P057");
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
            if (r.substr(0, 2) == "CC")
                voci[r.substr(192, 4)] = Dec::carica(r.data() + 155, 7).testo(2);
            else
                voci[r.substr(75, 4)] = Dec::carica(r.data() + 92, 7).testo(2);
        }
        return voci;
    }
    static std::map<std::string, int> teleCig() {
        std::map<std::string, int> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_cig", 'r', 'm');
        std::string r(2048, '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (r.find("L046") != std::string::npos)
                voci["L046"] = core::caricaInt16(r.data() + 16);
        return voci;
    }

    // The amount of the first "L046" record of tele_cig; empty when none.
    static std::string importoL046() {
        isam::ArchivioAperto a("/usr/lav/0001/tele_cig", 'r', 'm');
        std::string r(2048, '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (r.substr(31, 4) == "L046") return Dec::carica(r.data() + 35, 7).testo(2);
        return "";
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, dipendente_, busta_, nuovoConguaglio_, parametri_, mtele_;
};

// The fund: rate 10 %, reduced rate 4 %, reduction 50 %: rate A 5 %, rate B 7 %.
std::string tabellaFondo() {
    std::string t(2048, ' ');
    t.replace(3, 7, dec7("10"));
    t.replace(10, 7, dec7("50"));
    t.replace(102, 4, "F102");
    t.replace(106, 7, dec7("4"));
    return t;
}

// The benefit as item 2 of the pay-item record: 50 days at 20.00, paid at `aliquota` %.
std::string vociBusta(const char* aliquota) {
    std::string v(2048, '\0');
    const int riga = 2;
    v.replace(130 + 7 * riga, 7, dec7("50"));
    v.replace(410 + 7 * riga, 7, dec7(aliquota));
    v.replace(690 + 7 * riga, 7, dec7("20"));
    v.replace(970 + 7 * riga, 7, dec7("123.45"));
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
    ev[264] = ' ';
    anticipa(ev, "CIGOR");
    const auto da = teleDA();
    EXPECT_EQ(da.at("G400"), "500.00");
    EXPECT_FALSE(da.count("39  "));
    EXPECT_FALSE(da.count("R151"));
}

TEST_F(VociEventiCig, AnticipataCigosRecuperoMenoCompensazione) {
    azienda_[2047] = 'S';
    nuovoConguaglio_.replace(440, 7, dec7("10"));
    nuovoConguaglio_.replace(461, 7, dec7("5"));
    anticipa(evento(3), "CIGOS");
    const auto da = teleDA();
    EXPECT_FALSE(da.count("39  "));
    EXPECT_FALSE(da.count("G400"));
    EXPECT_EQ(da.at("P057"), "485.00");  // 500.00 at 100 % less the 15.00 set off
    EXPECT_EQ(da.at("C112"), "15.00");
}

TEST_F(VociEventiCig, AnticipataCompensazioneTolteDalCredito) {
    azienda_[2047] = 'S';
    nuovoConguaglio_.replace(447, 7, dec7("20"));
    anticipa(evento(1), "CIGOR");
    const auto da = teleDA();
    EXPECT_EQ(da.at("39  "), "480.00");
    EXPECT_EQ(da.at("C116"), "20.00");  // the set-off code of an authorised event
}

TEST_F(VociEventiCig, AnticipataNuovoSistemaUnaSolaVoce) {
    periodo(2017, 4);
    std::string ev = evento(1);
    ev[265] = 'X';
    anticipa(ev, "CIGOR");
    const auto da = teleDA();
    ASSERT_EQ(da.size(), 1u);
    EXPECT_EQ(da.at("N335"), "500.00");
}

TEST_F(VociEventiCig, AnticipataStraordinariaSenzaAliquotaAvvisaUnaVolta) {
    azienda_.replace(476, 7, dec7("0"));
    prompt.atteso(base::GenereMessaggio::Avviso, "straordinaria");
    anticipa(evento(2), "CIGST");
    anticipa(evento(2), "CIGST");
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(teleDA().at("40  "), "1000.00");
}

TEST_F(VociEventiCig, BustaAggiuntivaNonPostaNulla) {
    busta_[7] = 'A';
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
    ev[10] = 'S';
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
    dipendente_.replace(2034, 4, "FD34");
    dipendente_.replace(2038, 7, dec7("2.5"));
    busta_.replace(698, 7, dec7("1000"));
    std::string ev = evento(9);
    ev[10] = 'S';
    const std::string fondo = tabellaFondo(), voci = vociBusta("8");
    fnVociCigSolidarieta(parametri_.data(), mtele_.data(), azienda_.data(), dipendente_.data(),
                         busta_.data(), nuovoConguaglio_.data(), fondo.data(), voci.data(), 2,
                         ev.data());
    EXPECT_EQ(teleDA().at("FD34"), "25.00");
}

TEST_F(VociEventiCig, SolidarietaNuovoSistemaPagataDirettamenteLegataInTeleCig) {
    periodo(2017, 4);
    std::string ev = evento(9);
    ev[10] = 'S';
    ev[265] = 'X';
    ev[848] = 'S';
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
    ev[265] = 'X';
    ev[848] = 'S';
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
    altroMese[10] = 'S';
    core::salvaInt16(altroMese.data() + 230, 5);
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
            trovata = trovata || r.substr(216, 15) == "AUT000000000123";
    }
    EXPECT_TRUE(trovata);
    isam::ArchivioAperto ril("/usr/lav/0001/tele_ril", 'r', 'm');
    std::string r(static_cast<std::size_t>(ril.lunghezzaRecord()), '\0');
    EXPECT_NE(ril.leggiPrimo(r), 0) << "an information item is not reconciled";
}

}  // namespace
}  // namespace kal::filing
