/*
 * Runs the pay-data builder on small hand-made archives and compares the key of the tele_rv items
 * it writes with the tele_r record it writes for the same worker. The fixture's set-up creates the
 * shared archives and pay-item definitions, mese() prepares the buffers of one month and starts
 * new output archives, and voci() calls the builder, reads both outputs back and returns the items
 * as text. The order is fixed: mese() first, then whatever extra payslip records a test needs,
 * then voci(). The buffers are fixture members, so what mese() leaves in them is what voci()
 * passes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/pay_records/dati_retributivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;
namespace tr = pds::tele_r;
namespace rvv = pds::tele_rv_voce;

// The coded items a payslip posts for the worker of the month must carry the key of his pay
// record (month, year, position, worker and both progressives), the key under which the
// UniEmens pay data and the position's totals look for them. The worker's master record has
// his surname where the pay record has its second progressive: an item keyed on the master is
// lost to the declaration.
struct Caso {
    // Shown in the failure trace, since several cases run inside one test.
    const char* nome;
    int anno, mese;
    std::string voci;  // the payslip's pay-item record
    // The whole text voci() must return, so an item too many fails the case as much as a missing
    // one.
    const char* atteso;
};

// Holds one string per record buffer of the builder's long argument list. A test changes a buffer
// between mese() and voci() to vary the input.
class ChiaveVociLavoratore : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders come first because the archives below are created inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::creaArchiviAzienda(1);
        // These start empty. The set-up itself fills dipf, and single tests add records to buste,
        // cbuste and busconfs.
        for (const char* a : {"buste", "cbuste", "busconfs", "buscausa", "feper", "dipf"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        // The code 1 is also the BU_QUALIFICA that mese() gives the payslip.
        kal::testing::aggiungiRecord(
            "/usr/pag/base/tabqu",
            CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 1).dati());
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        // Pay items the cases refer to by number, each with its class and DM10 code. The declared
        // code is not always the one stored here: item 40 holds "L072" and is declared so, while
        // item 50 holds "L057" but is expected as "L306" in March 2024, and item 60 holds blanks
        // but is expected as "L031" in July 2022.
        for (const auto& [codice, classe, dm10] :
             {std::tuple{40, "CONORE", "L072"}, std::tuple{50, "HANDIC", "L057"},
              std::tuple{60, "INDENN", "    "}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                                    .testo("CA_TIPO", " ")
                                                                    .intero("CA_CODICE", codice)
                                                                    .testo("CA_CLASSE", classe)
                                                                    .testo("CA_CODICE_DM10", dm10)
                                                                    .dati());
        // The employee's one-off indemnity data: the date the indemnity item is identified by.
        std::string f(2048, '\0');
        pds::setTesto(f.data(), pds::dipf::DF_TIPO, "A");
        // Number 1 and year 2022 agree with the employee record below and with the one-off
        // indemnity case of November 2022.
        pds::setIntero(f.data(), pds::dipf::DF_NUMERO, 1);
        pds::setIntero(f.data(), pds::dipf::DF_ANNO, 2022);
        pds::setData(f.data(), pds::dipf::DF_DATA_ELAM, core::numeroGiorno(2022, 10, 1));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf", f), 0);
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 1);
        pds::setIntero(dipendente.data(), pds::dip::DIP_ANNO, 2022);
        azienda = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
    }
    // The month's main payslip of the clerk Mario Rossi, with its pay items.
    void mese(int anno, int mese, std::string voci) {
        // The buffer is blanked again each time, so that nothing of the previous case's month
        // stays in it.
        parametri.assign(512, ' ');
        pds::setTesto(parametri.data(), pds::parametri::PAR_SEZIONE, "D");
        pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, anno);
        pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, mese);
        pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, 1);
        // The surname has to stay filled in. With it, a second progressive taken from this record
        // would differ from the one in the pay record, and the comparison in voci() would notice.
        lavoratore = CostruttoreRecord("mtele")
                         .testo("MT_TIPO", "DC")
                         .intero("MT_MESE", mese)
                         .intero("MT_ANNO", anno)
                         .testo("MT_POSIZIONE", "5100123456")
                         .testo("MT_LAVORATORE", "RSSMRA80A01H501U")
                         .intero("MT_PROGRESSIVO", 1)
                         .testo("MT_COGNOME", "ROSSI")
                         .decimale("MT_ORE_CONTRATTO", "40")
                         .dati();
        // This payslip is only a buffer handed to the builder; it is not added to the buste
        // archive. A test that needs stored payslips, such as the fringe benefit one, appends them
        // itself.
        busta = CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", anno)
                    .intero("BU_DIPENDENTE", 1)
                    .intero("BU_MESE", mese)
                    .testo("BU_GENERE", "B")
                    .decimale("BU_IMPONIBILE_CONTRIBUTI", "2150")
                    .intero("BU_QUALIFICA", 1)
                    .data("BU_PERIODO_INIZIO", anno, mese, 1)
                    .dati();
        causali = std::move(voci);
        // Both output archives are created anew for each month, so the items read by voci() belong
        // to the current case and not to the one before it in the table.
        for (const char* a : {"tele_r", "tele_rv"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    }
    // Runs the pay-data builder; the worker's items as "code amount;", each checked to carry
    // the key of the pay record it wrote.
    std::string voci() {
        // The checks are EXPECT and not ASSERT because this function returns a string, and ASSERT
        // can be used only in functions that return void.
        EXPECT_EQ(fnCostruisciDatiRetributiviLavoratore(
                      parametri.data(), azienda.data(), dipendente.data(), supplementari.data(),
                      busta.data(), altri.data(), nuovo.data(), sbuste.data(), lavoratore.data(),
                      nullptr, nullptr, nullptr, nullptr, causali.data(), 0),
                  0);
        std::string r(2048, '\0');
        // The pay record just written is read back through the worker's master record and becomes
        // the reference for the comparisons below.
        EXPECT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        std::string esito;
        // With no items the loop does not run and the result is an empty string, so a builder that
        // writes nothing is caught by the caller's comparison and not here.
        for (const std::string& v : prova::tutti("/usr/lav/0001/tele_rv")) {
            const std::string codice(pds::testo(v.data(), rvv::RVV_CODICE));
            // Names the item in the trace, as the same six comparisons run for each one.
            SCOPED_TRACE(codice);
            EXPECT_EQ(pds::intero(v.data(), rvv::RVV_MESE), pds::intero(r.data(), tr::TR_MESE));
            EXPECT_EQ(pds::intero(v.data(), rvv::RVV_ANNO), pds::intero(r.data(), tr::TR_ANNO));
            EXPECT_EQ(pds::testo(v.data(), rvv::RVV_POSIZIONE),
                      pds::testo(r.data(), tr::TR_POSIZIONE));
            EXPECT_EQ(pds::testo(v.data(), rvv::RVV_LAVORATORE),
                      pds::testo(r.data(), tr::TR_LAVORATORE));
            EXPECT_EQ(pds::intero(v.data(), rvv::RVV_PROGRESSIVO),
                      pds::intero(r.data(), tr::TR_PROGRESSIVO));
            // This is the comparison that tells an item keyed on the pay record from one keyed on
            // the master.
            EXPECT_EQ(pds::intero(v.data(), rvv::RVV_PROGRESSIVO_2),
                      pds::intero(r.data(), tr::TR_PROGRESSIVO_2));
            // An item with code "L306" and an amount of 82.69 adds "L306 82.69;" to the text, in
            // the order the archive returns the items.
            esito += codice + " " + kal::testing::importo(v.data(), rvv::RVV_IMPORTO) + ";";
        }
        return esito;
    }

    // Runs the cases one after the other on the same fixture. A case that fails does not stop the
    // next ones, because the comparison is an EXPECT.
    void verifica(const std::vector<Caso>& casi) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.nome);
            mese(c.anno, c.mese, c.voci);
            EXPECT_EQ(voci(), c.atteso);
        }
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    // All but azienda, which the set-up fills, are empty until mese() has run, so voci() must not
    // be called before it.
    std::string parametri, azienda, lavoratore, busta, causali;
    // This buffer and the next three are blank records, for input a case does not use. They are
    // not reset by mese(), so a change to one of them lasts until the end of the test.
    std::string dipendente = std::string(2048, ' ');
    std::string supplementari = std::string(2048, ' ');
    std::string altri = std::string(2048, ' ');
    std::string nuovo = std::string(2048, ' ');
    std::string sbuste = std::string(4096, '\0');
};

// Leave items: a day of Law 104 leave in March 2024 (declared "L306" for the month of the
// leave), and the hours of a leave to assist a relative in November 2022 ("L072").
TEST_F(ChiaveVociLavoratore, VociDiCongedo) {
    // The first case gives the leave a start date inside the declared month, 12 March 2024; the
    // second has no date but a rate in CB_TARIFFA. In both the amount is declared as it stands on
    // the payslip.
    const std::vector<Caso> casi = {
        {"legge 104", 2024, 3,
         CostruttoreRecord("cbuste")
             .intero("CB_CODICE", 50)
             .decimale("CB_IMPORTO", "82.69")
             .data("CB_DATA_INIZIO", 2024, 3, 12)
             .dati(),
         "L306 82.69;"},
        {"congedo orario", 2022, 11,
         CostruttoreRecord("cbuste")
             .intero("CB_CODICE", 40)
             .decimale("CB_IMPORTO", "62.40")
             .decimale("CB_TARIFFA", "1")
             .dati(),
         "L072 62.40;"},
    };
    verifica(casi);
}

// The one-off indemnity of November 2022 ("ELAM", item 10510) and the July 2022 indemnity of
// 200 euros ("L031").
TEST_F(ChiaveVociLavoratore, VociDiIndennita) {
    // The one-off indemnity is on the payslip as -150 and is declared as 150.00, so its sign is
    // turned, while the 200 of July keeps its own. Item 10510 has no record in the causa archive
    // of this fixture, unlike item 60.
    const std::vector<Caso> casi = {
        {"una tantum", 2022, 11,
         CostruttoreRecord("cbuste")
             .intero("CB_CODICE", 10510)
             .decimale("CB_IMPORTO", "-150")
             .dati(),
         "ELAM 150.00;"},
        {"indennita 2022", 2022, 7,
         CostruttoreRecord("cbuste").intero("CB_CODICE", 60).decimale("CB_IMPORTO", "200").dati(),
         "L031 200.00;"},
    };
    verifica(casi);
}

// A fund-contribution recovery of the payslip's busconfs records ("L029", on March 2024's
// base of 2,150.00).
TEST_F(ChiaveVociLavoratore, VociDeiFondi) {
    // The pay-item record is left without items, so that "L029" can come only from the busconfs
    // record added next.
    mese(2024, 3, CostruttoreRecord("cbuste").dati());
    // Year, employee, month and kind are those of the payslip prepared by mese(). The expected
    // text takes its code from BF_56 and its amount from BF_IMPORTO_SECONDO, 10.75, and not from
    // the 2150 of BF_IMPORTO_PRIMO.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busconfs",
                                           CostruttoreRecord("busconfs")
                                               .testo("BF_TIPO", "B")
                                               .intero("BF_ANNO", 2024)
                                               .intero("BF_DIPENDENTE", 1)
                                               .intero("BF_MESE", 3)
                                               .testo("BF_GENERE", "B")
                                               .intero("BF_NUMERO", 0)
                                               .intero("BF_PROGRESSIVO", 1)
                                               .intero("BF_ANNO_BASE", 2024)
                                               .intero("BF_MESE_BASE", 3)
                                               .decimale("BF_IMPORTO_PRIMO", "2150")
                                               .decimale("BF_IMPORTO_SECONDO", "10.75")
                                               .testo("BF_56", "L029")
                                               .dati()),
              0);
    EXPECT_EQ(voci(), "L029 10.75;");
}

// The family allowance of a March 2024 payslip (item 10445, declared "0036" for the month).
TEST_F(ChiaveVociLavoratore, VociDellAssegnoFamiliare) {
    // Like 10510, item 10445 is not defined in the causa archive here, and the builder still has
    // to recognise it by its number.
    mese(2024, 3,
         CostruttoreRecord("cbuste")
             .intero("CB_CODICE", 10445)
             .decimale("CB_IMPORTO", "46.48")
             .dati());
    EXPECT_EQ(voci(), "0036 46.48;");
}

// February 2023: the company car's fringe benefit of 2022, paid free of contributions in
// December, goes back to the months it was enjoyed ("FRBI", October and November 2022).
TEST_F(ChiaveVociLavoratore, VociDelFringeBenefit) {
    // The two items differ in class and in CA_ASSOGGETTATA: 601 is the benefit as it was enjoyed,
    // 604 the exempt amount settled in December.
    constexpr int BENEFIT = 601, BENEFIT_ESENTE = 604;
    for (const auto& [codice, assoggettata] :
         {std::pair{BENEFIT, "1"}, std::pair{BENEFIT_ESENTE, "0"}})
        kal::testing::aggiungiRecord(
            "/usr/pag/base/causa", CostruttoreRecord("causa")
                                       .testo("CA_TIPO", " ")
                                       .intero("CA_CODICE", codice)
                                       .testo("CA_CLASSE", codice == BENEFIT ? "COMNAT" : "FRBECO")
                                       .testo("CA_ASSOGGETTATA", assoggettata)
                                       .dati());
    // February's own payslip has no items, so the expected ones come from the stored payslips of
    // 2022.
    mese(2023, 2, CostruttoreRecord("cbuste").dati());
    // The 2022 payslips: the benefit of October and November, and December's settlement.
    for (const auto& [m, voce, importo] :
         {std::tuple{10, BENEFIT, "500"}, std::tuple{11, BENEFIT, "100"},
          std::tuple{12, BENEFIT_ESENTE, "-250"}}) {
        const std::string b = CostruttoreRecord("buste")
                                  .testo("BU_TIPO", "B")
                                  .intero("BU_ANNO", 2022)
                                  .intero("BU_DIPENDENTE", 1)
                                  .intero("BU_MESE", m)
                                  .testo("BU_GENERE", "B")
                                  .intero("BU_NUMERO", 0)
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        // The pay items repeat the year, employee, month, kind and number of the payslip appended
        // just above, which is how the two records belong together.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste",
                                               CostruttoreRecord("cbuste")
                                                   .testo("CB_TIPO", "C")
                                                   .intero("CB_ANNO", 2022)
                                                   .intero("CB_DIPENDENTE", 1)
                                                   .intero("CB_MESE", m)
                                                   .testo("CB_GENERE", "B")
                                                   .intero("CB_NUMERO", 0)
                                                   .intero("CB_CODICE", voce)
                                                   .decimale("CB_IMPORTO", importo)
                                                   .dati()),
                  0);
    }
    pds::setTesto(supplementari.data(), pds::dipa::DA_TESTO_FRBI, "AUTO AZIENDALE");
    // The returned text is not used, because it has neither the reference month nor the base; the
    // call still runs the builder and the key comparisons.
    voci();
    // The benefit of each month is the item's base.
    std::string benefit;
    for (const std::string& v : prova::tutti("/usr/lav/0001/tele_rv"))
        benefit += std::string(pds::testo(v.data(), rvv::RVV_CODICE)) + " " +
                   std::to_string(pds::intero(v.data(), rvv::RVV_MESE_RIFERIMENTO)) + " " +
                   kal::testing::importo(v.data(), rvv::TRVKINFOBASE) + ";";
    // December's 250 is spread backwards from the latest month. November takes its full 100, which
    // leaves 150, and October takes that 150 out of its 500.
    EXPECT_EQ(benefit, "FRBI 11 100.00;FRBI 10 150.00;");
}

}  // namespace
}  // namespace kal::filing
