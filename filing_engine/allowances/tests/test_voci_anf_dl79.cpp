// The family-allowance items from July 2021: the allowance of pay items 10445 and 10446 split
// between worker and applicant, the items of the pay-item definitions, the arrears of busanfp
// ("L035", "F111") with the other applicant's part, and the identifier of the 2021 master.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/allowances/identificativo_anf.hpp"
#include "filing_engine/allowances/voci_anf_dl79.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;
namespace lf = labor::files;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace vv = pds::tele_rv_voce;

// The identifier a family-allowance item carries.
std::string identificativo(const std::string& voce) {
    // The length comes from the module under test, so the comparison covers exactly the part that
    // the functions fill.
    return std::string(
        pds::testo(voce.data(), vv::RVV_TESTO).substr(0, LUNGHEZZA_IDENTIFICATIVO_ANF));
}

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* RICHIEDENTE = "BNCLCU75C41F205E";
constexpr int DIPENDENTE = 12;

// Prepares the archives and the buffers that posta() hands over. Tests add pay items with riga()
// and busanfp records with arretrato(), then compare the whole of tele_rv as one string.
class VociANF_DL79 : public ::testing::Test {
  protected:
    // The set-up is in the constructor, where ASSERT macros cannot be used because they return;
    // hence the EXPECT on the code records.
    VociANF_DL79() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"busanfp", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"causa", "codm10"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice : {"0036", "L035", "F111"}) {
            std::string r(512, ' ');
            pds::setTesto(r, pds::codm10::CDM_CODICE, codice);
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 12);
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        // The 2021 master is held in the buffer but not written to dipa. The identifier test
        // relies on this: it checks the result first without and then with a record in the
        // archive.
        pds::setIntero(supplementari.data(), da::DA_NUMERO, DIPENDENTE);
        pds::setIntero(supplementari.data(), da::DA_ANNO, 2021);
        pds::setTesto(supplementari.data(), da::DA_CODICE_FISCALE_VOCI, RICHIEDENTE);
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, 2021);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, 9);
        pds::setLettera(b, bu::BU_GENERE, 'B');
    }
    // Puts one pay item in row r, counted from zero. The sign of the amount matters, because the
    // split between worker and applicant depends on it.
    void riga(int r, int codice, const char* importo) {
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, codice, r);
        std::memcpy(pds::posto(causali.data(), pds::cbuste::CB_IMPORTO, r), dec7(importo).data(),
                    pds::cbuste::CB_IMPORTO.lunghezza);
    }
    void arretrato(int anno, int mese, const char* importo, const char* secondo = "0",
                   char nonDichiarare = 'N') {
        std::string r(1024, '\0');
        namespace ba = pds::busanfp;
        // The bytes before the period are the payslip's key. With them the record belongs to the
        // September 2021 payslip, whatever month the arrear is for.
        r.replace(0, ba::BA_ANNO_PERIODO.offset, b.substr(0, ba::BA_ANNO_PERIODO.offset));
        pds::setIntero(r.data(), ba::BA_ANNO_PERIODO, anno);
        pds::setIntero(r.data(), ba::BA_MESE_PERIODO, mese);
        std::memcpy(pds::posto(r.data(), ba::BA_IMPORTO_RECUPERATO), dec7(importo).data(), 7);
        std::memcpy(pds::posto(r.data(), ba::BA_SECONDO_IMPORTO), dec7(secondo).data(), 7);
        // 'S' keeps the record out of the declaration; the default 'N' lets it through.
        pds::setLettera(r, ba::BA_FLAG_72, nonDichiarare);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busanfp", r), 0);
    }
    // Changes the declared month and the mtele record built for it. The payslip in b stays that of
    // September 2021, so a test can try another month on the same data.
    int posta(int anno = 2021, int mese = 9) {
        const std::string par = parametri(anno, mese);
        const std::string mtele = recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE);
        return fnPostaVociANF_DL79(par.data(), azienda.data(), supplementari.data(), b.data(),
                                   causali.data(), mtele.data());
    }
    // The filed items as "code month/year amount identifier;".
    static std::string voci() {
        // Records are not filtered by type, so anything else filed in tele_rv would show up here
        // and fail the comparison.
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), vv::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), vv::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), vv::RVV_ANNO_RIFERIMENTO)) + " " +
                     pds::dec(r.data(), vv::RVV_IMPORTO).testo(2) + " " + identificativo(r) + ";";
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string azienda = std::string(2048, ' ');
    std::string supplementari = std::string(2048, ' ');
    std::string b = std::string(2048, '\0');
    std::string causali = std::string(2048, '\0');
};

// The worker gets the sum of the two items, 120.00 - 20.00 = 100.00, and the applicant gets the
// 20.00 of item 10446 without its sign.
TEST_F(VociANF_DL79, Voci10445E10446TraLavoratoreERichiedente) {
    riga(0, 10445, "120.00");
    riga(1, 10446, "-20.00");
    EXPECT_EQ(posta(), 1);
    EXPECT_EQ(voci(), std::string("0036 9/2021 100.00 ") + LAVORATORE + ";0036 9/2021 20.00 " +
                          RICHIEDENTE + ";");
    // Each item has its line in the reconciliation.
    EXPECT_FALSE(tutti("/usr/lav/0001/tele_ril").empty());
}

// With no item 10446 there is nothing to split: the whole 80.00 goes to the applicant, and the
// negative sign is dropped.
TEST_F(VociANF_DL79, SoloLaVoce10445VaAlRichiedente) {
    riga(0, 10445, "-80.00");
    EXPECT_EQ(posta(), 1);
    EXPECT_EQ(voci(), std::string("0036 9/2021 80.00 ") + RICHIEDENTE + ";");
}

// June 2021 is the last month before these rules. Both a pay item and an arrear are present, so
// the empty result comes from the declared month and not from missing data.
TEST_F(VociANF_DL79, PrimaDiLuglio2021NessunaVoce) {
    riga(0, 10445, "120.00");
    arretrato(2021, 3, "50.00");
    EXPECT_EQ(posta(2021, 6), 0);
    EXPECT_EQ(voci(), "");
}

// An arrear of -35.00 is an "F111" of 35.00 for its month; one with a part of the other
// applicant gives that part first, then the rest with the worker code; a record not to declare
// or without amount gives nothing.
TEST_F(VociANF_DL79, ArretratiDelleBusteAnfp) {
    arretrato(2021, 3, "-35.00");
    arretrato(2021, 4, "100.00", "30.00");
    arretrato(2021, 5, "40.00", "0", 'S');
    arretrato(2021, 6, "0");
    // The other applicant's part, 50.00, is larger than the arrear of 20.00. The item is held to
    // the arrear: one of 20.00 for the applicant and none for the worker.
    arretrato(2021, 7, "20.00", "50.00");
    EXPECT_EQ(posta(), 1);
    // April shows the split, 100.00 = 30.00 + 70.00. May, marked 'S', and June, with no amount,
    // are absent.
    EXPECT_EQ(voci(), std::string("F111 3/2021 35.00 ") + RICHIEDENTE + ";L035 4/2021 30.00 " +
                          RICHIEDENTE + ";L035 4/2021 70.00 " + LAVORATORE + ";L035 7/2021 20.00 " +
                          RICHIEDENTE + ";");
}

TEST_F(VociANF_DL79, VociDalleDefinizioniDelleCausali) {
    std::string c(2048, ' ');
    pds::setIntero(c.data(), pds::causa::CA_CODICE, 501);
    pds::setTesto(c.data(), pds::causa::CA_CODICE_DM10, "L035");
    pds::setIntero(c.data(), pds::causa::CA_MESE_RIFERIMENTO, 5);
    pds::setIntero(c.data(), pds::causa::CA_ANNO_RIFERIMENTO, 2021);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    // Reuses the same record, so the second definition keeps the period May 2021 and differs in
    // number and code.
    pds::setIntero(c.data(), pds::causa::CA_CODICE, 502);
    pds::setTesto(c.data(), pds::causa::CA_CODICE_DM10, "L036");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    riga(0, 501, "-15.00");
    // Item 502 has a definition with the code "L036", which is not among the codes filed by the
    // fixture, and its 99.00 does not appear in the result.
    riga(1, 502, "99.00");
    pds::setTesto(supplementari.data(), da::DA_CODICE_FISCALE_VOCI, "");
    EXPECT_EQ(posta(), 1);
    // The period 5/2021 comes from the definition, not from the declared September, and -15.00 is
    // filed as 15.00.
    EXPECT_EQ(voci(), std::string("L035 5/2021 15.00 ") + LAVORATORE + ";");
}

// The identifier: the held 2021 master, else the 2021 master read, else the held one; the
// worker code when blank.
TEST_F(VociANF_DL79, IdentificativoDalDatoSupplementare2021) {
    const std::string mtele = recordTele("mtele", "DC", 2022, 1, POSIZIONE, LAVORATORE);
    std::string voce(512, ' ');
    // A copy of the 2021 master with another year and another applicant, so each result below
    // shows which of the two masters was used.
    std::string del2022 = supplementari;
    pds::setIntero(del2022.data(), da::DA_ANNO, 2022);
    pds::setTesto(del2022.data(), da::DA_CODICE_FISCALE_VOCI, "ALTRORICHIED0001");
    // dipa has no record yet, so no 2021 master can be read and the held 2022 one supplies the
    // identifier.
    sbImpostaIdentificativoANF_DL79(del2022.data(), mtele.data(), voce.data());
    EXPECT_EQ(identificativo(voce), "ALTRORICHIED0001");
    // Must come after the first check: from here on the 2021 master can be read from the archive,
    // and the same call gives a different result.
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari.data(), 2021,
                                                                   DIPENDENTE, lf::MODO_SCRIVI, 0),
              0);
    sbImpostaIdentificativoANF_DL79(del2022.data(), mtele.data(), voce.data());
    // The held master is still that of 2022, but the 2021 record now found in dipa takes
    // precedence over it.
    EXPECT_EQ(identificativo(voce), RICHIEDENTE);
    // The allowance year of March 2022 is 2021: the 2021 master read gives the applicant.
    sbImpostaIdentificativoANF(3, 2022, del2022.data(), mtele.data(), voce.data());
    EXPECT_EQ(identificativo(voce), RICHIEDENTE);
    sbImpostaIdentificativoANF(9, 2022, del2022.data(), mtele.data(), voce.data());
    // September 2022 opens no earlier year: its allowance year is 2022, the year of the held
    // master, so the 2021 record in dipa is left aside.
    EXPECT_EQ(identificativo(voce), "ALTRORICHIED0001");
    // A year without master gives the worker code.
    sbImpostaIdentificativoANF(9, 2019, del2022.data(), mtele.data(), voce.data());
    EXPECT_EQ(identificativo(voce), LAVORATORE);
}

}  // namespace
}  // namespace kal::filing
