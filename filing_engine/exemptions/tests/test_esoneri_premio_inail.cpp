// The INAIL premium that the hiring exemption of kinds 35 and 37 does not cover: the payslip
// scan gathers it at the premium rates in force at the payslip's date into the third relief
// total, which the month's step writes into tele_r2 and takes off the contributions available.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;
using kal::testing::dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int QUALIFICA = 3;

// Employee 7 hired on 1 January 2024 with the exemption window to 31 December 2024; his
// qualification 3 of sector 93 band 2, whose own premium rates are 0.70 % and 0.05 %; a leave
// item (code 100, class "FERCOG").
class PremioInailEsonero : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base", "/usr/lav/0001"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"inps", "causa", "tabe", "tabqu", "idsett"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::aggiungiRecord("/usr/pag/base/inps", CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", prova::AZIENDA)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .dati());
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", QUALIFICA)
                                                                .intero("TQ_SETTORE", 93)
                                                                .intero("TQ_FASCIA", 2)
                                                                .decimale("TQ_PREMIO_1", "0.70")
                                                                .decimale("TQ_PREMIO_2", "0.05")
                                                                .dati());
        std::string causa(2048, ' ');
        pds::setIntero(causa.data(), pds::causa::CA_CODICE, 100);
        pds::setTesto(causa.data(), pds::causa::CA_CLASSE, "FERCOG");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", causa), 0);
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 7);
        pds::setData(supplementari.data(), da::DA_DATA_ASSUNZIONE, core::numeroGiorno(2024, 1, 1));
        pds::setData(supplementari.data(), da::DA_FINE_ESONERO, core::numeroGiorno(2024, 12, 31));
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        bustaGiugno = busta();
    }

    // The sector element of 1 January 2024 with the premium rates 0.40 % and 0.10 %.
    static void elementoSettore() {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett",
                                               CostruttoreRecord("idsett")
                                                   .testo("IS_TIPO", "D")
                                                   .intero("IS_SETTORE", 93)
                                                   .intero("IS_FASCIA", 2)
                                                   .intero("IS_ELEMENTO", 1)
                                                   .data("IS_DECORRENZA", 2024, 1, 1)
                                                   .decimale("IS_ALIQUOTA_158", "0.40")
                                                   .decimale("IS_ALIQUOTA_166", "0.10")
                                                   .dati()),
                  0);
    }

    // The base payslip of June 2024 over the whole month, INPS taxable 2,000.00 at 698, with a
    // leave item of 1,000.00.
    std::string busta() {
        std::string b = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", 6)
                            .testo("BU_GENERE", "B")
                            .intero("BU_NUMERO", 0)
                            .intero("BU_POSIZIONE_INPS", 1)
                            .intero("BU_QUALIFICA", QUALIFICA)
                            .data("BU_DATA", 2024, 6, 30)
                            .decimale("BU_IMPONIBILE_CONTRIBUTI", "2000")
                            .dati();
        pds::setData(b.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 6, 1));
        pds::setData(b.data(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 6, 30));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string voci(2048, '\0');
        pds::setTesto(voci.data(), cb::CB_TIPO, "C");
        for (const pds::Campo* c :
             {&cb::CB_ANNO, &cb::CB_DIPENDENTE, &cb::CB_MESE, &cb::CB_GENERE, &cb::CB_NUMERO})
            pds::copia(voci.data(), b.data(), *c);
        pds::setIntero(voci.data(), cb::CB_CODICE, 100, 0);
        pds::setDec(voci.data(), cb::CB_IMPORTO, dec("1000"), 0);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
        return b;
    }

    Dec terzoSgravio(int tipoAnagrafica) {
        pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, tipoAnagrafica);
        EsoneroScansioneBuste c;
        c.parametri = parametri.data();
        c.dipendente = dipendente.data();
        c.datiSupplementari = supplementari.data();
        c.recordLavoratore = lavoratore.data();
        c.recordAzienda = azienda.data();
        std::string b = bustaGiugno;
        EXPECT_EQ(fnVisitaBustaEsonero(b.data(), &c), 1);
        EXPECT_EQ(c.giorniCoperti, 30);
        return Dec::carica(c.sgravio3, 7);
    }

    std::string bustaGiugno;
    std::string parametri = prova::parametri(2024, 6);
    std::string lavoratore = prova::recordTele("mtele", "DC", 2024, 6, POSIZIONE, LAVORATORE);
    std::string dipendente = std::string(2048, '\0');
    std::string supplementari = std::string(2048, '\0');
    std::string azienda = std::string(2048, '\0');
    kal::testing::RadiceTemporanea radice{true};
};

// Type 26 of a 2024 hiring is kind 35: with the sector element of 2024 the premium is
// 2,000.00 x 0.50 % = 10.00 on the taxable and 1,000.00 x 0.50 % = 5.00 on the leave item,
// 15.00 in all.
TEST_F(PremioInailEsonero, Tipo35AlleAliquoteDellElementoInVigore) {
    elementoSettore();
    EXPECT_EQ(terzoSgravio(26), dec("15"));
}

// Type 27 is kind 37: without an element of the sector the qualification's own rates,
// 0.70 % + 0.05 % = 0.75 %: 2,000.00 x 0.75 % = 15.00 and 1,000.00 x 0.75 % = 7.50, 22.50.
// Type 4 is kind 7, whose exemption leaves no premium out.
TEST_F(PremioInailEsonero, Tipo37AlleAliquoteDellaQualificaAltriTipiNulla) {
    EXPECT_EQ(terzoSgravio(27), dec("22.50"));
    EXPECT_TRUE(terzoSgravio(4).zero());
}

}  // namespace
}  // namespace kal::filing
