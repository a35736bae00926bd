// The leave taken to assist family members declared from the payslip's pay items: the person
// assisted by personalisation, the month of the dated leave codes, one row or all, and the walk
// of a payslip of March 2021 that declares only its "S123" rows.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/voci_congedi_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace vo = pds::tele_rv_voce;

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class VociCongediCausali : public ::testing::Test {
  protected:
    VociCongediCausali() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        struct Definizione {
            int codice;
            const char* classe;
            const char* dm10;
        };
        for (const Definizione& d : {Definizione{401, "CONOR3", "L073"},
                                     {402, "CONOR3", "L074"},
                                     {403, "HANDIC", "L075"},
                                     {404, "FAHAN1", "L075"},
                                     {405, "CONOR ", "S121"},
                                     {406, "CONORE", "L072"},
                                     {407, "CONOR ", "S123"},
                                     {408, "PAGA  ", "L073"}}) {
            std::string c(2048, ' ');
            pds::setIntero(c.data(), pds::causa::CA_CODICE, d.codice);
            pds::setTesto(c.data(), pds::causa::CA_CODICE_DM10, d.dm10);
            pds::setTesto(c.data(), pds::causa::CA_CLASSE, d.classe);
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
        }
        pds::setTesto(dipendente.data(), pds::dip::DIP_CODICE_LAVORATORE, "PROPRIOCF0000001");
        pds::setTesto(nuovo.data(), pds::abuste::AB_PRIMO_ASSISTITO, "PRIMOASSISTITO01");
        pds::setTesto(sbuste.data(), pds::sbuste::SB_ASSISTITO, "SECONDOASSIST002", 0);
        pds::setTesto(sbuste.data(), pds::sbuste::SB_ASSISTITO, "TERZOASSISTITO03", 1);
        pds::setIntero(busta.data(), pds::buste::BU_ANNO, 2021);
        pds::setIntero(busta.data(), pds::buste::BU_MESE, 4);
    }
    void riga(std::string& causali, int r, int codice, const char* importo, int32_t data = 0) {
        namespace cb = pds::cbuste;
        pds::setIntero(causali.data(), cb::CB_CODICE, codice, r);
        pds::setDec(causali.data(), cb::CB_TARIFFA, testing::dec("1"), r);
        pds::setDec(causali.data(), cb::CB_IMPORTO, testing::dec(importo), r);
        pds::setData(causali.data(), cb::CB_DATA_FINE, data, r);
    }
    // The filed items as "code month/year amount identifier(16);".
    static std::string voci() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), vo::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), vo::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), vo::RVV_ANNO_RIFERIMENTO)) + " " +
                     testing::importo(r.data(), vo::RVV_IMPORTO) + " [" +
                     std::string(pds::testo(r.data(), vo::RVV_TESTO).substr(0, 16)) + "];";
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2021, 4);
    std::string mtele = recordTele("mtele", "DC", 2021, 4, POSIZIONE, LAVORATORE);
    std::string dipendente = std::string(2048, ' ');
    std::string nuovo = std::string(2048, ' ');
    std::string sbuste = std::string(4096, ' ');
    std::string busta = std::string(2048, '\0');
    std::string causali = std::string(2048, '\0');
};

TEST_F(VociCongediCausali, PersonaAssistitaEMeseDiRiferimento) {
    riga(causali, 0, 401, "10.00");                                   // third person
    riga(causali, 1, 402, "11.00");                                   // CONOR3 with L074
    riga(causali, 2, 403, "12.00");                                   // own tax code
    riga(causali, 3, 404, "13.00");                                   // blank
    riga(causali, 4, 405, "14.00", core::numeroGiorno(2021, 3, 15));  // dated, "N"
    riga(causali, 5, 406, "15.00");                                   // first person
    riga(causali, 6, 408, "16.00");                                   // not a leave item
    EXPECT_EQ(fnVociCongediDaCausali(par.data(), dipendente.data(), nuovo.data(), busta.data(),
                                     causali.data(), mtele.data(), sbuste.data(), -1),
              1);
    EXPECT_EQ(voci(),
              "L073 4/2021 10.00 [TERZOASSISTITO03];"
              "L075 4/2021 12.00 [PROPRIOCF0000001];"
              "L075 4/2021 13.00 [                ];"
              "S121 3/2021 14.00 [N               ];"
              "L072 4/2021 15.00 [PRIMOASSISTITO01];");
}

TEST_F(VociCongediCausali, UnaSolaRigaOSenzaPrimoImporto) {
    riga(causali, 0, 401, "10.00");
    riga(causali, 1, 406, "15.00");
    pds::setDec(causali.data(), pds::cbuste::CB_TARIFFA, testing::dec("0"),
                1);  // row 1 without its first amount
    riga(causali, 7, 403, "12.00");
    EXPECT_EQ(fnVociCongediDaCausali(par.data(), dipendente.data(), nuovo.data(), busta.data(),
                                     causali.data(), mtele.data(), sbuste.data(), 1),
              0);
    EXPECT_EQ(voci(), "");
    // Only row 7 is looked at, though row 0 qualifies.
    EXPECT_EQ(fnVociCongediDaCausali(par.data(), dipendente.data(), nuovo.data(), busta.data(),
                                     causali.data(), mtele.data(), sbuste.data(), 7),
              1);
    EXPECT_EQ(voci(), "L075 4/2021 12.00 [PROPRIOCF0000001];");
}

TEST_F(VociCongediCausali, LaBustaDiMarzoDichiaraSoloLeRigheS123) {
    for (const char* a : {"abuste", "sbuste", "cbuste"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    namespace bu = pds::buste;
    std::string marzo(2048, '\0');
    pds::setTesto(marzo.data(), bu::BU_TIPO, "B");
    pds::setIntero(marzo.data(), bu::BU_ANNO, 2021);
    pds::setIntero(marzo.data(), bu::BU_DIPENDENTE, 12);
    pds::setIntero(marzo.data(), bu::BU_MESE, 3);
    pds::setTesto(marzo.data(), bu::BU_GENERE, "B");
    ContestoBustaCONOR contesto{par.data(), dipendente.data(), mtele.data()};
    EXPECT_EQ(fnBustaCONOR(marzo.data(), &contesto), 1) << "companions missing";
    std::string e(2048, ' '), s(4096, ' '), c(2048, '\0');
    pds::setTesto(e.data(), pds::abuste::AB_TIPO, "E");
    pds::setTesto(s.data(), pds::sbuste::SB_TIPO, "S");
    pds::setTesto(c.data(), pds::cbuste::CB_TIPO, "C");
    prova::copiaChiaveBusta(e, pds::abuste::AB_ANNO, marzo);
    prova::copiaChiaveBusta(s, pds::sbuste::SB_ANNO, marzo);
    prova::copiaChiaveBusta(c, pds::cbuste::CB_ANNO, marzo);
    riga(c, 0, 405, "14.00", core::numeroGiorno(2021, 3, 2));
    riga(c, 1, 407, "20.00", core::numeroGiorno(2021, 3, 9));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", e), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/sbuste", s), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    EXPECT_EQ(fnBustaCONOR(marzo.data(), &contesto), 1);
    EXPECT_EQ(voci(), "S123 3/2021 20.00 [N               ];");
}

}  // namespace
}  // namespace kal::filing
