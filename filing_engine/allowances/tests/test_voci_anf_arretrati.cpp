// The family-allowance items up to June 2021 by the payslip's release: the months of the mask,
// the arrears offset against the current allowance, L036/F110 with the other applicant's part,
// the "ANFCON" settlement, the busanfp arrears and the items of the pay-item definitions.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "filing_engine/allowances/tests/mese_cig_prova.hpp"
#include "filing_engine/allowances/voci_anf_arretrati.hpp"
#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;
namespace bu = pds::buste;
namespace vv = pds::tele_rv_voce;

// The identifier a family-allowance item carries.
std::string identificativo(const std::string& voce) {
    // The identifier is the first 16 characters of the item's text field. Trailing blanks are
    // kept, so a one-letter identifier compares equal only when the expected string pads it to 16.
    return std::string(pds::testo(voce.data(), vv::RVV_TESTO).substr(0, 16));
}

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* RICHIEDENTE = "BNCLCU75C41F205E";
constexpr int DIPENDENTE = 12;
// SetUp files a pay-item definition of class "ANFCON" under this code, and anfcon() puts the same
// code in the payslip's items. The two must agree, or the item would have no definition with that
// class.
constexpr int VOCE_ANFCON = 601;

// Holds the record buffers that the posting functions take as raw pointers, with the archives
// under a temporary root. A test changes the buffers through the helpers, calls one function, then
// reads tele_rv back as one string.
class VociANFArretrati : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders come first, because the archives below are created inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_r", "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        // dipa stays empty in these tests, so the one supplementary master to be had is the 2020
        // one held in the buffer. A year other than 2020 therefore falls back to the worker code.
        for (const char* a : {"busanfp", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The company's payroll folder inside the temporary root becomes the current folder, so
        // relative names resolve there and not in the folder the test was started from.
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"causa", "codm10"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Codes fill four characters, so "35  " with two blanks and "0035" are different records:
        // the first comes back as a contribution, the second as an information item.
        for (const char* c : {"L036", "F110", "35  ", "0035", "L019", "H301"}) {
            std::string r(512, ' ');
            namespace cd = pds::codm10;
            pds::setTesto(r, cd::CDM_CODICE, c);
            pds::setLettera(r, cd::CDM_TIPO, 'D');
            pds::setLettera(r, cd::CDM_FLAG_LAVORATORI, 'X');
            pds::setLettera(r, cd::CDM_FLAG_IMPONIBILE, 'X');
            pds::setLettera(r, cd::CDM_FLAG_IMPORTO, 'X');
            pds::setIntero(r.data(), cd::CDM_SEZIONE, 123);
            // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
            // runs on a half-filled code table.
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        std::string c(2048, ' ');
        pds::setIntero(c.data(), pds::causa::CA_CODICE, VOCE_ANFCON);
        pds::setTesto(c.data(), pds::causa::CA_CLASSE, "ANFCON");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
        pds::setIntero(supplementari.data(), pds::dipa::DA_NUMERO, DIPENDENTE);
        pds::setIntero(supplementari.data(), pds::dipa::DA_ANNO, 2020);
        pds::setTesto(supplementari.data(), pds::dipa::DA_CODICE_FISCALE_VOCI, RICHIEDENTE);
        // December 2020 is the default payslip. A test that needs another month calls busta()
        // again before it sets amounts.
        busta(2020, 12);
        pds::setTesto(mtele.data(), pds::mtele::MT_COGNOME, "ROSSI");
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", mtele), 0);
        // teleR is passed together with mtele, whose surname is already set, and must be filled
        // before any posting call: the information items take their key from it.
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), teleR.data(), 'C', ACCESSO_SCRIVI),
                  0);
        fnCreaArchivioCodiciPostati();
    }
    // Runs after a failed test body too, so the archive of posted codes made at the end of SetUp
    // is not carried into the next test.
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }
    // Starts from a buffer of zero bytes, so whatever was set on the payslip before is lost. Call
    // it before assegno(), and before arretratoBusAnfp(), which copies its key.
    void busta(int anno, int mese) {
        b.assign(2048, '\0');
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b, bu::BU_GENERE, 'B');
    }
    // Sets the current month's allowance as a 7-byte decimal in the payslip. After busta() and
    // without this call there is no allowance, and no "0035" item is expected.
    void assegno(const char* importo) {
        std::memcpy(pds::posto(b.data(), bu::BU_IMPORTO_CIG_2), dec7(importo).data(), 7);
    }
    // Arrears of calendar month `mese` in the S data, with the other applicant's part.
    void arretratoMese(int mese, const char* importo, const char* altro = "0") {
        // The twelve slots are indexed from zero by calendar month: July goes to slot 6, February
        // to slot 1. A slot has no year; the year follows from the payslip's month, so the same
        // July amount can stand for 2020 or 2019.
        std::memcpy(pds::posto(sbuste.data(), pds::sbuste::SB_ARRETRATI_ANF, mese - 1),
                    dec7(importo).data(), 7);
        std::memcpy(pds::posto(sbuste.data(), pds::sbuste::SB_ALTRO_RICHIEDENTE_ANF, mese - 1),
                    dec7(altro).data(), 7);
    }
    // Adds one bit and keeps those already set, so calls add up: maschera(0) and maschera(7) leave
    // 1 + 128 = 129.
    void maschera(int bit) {
        namespace ab = pds::abuste;
        pds::setIntero(nuovo.data(), ab::AB_NC_MESI_ARRETRATI_ANF,
                       pds::intero(nuovo.data(), ab::AB_NC_MESI_ARRETRATI_ANF) | (1 << bit));
    }
    // Writes row 0 of the payslip's pay items, so a second call replaces the first.
    void anfcon(const char* importo) {
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, VOCE_ANFCON);
        std::memcpy(pds::posto(causali.data(), pds::cbuste::CB_IMPORTO), dec7(importo).data(), 7);
    }
    void arretratoBusAnfp(int anno, int mese, const char* importo, const char* altro = "0") {
        std::string r(1024, '\0');
        namespace ba = pds::busanfp;
        // The bytes before the period are the payslip's own key, copied from b. This ties the
        // arrear to the payslip that settles it, while the period names the month it belongs to,
        // so b must already be the settling payslip.
        r.replace(0, ba::BA_ANNO_PERIODO.offset, b.substr(0, ba::BA_ANNO_PERIODO.offset));
        pds::setIntero(r.data(), ba::BA_ANNO_PERIODO, anno);
        pds::setIntero(r.data(), ba::BA_MESE_PERIODO, mese);
        std::memcpy(pds::posto(r.data(), ba::BA_IMPORTO_37), dec7(importo).data(), 7);
        std::memcpy(pds::posto(r.data(), ba::BA_IMPORTO_65), dec7(altro).data(), 7);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busanfp", r), 0);
    }
    // The declared month, which is independent of the payslip in b: busta() does not change it.
    std::string par(int anno = 2020, int mese = 12) const { return parametri(anno, mese); }
    // The information items as "code month/year amount identifier;".
    static std::string voci() {
        // Type 'K' marks the information items. The result is one string in archive order, so a
        // comparison checks number, order and content together. The two known tax codes shrink to
        // L and R; any other identifier is printed whole, blanks included.
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            if (pds::testo(r.data(), vv::RVV_TIPO)[0] == 'K')
                esito += std::string(pds::testo(r.data(), vv::RVV_CODICE)) + " " +
                         std::to_string(pds::intero(r.data(), vv::RVV_MESE_RIFERIMENTO)) + "/" +
                         std::to_string(pds::intero(r.data(), vv::RVV_ANNO_RIFERIMENTO)) + " " +
                         pds::dec(r.data(), vv::RVV_IMPORTO).testo(2) + " " +
                         (identificativo(r) == LAVORATORE    ? "L"
                          : identificativo(r) == RICHIEDENTE ? "R"
                                                             : identificativo(r)) +
                         ";";
        return esito;
    }
    // The contribution items as "code amount;".
    static std::string contributi() {
        // Type "N" marks the contributions, which live in the same archive as the information
        // items but use other field positions for code and amount.
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            if (pds::inizia(r.data(), pds::tele_rv::RV_TIPO, "N"))
                esito += std::string(pds::testo(r.data(), pds::tele_rv::RV_CODICE_N)) + " " +
                         kal::testing::importo(r.data(), pds::tele_rv::RV_IMPORTO_N) + ";";
        return esito;
    }

    // Declared first, so it is built before the other members and destroyed after them; the
    // temporary folders outlast whatever uses them.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string azienda = std::string(2048, ' ');
    std::string supplementari = std::string(2048, ' ');
    std::string b;
    // This buffer and the two below start as zero bytes, which the posting functions take as no
    // mask, no arrears and no pay items: a call on them with no allowance set returns 0.
    std::string nuovo = std::string(2048, '\0');
    std::string sbuste = std::string(4096, '\0');
    std::string causali = std::string(2048, '\0');
    std::string mtele = recordTele("mtele", "DC", 2020, 12, POSIZIONE, LAVORATORE);
    std::vector<char> teleR = std::vector<char>(LUNGHEZZA_LAVORO_TELE_R, '\0');
};

// Bits 0 and 7 are July and February of the allowance year: of the payslip's year and the next
// for a December payslip, of the previous year and the payslip's for a March one. The arrears
// come off the current allowance and go to L036 and "35  " as contributions. An allowance year
// without supplementary master (2019) takes the worker code.
class MesiMaschera : public VociANFArretrati, public ::testing::WithParamInterface<int> {};

// Follows one set of amounts through both readings of the mask. The parameter is the payslip's
// month; everything else stays the same, so a difference in the items comes from the year given to
// each bit.
TEST_P(MesiMaschera, MesiDellaMascheraEArretratiDalCorrente) {
    busta(2020, GetParam());
    assegno("100.00");
    maschera(0);
    maschera(7);
    arretratoMese(7, "10.00");
    arretratoMese(2, "20.00");
    // The declared month stays December 2020 for the March payslip too, which is why the "0035"
    // item reads 12/2020 in both expected strings.
    const std::string p = par();
    EXPECT_EQ(fnVociANFArretratiMese(p.data(), azienda.data(), supplementari.data(), b.data(),
                                     mtele.data(), teleR.data(), nuovo.data(), sbuste.data(),
                                     causali.data()),
              1);
    // The current item is what is left of the allowance: 100.00 - 10.00 - 20.00 = 70.00. It
    // carries the applicant in both cases, because December 2020 lies in the allowance year of the
    // held master.
    EXPECT_EQ(voci(), GetParam() == 12
                          ? "L036 7/2020 10.00 R;L036 2/2021 20.00 R;0035 12/2020 70.00 R;"
                          : "L036 7/2019 10.00 L;L036 2/2020 20.00 L;0035 12/2020 70.00 R;");
    // The months are added up by code: 10.00 + 20.00 gives one "L036" of 30.00, and "35  " takes
    // the same amount with the opposite sign, so the two balance.
    EXPECT_EQ(contributi(), "L036 30.00;35   -30.00;");
}

// The two months lie on either side of July, where the allowance year turns. The expected string
// knows just these two: a further value would be compared with the March one.
INSTANTIATE_TEST_SUITE_P(DicembreEMarzo, MesiMaschera, ::testing::Values(12, 3));

// Release 14260: a negative arrear is F110 with a positive amount; 100 with 30 to another
// applicant gives 30 for the applicant and 70 for the worker; a part of 100 or more leaves one
// item for the applicant.
TEST_F(VociANFArretrati, Release14260AltroRichiedenteEF110) {
    // Bits count months from July, so 0, 1 and 2 are July, August and September, the months filled
    // below.
    maschera(0);
    maschera(1);
    maschera(2);
    arretratoMese(7, "100.00", "30.00");
    arretratoMese(8, "100.00", "100.00");
    arretratoMese(9, "-25.00");
    const std::string p = par();
    EXPECT_EQ(fnVociANFArretratiMeseDM10(p.data(), azienda.data(), supplementari.data(), b.data(),
                                         mtele.data(), teleR.data(), nuovo.data(), sbuste.data(),
                                         causali.data()),
              1);
    EXPECT_EQ(voci(),
              "L036 7/2020 30.00 R;L036 7/2020 70.00 L;L036 8/2020 100.00 R;F110 9/2020 25.00 R;");
    // Contributions ignore the split between applicant and worker: 100.00 + 100.00 gives 200.00.
    // The negative month is not netted against them but stands under "F110" with its own 25.00.
    EXPECT_EQ(contributi(), "L036 200.00;F110 25.00;");
}

// An allowance settled entirely through the "ANFCON" item gives one "0035" item of that amount.
TEST_F(VociANFArretrati, AssegnoRegolatoConANFCON) {
    const std::string p = par();
    // Captures by reference, so the second call sees the allowance and the pay item set after the
    // first.
    auto esegui = [&] {
        return fnVociANFArretratiMeseDM10(p.data(), azienda.data(), supplementari.data(), b.data(),
                                          mtele.data(), teleR.data(), nuovo.data(), sbuste.data(),
                                          causali.data());
    };
    // This call has to come before the amounts are set. It must also leave the archive untouched,
    // since voci() below reads everything filed so far.
    EXPECT_EQ(esegui(), 0);  // nothing at all to declare
    assegno("50.00");
    anfcon("-50.00");
    EXPECT_EQ(esegui(), 1);
    // Allowance and settled amount are both 50.00, so no rest is left for the worker and a single
    // item goes to the applicant.
    EXPECT_EQ(voci(), "0035 12/2020 50.00 R;");
}

// Covers an allowance larger than its settled part: of 80.00, the 50.00 of the item goes to the
// applicant and the remaining 30.00 to the worker.
TEST_F(VociANFArretrati, ParteDellAssegnoConANFCON) {
    assegno("80.00");
    // Positive here, negative in the test above: with either sign the settled part is filed as a
    // positive "0035" amount.
    anfcon("50.00");
    const std::string p = par();
    EXPECT_EQ(fnVociANFArretratiMeseDM10(p.data(), azienda.data(), supplementari.data(), b.data(),
                                         mtele.data(), teleR.data(), nuovo.data(), sbuste.data(),
                                         causali.data()),
              1);
    // The current item (the worker's rest) first, then the settled part.
    EXPECT_EQ(voci(), "0035 12/2020 30.00 L;0035 12/2020 50.00 R;");
}

// Here the arrears come from busanfp records, one for each month, instead of the mask and the S
// data. They show a split arrear, a negative one and one without amount.
TEST_F(VociANFArretrati, Release14270DalleBusteAnfp) {
    arretratoBusAnfp(2020, 9, "100.00", "30.00");
    arretratoBusAnfp(2020, 10, "-15.00");
    // A record with a zero amount gives neither an item nor a contribution: November is missing
    // from both strings below.
    arretratoBusAnfp(2020, 11, "0");
    assegno("60.00");
    const std::string p = par();
    EXPECT_EQ(fnVociANFArretratiBusAnfp(p.data(), azienda.data(), supplementari.data(), b.data(),
                                        mtele.data(), teleR.data(), causali.data()),
              1);
    EXPECT_EQ(voci(),
              "L036 9/2020 30.00 R;L036 9/2020 70.00 L;F110 10/2020 15.00 R;"
              "0035 12/2020 60.00 R;");
    // There is no "35  " contribution and the current allowance stays at 60.00: in this generation
    // the arrears do not come off it. The split arrear is again a single contribution of 100.00.
    EXPECT_EQ(contributi(), "L036 100.00;F110 15.00;");
}

// From July 2020 an arrear loses the share of the wage-supplement days of the payslip of its
// month: with the fund's code at 381, 10 CIG days of a 30-day June 2022 payslip move a third of
// the 90.00 of June to the fund's item, and the arrear keeps the rest.
TEST_F(VociANFArretrati, Release14270QuotaEventiCigDelMeseArretrato) {
    // The pay item 801 is the thread through this set-up: the presence event 50 points to it, its
    // definition has a wage-supplement class, and the June payslip contains it.
    constexpr int VOCE_CIG = 801, EVENTO_PRESENZE = 50, EVENTO_CIG = 3;
    // These archives are created here because no other test needs them. The function reaches the
    // June payslip through them, not through the buffers it is given.
    for (const char* a : {"buste", "cbuste", "pres", "evcigbs", "evcig"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    for (const char* a : {"fonsol", "eventi"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
    std::string r(512, ' ');
    pds::setTesto(r, pds::codm10::CDM_CODICE, "FOND");
    pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 12);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
    // The fund is found in steps: the company record holds number 5, the record of type "F" with
    // that number holds "FOND", and "FOND" is a code in codm10. A break in the chain would leave
    // the fund's item without a code.
    std::string fondo = testing::CostruttoreRecord("fonsol")
                            .testo("FS_TIPO", "F")
                            .intero("FS_CODICE", 5)
                            .testo("FS_CODICE_ANF_EVENTI_CIG", "FOND")
                            .dati();
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", fondo), 0);
    pds::setIntero(azienda.data(), pds::ditte::DT_FONDO_SOLIDARIETA, 5);
    std::string causa(2048, ' ');
    pds::setIntero(causa.data(), pds::causa::CA_CODICE, VOCE_CIG);
    pds::setTesto(causa.data(), pds::causa::CA_CLASSE, "CIGOR ");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", causa), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/eventi",
                                           testing::CostruttoreRecord("eventi")
                                               .testo("EV_TIPO", "A")
                                               .intero("EV_CODICE", EVENTO_PRESENZE)
                                               .intero("EV_CAUSALE", VOCE_CIG)
                                               .dati()),
              0);
    // The June payslip with its CIG item, its base event and the authorised event.
    busta(2022, 6);
    pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 1);
    // The period runs from 1 to 30 June, which gives the 30 days that the 10 days are measured
    // against: 90.00 x 10 / 30 = 30.00.
    pds::setData(b.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2022, 6, 1));
    pds::setData(b.data(), bu::BU_PERIODO_FINE, core::numeroGiorno(2022, 6, 30));
    // The June payslip must be in the archive before busta() below reuses the buffer for December.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    std::string vociCig = testing::CostruttoreRecord("cbuste")
                              .testo("CB_TIPO", "C")
                              .intero("CB_ANNO", 2022)
                              .intero("CB_DIPENDENTE", DIPENDENTE)
                              .intero("CB_MESE", 6)
                              .testo("CB_GENERE", "B")
                              .intero("CB_NUMERO", 0)
                              .dati();
    pds::setIntero(vociCig.data(), pds::cbuste::CB_CODICE, VOCE_CIG, 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", vociCig), 0);
    // An ASSERT that fails inside a helper leaves only the helper. This wrapper stops the test as
    // well, before it goes on with incomplete events.
    ASSERT_NO_FATAL_FAILURE(
        prova::scriviMeseCig2022(DIPENDENTE, 6, 9, EVENTO_PRESENZE, EVENTO_CIG, VOCE_CIG, 'S'));

    // The December payslip settles the June arrear.
    busta(2022, 12);
    // Must follow the busta() call for December, because the record copies its key from b; the
    // period then points back to June.
    arretratoBusAnfp(2022, 6, "90.00");
    mtele = recordTele("mtele", "DC", 2022, 12, POSIZIONE, LAVORATORE);
    const std::string p = par(2022, 12);
    fnVociANFArretratiBusAnfp(p.data(), azienda.data(), supplementari.data(), b.data(),
                              mtele.data(), teleR.data(), causali.data());
    // The fund's item carries neither tax code, so its 16 characters are printed in full. The
    // rest, 90.00 - 30.00 = 60.00, goes to the worker, as the held master is of 2020 and dipa is
    // empty.
    EXPECT_EQ(voci(), "FOND 6/2022 30.00 2022AUTORIZZ0001;L036 6/2022 60.00 L;");
    // The fund's share changes the information items alone: the contribution keeps the whole
    // 90.00.
    EXPECT_EQ(contributi(), "L036 90.00;");
}

// From July 2019 the pay items whose definition carries an allowance code and a period give an
// item of their own; L019 and L020 are identified by "N".
TEST_F(VociANFArretrati, VociDalleDefinizioni) {
    // Gives each definition the same period, May 2020. The items are filed under this period and
    // not under the declared month.
    auto definizione = [](int codice, const char* dm10) {
        std::string c(2048, ' ');
        pds::setIntero(c.data(), pds::causa::CA_CODICE, codice);
        pds::setTesto(c.data(), pds::causa::CA_CODICE_DM10, dm10);
        pds::setIntero(c.data(), pds::causa::CA_MESE_RIFERIMENTO, 5);
        pds::setIntero(c.data(), pds::causa::CA_ANNO_RIFERIMENTO, 2020);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    };
    definizione(701, "H301");
    definizione(702, "L019");
    // "X999" is not among the codes filed in SetUp, and its pay item leaves no trace in the
    // expected string.
    definizione(703, "X999");
    // Row i holds code 701 + i with quantity 1 and amount -12.00; the filed items show 12.00,
    // without the sign.
    for (int i = 0; i < 3; ++i) {
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, 701 + i, i);
        std::memcpy(pds::posto(causali.data(), pds::cbuste::CB_TARIFFA, i), dec7("1").data(), 7);
        std::memcpy(pds::posto(causali.data(), pds::cbuste::CB_IMPORTO, i), dec7("-12.00").data(),
                    7);
    }
    // June 2019 is the last month before these items start. It is tried first, while the archive
    // is empty, so that the check for no items means something.
    EXPECT_EQ(fnVociANFDaCausali(par(2019, 6).data(), supplementari.data(), b.data(),
                                 causali.data(), mtele.data()),
              0);
    EXPECT_EQ(voci(), "");
    EXPECT_EQ(fnVociANFDaCausali(par().data(), supplementari.data(), b.data(), causali.data(),
                                 mtele.data()),
              1);
    // The "H301" item has the worker code although the held master names an applicant: May 2020
    // belongs to the allowance year 2019, and the held master is of 2020.
    EXPECT_EQ(voci(), "H301 5/2020 12.00 L;L019 5/2020 12.00 N               ;");
}

// Every generation files its coded items under the key of the worker's tele_r record (month to
// second progressive), the key the UniEmens pay data read them by; the mtele record, whose
// surname lies where the pay record keeps its second progressive, keys the contributions only.
TEST_F(VociANFArretrati, VociSottoLaChiaveDelRecordRetributivo) {
    namespace tr = pds::tele_r;
    // One set of data serves the three generations: the first two read the mask and the S data,
    // the third reads busanfp. The differing arrears, 10.00 for July and 25.00 for September, show
    // which source was used.
    assegno("60.00");
    maschera(0);
    arretratoMese(7, "10.00");
    arretratoBusAnfp(2020, 9, "25.00");
    const std::string p = par();
    const struct {
        const char* generazione;
        // Each lambda has its own type, so std::function is what lets them share one table. They
        // capture by reference, and the buffers outlive the loop.
        std::function<int()> esegui;
        const char* atteso;
    } casi[] = {
        {"release below 14260",
         [&] {
             // The arrear comes off the allowance: 60.00 - 10.00 = 50.00.
             return fnVociANFArretratiMese(p.data(), azienda.data(), supplementari.data(), b.data(),
                                           mtele.data(), teleR.data(), nuovo.data(), sbuste.data(),
                                           causali.data());
         },
         "L036 7/2020 10.00 R;0035 12/2020 50.00 R;"},
        {"release 14260",
         [&] {
             // Same input as the case above, but the allowance stays at 60.00 beside the arrear.
             return fnVociANFArretratiMeseDM10(p.data(), azienda.data(), supplementari.data(),
                                               b.data(), mtele.data(), teleR.data(), nuovo.data(),
                                               sbuste.data(), causali.data());
         },
         "L036 7/2020 10.00 R;0035 12/2020 60.00 R;"},
        {"release 14270",
         [&] {
             // Takes neither the mask nor the S data, so the July arrear does not appear.
             return fnVociANFArretratiBusAnfp(p.data(), azienda.data(), supplementari.data(),
                                              b.data(), mtele.data(), teleR.data(), causali.data());
         },
         "L036 9/2020 25.00 R;0035 12/2020 60.00 R;"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.generazione);
        // The archive is released before a new one takes its place. Without a fresh archive,
        // voci() would also list the items of the previous generation.
        isam::rilasciaArchivio("/usr/lav/0001/tele_rv");
        creaDaModello("tele_rv");
        EXPECT_EQ(c.esegui(), 1);
        EXPECT_EQ(voci(), c.atteso);
        for (const std::string& v : tutti("/usr/lav/0001/tele_rv")) {
            // Contributions are skipped because their key comes from mtele and would not match the
            // one compared here.
            if (pds::testo(v.data(), vv::RVV_TIPO)[0] != 'K') continue;
            SCOPED_TRACE(std::string(pds::testo(v.data(), vv::RVV_CODICE)));
            EXPECT_EQ(pds::intero(v.data(), vv::RVV_MESE), pds::intero(teleR.data(), tr::TR_MESE));
            EXPECT_EQ(pds::intero(v.data(), vv::RVV_ANNO), pds::intero(teleR.data(), tr::TR_ANNO));
            EXPECT_EQ(pds::testo(v.data(), vv::RVV_POSIZIONE),
                      pds::testo(teleR.data(), tr::TR_POSIZIONE));
            EXPECT_EQ(pds::testo(v.data(), vv::RVV_LAVORATORE),
                      pds::testo(teleR.data(), tr::TR_LAVORATORE));
            EXPECT_EQ(pds::intero(v.data(), vv::RVV_PROGRESSIVO),
                      pds::intero(teleR.data(), tr::TR_PROGRESSIVO));
            // This is the comparison that tells the two sources apart most clearly: a key built
            // from mtele would have part of the surname here.
            EXPECT_EQ(pds::intero(v.data(), vv::RVV_PROGRESSIVO_2),
                      pds::intero(teleR.data(), tr::TR_PROGRESSIVO_2));
        }
    }
}

}  // namespace
}  // namespace kal::filing
