/*
 * The fixture builds a small payroll and declaration installation under a temporary root, so that
 * the relief functions run against real archives. SetUp creates the archives and fills the base
 * tables; a test then calls dipendente() for the employee and payslip, lavoratore() for the worker
 * record of that payslip and, where needed, riconciliazione(). These share the member `busta`, the
 * payslip written last, so dipendente() has to come before lavoratore(). The static readers at the
 * end fetch the results back from the archives and return them as text that tests compare
 * directly.
 */
#pragma once
// Fixture of the South-decontribution tests: employee 7 of company 1 (tax code LAVORATORE) at
// position number 3, the month's payslip with its companions and C data, the worker record with
// its tele_r and tele_r2 records, the reconciliation records, and the postings read back.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing::prova_sud {

using core::Dec;
using namespace prova;
namespace lf = labor::files;
namespace rvv = pds::tele_rv_voce;

// The worker records are keyed by this code, while payslips and reconciliation records carry
// NUMERO_POSIZIONE; the "inps" record written in SetUp joins the two.
constexpr const char* POSIZIONE = "1234567890";
// Stored in the employee's dip record and in the key of the worker records, which is how the two
// meet.
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;
constexpr int NUMERO_POSIZIONE = 3;

// Employee 7 (tax code LAVORATORE) at position number 3; codes "ACAS", "DESU" and "L024" of
// section 5, "L553" of section 5 and "L700" of section 10, both netted off the relief ('X' at
// 204).
class DecontribuzioneSud : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        // The company's folders must exist before one of them is made current.
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a :
             {"mtele", "tele_p", "tele_r", "tele_r2", "tele_rv", "tele_ril", "tele_da"})
            creaDaModello(a);
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipa", "dipc"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "inps", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Code, section, and whether the code is netted off the relief. A code a test posts or
        // reconciles needs its row here.
        for (auto [codice, sezione, netto] : {std::tuple{"ACAS", 5, ' '},
                                              {"DESU", 5, ' '},
                                              {"L553", 5, 'X'},
                                              {"L700", 10, 'X'},
                                              {"L024", 5, ' '},
                                              {"M317", 5, ' '}}) {
            std::string r(512, ' ');
            namespace cdm = pds::codm10;
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            // The three flags are set alike for all codes, so the codes differ in section and
            // netting only.
            for (const pds::Campo& flag :
                 {cdm::CDM_FLAG_LAVORATORI, cdm::CDM_FLAG_IMPONIBILE, cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), flag, "X");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, sezione);
            pds::setTesto(r.data(), cdm::CDM_SGRAVIO_NETTO, std::string(1, netto));
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        // Without this record the payslip's position number 3 could not be traced to POSIZIONE.
        std::string p(512, ' ');
        pds::setTesto(p.data(), pds::inps::IN_TIPO, "A");
        pds::setIntero(p.data(), pds::inps::IN_DITTA, AZIENDA);
        pds::setIntero(p.data(), pds::inps::IN_NUMERO, NUMERO_POSIZIONE);
        pds::setTesto(p.data(), pds::inps::IN_CODICE, POSIZIONE);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        // Qualification 1 is the one scriviBusta() puts in the payslip; lavoratore() looks it up
        // to work out the worker type.
        const std::string qualifica = kal::testing::CostruttoreRecord("tabqu")
                                          .testo("TQ_TIPO", "2")
                                          .intero("TQ_CODICE", 1)
                                          .testo("TQ_70", "  ")
                                          .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
        // The marker archive must exist before lavoratore() appends its "DS" marker.
        ASSERT_EQ(fnCreaArchivioTempMtele("mtele700"), 0);
        fnCreaArchivioCodiciPostati();
    }
    // Removes the posted-codes archive that SetUp creates as its last step.
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }

    // The month's employee, payslip of kind `genere` 0 (qualification 1) with its new-adjustment
    // data, other data and pay items, and the employee's C data of the year with the relief
    // period up to `fine` (day of the month; 0: the year's end).
    void dipendente(int anno, int mese, int fine = 0, char genere = 'B') {
        std::string d = kal::testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", DIPENDENTE)
                            .intero("DIP_ANNO", anno)
                            .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                            .dati();
        // The employee's records of a year serve every month of it.
        if (anniDipendente.count(anno) != 0) {
            // A second month of the same year adds its payslip only; appending the employee again
            // would leave two dip records for one year.
            scriviBusta(anno, mese, fine, genere);
            return;
        }
        anniDipendente.insert(anno);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        std::string supplementari(2048, '\0');
        // lavoratore() sets the relationship codes only if it can read these data, so they are
        // written even though they are all zeros.
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      supplementari.data(), anno, DIPENDENTE, lf::MODO_SCRIVI, 0),
                  0);
        scriviBusta(anno, mese, fine, genere);
    }

    // Writes the payslip, then the records that go with it, which take their key from `busta`. The
    // member is replaced at each call, so it stands for the month written last.
    void scriviBusta(int anno, int mese, int fine, char genere) {
        busta = kal::testing::CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", anno)
                    .intero("BU_DIPENDENTE", DIPENDENTE)
                    .intero("BU_MESE", mese)
                    .testo("BU_GENERE", std::string(1, genere))
                    .intero("BU_NUMERO", 0)
                    .intero("BU_POSIZIONE_INPS", NUMERO_POSIZIONE)
                    .intero("BU_QUALIFICA", 1)
                    .data("BU_DATA", anno, mese, 28)
                    .decimale("BU_ALIQUOTA", aliquotaLavoratore)
                    .dati();
        // The worker's rate is taken from the member at this moment, so a derived fixture has to
        // set it beforehand.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        std::string c(2048, '\0');
        // Empty but present: lavoratore() works out the worker and contribution types only when
        // reading these data returns 0.
        ASSERT_EQ(
            lf::fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), c.data(), lf::MODO_SCRIVI, 1), 0);
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), c.data(), lf::MODO_SCRIVI, 0), 0);
        // A pay-item record without items.
        std::string voci(2048, '\0');
        namespace bu = pds::buste;
        namespace cb = pds::cbuste;
        // The key is copied from the payslip field by field, so that the record belongs to it
        // whatever its month and kind.
        pds::setTesto(voci.data(), cb::CB_TIPO, "C");
        pds::setIntero(voci.data(), cb::CB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
        pds::setIntero(voci.data(), cb::CB_DIPENDENTE,
                       pds::intero(busta.data(), bu::BU_DIPENDENTE));
        pds::setIntero(voci.data(), cb::CB_MESE, pds::intero(busta.data(), bu::BU_MESE));
        pds::setTesto(voci.data(), cb::CB_GENERE, pds::testo(busta.data(), bu::BU_GENERE));
        pds::setIntero(voci.data(), cb::CB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
        // The C data belong to the year and are rewritten with every payslip: a later call for the
        // same year replaces the period, and also a mark or an exclusion that a test had set.
        std::string dipc(4096, '\0');
        pds::setData(dipc.data(), pds::dipc::DC_INIZIO_DECONTRIBUZIONE,
                     core::numeroGiorno(anno, 1, 1));
        // With `fine` 10 in June 2022 the period runs from 1 January to 10 June; with 0 it covers
        // the whole year.
        pds::setData(
            dipc.data(), pds::dipc::DC_FINE_DECONTRIBUZIONE,
            fine ? core::numeroGiorno(anno, mese, fine) : core::numeroGiorno(anno, 12, 31));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), anno, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
    }

    // The worker record of progressive `progressivo` with its tele_r (taxable base 5,000.00,
    // employer contribution `contributo`) and tele_r2 (employer contributions `contributi`, the
    // relief left as the builder leaves it), and, with `marcatore`, its "DS" marker.
    std::string lavoratore(int anno, int mese, int progressivo, const char* contributi,
                           const char* contributo = "0", bool marcatore = true) {
        // This record is also the key under which tele_r and tele_r2 are stored, so it is returned
        // for the test to find them again.
        std::string dc = recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE, progressivo);
        // The relationship codes of the payslip, so that it belongs to this record.
        std::string d(2048, '\0'), supplementari(2048, '\0');
        // If the employee's records of the year cannot be read, the codes keep what recordTele()
        // gave them and no failure is raised here; the payslip might then not match the record.
        if (lf::fnLAVAccessoAnagraficaDipendentiW32(d.data(), anno, DIPENDENTE, lf::MODO_LEGGI,
                                                    0) == 0 &&
            lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                supplementari.data(), anno, DIPENDENTE, lf::MODO_LEGGI, 0) == 0) {
            pds::setTesto(
                dc.data(), pds::mtele::MT_PART_TIME,
                std::string(1, fnCodificaTipoRapportoPT_FT(busta.data(), d.data(), AZIENDA)));
            pds::setTesto(dc.data(), pds::mtele::MT_TEMPO_DETERMINATO,
                          std::string(1, fnCodificaTipoRapportoInd_Det(AZIENDA, anno, d.data(),
                                                                       supplementari.data(),
                                                                       busta.data(), nullptr)));
            // Worker type and contribution type as the payslip gives them.
            std::string c(2048, '\0'), q(2048, ' ');
            char tipo[2] = {' ', ' '};
            // The order of the conditions matters: the qualification is read with the adjustment
            // data just loaded into `c`, and `q` and `tipo` are used only once all three reads
            // have succeeded.
            if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), c.data(), lf::MODO_LEGGI, 0) ==
                    0 &&
                fnLeggiQualificaPeriodo(busta.data(), c.data(), q.data()) > 0 &&
                labor::svc5::fnLeggiTipoContribuzioneW32(busta.data(), 2, tipo, AZIENDA, 0, 0) >
                    0) {
                char tipoLavoratore =
                    fnCodiceTipoQualifica(c.data(), supplementari.data(), q.data());
                // Takes both codes by address, so it has to run before they are stored in the
                // record.
                sbRegoleTipoContribuzione(busta.data(), &tipoLavoratore, tipo);
                pds::setTesto(dc.data(), pds::mtele::MT_TIPO_LAVORATORE,
                              std::string(1, tipoLavoratore));
                // `tipo` has two characters and no terminator, so the length is given.
                pds::setTesto(dc.data(), pds::mtele::MT_TIPO_CONTRIBUZIONE, std::string(tipo, 2));
            }
        }
        // Appended only now, with its codes complete; a change to `dc` after this point would not
        // reach the archive.
        EXPECT_EQ(aggiungi("/usr/lav/0001/mtele", dc), 0);
        std::string r(LUNGHEZZA_LAVORO_TELE_R, '\0');
        pds::setDec(r.data(), pds::tele_r::TR_IMPONIBILE, kal::testing::dec("5000.00"));
        pds::setDec(r.data(), pds::tele_r::TR_CONTRIBUTO, kal::testing::dec(contributo));
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, dc.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        std::string r2(4096, '\0');
        // No tele_r2 has been written for this worker yet, and the read is still expected to
        // return 0; the amounts are then set on the buffer it leaves.
        EXPECT_EQ(fnAccessoRecordTeleR2(AZIENDA, dc.data(), r2.data(), 'C', ACCESSO_LEGGI), 0);
        namespace tr2 = pds::tele_r2;
        pds::setDec(r2.data(), tr2::TR2_CONTRIBUTI, kal::testing::dec(contributi));
        // With nothing excluded the relief equals the contributions. The declaration later lowers
        // it: 1,000.00 with 200.00 already reconciled becomes 30 % of 800.00, 240.00.
        pds::setDec(r2.data(), tr2::TR2_SGRAVIO, kal::testing::dec(contributi));
        pds::setDec(r2.data(), tr2::TR2_BASE_SGRAVIO, kal::testing::dec("5000.00"));
        EXPECT_EQ(fnAccessoRecordTeleR2(AZIENDA, dc.data(), r2.data(), 'C', ACCESSO_SCRIVI), 0);
        if (marcatore) {
            // The marker is the worker record itself with another type, appended together with the
            // current payslip; `dc` keeps its own type for the caller.
            std::string ds = dc;
            pds::setTesto(ds.data(), pds::mtele::MT_TIPO, "DS");
            EXPECT_EQ(fnAccodaArchivioTempMtele(ds.data(), busta.data(), "mtele700"), 0);
        }
        return dc;
    }

    // A reconciliation record of the employee's month with one slot of the second list.
    static void riconciliazione(int anno, int mese, const char* codice, const char* valore) {
        std::string r(2048, '\0');
        namespace ril = pds::tele_ril;
        // The buffer is made of zeros, so the code slots of both lists are set to blank text
        // first; then only the slot filled below holds a code.
        for (const pds::Campo& codici : {ril::RIL_CODICE_DEBITO, ril::RIL_CODICE})
            for (int k = 0; k < codici.ripetizioni; ++k)
                pds::setTesto(r.data(), codici, "", k);
        pds::setTesto(r.data(), ril::RIL_TIPO, "A");
        pds::setIntero(r.data(), ril::RIL_ANNO, anno);
        pds::setIntero(r.data(), ril::RIL_MESE, mese);
        pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, NUMERO_POSIZIONE);
        pds::setIntero(r.data(), ril::RIL_DIPENDENTE, DIPENDENTE);
        // Code and amount go to the same first slot, which is what pairs them.
        pds::setTesto(r.data(), ril::RIL_CODICE, codice);
        pds::setDec(r.data(), ril::RIL_IMPORTO, kal::testing::dec(valore));
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", r), 0);
    }

    // Reads the archive and not a buffer of the test, so it shows what was really stored for the
    // worker record.
    static std::string sgravio(const std::string& dc) {
        std::string r2(4096, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR2(AZIENDA, dc.data(), r2.data(), 'C', ACCESSO_LEGGI), 0);
        return kal::testing::importo(r2.data(), pds::tele_r2::TR2_SGRAVIO);
    }

    static std::string acas(const std::string& par, const std::string& dc,
                            const char* codice = "ACAS") {
        auto v = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(v.get(), par.data(), dc.data());
        // Copies exactly four characters, so `codice` must have at least that many.
        std::memcpy(v->Codice, codice, 4);
        // "none" tells a posting that does not exist from one with an amount of zero.
        if (fnLeggiVoceDM10Archivio(v.get()) != 1) return "none";
        // Must come before the amount is read: it brings the amount of the section's record into
        // `Importo`.
        sbCopiaImportoRecordSezione(v.get());
        return Dec::carica(v->Importo, 7).testo(2);
    }

    // The "DESU" items of tele_rv as "month/year amount identifier;".
    static std::string vociDESU() {
        std::string esito;
        // Items are joined in the order of the archive, and the result is empty when there are
        // none. One item of 300.00 for July 2022 reads "7/2022 300.00 N;".
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            if (pds::testo(r.data(), rvv::RVV_CODICE) == "DESU")
                esito += std::to_string(pds::intero(r.data(), rvv::RVV_MESE_RIFERIMENTO)) + "/" +
                         std::to_string(pds::intero(r.data(), rvv::RVV_ANNO_RIFERIMENTO)) + " " +
                         kal::testing::importo(r.data(), rvv::RVV_IMPORTO) + " " +
                         std::string(pds::testo(r.data(), rvv::RVV_TESTO).substr(0, 1)) + ";";
        return esito;
    }

    // Declared first and therefore destroyed last, after the other members.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    // Tests may assign another payslip here to run the same month with it.
    std::string busta;
    // A plain pointer, read whenever a payslip is written; what it points to must live that long,
    // as a string literal does.
    const char* aliquotaLavoratore = "0";
    // Years whose dip record is already in the archive.
    std::set<int> anniDipendente;
};

}  // namespace kal::filing::prova_sud
