// The IVS reductions posted as information items of the worker with their reconciliation
// lines: a severance payslip's, and a payslip's reduction once or spread over months.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/riduzione_ivs_tfr.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/reliefs/riduzione_ivs_aprile_2022.hpp"
#include "filing_engine/reliefs/riduzione_ivs_busta.hpp"
#include "filing_engine/reliefs/riduzione_ivs_ripartita.hpp"
#include "filing_engine/reliefs/riduzione_ivs_sgravio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace cdm = pds::codm10;
namespace rv = pds::tele_rv_voce;

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Each test gets its own temporary data root with fresh archives, calls a posting function, then
// reads the raw records back from tele_rv (the items) and tele_ril (the reconciliation). Most
// checks are on these records, because a return value of 0 does not tell whether something was
// posted in all the functions.
class PostaRiduzioneIVS : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        // A failed ASSERT here ends the set-up, and gtest then skips the test body, so no test
        // runs against a half-built data root.
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        // tele_r is left out on purpose of this list: the April 2022 fixture, whose function
        // writes it, creates it for itself.
        for (const char* a : {"mtele", "tele_rv", "tele_ril"})
            creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // These are the codes that the tests expect to see posted. Each gets the same definition:
        // the flags for workers, base and amount all set, and section 5.
        for (const char* codice : {"L024", "L026", "L094", "L095", "L098", "M043"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            for (const pds::Campo& flag :
                 {cdm::CDM_FLAG_LAVORATORI, cdm::CDM_FLAG_IMPONIBILE, cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), flag, "X");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 5);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        // Number 3 ties the data together: parametriLavoratore() puts it in PAR_LAVORO_3 and the
        // April termination payslip in BU_NUMERO_POSIZIONE, and through this record it leads to
        // the code POSIZIONE that the declaration records carry.
        std::string p(512, ' ');
        pds::setTesto(p.data(), pds::inps::IN_TIPO, "A");
        pds::setIntero(p.data(), pds::inps::IN_DITTA, AZIENDA);
        pds::setIntero(p.data(), pds::inps::IN_NUMERO, 3);
        pds::setTesto(p.data(), pds::inps::IN_CODICE, POSIZIONE);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        // The payslip archive starts empty. Tests that pass a payslip straight to a function leave
        // it so; those that depend on other payslips of the month add them.
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        // Paired with the deletion in TearDown(), so that the codes posted by one test do not
        // reach the next.
        fnCreaArchivioCodiciPostati();
    }
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }

    // The reconciliation amount of a code in the worker's line of the month (either list: the
    // debit codes or the others), "none" without it.
    static std::string riconciliato(const char* codice) {
        namespace ril = pds::tele_ril;
        // Codes and amounts are parallel repeated fields, so the amount at index k belongs to the
        // code at index k. The debit list of each record is searched before the other one, and the
        // first match wins: amounts of a code found in several places are not added up.
        for (const std::string& r : tutti("/usr/lav/0001/tele_ril"))
            for (auto [codici, importi] : {std::pair<const pds::Campo&, const pds::Campo&>{
                                               ril::RIL_CODICE_DEBITO, ril::RIL_IMPORTO_DEBITO},
                                           {ril::RIL_CODICE, ril::RIL_IMPORTO}})
                for (int k = 0; k < codici.ripetizioni; ++k)
                    if (pds::testo(r.data(), codici, k) == codice)
                        return kal::testing::importo(r.data(), importi, k);
        // A word instead of a zero amount, so that a missing code cannot be mistaken for a line
        // posted with 0.00.
        return "none";
    }

    // The run's parameters with the employee 7 of position number 3 in work.
    static std::string parametriLavoratore(int anno, int mese) {
        std::string p = parametri(anno, mese);
        pds::setIntero(p.data(), pds::parametri::PAR_LAVORO_3, 3);
        // The same employee number that busta() writes in BU_DIPENDENTE; the two must change
        // together.
        pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, 7);
        return p;
    }

    // A payslip of the employee with its hiring date (none when `giorno` is 0).
    static std::string busta(int anno, int mese, int annoA = 0, int meseA = 0, int giorno = 0) {
        // The record is filled with zero bytes, so whatever is not set below, such as the payslip
        // number or the termination date, stays zero.
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 7);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        // Dates are stored as day numbers. With `giorno` at 0 the field is left at zero, and the
        // spreading tests then count from January.
        if (giorno != 0)
            pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE,
                         core::numeroGiorno(annoA, meseA, giorno));
        return b;
    }

    // Every item of tele_rv as "month base amount identifier;".
    static std::string voci() {
        std::string esito;
        // Items are listed in the order in which tutti() returns them, so the expected strings of
        // the spreading tests also fix the order of the months.
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv")) {
            std::string id(pds::testo(r.data(), rv::RVV_TESTO).substr(0, 12));
            // The identifier is right-aligned in 12 characters: "        1235" becomes "1235". On
            // a blank one this erase empties the string, and in the next line npos + 1 wraps to 0,
            // which leaves nothing to remove.
            id.erase(0, id.find_first_not_of(' '));
            id.erase(id.find_last_not_of(' ') + 1);
            esito += std::to_string(pds::intero(r.data(), rv::RVV_MESE_RIFERIMENTO)) + " " +
                     kal::testing::importo(r.data(), rv::RVV_BASE_ACCUMULATA) + " " +
                     kal::testing::importo(r.data(), rv::RVV_IMPORTO) + " " + id + ";";
        }
        return esito;
    }

    // Posts with the code `codice`, base and amount, spread over `mesi` months when asked.
    int posta(const std::string& par, const std::string& b, const std::string& dip,
              const char* codice, int ripartita, const char* base, const char* importo,
              const char* aliquota, int mese, int mesi, int causale) {
        // The item carries nothing but its code; base, amount, rate and months travel as separate
        // arguments, and the year is taken from the payslip.
        std::string voce(512, '\0');
        pds::setTesto(voce.data(), rv::RVV_CODICE, codice);
        // `mesi` at -1 gives no number of months: a spread reduction then takes them from the
        // hiring and termination dates. `mese` is the reference month, which may be earlier than
        // the declaration month in the parameters.
        return fnPostaRiduzioneIVSRipartita(par.data(), dip.data(), b.data(), dc.data(),
                                            voce.data(), ripartita, dec7(base).data(),
                                            dec7(importo).data(), dec7(aliquota).data(), mese,
                                            pds::intero(b.data(), bu::BU_ANNO), mesi, causale);
    }

    kal::testing::RadiceTemporanea radice{true};
    // This record stays that of June 2022 even where the parameters are of another month. The
    // severance tests hide it with a local record of their own month.
    std::string dc = recordTele("mtele", "DC", 2022, 6, POSIZIONE, LAVORATORE, 1);
    // All zero, hence without a termination date until a test sets one.
    std::string dipendente = std::string(2048, '\0');
};

// In 2022 the base is declared through the identifier: 1234.56 is rounded to 1235 and written
// right-aligned, while the amount keeps its cents (2 % of 1234.56 is 24.69).
TEST_F(PostaRiduzioneIVS, TFRBaseNellIdentificativo) {
    const std::string par = parametriLavoratore(2022, 11);
    const std::string dc = recordTele("mtele", "DC", 2022, 11, POSIZIONE, LAVORATORE, 1);
    EXPECT_EQ(fnPostaRiduzioneIVSBustaTFR(par.data(), dc.data(), dec7("1234.56").data(),
                                          dec7("24.69").data()),
              1);
    const auto voci = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 1u);
    const std::string& v = voci[0];
    EXPECT_EQ(pds::testo(v.data(), rv::RVV_CODICE), "L094");
    EXPECT_EQ(pds::testo(v.data(), rv::RVV_TESTO).substr(0, 12), "        1235");
    EXPECT_EQ(pds::dec(v.data(), rv::RVV_BASE_ACCUMULATA), *Dec::daTesto("1235"));
    // The base is already in the identifier, so this field must stay empty. From 2023 it is the
    // other way round, as the next test shows.
    EXPECT_TRUE(pds::dec(v.data(), rv::RVV_IMPORTO_1).zero());
    EXPECT_EQ(pds::intero(v.data(), rv::RVV_MESE_RIFERIMENTO), 11);
    EXPECT_EQ(pds::intero(v.data(), rv::RVV_ANNO_RIFERIMENTO), 2022);
    EXPECT_EQ(pds::dec(v.data(), rv::RVV_IMPORTO), *Dec::daTesto("24.69"));
    EXPECT_EQ(riconciliato("L094"), "24.69");
}

// 105.00 on 1500.00 is 7 %, which in March 2023 goes under L098. The identifier is now "N" and the
// base moves to RVV_IMPORTO_1.
TEST_F(PostaRiduzioneIVS, TFRFasciaMaggiorataDal2023) {
    const std::string par = parametriLavoratore(2023, 3);
    const std::string dc = recordTele("mtele", "DC", 2023, 3, POSIZIONE, LAVORATORE, 1);
    EXPECT_EQ(fnPostaRiduzioneIVSBustaTFR(par.data(), dc.data(), dec7("1500.00").data(),
                                          dec7("105.00").data()),
              1);
    const auto voci = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(pds::testo(voci[0].data(), rv::RVV_CODICE), "L098");
    EXPECT_EQ(pds::testo(voci[0].data(), rv::RVV_TESTO).substr(0, 2), "N ");
    EXPECT_EQ(pds::dec(voci[0].data(), rv::RVV_IMPORTO_1), *Dec::daTesto("1500"));
    EXPECT_EQ(riconciliato("L098"), "105.00");
}

TEST_F(PostaRiduzioneIVS, TFRNienteDaDichiarare) {
    const std::string dc = recordTele("mtele", "DC", 2022, 5, POSIZIONE, LAVORATORE, 1);
    EXPECT_EQ(fnPostaRiduzioneIVSBustaTFR(parametri(2022, 5).data(), dc.data(),
                                          dec7("1000.00").data(), dec7("0").data()),
              0)
        << "no amount";
    // The declaration record is still that of 2022 and the amount is not zero: the year 2021 is in
    // the parameters alone.
    EXPECT_EQ(fnPostaRiduzioneIVSBustaTFR(parametri(2021, 5).data(), dc.data(),
                                          dec7("1000.00").data(), dec7("8.00").data()),
              0)
        << "no reduction code before 2022";
    // Checked once after both calls, since neither may leave a record behind.
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_rv").empty());
}

// The April 2022 reductions declared with May.
class RiduzioneIVSAprile2022 : public PostaRiduzioneIVS {
  protected:
    void SetUp() override {
        // The base set-up comes first, because it makes the folders and archives that the records
        // below are added to.
        PostaRiduzioneIVS::SetUp();
        creaDaModello("tele_r");
        // The number matches the payslips stored below. The category is a recognisable value to
        // look for in the tele_r record that the recovery writes.
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 7);
        pds::setTesto(dipendente.data(), pds::dip::DIP_CATEGORIA, "XY");
        // The April declaration has to be in the archive: without one for the worker the recovery
        // posts nothing, whatever the payslips hold.
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", aprile), 0);
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", maggio), 0);
        // A termination payslip of April of the worker's position with its reduction, and a
        // base payslip of another position.
        std::string c = busta(2022, 4);
        pds::setTesto(c.data(), bu::BU_GENERE, "L");
        pds::setIntero(c.data(), bu::BU_NUMERO, 1);
        // Position 3 is the one of the inps record, so this payslip counts for the worker's
        // declaration. Its reduction of 8.00 is 0.80 % of 1000.00.
        pds::setIntero(c.data(), bu::BU_NUMERO_POSIZIONE, 3);
        pds::setDec(c.data(), bu::BU_IMPORTO_CESSAZIONE, kal::testing::dec("1000.00"));
        pds::setDec(c.data(), bu::BU_RIDUZIONE_TFR, kal::testing::dec("8.00"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", c), 0);
        std::string b = busta(2022, 4);
        // Position 9 has no inps record here. This payslip must not add an item, which is why the
        // tests expect exactly one.
        pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 9);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }
    // The function returns 0 both when it posts and when there is nothing to recover, so each test
    // must look at the archives after this call.
    void recupera() {
        EXPECT_EQ(fnRecuperaRiduzioneIVSAprile2022(par.data(), nullptr, dipendente.data(), nullptr,
                                                   maggio.data(), 0),
                  0);
    }
    std::string par = parametriLavoratore(2022, 5);
    std::string aprile = recordTele("mtele", "DC", 2022, 4, POSIZIONE, LAVORATORE, 1);
    std::string maggio = recordTele("mtele", "DC", 2022, 5, POSIZIONE, LAVORATORE, 1);
};

TEST_F(RiduzioneIVSAprile2022, PostateInMaggioConIlRecordRetributivo) {
    // A number other than the employee's 7: the recovery has to work for the employee it is given
    // and leave the caller's parameters as it found them, which is checked after the call.
    pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 99);
    recupera();
    const auto voci = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(pds::testo(voci[0].data(), rv::RVV_CODICE), "L024");
    // The item belongs to the May declaration, although the reduction comes from an April payslip.
    EXPECT_EQ(pds::intero(voci[0].data(), rv::RVV_MESE), 5);
    EXPECT_EQ(pds::dec(voci[0].data(), rv::RVV_IMPORTO), *Dec::daTesto("8.00"));
    EXPECT_EQ(pds::intero(par.data(), pds::parametri::PAR_DIPENDENTE), 99);
    // Without a tele_r record of May an empty one is written with the employee's category.
    const auto teleR = tutti("/usr/lav/0001/tele_r");
    ASSERT_EQ(teleR.size(), 1u);
    EXPECT_EQ(pds::testo(teleR[0].data(), pds::tele_r::TR_TIPO), "RC");
    EXPECT_EQ(pds::testo(teleR[0].data(), pds::tele_r::TR_CATEGORIA), "XY");
}

// The company declaration's computation of L556 hands its key record, which names no worker:
// the worker is the employee's tax code.
TEST_F(RiduzioneIVSAprile2022, DalRecordChiaveDellaDenunciaAziendale) {
    // The key record below has an empty worker, so this field is the one link to the worker's
    // April declaration. The other tests leave it empty and rely on the worker named in the May
    // record.
    pds::setTesto(dipendente.data(), pds::dip::DIP_CODICE_LAVORATORE, LAVORATORE);
    const std::string chiave = recordTele("mtele", "DC", 2022, 5, POSIZIONE, "", 0);
    EXPECT_EQ(fnRecuperaRiduzioneIVSAprile2022(par.data(), nullptr, dipendente.data(), nullptr,
                                               chiave.data(), 0),
              0);
    const auto voci = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(pds::testo(voci[0].data(), rv::RVV_CODICE), "L024");
    // The item must carry the tax code and not the empty worker copied from the key record.
    EXPECT_EQ(pds::testo(voci[0].data(), rv::RVV_LAVORATORE), LAVORATORE);
}

TEST_F(RiduzioneIVSAprile2022, GiaDichiarateInAprileONessunaDenuncia) {
    // A worker without a declaration of April has nothing to recover.
    const std::string altro = recordTele("mtele", "DC", 2022, 5, POSIZIONE, "ALTRO", 1);
    // This case comes first because it expects tele_rv to be empty, and the next one adds a record
    // to it.
    EXPECT_EQ(fnRecuperaRiduzioneIVSAprile2022(par.data(), nullptr, dipendente.data(), nullptr,
                                               altro.data(), 0),
              0);
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_rv").empty());
    // Reductions already declared in April are not declared again.
    std::string voce = recordTele("tele_rv", "KC", 2022, 4, POSIZIONE, LAVORATORE, 1, 0);
    // L025 is not the code that the recovery would post (L024), yet it is enough to count the
    // April reductions as declared.
    pds::setTesto(voce.data(), rv::RVV_CODICE, "L025");
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rv", voce), 0);
    recupera();
    // The one record is the item added by hand just above.
    EXPECT_EQ(tutti("/usr/lav/0001/tele_rv").size(), 1u);
    // With nothing posted, no pay record of May is written either.
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_r").empty());
}

// Without spreading, the whole amount goes in one item whose reference month is the one passed,
// March, although the declaration is of June. The base 1234.56 is rounded to 1235; the amount
// stays 9.88.
TEST_F(PostaRiduzioneIVS, UnaVoltaNelMeseDato) {
    const std::string par = parametriLavoratore(2022, 6);
    EXPECT_EQ(
        posta(par, busta(2022, 6), dipendente, "L024", 0, "1234.56", "9.88", "0", 3, -1, 10468), 1);
    EXPECT_EQ(voci(), "3 1235.00 9.88 1235;");
    EXPECT_EQ(riconciliato("L024"), "9.88");
}

TEST_F(PostaRiduzioneIVS, RipartitaSuiMesiConIlRestoNellUltimo) {
    const std::string par = parametriLavoratore(2022, 6);
    // 1,000.00 over six months: 167 a month at 0.80 %, the sixth takes what is left.
    EXPECT_EQ(
        posta(par, busta(2022, 6), dipendente, "L026", 1, "1000.00", "8.00", "0", 6, 6, 10466), 1);
    // The monthly amount comes from the rounded base: 0.80 % of 167 is 1.34, while a plain sixth
    // of 8.00 would be 1.33. Five months make 835 and 6.70, so June takes 165 and 1.30, not the
    // 1.32 that its own base would give.
    EXPECT_EQ(voci(),
              "1 167.00 1.34 167;2 167.00 1.34 167;3 167.00 1.34 167;4 167.00 1.34 167;"
              "5 167.00 1.34 167;6 165.00 1.30 165;");
    // The months add up to a single reconciliation amount, equal to the total passed in.
    EXPECT_EQ(riconciliato("L026"), "8.00");
}

TEST_F(PostaRiduzioneIVS, RipartitaDalMeseDiAssunzione) {
    const std::string par = parametriLavoratore(2022, 6);
    // Hired on 10 March: counted from March up to the declaration month.
    EXPECT_EQ(posta(par, busta(2022, 6, 2022, 3, 10), dipendente, "L026", 1, "400.00", "3.20", "0",
                    6, -1, 10467),
              1);
    // From 10 March there are 22 days left in the month, so March counts. March to June are four
    // months: 400.00 gives 100 each and 3.20 gives 0.80 each.
    EXPECT_EQ(voci(), "3 100.00 0.80 100;4 100.00 0.80 100;5 100.00 0.80 100;6 100.00 0.80 100;");
}

TEST_F(PostaRiduzioneIVS, RipartitaFinoAllaCessazione) {
    const std::string par = parametriLavoratore(2022, 6);
    // Left on 10 April: April counts fewer than 15 days, so the spread ends in March.
    pds::setData(dipendente.data(), pds::dip::DIP_DATA_CESSAZIONE, core::numeroGiorno(2022, 4, 10));
    EXPECT_EQ(
        posta(par, busta(2022, 6), dipendente, "L095", 1, "300.00", "2.40", "0", 6, -1, 10467), 1);
    // The payslip has no hiring date, so the spread starts in January: three months of 100.00 and
    // 0.80. The termination date is read from the employee's record, as the payslip has none.
    EXPECT_EQ(voci(), "1 100.00 0.80 100;2 100.00 0.80 100;3 100.00 0.80 100;");
    EXPECT_EQ(riconciliato("L095"), "2.40");
}

TEST_F(PostaRiduzioneIVS, RipartitaSenzaMesiNonPostaNulla) {
    const std::string par = parametriLavoratore(2022, 5);
    // Hired on 20 May (12 days left): counted from June, after the declaration month.
    EXPECT_EQ(posta(par, busta(2022, 5, 2022, 5, 20), dipendente, "L026", 1, "400.00", "3.20", "0",
                    5, -1, 10467),
              0);
    EXPECT_EQ(voci(), "");
}

// Here the rate is passed, as a percentage: 6.5 % of 2500.00 is 162.50. The identifier becomes "N"
// and the base goes to RVV_IMPORTO_1, as for the 2023 severance payslip.
TEST_F(PostaRiduzioneIVS, BaseEspostaPerLeAliquoteDel2023) {
    const std::string par = parametriLavoratore(2023, 9);
    EXPECT_EQ(
        posta(par, busta(2023, 9), dipendente, "L094", 0, "2500.00", "162.50", "6.5", 9, -1, 10465),
        1);
    const auto r = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::testo(r[0].data(), rv::RVV_TESTO).substr(0, 2), "N ");
    EXPECT_EQ(pds::dec(r[0].data(), rv::RVV_IMPORTO_1), *Dec::daTesto("2500"));
}

// The relief items of a worker with relief code R790 for the reduction item at slot 0.
class SgravioRiduzioneIVS : public PostaRiduzioneIVS {
  protected:
    // Writes one line of the payslip's log, the text from which the posting functions read the
    // base of a reduction, since the pay item carries the amount alone.
    void riga(const std::string& b, int sezione, const std::string& testo) {
        const std::string percorso =
            "/usr/pag/0001/bustelog" + std::to_string(pds::intero(b.data(), bu::BU_ANNO));
        // There is one log archive per year, created at the first line. The flag does not
        // distinguish years, so the lines of a test must all belong to payslips of the same year.
        if (!logCreato) kal::testing::creaArchivio("bustelog", percorso);
        logCreato = true;
        std::string r(2048, ' ');
        namespace bl = pds::bustelog;
        // The log key is the leading part of the payslip record, copied as it is. The payslip's
        // key fields must therefore be set before a line is written for it.
        std::memcpy(pds::posto(r.data(), bl::BL_CHIAVE_BUSTA), b.data(),
                    bl::BL_CHIAVE_BUSTA.lunghezza);
        pds::setIntero(r.data(), bl::BL_SEZIONE, sezione);
        // Lines are numbered in the order of the calls, which matters where a second line
        // completes the first, as with the month of a recovery.
        pds::setIntero(r.data(), bl::BL_RIGA, ++righe);
        pds::setTesto(r.data(), bl::BL_TESTO, testo);
        ASSERT_EQ(kal::testing::aggiungiRecord(percorso, r), 0);
    }
    // Runs the relief posting for one pay item placed at slot 0. It returns 0 in the cases below
    // whether or not it posts, so the tests read voci() or the accumulator.
    int sgravio(std::string& par, const std::string& b, int voce, const char* importo,
                const char* codiceSgravio = "R790") {
        std::string causali(2048, '\0'), definizione(2048, ' '), relief(2048, ' ');
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, voce);
        pds::setDec(causali.data(), pds::cbuste::CB_IMPORTO, kal::testing::dec(importo));
        pds::setTesto(relief.data(), pds::sgravi::SG_CODICE, codiceSgravio);
        return fnPostaRiduzioneIVSSgravio(par.data(), nullptr, dipendente.data(), b.data(),
                                          causali.data(), 0, definizione.data(), relief.data(),
                                          dc.data());
    }
    bool logCreato = false;
    int righe = 0;
};

TEST_F(SgravioRiduzioneIVS, VoceM043DaOttobre2022) {
    std::string par = parametriLavoratore(2022, 10);
    const std::string b = busta(2022, 10);
    // The base 2000 comes from this text, written with Italian separators; 2 % of it is the 40.00
    // of the item. Without the relief, the same item 10465 is posted under L094, as the
    // whole-payslip test shows.
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    EXPECT_EQ(sgravio(par, b, 10465, "40.00"), 0);
    EXPECT_EQ(voci(), "10 2000.00 40.00 2000;");
    EXPECT_EQ(riconciliato("M043"), "40.00");
}

TEST_F(SgravioRiduzioneIVS, Recuperi2022PerMeseDiRiferimento) {
    std::string par = parametriLavoratore(2022, 10);
    const std::string b = busta(2022, 10);
    riga(b, 370, "Riduz. IVS = 2,00% di 1.000,00 = 20,00");
    // The month is on the line after the reduction, and it decides the reference month: the item
    // goes to month 8, not to October.
    riga(b, 370, "(Anno 2022 Mese Agosto)");
    EXPECT_EQ(sgravio(par, b, 10468, "20.00"), 0);
    EXPECT_EQ(voci(), "8 1000.00 20.00 1000;") << "July and September have no log value";
}

TEST_F(SgravioRiduzioneIVS, Nel2023SoloLAccumulo) {
    std::string par = parametriLavoratore(2023, 2);
    const std::string b = busta(2023, 2);
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    // A starting value other than zero shows that the 40.00 is added to the accumulator (5.00 +
    // 40.00 = 45.00) and does not replace it.
    pds::setDec(par.data(), pds::parametri::PAR_ACCUMULO_RIDUZIONE, kal::testing::dec("5.00"));
    EXPECT_EQ(sgravio(par, b, 10465, "40.00"), 0);
    EXPECT_EQ(pds::dec(par.data(), pds::parametri::PAR_ACCUMULO_RIDUZIONE), *Dec::daTesto("45.00"));
    EXPECT_EQ(voci(), "");
}

TEST_F(SgravioRiduzioneIVS, AltriCodiciEPeriodiNiente) {
    std::string par = parametriLavoratore(2022, 10);
    const std::string b = busta(2022, 10);
    // The log line is there for the October payslip, so the first two calls post nothing because
    // of the relief code and the item code, not for lack of a base.
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    EXPECT_EQ(sgravio(par, b, 10465, "40.00", "R100"), 0);
    EXPECT_EQ(sgravio(par, b, 10471, "40.00"), 0);
    std::string settembre = parametriLavoratore(2022, 9);
    EXPECT_EQ(sgravio(settembre, busta(2022, 9), 10465, "40.00"), 0);
    EXPECT_EQ(voci(), "");
}

// The whole payslip: its pay items with their definitions, the payslip stored with them.
class ScanRiduzioneIVS : public SgravioRiduzioneIVS {
  protected:
    void SetUp() override {
        SgravioRiduzioneIVS::SetUp();
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // Item 600 has class ANTTRE and unit M: its amount is a number of months. The reduction
        // items have a blank class and unit.
        for (auto [codice, classe, unita] :
             {std::tuple{10465, "      ", ' '}, std::tuple{10466, "      ", ' '},
              std::tuple{10467, "      ", ' '}, std::tuple{600, "ANTTRE", 'M'}}) {
            std::string r(2048, ' ');
            pds::setIntero(r.data(), pds::causa::CA_CODICE, codice);
            pds::setTesto(r.data(), pds::causa::CA_CLASSE, classe);
            pds::setTesto(r.data(), pds::causa::CA_UNITA, std::string(1, unita));
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", r), 0);
        }
    }
    // Stores the payslip (kind and number given) with its items (code, amount) and gives it.
    std::string bustaConVoci(int anno, int mese, char genere, int numero,
                             std::initializer_list<std::pair<int, const char*>> voci) {
        std::string b = busta(anno, mese);
        pds::setTesto(b.data(), bu::BU_GENERE, std::string(1, genere));
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        // Cleared at each call, so `causali` holds the items of the last payslip made. scan()
        // passes this member, so the payslip to scan must be the last one built.
        causali.assign(2048, '\0');
        namespace cb = pds::cbuste;
        char* c = causali.data();
        pds::setTesto(c, cb::CB_TIPO, "C");
        // The items repeat the payslip's year, employee, month, kind and number; these must agree
        // for the items to be found from the stored payslip.
        pds::setIntero(c, cb::CB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
        pds::setIntero(c, cb::CB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
        pds::setIntero(c, cb::CB_MESE, pds::intero(b.data(), bu::BU_MESE));
        pds::setTesto(c, cb::CB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
        pds::setIntero(c, cb::CB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
        int i = 0;
        for (auto [codice, importo] : voci) {
            // Code and amount of an item share the same slot index.
            pds::setIntero(c, cb::CB_CODICE, codice, i);
            pds::setDec(c, cb::CB_IMPORTO, kal::testing::dec(importo), i);
            ++i;
        }
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", causali), 0);
        return b;
    }
    int scan(std::string& par, const std::string& b) {
        // An empty second record of items: all the payslip's items are in `causali`.
        std::string altri(2048, '\0');
        return fnPostaRiduzioneIVSBusta(par.data(), nullptr, dipendente.data(), b.data(),
                                        causali.data(), altri.data(), dc.data());
    }
    std::string causali;
};

TEST_F(ScanRiduzioneIVS, RiduzioneDelMeseUnaVolta) {
    std::string par = parametriLavoratore(2022, 10);
    // A leftover from an earlier payslip. The scan must clear it, whereas the relief posting alone
    // adds to it.
    pds::setDec(par.data(), pds::parametri::PAR_ACCUMULO_RIDUZIONE, kal::testing::dec("9.00"));
    const std::string b = bustaConVoci(2022, 10, 'B', 0, {{10465, "40.00"}});
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    EXPECT_EQ(scan(par, b), 1);
    EXPECT_EQ(voci(), "10 2000.00 40.00 2000;");
    EXPECT_EQ(riconciliato("L094"), "40.00");
    EXPECT_TRUE(pds::dec(par.data(), pds::parametri::PAR_ACCUMULO_RIDUZIONE).zero())
        << "the accumulator starts anew";
}

TEST_F(ScanRiduzioneIVS, Voce10466RipartitaSuiMesiDellANTTRE) {
    std::string par = parametriLavoratore(2022, 6);
    // The amount 6 of item 600 gives the number of months: 6000.00 is split into six bases of
    // 1000, and 48.00 into six amounts of 8.00.
    const std::string b = bustaConVoci(2022, 6, 'B', 0, {{10466, "48.00"}, {600, "6"}});
    riga(b, 374, "Contributo IVS = 0,80% di 6.000,00");
    EXPECT_EQ(scan(par, b), 1);
    EXPECT_EQ(voci(),
              "1 1000.00 8.00 1000;2 1000.00 8.00 1000;3 1000.00 8.00 1000;"
              "4 1000.00 8.00 1000;5 1000.00 8.00 1000;6 1000.00 8.00 1000;");
    EXPECT_EQ(riconciliato("L026"), "48.00");
}

TEST_F(ScanRiduzioneIVS, CessazioneDiUnAltroRapportoNelMese) {
    std::string par = parametriLavoratore(2022, 10);
    // Links the employee's record to the stored payslips, which carry 7 as the employee.
    pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 7);
    // An additional payslip of the month that ends an employment of the employee.
    std::string altra = busta(2022, 10);
    pds::setTesto(altra.data(), bu::BU_GENERE, "A");
    pds::setIntero(altra.data(), bu::BU_NUMERO, 1);
    // Neither the payslip scanned nor the employee's record has a termination date: it is on this
    // stored payslip alone.
    pds::setData(altra.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2022, 10, 14));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", altra), 0);
    const std::string b = bustaConVoci(2022, 10, 'B', 0, {{10467, "30.00"}});
    riga(b, 375, "Contributo IVS = 2,00% di 1.500,00");
    EXPECT_EQ(scan(par, b), 1);
    EXPECT_EQ(riconciliato("L095"), "30.00");
}

TEST_F(ScanRiduzioneIVS, RiduzioneStornataSuUnAltraBusta) {
    std::string par = parametriLavoratore(2022, 10);
    // The reversal is stored first, so that `causali` ends up with the items of the base payslip
    // that is scanned.
    bustaConVoci(2022, 10, 'A', 1, {{10465, "-40.00"}});
    const std::string b = bustaConVoci(2022, 10, 'B', 0, {{10465, "40.00"}});
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    // The +40.00 here and the -40.00 on the additional payslip cancel out over the month, so
    // nothing is posted even though the log gives a valid base.
    EXPECT_EQ(scan(par, b), 0);
    EXPECT_EQ(voci(), "");
}

}  // namespace
}  // namespace kal::filing
