// The company finalisation of the hiring exemptions: the applied amount, the carry and its
// recovery, the recovery and restitution postings, the end of the exemption in the period and
// the settlement of the progressive totals.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/exemptions/esoneri_finalizzazione.hpp"
#include "filing_engine/exemptions/esoneri_progressivi.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r_lavoro.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

namespace tr = pds::tele_r;
namespace trl = pds::tele_r_lavoro;
namespace rv = pds::tele_rv;
namespace ri = pds::tele_ril;
namespace tda = pds::tele_da;

using core::Dec;

// The parse result is dereferenced without a test, so pass only well-formed numbers such as
// "12.50".
Dec dec(const char* testo) {
    return *Dec::daTesto(testo);
}
// The repetition counts from zero: 0 is the first occurrence of a repeated field, 1 the second.
Dec letto(const std::string& record, const pds::Campo& campo, int ripetizione = 0) {
    return pds::dec(record.data(), campo, ripetizione);
}
void scrivi(std::string& record, const pds::Campo& campo, const char* testo, int ripetizione = 0) {
    pds::setDec(record.data(), campo, dec(testo), ripetizione);
}
// A 7-byte amount on its own.
Dec lettoImporto(const std::string& campo) {
    return Dec::carica(campo.data(), 7);
}
// Builds the same 7-byte form that lettoImporto reads. The functions under test take amounts as
// bare pointers with no length, so each buffer handed to them has to hold all 7 bytes.
std::string importo(const char* testo) {
    std::string campo(7, '\0');
    dec(testo).salva(campo.data(), 7);
    return campo;
}

// Only the quota and the available amount are filled; the rest of the record stays at zero bytes,
// so whatever else a test reads from it was put there by the functions under test.
std::string teleR(const char* quota, const char* capienza) {
    std::string r(4096, '\0');
    scrivi(r, tr::TR_QUOTA_ESONERO, quota);
    scrivi(r, tr::TR_DISPONIBILE_ESONERO, capienza);
    return r;
}

// Quota 100 with 60 available: 60 applied, 40 carried. The next month, quota 50 with 80
// available leaves room for 30 of the carry, which is recovered; 10 stay carried.
TEST(FinalizzazioneEsonero, ApplicatoRiportoERecupero) {
    std::string r = teleR("100", "60");
    // Writes the applied amount, min(100, 60) = 60, and the excess, 100 - 60 = 40. It runs before
    // fnRiportoRecuperoEsonero, which works on the same record and turns that excess into the
    // carry.
    sbApplicatoEsonero(r.data());
    EXPECT_EQ(letto(r, tr::TR_APPLICATO_ESONERO), dec("60"));
    EXPECT_EQ(letto(r, tr::TR_ECCEDENZA_ESONERO), dec("40"));
    std::string riporto = importo("0");
    std::string recupero(7, '\0');
    // A return of 0 means nothing was recovered. With no room left this month and an incoming
    // carry of 0, the new carry is just the excess of 40.
    EXPECT_EQ(fnRiportoRecuperoEsonero(1, r.data(), riporto.data(), recupero.data()), 0);
    EXPECT_EQ(letto(r, tr::TR_RIPORTO_ESONERO), dec("40"));

    std::string dopo = teleR("50", "80");
    // The 40 left in the first month's record becomes the incoming carry of the second; the caller
    // hands it over, as the two records are separate buffers.
    riporto = std::string(pds::testo(r.data(), tr::TR_RIPORTO_ESONERO));
    sbApplicatoEsonero(dopo.data());
    EXPECT_EQ(letto(dopo, tr::TR_APPLICATO_ESONERO), dec("50"));
    EXPECT_EQ(letto(dopo, tr::TR_ECCEDENZA_ESONERO), Dec{});
    // The room is 80 - 50 = 30. The recovery is min(40, 30) = 30, the carry left is 40 - 30 = 10,
    // and the return of 1 says that there is an amount to post.
    EXPECT_EQ(fnRiportoRecuperoEsonero(1, dopo.data(), riporto.data(), recupero.data()), 1);
    EXPECT_EQ(lettoImporto(recupero), dec("30"));
    EXPECT_EQ(letto(dopo, tr::TR_RIPORTO_ESONERO), dec("10"));

    // A carry smaller than the room is recovered whole.
    std::string piccolo = teleR("50", "80");
    riporto = importo("12");
    sbApplicatoEsonero(piccolo.data());
    // Same room of 30, but a carry of 12: the recovery stops at 12 and the carry falls to zero.
    EXPECT_EQ(fnRiportoRecuperoEsonero(2, piccolo.data(), riporto.data(), recupero.data()), 1);
    EXPECT_EQ(lettoImporto(recupero), dec("12"));
    EXPECT_EQ(letto(piccolo, tr::TR_RIPORTO_ESONERO), Dec{});

    // The kinds of the later laws carry nothing.
    std::string senza = teleR("100", "60");
    riporto = importo("25");
    sbApplicatoEsonero(senza.data());
    // sbApplicatoEsonero is not told the kind, so 100 against 60 gives it an excess of 40 here
    // too. It is the call for kind 10 that clears that excess, and it drops the incoming carry of
    // 25 as well.
    EXPECT_EQ(fnRiportoRecuperoEsonero(10, senza.data(), riporto.data(), recupero.data()), 0);
    EXPECT_EQ(letto(senza, tr::TR_ECCEDENZA_ESONERO), Dec{});
    EXPECT_EQ(letto(senza, tr::TR_RIPORTO_ESONERO), Dec{});
}

TEST(FinalizzazioneEsonero, FineEsoneroNelPeriodo) {
    // Run of June 2021.
    const std::string p = prova::parametri(2021, 6);
    namespace da = pds::dipa;
    // Passed as the last argument, it limits the check to that one date. With nullptr the other
    // cases show the second part, third part and exemption end dates all being considered.
    const pds::Campo* const soloFineEsonero = &da::DA_FINE_ESONERO;
    struct Caso {
        // The field that receives the date, whereas "campo" is the field the function is asked
        // about. When they differ, as in the sixth case, a date that would otherwise count gives
        // 0.
        const pds::Campo& data;
        int anno, mese, giorno;
        const pds::Campo* campo;
        int atteso;
    } casi[] = {
        {da::DA_FINE_SECONDA_PARTE, 2021, 5, 31, nullptr, 1},  // last day of the previous month
        {da::DA_FINE_SECONDA_PARTE, 2021, 5, 30, nullptr, 0},
        // A day of the run's month other than its last.
        {da::DA_FINE_TERZA_PARTE, 2021, 6, 15, nullptr, 1},
        {da::DA_FINE_ESONERO, 2021, 6, 30, nullptr, 0},
        {da::DA_FINE_ESONERO, 2021, 4, 30, nullptr, 0},  // an earlier month decides nothing
        {da::DA_FINE_SECONDA_PARTE, 2021, 6, 15, soloFineEsonero, 0},  // only the date asked for
        {da::DA_FINE_ESONERO, 2021, 6, 15, soloFineEsonero, 1},
    };
    for (const Caso& c : casi) {
        // A new zeroed record for each case leaves the other end dates empty, so only the date
        // under test can decide the result.
        std::string s(2048, '\0');
        pds::setData(s.data(), c.data, core::numeroGiorno(c.anno, c.mese, c.giorno));
        EXPECT_EQ(fnFineEsoneroNelPeriodo(p.data(), s.data(), c.campo), c.atteso)
            << c.data.nome << " " << c.giorno << "/" << c.mese;
    }
    // The first date filled in either month decides.
    std::string s(2048, '\0');
    // 30 June is the last day of the run's month and gives 0. The exemption end of 10 June would
    // give 1 on its own, but it comes after the second part in the order of checking and is not
    // reached.
    pds::setData(s.data(), pds::dipa::DA_FINE_SECONDA_PARTE, core::numeroGiorno(2021, 6, 30));
    pds::setData(s.data(), pds::dipa::DA_FINE_ESONERO, core::numeroGiorno(2021, 6, 10));
    EXPECT_EQ(fnFineEsoneroNelPeriodo(p.data(), s.data(), nullptr), 0);
}

TEST(FinalizzazioneEsonero, CodiceAssunzioneDelTrasferimento) {
    struct Caso {
        int tipo;
        const char* atteso;
    } casi[] = {{1, "1M"},  {2, "1M"}, {3, "2T"},  {12, "2T"}, {23, "2T"},
                {26, "2T"}, {5, "  "}, {17, "  "}, {42, "  "}};
    for (const Caso& c : casi) {
        // Filled with "xx" so that a kind without a code must really write two blanks rather than
        // leave the buffer alone. The third byte keeps the terminator that EXPECT_STREQ needs.
        char codice[3] = "xx";
        sbCodiceAssunzioneTrasferimento(c.tipo, codice);
        EXPECT_STREQ(codice, c.atteso) << c.tipo;
    }
}

// The amount due is the smaller of total quotas and total available, held to the cap of the kind;
// the difference is that amount less what was applied and recovered. Third case: min(4000, 3500) -
// 3000 - 600 = -100, where the negative sign means money to give back. In the last case the annual
// amount of 0 does not act as a cap: 4000 - 3900 = 100.
TEST(ProgressiviEsonero, DifferenzaDelConguaglio) {
    struct Caso {
        int tipo;
        const char *quote, *capienza, *applicato, *recuperi, *annuo, *atteso;
    } casi[] = {
        {5, "4000", "5000", "3000", "0", "8060", "250"},     // capped at 3,250.00
        {1, "4000", "3500", "3000", "0", "8060", "500"},     // the smaller of the two
        {1, "4000", "3500", "3000", "600", "8060", "-100"},  // more applied than due
        {2, "4000", "5000", "0", "0", "3250", "3250"},       // at most the annual amount
        {6, "4000", "5000", "3900", "0", "0", "100"},        // a kind without an annual amount
    };
    for (const Caso& c : casi) {
        std::string r(4096, '\0');
        // These lines show what the numbered totals hold: 1637 the quotas, 1644 the available
        // amounts, 1658 the applied amounts and 1665 the recoveries. The company tests further
        // down use the same fields.
        scrivi(r, tr::TR_PROGRESSIVO_1637, c.quote);
        scrivi(r, tr::TR_PROGRESSIVO_1644, c.capienza);
        scrivi(r, tr::TR_PROGRESSIVO_1658, c.applicato);
        scrivi(r, tr::TR_PROGRESSIVO_1665, c.recuperi);
        std::string differenza(7, '\0');
        // The temporary string made by importo lives until the end of this full statement, so its
        // data pointer is valid for the whole call. Keeping the pointer in a variable beforehand
        // would leave it dangling.
        sbDifferenzaConguaglioEsonero(c.tipo, r.data(), importo(c.annuo).data(), differenza.data());
        EXPECT_EQ(lettoImporto(differenza), dec(c.atteso)) << "kind " << c.tipo;
    }
    // The month's figures: the quota and available amounts with the event groups.
    std::string r(4096, '\0');
    scrivi(r, tr::TR_PROGRESSIVO_1637, "100");
    scrivi(r, tr::TR_QUOTA_ESONERO, "50");
    scrivi(r, tr::TR_DISPONIBILE_ESONERO, "40");
    // The working descriptor addresses the same buffer as the tele_r one. Occurrence 0 of a group
    // adds to the quotas and occurrence 1 to the available amounts: 100 + 50 + 7 + 1 = 158, and 0
    // + 40 + 3 = 43.
    scrivi(r, trl::TRL_IMPORTI_GRUPPO_1, "7", 0);
    scrivi(r, trl::TRL_IMPORTI_GRUPPO_1, "3", 1);
    scrivi(r, trl::TRL_IMPORTI_GRUPPO_12, "1", 0);
    // One record serves as both arguments, so the month's figures and the running totals sit in
    // the same buffer.
    sbAggiungiImportiMeseEsonero(r.data(), r.data());
    EXPECT_EQ(letto(r, tr::TR_PROGRESSIVO_1637), dec("158"));
    EXPECT_EQ(letto(r, tr::TR_PROGRESSIVO_1644), dec("43"));
}

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// The company's declaration archives and the DM10 codes of the exemption of kind 1.
class PostingEsonero : public ::testing::Test {
  protected:
    // Prepares everything a posting touches, in order: the folders, the archives inside them, the
    // codes, the section indicators and finally the report.
    PostingEsonero() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_cig", "tele_r", "tele_p", "tele_rv", "tele_s",
                              "tele_ril", "tsub_ril", "mtele", "tele_r2"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // For kind 1 the tests below expect "TRIE" on the applied amount, "L700" on the recovery
        // of the carry and "M304" on a restitution.
        for (const char* codice : {"L700", "M304", "TRIE"}) {
            namespace cdm = pds::codm10;
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            for (const pds::Campo* flag :
                 {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *flag, "X");
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 5);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        // This array is global and outlives the fixture, so it is blanked here to keep one test's
        // indicators from reaching the next.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
        // The company of the report's heading.
        prova::registraAziendaLavoro(prova::AZIENDA);
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    // The destructor body runs before the members are destroyed, so the report is closed while
    // "report", "prompt" and the temporary root still exist.
    ~PostingEsonero() override { fnChiudiReport(); }

    // Opens the archive anew on each call, so it sees what has been posted up to then. Records
    // come back in the archive's reading order, on which the indexed checks of the tests depend,
    // and the loop ends at the first nonzero return.
    static std::vector<std::string> recordTeleDA() {
        std::vector<std::string> tutti;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            tutti.push_back(r);
        return tutti;
    }

    // Members are initialised in declaration order, so this record and the three after it are
    // built before the temporary root exists. Anything that needs the archives belongs in the
    // constructor body.
    std::string parametri = prova::parametri(2021, 6);
    std::string lavoratore = prova::recordTele("mtele", "DC", 2021, 6, POSIZIONE, LAVORATORE);
    std::string busta = [] {
        namespace bu = pds::buste;
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2021);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 7);
        pds::setIntero(b.data(), bu::BU_MESE, 6);
        // This payslip exists only in memory. The company fixture further down replaces it with
        // one of kind "B" that is also stored in the archive.
        pds::setTesto(b.data(), bu::BU_GENERE, "X");
        return b;
    }();
    std::string supplementari = std::string(2048, '\0');
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
};

TEST_F(PostingEsonero, RecuperoERestituzione) {
    // The return value tells whether an item was posted: 1 here, and 0 for the refused calls at
    // the end of the test.
    EXPECT_EQ(sbPostaRecuperoEsonero(parametri.data(), lavoratore.data(), supplementari.data(),
                                     busta.data(), nullptr, 1, importo("30").data(), 0),
              1);
    // A negative settlement difference is returned under the restitution code.
    EXPECT_EQ(sbPostaRecuperoEsonero(parametri.data(), lavoratore.data(), supplementari.data(),
                                     busta.data(), nullptr, 1, importo("-12.50").data(), 1),
              1);
    const auto r = recordTeleDA();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(pds::testo(r[0].data(), tda::DA_CODICE_RT), "L700");
    EXPECT_EQ(letto(r[0], tda::DA_IMPORTO_RT), dec("30"));
    EXPECT_EQ(pds::testo(r[1].data(), tda::DA_CODICE_RT), "M304");
    // The amount went in as -12.50 and is stored as 12.50: the direction is expressed by the code,
    // not by the sign.
    EXPECT_EQ(letto(r[1], tda::DA_IMPORTO_RT), dec("12.50"));

    // A kind without a recovery code, or nothing to post: no item.
    EXPECT_EQ(sbPostaRecuperoEsonero(parametri.data(), lavoratore.data(), supplementari.data(),
                                     busta.data(), nullptr, 10, importo("30").data(), 0),
              0);
    EXPECT_EQ(sbPostaRecuperoEsonero(parametri.data(), lavoratore.data(), supplementari.data(),
                                     busta.data(), nullptr, 1, importo("0").data(), 0),
              0);
    // Still two records, so the calls that returned 0 wrote nothing to the archive either.
    EXPECT_EQ(recordTeleDA().size(), 2u);
}

TEST_F(PostingEsonero, TotaleDeiRecuperiDelLavoratore) {
    // Adds one "OC" item for June 2021; the caller passes a different idx each time to keep the
    // items apart.
    auto voce = [&](const char* lav, int progressivo, const char* codice, const char* valore,
                    int idx) {
        std::string r =
            prova::recordTele("tele_rv", "OC", 2021, 6, POSIZIONE, lav, progressivo, idx);
        pds::setTesto(r.data(), rv::RV_CODICE_O, codice);
        scrivi(r, rv::RV_IMPORTO_O, valore);
        // A failed ASSERT leaves only this lambda, not the test, and it compiles only because the
        // lambda returns nothing.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", r), 0);
    };
    voce(LAVORATORE, 1, "L700", "30", 1);
    voce(LAVORATORE, 1, "L709", "5", 2);
    voce(LAVORATORE, 1, "TRIE", "100", 3);  // not a recovery
    voce(LAVORATORE, 2, "L700", "7", 4);    // another progressive
    voce("ALTROLAVORATORE1", 1, "L700", "9", 5);
    std::string totale(7, '\0');
    // 30 under "L700" plus 5 under "L709" make 35. The other three items each fail one condition:
    // the code, the progressive or the worker.
    sbTotaleRecuperiEsonero(1, 2021, 6, LAVORATORE, 1, totale.data());
    EXPECT_EQ(lettoImporto(totale), dec("35"));
    // The buffer still holds 35 from the previous call, so the zero expected for May, which has no
    // items, shows that the function overwrites the total rather than adding to it.
    sbTotaleRecuperiEsonero(1, 2021, 5, LAVORATORE, 1, totale.data());
    EXPECT_EQ(lettoImporto(totale), Dec{});
}

TEST_F(PostingEsonero, AvvisoMatricolaDiProvenienza) {
    // Only the company number is set. Surname and first name are passed padded with blanks, as
    // fixed-width fields.
    std::string azienda(2048, '\0');
    pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
    sbAvvisoMatricolaINPSProvenienza(azienda.data(), 7, "ROSSI                         ",
                                     "MARIO               ", "1M");
    const auto& righe = report.righe();
    // Guards the unsigned subtractions below: with fewer than four lines, n - 4 would wrap to a
    // huge index.
    ASSERT_GE(righe.size(), 4u);
    const std::size_t n = righe.size();
    // The notice is located from the end of the report, so lines printed before it do not matter.
    // Employee 7 is printed with four digits.
    EXPECT_NE(righe[n - 4].find("Per il dip. 0007 ROSSI"), std::string::npos);
    EXPECT_NE(righe[n - 3].find("il codice \"1M\" in corrispondenza del campo \"Tipo"),
              std::string::npos);
    EXPECT_NE(
        righe[n - 1].find("provenienza  (sezione  Denunce individuali/Dati anagrafici 2^ parte)"),
        std::string::npos);
}

// Kind 1: the "DL76" item is held to the room the exemption leaves, and its reconciliation with
// it; without room the item goes.
TEST_F(PostingEsonero, DL76RidottoAlloSpazioRimasto) {
    // The room is the available amount less the 50 applied. With 80 it is 30, so the item of 100
    // drops to 30; with 50 it is 0 and the item is deleted; with 500 it is 450 and the item keeps
    // its 100.
    struct Caso {
        const char* capienza;
        size_t voci;
        const char* voce;
        const char* riconciliazione;
    } casi[] = {{"80", 1, "30", "30"}, {"50", 0, "", "0"}, {"500", 1, "100", "100"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("available ") + c.capienza);
        std::string r(4096, '\0');
        // The record gets its key here but is never stored: sbRiduciDL76EsoneroTipo1 receives it
        // directly from memory.
        fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
        scrivi(r, tr::TR_DISPONIBILE_ESONERO, c.capienza);
        scrivi(r, tr::TR_APPLICATO_ESONERO, "50");
        std::string dl76 = prova::recordTele("tele_rv", "VC", 2021, 6, POSIZIONE, LAVORATORE, 1, 1);
        pds::setTesto(dl76.data(), rv::RV_CODICE_V, "DL76");
        scrivi(dl76, rv::RV_IMPORTO_V, "100");
        {
            isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'u', 'a');
            // Each pass uses the same key, so what the previous pass left is removed before the
            // item is added again. The result is ignored because on the first pass, or after the
            // pass without room, there is nothing to remove.
            a.cancella(dl76);
            ASSERT_EQ(a.aggiungi(dl76), 0);
        }
        // Cost centre 3 and position 1 reappear in the key of the reconciliation record below,
        // together with employee 7, June and 2021. Change them in both places, so that payslip and
        // record keep matching.
        pds::setIntero(busta.data(), pds::buste::BU_CENTRO_COSTO, 3);
        pds::setIntero(busta.data(), pds::buste::BU_POSIZIONE_INPS, 1);
        std::string ril(2048, '\0');
        pds::setTesto(ril.data(), ri::RIL_TIPO, "A");
        const std::pair<const pds::Campo*, int> chiave[] = {
            {&ri::RIL_ANNO, 2021},     {&ri::RIL_MESE, 6},        {&ri::RIL_NUMERO_POSIZIONE, 1},
            {&ri::RIL_PARAMETRO_1, 3}, {&ri::RIL_PARAMETRO_2, 0}, {&ri::RIL_DIPENDENTE, 7}};
        for (const auto& [campo, valore] : chiave)
            pds::setIntero(ril.data(), *campo, valore);
        // "DL76" sits deliberately in the second occurrence, behind another code with an amount of
        // 5. The function has to find the occurrence by its code, and the 5 must come through
        // untouched.
        pds::setTesto(ril.data(), ri::RIL_CODICE, "XXXX", 0);
        pds::setTesto(ril.data(), ri::RIL_CODICE, "DL76", 1);
        scrivi(ril, ri::RIL_IMPORTO, "5");
        scrivi(ril, ri::RIL_IMPORTO, "100", 1);
        {
            isam::ArchivioAperto a("/usr/lav/0001/tele_ril", 'u', 'a');
            a.cancella(ril);
            ASSERT_EQ(a.aggiungi(ril), 0);
        }
        sbRiduciDL76EsoneroTipo1(1, busta.data(), r.data());
        // This variable has the same name as the namespace alias. A name followed by :: is looked
        // up only among namespaces, types and templates, so rv::RV_IMPORTO_V still compiles below.
        isam::ArchivioAperto rv("/usr/lav/0001/tele_rv", 'r', 'm');
        // The copy supplies the key for the exact read and is then overwritten with the stored
        // record.
        std::string letta = dl76;
        if (c.voci == 0) {
            EXPECT_NE(rv.leggiEsatto(letta), 0);
        } else {
            ASSERT_EQ(rv.leggiEsatto(letta), 0);
            EXPECT_EQ(letto(letta, rv::RV_IMPORTO_V), dec(c.voce));
        }
        isam::ArchivioAperto a("/usr/lav/0001/tele_ril", 'r', 'm');
        // Unlike the item, the reconciliation record survives when there is no room: it is still
        // found, with its "DL76" amount set to 0.
        ASSERT_EQ(a.leggiEsatto(ril), 0);
        EXPECT_EQ(letto(ril, ri::RIL_IMPORTO, 1), dec(c.riconciliazione));
        EXPECT_EQ(letto(ril, ri::RIL_IMPORTO), dec("5"));
    }
}

// The whole finalisation of one queued worker of kind 1 in June 2021: May carried 40; June's
// quota 50 with 80 available applies 50 under "TRIE" and recovers 30 of the carry under "L700".
class FinalizzazioneAzienda : public PostingEsonero {
  protected:
    FinalizzazioneAzienda() {
        radice.cartellaDati("/usr/pag/0001");
        // The checks in this constructor are EXPECT and not ASSERT, because a fatal assertion
        // returns from the function with an expression, which a constructor does not allow.
        EXPECT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const char* a : {"dip", "dipa", "dipc", "abuste", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        using namespace labor::files;
        std::string dati(2048, '\0');
        EXPECT_EQ(fnLAVAccessoAnagraficaDipendentiW32(dati.data(), 2021, 7, MODO_SCRIVI, 1), 0);
        // The buffer is zeroed again before each write, so that no field of one record ends up in
        // the next.
        dati.assign(2048, '\0');
        EXPECT_EQ(fnLAVAccessoNumericaDipendentiW32(dati.data(), 2021, 7, MODO_SCRIVI, 1), 0);
        dati.assign(2048, '\0');
        // The supplementary record is what ties employee 7 to an exemption of kind 1, and so to
        // the carry and the three codes loaded by the base fixture.
        pds::setLettera(dati, pds::dipa::DA_ESONERO_PRESENTE, 'S');
        pds::setData(dati.data(), pds::dipa::DA_DATA_ASSUNZIONE, core::numeroGiorno(2015, 3, 1));
        pds::setIntero(dati.data(), pds::dipa::DA_TIPO_ESONERO, 1);
        EXPECT_EQ(
            fnLAVAccessoAnagraficaSupplementareDipendentiW32(dati.data(), 2021, 7, MODO_SCRIVI, 1),
            0);
        dati.assign(2048, '\0');
        EXPECT_EQ(
            fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), 2021, 7, MODO_SCRIVI, 0),
            0);
        // Replaces the payslip of the base fixture. The same bytes are stored in the archive and
        // later queued, so that the two agree on the key.
        busta = testing::CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", 2021)
                    .intero("BU_DIPENDENTE", 7)
                    .intero("BU_MESE", 6)
                    .testo("BU_GENERE", "B")
                    .intero("BU_NUMERO", 0)
                    .dati();
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        dati.assign(2048, '\0');
        EXPECT_EQ(fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), dati.data(), MODO_SCRIVI, 1), 0);

        // The worker's records of May (carry 40) and June (quota 50, available 80).
        const std::string maggio = prova::recordTele("mtele", "DC", 2021, 5, POSIZIONE, LAVORATORE);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", maggio), 0);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", lavoratore), 0);
        std::string r(4096, '\0');
        // The sequence for a new record: the key is laid down from the worker's record, the
        // amounts are added, then the whole is stored with ACCESSO_SCRIVI.
        fnAccessoRecordTeleR(1, maggio.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
        scrivi(r, tr::TR_RIPORTO_ESONERO, "40");
        EXPECT_EQ(fnAccessoRecordTeleR(1, maggio.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        // Clears May's data, or its carry of 40 would also be stored in June's record.
        r.assign(4096, '\0');
        fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
        scrivi(r, tr::TR_QUOTA_ESONERO, "50");
        scrivi(r, tr::TR_DISPONIBILE_ESONERO, "80");
        EXPECT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        // The finalisation takes its workers from this queue, which must exist before one can be
        // appended. The worker is queued last, once all the records are in place.
        EXPECT_EQ(fnCreaArchivioTempMtele("mtele700"), 0);
        EXPECT_EQ(fnAccodaArchivioTempMtele(lavoratore.data(), busta.data(), "mtele700"), 0);
    }
    // Reads the stored record again at each call, so the checks see what the finalisation wrote
    // and not a buffer of the test.
    std::string teleRGiugno() {
        std::string r(4096, '\0');
        fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_LEGGI);
        return r;
    }
    std::string azienda = [] {
        std::string a(2048, '\0');
        pds::setIntero(a.data(), pds::ditte::DT_DITTA, 1);
        return a;
    }();
};

TEST_F(FinalizzazioneAzienda, ApplicaERecuperaIlRiporto) {
    sbFinalizzaEsoneriAssunzione(parametri.data(), azienda.data());
    const auto voci = recordTeleDA();
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(pds::testo(voci[0].data(), tda::DA_CODICE_RT), "TRIE");
    EXPECT_EQ(letto(voci[0], tda::DA_IMPORTO_RT), dec("50"));
    EXPECT_EQ(pds::testo(voci[1].data(), tda::DA_CODICE_RT), "L700");
    EXPECT_EQ(letto(voci[1], tda::DA_IMPORTO_RT), dec("30"));
    const std::string r = teleRGiugno();
    EXPECT_EQ(letto(r, tr::TR_APPLICATO_ESONERO), dec("50"));
    // Of May's 40, the room of 80 - 50 = 30 was recovered, and 10 move on to July.
    EXPECT_EQ(letto(r, tr::TR_RIPORTO_ESONERO), dec("10"));
    EXPECT_EQ(pds::testo(r.data(), tr::TR_INDICATORE_SEZIONE_124), "S");
    EXPECT_EQ(pds::testo(r.data(), tr::TR_INDICATORE_SEZIONE_124_2), "S");
    // The month's progressives: the quota and the available amount.
    EXPECT_EQ(letto(r, tr::TR_PROGRESSIVO_1637), dec("50"));
    EXPECT_EQ(letto(r, tr::TR_PROGRESSIVO_1644), dec("80"));
}

TEST_F(FinalizzazioneAzienda, SenzaCodaNonFaNulla) {
    // Removes the queue built by the constructor. The worker's records are all still there, which
    // shows that the queue alone decides who is processed.
    sbCancellaArchivioTemp("mtele700");
    sbFinalizzaEsoneriAssunzione(parametri.data(), azienda.data());
    EXPECT_TRUE(recordTeleDA().empty());
    EXPECT_EQ(letto(teleRGiugno(), tr::TR_APPLICATO_ESONERO), Dec{});
}

// A payslip with a termination date settles the exemption: the totals brought forward from May
// plus June's figures are due 1,050.00, but 1,100.00 were applied: 50.00 are returned under
// "M304" and the termination is marked.
TEST_F(FinalizzazioneAzienda, ConguaglioFinaleRestituisceLaDifferenza) {
    const std::string maggio = prova::recordTele("mtele", "DC", 2021, 5, POSIZIONE, LAVORATORE);
    std::string r(4096, '\0');
    // Read in full rather than by key only, so that the carry of 40 stored by the fixture survives
    // the rewrite and June still recovers 30.
    fnAccessoRecordTeleR(1, maggio.data(), r.data(), 'C', ACCESSO_LEGGI);
    // With June's 50 and 80 added, the totals become 1050 of quotas and 1080 available. The
    // smaller, 1050, is due; less the 1100 applied it gives -50, which is returned.
    scrivi(r, tr::TR_PROGRESSIVO_1637, "1000");
    scrivi(r, tr::TR_PROGRESSIVO_1644, "1000");
    scrivi(r, tr::TR_PROGRESSIVO_1658, "1100");
    ASSERT_EQ(fnAccessoRecordTeleR(1, maggio.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    pds::setData(busta.data(), pds::buste::BU_DATA_CESSAZIONE, core::numeroGiorno(2021, 6, 20));
    {
        // The worker was queued before the termination date was set, so the date can reach the
        // finalisation only through the payslip stored in the archive.
        isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'a');
        ASSERT_EQ(buste.riscrivi(busta), 0);
    }
    sbFinalizzaEsoneriAssunzione(parametri.data(), azienda.data());
    const auto voci = recordTeleDA();
    // The applied amount and the recovery are posted as in an ordinary month, and the restitution
    // comes third.
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(pds::testo(voci[2].data(), tda::DA_CODICE_RT), "M304");
    EXPECT_EQ(letto(voci[2], tda::DA_IMPORTO_RT), dec("50"));
    const std::string giugno = teleRGiugno();
    EXPECT_EQ(pds::lettera(giugno, pds::tele_r::TR_LETTERA_CESSAZIONE), 'L');
    EXPECT_EQ(pds::data(giugno.data(), pds::tele_r::TR_DATA_CESSAZIONE),
              core::numeroGiorno(2021, 6, 20));
    EXPECT_EQ(letto(giugno, tr::TR_PROGRESSIVO_1637), dec("1050"));
    EXPECT_EQ(letto(giugno, tr::TR_PROGRESSIVO_1658), dec("1100"));
}

// A worker hired by direct transfer brings 20.00 used at the previous employer: they join May's
// carry of 40.00, June recovers 30.00 of the 60.00, and the card is marked with June 2021 only
// once the worker's record has been written. Without the previous registration number the
// worker is reported.
TEST_F(FinalizzazioneAzienda, TrasferimentoDiretto) {
    // Reads the employee's numeric card afresh, to look at it both before and after the
    // finalisation.
    auto scheda = [] {
        std::string n(2048, '\0');
        labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), 2021, 7, labor::files::MODO_LEGGI,
                                                        1);
        return n;
    };
    std::string n = scheda();
    scrivi(n, pds::dip::DIP_NUM_ESONERO_PROVENIENZA, "20");
    ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), 2021, 7,
                                                              labor::files::MODO_SCRIVI, 1),
              0);
    sbFinalizzaEsoneriAssunzione(parametri.data(), azienda.data());
    const std::string r = teleRGiugno();
    EXPECT_EQ(letto(r, tr::TR_RIPORTO_ESONERO), dec("30"));
    n = scheda();
    // Month and year record when the amount was taken over. The next test relies on a month of 0
    // meaning that this has not happened yet.
    EXPECT_EQ(pds::intero(n.data(), pds::dip::DIP_NUM_MESE_PRESA), 6);
    EXPECT_EQ(pds::intero(n.data(), pds::dip::DIP_NUM_ANNO_PRESA), 2021);
    std::string m(2048, '\0');
    // Here 1 means found, whereas the record access calls around it return 0 on success.
    ASSERT_EQ(fnCercaRecordMteleDC(1, 2021, 6, nullptr, LAVORATORE, 1, m.data()), 1);
    EXPECT_EQ(pds::testo(m.data(), pds::mtele::MT_CODICE_ASSUNZIONE), "1M");
    // All lines are joined, so the notice may stand anywhere in the report, and a failure prints
    // the full text.
    std::string testo;
    for (const std::string& riga : report.righe())
        testo += riga + "\n";
    EXPECT_NE(testo.find("Per il dip. 0007"), std::string::npos) << testo;
}

TEST_F(FinalizzazioneAzienda, IlTrasferimentoNonSiPerdeSeIlRecordManca) {
    std::string n(2048, '\0');
    labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), 2021, 7, labor::files::MODO_LEGGI, 1);
    scrivi(n, pds::dip::DIP_NUM_ESONERO_PROVENIENZA, "20");
    labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), 2021, 7, labor::files::MODO_SCRIVI,
                                                    1);
    {
        // Deletes June's record from tele_r while the worker stays in the queue, so that the
        // finalisation meets a queued worker it cannot update.
        std::string r(4096, '\0');
        fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_LEGGI);
        isam::ArchivioAperto a("/usr/lav/0001/tele_r", 'u', 'a');
        // The buffer is 4096 bytes long, so only the archive's own record length is passed to the
        // deletion.
        ASSERT_EQ(a.cancella({r.data(), static_cast<std::size_t>(a.lunghezzaRecord())}), 0);
    }
    sbFinalizzaEsoneriAssunzione(parametri.data(), azienda.data());
    labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), 2021, 7, labor::files::MODO_LEGGI, 1);
    EXPECT_EQ(pds::intero(n.data(), pds::dip::DIP_NUM_MESE_PRESA), 0)
        << "the next run can still take it over";
    // Without the worker's record nothing is posted either, so the declaration and the card stay
    // in step.
    EXPECT_TRUE(recordTeleDA().empty());
}

}  // namespace
}  // namespace kal::filing
