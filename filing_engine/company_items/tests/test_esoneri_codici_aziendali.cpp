// The company exemptions of 2020 to 2022 over a fixture position and worker: each code in its
// months takes its theoretical exemption from the position record or from the previous month's
// detail, caps it at the residual base of the qualifying workers, posts it, records it in the
// reconciliation and keeps its detail in the item's 'AC' record.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/esoneri_codici_aziendali.hpp"
#include "filing_engine/exemptions/tele_da_ac.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using kal::testing::dec;
using namespace prova;
namespace da = pds::tele_da;
namespace tr = pds::tele_ril;

// Stored in IN_CODICE and in the key of the monthly records. The payslips and events refer to the
// same position by its number, 1, so that number has to agree in every builder below.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
// Joins the archives: the employee, his payslips, the reconciliation records and the
// wage-supplement events all carry this number. A record written with another one would not belong
// to the worker under test.
constexpr int DIPENDENTE = 7;

using Calcolo = std::function<int(char*, const char*, const char*)>;

// Fixture holding a temporary data root with empty archives. A test calls posizione, dipendente
// and mese, adds dettaglioPrecedente where a chain is to continue, runs calcola and reads the
// outcome back as text through dettaglio and riconciliazione. The base needs its leading "::"
// because inside kal the plain name testing finds kal::testing, not GoogleTest's namespace. An
// ASSERT that fails in a helper leaves that helper only; the test goes on.
class EsoneriCodiciAziendali : public ::testing::Test {
  protected:
    EsoneriCodiciAziendali() {
        // The folders come first because the archives below are created inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_r", "tele_p", "tele_rv", "tele_s", "tele_ril",
                              "tsub_ril", "mtele", "tele_r2"})
            creaDaModello(a);
        // Of these base archives codm10 is filled just below and inps by posizione, while no
        // helper here writes to tabqu.
        for (const char* a : {"codm10", "inps", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Gives each exemption code a DM10 record of its own, in section 10.
        // L904VoceIncompatibileEsclude contrasts this with section 124, which can keep a worker
        // out of L904.
        for (const char* codice : {"L903", "L551", "L904", "L548", "L553", "L906", "L556", "L233",
                                   "L234", "L235", "L236", "L572"}) {
            // Filled with blanks, not zero bytes, so the text fields left unset read as blank; the
            // CDM_ESCLUSIONE flags, for example, hold no 'X'.
            std::string r(static_cast<std::size_t>(pds::codm10::tracciato.lunghezza), ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
            pds::setTesto(r.data(), pds::codm10::CDM_CLASSE, "A");
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 10);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        registraAziendaLavoro(AZIENDA);
        // An EXPECT because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"dip", "dipa", "dipc", "dipf", "abuste", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        fnCreaArchivioCodiciPostati();
    }
    // A destructor's body runs before the members are destroyed, so the archive of posted codes is
    // removed while the temporary root still exists.
    ~EsoneriCodiciAziendali() override { sbCancellaArchivioCodiciPostati(); }

    // Empties the archives of a case, for the next case of a table.
    void ricomincia() {
        // Deleting and recreating leaves each archive present but empty. The list is shorter than
        // the constructor's: tele_rv, tele_s and tsub_ril are kept as they are, so a case that
        // writes to them must see to its own cleaning.
        for (const char* a : {"tele_da", "tele_ril", "mtele", "tele_r", "tele_r2", "tele_p"}) {
            sbCancellaFileArchivio((std::string("/usr/lav/0001/") + a).c_str());
            creaDaModello(a);
        }
        for (const char* a : {"dip", "dipa", "dipc", "dipf", "buste", "abuste"}) {
            sbCancellaFileArchivio((std::string("/usr/pag/0001/") + a).c_str());
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        }
        // Every call of posizione adds records with the same company and position number, so
        // without this the next case would still have the earlier amounts beside its own. codm10
        // is left alone and its code records serve all the cases of a table.
        sbCancellaFileArchivio("/usr/pag/base/inps");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        // The posted codes go too, otherwise the postings of one case would still be there when
        // the next one runs.
        sbCancellaArchivioCodiciPostati();
        fnCreaArchivioCodiciPostati();
    }

    // The position's two records: the first with its theoretical exemption at `campo`, the
    // second with the pair's amounts, its kind and flag, and the L572 amount.
    void posizione(const char* campo, const char* importo) {
        testing::CostruttoreRecord a("inps");
        a.testo("IN_TIPO", "A").intero("IN_DITTA", AZIENDA).intero("IN_NUMERO", 1).testo(
            "IN_CODICE", POSIZIONE);
        // Fields whose name starts with "IN_B_" belong to the second record and are skipped here:
        // "IN_TEORICO_L904" is written now, "IN_B_TEORICO_L572" further down. A null `campo`
        // leaves both records without a single-code amount, and it must be tested first because a
        // std::string cannot be built from a null pointer.
        if (campo != nullptr && std::string(campo).rfind("IN_B_", 0) != 0)
            a.decimale(campo, importo);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", a.dati()), 0);
        // Same company and number as the first record, told apart by type 'B'. It is written even
        // when a test has no use for the pair, with the default blank kind, flag 'N' and zero
        // amounts.
        std::string b(static_cast<std::size_t>(pds::inps::tracciato.lunghezza), '\0');
        pds::setTesto(b.data(), pds::inps::IN_TIPO, "B");
        pds::setIntero(b.data(), pds::inps::IN_DITTA, AZIENDA);
        pds::setIntero(b.data(), pds::inps::IN_NUMERO, 1);
        // Kind, flag and amounts come from the fixture's members, not from arguments, so a test
        // has to set them before it calls posizione.
        pds::setTesto(b.data(), pds::inps::IN_B_TIPO_COPPIA, std::string(1, tipoCoppia));
        pds::setTesto(b.data(), pds::inps::IN_B_FLAG_COPPIA, std::string(1, flagCoppia));
        pds::setDec(b.data(), pds::inps::IN_B_TEORICO_PRIMO, dec(primoCoppia));
        pds::setDec(b.data(), pds::inps::IN_B_TEORICO_SECONDO, dec(secondoCoppia));
        // L572 is the one "IN_B_" field handled here. A test naming another would need a branch of
        // its own, since the first record has already skipped the name.
        if (campo != nullptr && std::string(campo) == "IN_B_TEORICO_L572")
            pds::setDec(b.data(), pds::inps::IN_B_TEORICO_L572, dec(importo));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", b), 0);
    }

    // The employee of `anno` with his supplementary records (the dipc record of 2021 too, which
    // L556 reads), `escluso` marking him out of a code.
    void dipendente(int anno, const pds::Campo* escluso = nullptr) {
        using namespace labor::files;
        // Hired on 1 January 2019, before the earliest month computed here, so the hiring date
        // does not cut into any of the tests' months.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                               testing::CostruttoreRecord("dip")
                                                   .testo("DIP_TIPO", "A")
                                                   .intero("DIP_NUMERO", DIPENDENTE)
                                                   .intero("DIP_ANNO", anno)
                                                   .testo("DIP_COGNOME", "ROSSI")
                                                   .testo("DIP_NOME", "MARIO")
                                                   .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                                                   .data("DIP_DATA_ASSUNZIONE", 2019, 1, 1)
                                                   .dati()),
                  0);
        std::string dati(4096, '\0');
        ASSERT_EQ(fnLAVAccessoAnagraficaSupplementareDipendentiW32(dati.data(), anno, DIPENDENTE,
                                                                   MODO_SCRIVI, 1),
                  0);
        // The flag is a field of the dipc record. It is set after the first supplementary write
        // and before the dipc ones, so that it is in the buffer those calls receive.
        if (escluso != nullptr) pds::setTesto(dati.data(), *escluso, "S");
        // With `anno` 2020 only 2020 passes the test and one record is written; with 2022 both
        // 2022 and 2021 pass. The exclusion flag, when given, goes into both years.
        for (int a : {anno, 2021})
            if (a == anno || anno == 2022)
                fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), a, DIPENDENTE,
                                                               MODO_SCRIVI, 0);
        ASSERT_EQ(fnLAVAccessoDatiSupplementariDipFDipendentiW32(dati.data(), anno, DIPENDENTE,
                                                                 MODO_SCRIVI, 0),
                  0);
    }

    // The worker's declaration of the month: contributions 1,100.00 of which 100.00 are the
    // employee's side, so a residual base of 1,000.00; and his base payslip.
    void mese(int anno, int m, const char* contributi = "1100",
              const char* quotaDipendente = "100") {
        using namespace labor::files;
        // The month's declaration doubles as the key from which the tele_r, tele_r2 and tele_p
        // records below are addressed.
        const std::string mtele = recordTele("mtele", "DC", anno, m, POSIZIONE, LAVORATORE);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", mtele), 0);
        std::string teleR(2252, '\0');
        // The key-only call comes before the amount is set and the writing call after it. The
        // buffer starts as zero bytes, so without the first call the record would have no key of
        // its own. The other two records follow the same order.
        fnAccessoRecordTeleR(AZIENDA, mtele.data(), teleR.data(), 'C', ACCESSO_SOLO_CHIAVE);
        // This amount becomes the first figure after "su" in the text of dettaglio, and the
        // employee's side below becomes the second. Their difference is the cap: 1,100.00 - 100.00
        // = 1,000.00 by default, 100.00 for "100" and "0", nothing for "100" and "100".
        pds::setDec(teleR.data(), pds::tele_r::TR_CONTRIBUTO, dec(contributi));
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), teleR.data(), 'C', ACCESSO_SCRIVI),
                  0);
        std::string teleR2(4096, '\0');
        fnAccessoRecordTeleR2(AZIENDA, mtele.data(), teleR2.data(), 'C', ACCESSO_SOLO_CHIAVE);
        pds::setDec(teleR2.data(), pds::tele_r2::TR2_505, dec(quotaDipendente));
        ASSERT_EQ(fnAccessoRecordTeleR2(AZIENDA, mtele.data(), teleR2.data(), 'C', ACCESSO_SCRIVI),
                  0);
        std::string teleP(2048, '\0');
        fnAccessoRecordTeleP(AZIENDA, mtele.data(), teleP.data(), 'C', ACCESSO_SOLO_CHIAVE);
        ASSERT_EQ(fnAccessoRecordTeleP(AZIENDA, mtele.data(), teleP.data(), 'C', ACCESSO_SCRIVI),
                  0);
        // BU_POSIZIONE_INPS 1 is the IN_NUMERO of the position's records and ties the worker's
        // month to that position.
        const std::string busta = testing::CostruttoreRecord("buste")
                                      .testo("BU_TIPO", "B")
                                      .intero("BU_ANNO", anno)
                                      .intero("BU_DIPENDENTE", DIPENDENTE)
                                      .intero("BU_MESE", m)
                                      .testo("BU_GENERE", "B")
                                      .intero("BU_NUMERO", 0)
                                      .intero("BU_POSIZIONE_INPS", 1)
                                      .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        std::string dati(2048, '\0');
        // Takes the payslip as its key, so it has to follow the building of `busta`.
        ASSERT_EQ(fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), dati.data(), MODO_SCRIVI, 1), 0);
    }

    // The detail of an earlier month, as a previous run left it.
    void dettaglioPrecedente(int anno, int m, const char* codice, const char* resta,
                             const char* cumulato) {
        // The worker's code is empty because this detail belongs to the position as a whole, not
        // to one worker.
        std::string r = recordTele("tele_da", "AC", anno, m, POSIZIONE, "", 0);
        pds::setTesto(r.data(), da::TDACRECAU, codice);
        // The remainder and the cumulative amount are separate inputs, since codes differ in what
        // they look at: L553 goes on from the remainder only if something has been used, while
        // L903 takes it in December even with a cumulative amount of zero.
        pds::setDec(r.data(), da::TDADETESORES, dec(resta));
        pds::setDec(r.data(), da::TDADETESOUTINO, dec(cumulato));
        ASSERT_EQ(fnScriviTeleDA_AC(AZIENDA, r.data()), 0);
    }

    int calcola(int anno, int m, const Calcolo& calcolo) {
        par = parametri(anno, m);
        // With these at zero, and the worker's code empty in the key below, nothing passed to the
        // computation names the worker. It has to reach him through the archives, which is why the
        // tests must fill them consistently.
        for (const pds::Campo* f : {&pds::parametri::PAR_DIPENDENTE, &pds::parametri::PAR_LAVORO_1,
                                    &pds::parametri::PAR_LAVORO_2, &pds::parametri::PAR_LAVORO_3})
            pds::setIntero(par.data(), *f, 0);
        const std::string chiave = recordTele("mtele", "DC", anno, m, POSIZIONE, "", 0);
        std::string azienda(2048, '\0');
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, AZIENDA);
        // Hands back the computation's own result, which is not an amount: the tests ask for zero
        // or more when a code is computed and exactly zero for L556 without its second amount.
        return calcolo(par.data(), azienda.data(), chiave.data());
    }

    // The detail of the code: used/remaining/cumulative/theoretical over base and deduction.
    static std::string dettaglio(int anno, int m, const char* codice) {
        std::string r(2048, '\0');
        // A missing detail becomes "-", so that a table of cases can expect absence with the same
        // string comparison as a set of amounts.
        if (fnCercaTeleDA_AC(AZIENDA, anno, m, POSIZIONE, codice, r.data()) != 1) return "-";
        using kal::testing::importo;
        // For example "1000.00/200.00/1000.00/1200.00 su 1100.00-100.00": 1,000.00 used, 200.00
        // left, 1,000.00 cumulative, 1,200.00 theoretical, over contributions of 1,100.00 less
        // 100.00 of employee side.
        return importo(r.data(), da::TDADETESOUTI) + "/" + importo(r.data(), da::TDADETESORES) +
               "/" + importo(r.data(), da::TDADETESOUTINO) + "/" +
               importo(r.data(), da::TDADETESOTEOORI) + " su " +
               importo(r.data(), da::TDADETCONTOT) + "-" + importo(r.data(), da::TDADETCONDIP);
    }

    // The reconciliation amounts of the month's exemption codes, as "code amount;".
    static std::string riconciliazione() {
        std::string esito;
        // Walks every record and every slot, so an unexpected exemption item anywhere in the
        // archive shows up in the text and fails the comparison.
        for (const std::string& r : tutti("/usr/lav/0001/tele_ril"))
            for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i) {
                const std::string codice(pds::testo(r.data(), tr::RIL_CODICE, i));
                // The length test comes first and keeps the look at the first character away from
                // empty slots. Codes not starting with 'L', such as the Z124 used for L904, are
                // left out.
                if (codice.size() < 4 || codice[0] != 'L') continue;
                esito += codice + " " + kal::testing::importo(r.data(), tr::RIL_IMPORTO, i) + ";";
            }
        return esito;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string par;
    // Read by posizione and not put back by ricomincia: a table of cases must set them on every
    // pass, or the previous case's values stay in force.
    char tipoCoppia = ' ', flagCoppia = 'N';
    // Only the pointers are kept, so the text must still exist when posizione is called; string
    // literals do.
    const char* primoCoppia = "0";
    const char* secondoCoppia = "0";
};

// Each code in the first month of its chain: the position record gives the theoretical
// exemption, capped by the residual base of 1,000.00 (1,100.00 less 100.00 of employee side).
TEST_F(EsoneriCodiciAziendali, OgniCodiceNelPrimoMese) {
    struct Caso {
        const char* codice;
        int anno, mese;
        const char* campo;
        const char* teorico;
        Calcolo calcolo;
        const char* atteso;
    };
    // Adapts the functions with four parameters to Calcolo, passing 0 as the last. L556 has a
    // fifth parameter and needs a lambda of its own.
    auto semplice = [](int (*f)(char*, const char*, const char*, uint32_t)) {
        return Calcolo([f](char* p, const char* a, const char* c) { return f(p, a, c, 0); });
    };
    const Calcolo l556 = [](char* p, const char* a, const char* c) {
        return fnCalcolaCodiceL556(p, a, c, 0, 0);
    };
    // The field to fill depends on the period as well as on the code: L548 has one amount for 2021
    // and another for 2022, and L556 reads its first amount in March and its second in June. The
    // third figure stays at zero for the codes that keep no cumulative amount in these months.
    const Caso casi[] = {
        // November 2020 keeps nothing cumulative; the L903 amounts are not rounded.
        {"L903", 2020, 11, "IN_TEORICO_L903", "300", semplice(fnCalcolaCodiceL903),
         "300.00/0.00/0.00/300.00 su 1100.00-100.00"},
        // L551 carries the cumulative amount used; the theoretical amount exceeds the base.
        {"L551", 2021, 9, "IN_TEORICO_L551", "1200", semplice(fnCalcolaCodiceL551),
         "1000.00/200.00/1000.00/1200.00 su 1100.00-100.00"},
        {"L904", 2021, 5, "IN_TEORICO_L904", "80", semplice(fnCalcolaCodiceL904),
         "80.00/0.00/0.00/80.00 su 1100.00-100.00"},
        {"L548", 2021, 9, "IN_TEORICO_L548", "120", semplice(fnCalcolaCodiceL548),
         "120.00/0.00/0.00/120.00 su 1100.00-100.00"},
        {"L548", 2022, 3, "IN_TEORICO_L548_2022", "90", semplice(fnCalcolaCodiceL548),
         "90.00/0.00/0.00/90.00 su 1100.00-100.00"},
        {"L553", 2022, 1, "IN_TEORICO_L553", "50", semplice(fnCalcolaCodiceL553),
         "50.00/0.00/50.00/50.00 su 1100.00-100.00"},
        {"L906", 2022, 1, "IN_TEORICO_L906", "70", semplice(fnCalcolaCodiceL906),
         "70.00/0.00/70.00/70.00 su 1100.00-100.00"},
        {"L556", 2022, 3, "IN_TEORICO_L556", "60", l556,
         "60.00/0.00/0.00/60.00 su 1100.00-100.00"},
        {"L556", 2022, 6, "IN_TEORICO_L556_SECONDO", "40", l556,
         "40.00/0.00/0.00/40.00 su 1100.00-100.00"},
        // L572's amount lies in the position's second record.
        {"L572", 2022, 10, "IN_B_TEORICO_L572", "30", semplice(fnCalcolaCodiceL572),
         "30.00/0.00/30.00/30.00 su 1100.00-100.00"},
    };
    // Each case starts from empty archives. The position, the employee and the month must all be
    // in place before the computation, which reads them.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + " " + std::to_string(c.mese) + "/" +
                     std::to_string(c.anno));
        ricomincia();
        posizione(c.campo, c.teorico);
        dipendente(c.anno);
        mese(c.anno, c.mese);
        EXPECT_GE(calcola(c.anno, c.mese, c.calcolo), 0);
        EXPECT_EQ(dettaglio(c.anno, c.mese, c.codice), c.atteso);
        // The text up to the first '/' is the amount used, so "1000.00/200.00/..." gives "L551
        // 1000.00;". The reconciliation must therefore carry the capped amount, not the
        // theoretical 1,200.00, and no other exemption item.
        const std::string usato = std::string(c.atteso).substr(0, std::string(c.atteso).find('/'));
        EXPECT_EQ(riconciliazione(), std::string(c.codice) + " " + usato + ";");
    }
}

TEST_F(EsoneriCodiciAziendali, L903DicembreResiduoNonUtilizzabile) {
    // A decoy: had the computation gone back to the position record, the theoretical amount would
    // read 999.00 instead of 150.00.
    posizione("IN_TEORICO_L903", "999");
    dipendente(2020);
    // Base 100.00 - 0.00 = 100.00 against the 150.00 left over from November: 100.00 is used and
    // 50.00 remains, which is what the report has to mention.
    mese(2020, 12, "100", "0");
    dettaglioPrecedente(2020, 11, "L903", "150", "0");
    // The register must exist before the report starts, since its callback receives the lines.
    testing::RegistroReport registro;
    sbAvviaReport(&testing::RegistroReport::callback, 0);
    calcola(2020, 12, [](char* p, const char* a, const char* c) {
        return fnCalcolaCodiceL903(p, a, c, 0);
    });
    // Closed before the lines are read, so that the report is complete when the register is
    // searched.
    fnChiudiReport();
    // November's remainder, not the position's amount, is December's theoretical exemption.
    EXPECT_EQ(dettaglio(2020, 12, "L903"), "100.00/50.00/50.00/150.00 su 100.00-0.00");
    // Joins the report's lines with a blank and folds runs of blanks into one, so a sentence
    // broken over two lines or padded to a column still matches. The test for an empty string
    // precedes back(), which needs at least one character.
    std::string testo;
    for (const std::string& riga : registro.righe())
        for (char ch : riga + " ")
            if (ch != ' ' || testo.empty() || testo.back() != ' ') testo += ch;
    // Searched piece by piece, so other text, such as the amount, may stand between the parts.
    for (const char* parte :
         {"Per la matricola 1234567890 e' stato riscontrato un importo residuo",
          "di Esonero art.3 DL n.104/2020 non utilizzabile", "(Msg INPS n.4254/2020)"})
        EXPECT_NE(testo.find(parte), std::string::npos) << parte << " in " << testo;
}

TEST_F(EsoneriCodiciAziendali, L553ProsegueDalMesePrecedente) {
    posizione("IN_TEORICO_L553", "500");
    dipendente(2022);
    mese(2022, 3, "100", "0");
    // 40.00 is left and 60.00 already used. The 40.00 fits in the base of 100.00 and is used up,
    // the cumulative amount becomes 60.00 + 40.00 = 100.00, and the position's 500.00 plays no
    // part.
    dettaglioPrecedente(2022, 2, "L553", "40", "60");
    const Calcolo l553 = [](char* p, const char* a, const char* c) {
        return fnCalcolaCodiceL553(p, a, c, 0);
    };
    calcola(2022, 3, l553);
    EXPECT_EQ(dettaglio(2022, 3, "L553"), "40.00/0.00/100.00/40.00 su 100.00-0.00");
}

TEST_F(EsoneriCodiciAziendali, L553RipartaDallaPosizioneSenzaCumulato) {
    // Here this amount does count. Of the 500.00 the base lets 100.00 through, 400.00 is left and
    // the cumulative amount is 0.00 + 100.00; February's remainder of 40.00 is ignored.
    posizione("IN_TEORICO_L553", "500");
    dipendente(2022);
    mese(2022, 3, "100", "0");
    // February's detail used nothing: the chain starts again from the position's amount.
    dettaglioPrecedente(2022, 2, "L553", "40", "0");
    calcola(2022, 3, [](char* p, const char* a, const char* c) {
        return fnCalcolaCodiceL553(p, a, c, 0);
    });
    EXPECT_EQ(dettaglio(2022, 3, "L553"), "100.00/400.00/100.00/500.00 su 100.00-0.00");
}

TEST_F(EsoneriCodiciAziendali, MeseSenzaLimiteUsaTuttoLEsonero) {
    posizione("IN_B_TEORICO_L572", "500");
    dipendente(2022);
    // Base 100.00, a fifth of the exemption, so that a cap would show: it would give 100.00 used
    // and 400.00 left. The detail still records the base, although it does not limit the amount.
    mese(2022, 12, "100", "0");
    calcola(2022, 12, [](char* p, const char* a, const char* c) {
        return fnCalcolaCodiceL572(p, a, c, 0);
    });
    // December, the code's last month: the whole amount, above the base of 100.00.
    EXPECT_EQ(dettaglio(2022, 12, "L572"), "500.00/0.00/500.00/500.00 su 100.00-0.00");
}

TEST_F(EsoneriCodiciAziendali, L556SenzaSecondoImportoNonSiCalcola) {
    // Only the first amount is given, while July depends on the second. The 60.00 must not be
    // taken in its place.
    posizione("IN_TEORICO_L556", "60");
    dipendente(2022);
    mese(2022, 7);
    EXPECT_EQ(calcola(2022, 7, [](char* p, const char* a, const char* c) {
                  return fnCalcolaCodiceL556(p, a, c, 0, 0);
              }),
              0);
    // Checks the whole archive rather than looking up L556, so a detail written under another code
    // would fail as well.
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_da").empty());
    EXPECT_EQ(riconciliazione(), "");
}

TEST_F(EsoneriCodiciAziendali, DipendenteEsclusoOFuoriPeriodoNienteVoci) {
    posizione("IN_TEORICO_L904", "80");
    // Everything else needed for L904 is in place, 80.00 of exemption and a base of 1,000.00, so
    // in June the exclusion flag alone accounts for the missing detail.
    dipendente(2021, &pds::dipc::DC_ESCLUSO_L904);
    mese(2021, 6);
    const Calcolo l904 = [](char* p, const char* a, const char* c) {
        return fnCalcolaCodiceL904(p, a, c, 0);
    };
    calcola(2021, 6, l904);
    // Outside its months nothing is read or written either.
    mese(2021, 9);
    // The archives are not emptied between the two computations, so the checks below cover both
    // months at once.
    calcola(2021, 9, l904);
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_da").empty());
    EXPECT_EQ(riconciliazione(), "");
}

TEST_F(EsoneriCodiciAziendali, BaseNullaRegistraSoloLaRiconciliazione) {
    posizione("IN_TEORICO_L906", "70");
    dipendente(2022);
    // The employee side covers all the contributions.
    mese(2022, 2, "100", "100");
    // The worker's reconciliation record of the month, which the computation marks.
    std::string ril(static_cast<std::size_t>(tr::tracciato.lunghezza), '\0');
    // The record starts as zero bytes; writing an empty text in every slot turns them into proper
    // empty text fields before the record is stored.
    for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i) {
        pds::setTesto(ril.data(), tr::RIL_CODICE_DEBITO, "", i);
        pds::setTesto(ril.data(), tr::RIL_CODICE, "", i);
    }
    pds::setTesto(ril.data(), tr::RIL_TIPO, "A");
    pds::setIntero(ril.data(), tr::RIL_ANNO, 2022);
    pds::setIntero(ril.data(), tr::RIL_MESE, 2);
    // Position 1 and the worker's number are those of his payslip for February 2022, so the record
    // is the one the computation finds for him.
    pds::setIntero(ril.data(), tr::RIL_NUMERO_POSIZIONE, 1);
    pds::setIntero(ril.data(), tr::RIL_DIPENDENTE, DIPENDENTE);
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", ril), 0);
    calcola(2022, 2, [](char* p, const char* a, const char* c) {
        return fnCalcolaCodiceL906(p, a, c, 0);
    });
    // Nothing is posted or detailed, and the code's amount in the reconciliation is set to zero:
    // the worker's mark goes.
    EXPECT_EQ(dettaglio(2022, 2, "L906"), "-");
    // A slot still holding the code with a zero amount would appear as "L906 0.00;". The empty
    // text shows that the code itself is gone.
    EXPECT_EQ(riconciliazione(), "");
}

TEST_F(EsoneriCodiciAziendali, CoppiaL233L236) {
    struct CasoCoppia {
        char tipo, flag;
        int mese;
        const char *primo, *secondo, *attesoPrimo, *attesoSecondo;
    };
    // The pair's base leaves the employee side in: 1,100.00. The first code takes 600.00 of
    // it, the second what the first left (500.00 of its 600.00).
    const CasoCoppia casi[] = {
        {' ', 'N', 8, "L233", "L234", "600.00/0.00/1100.00/600.00", "500.00/100.00"},
        {'2', 'N', 8, "L235", "L236", "600.00/0.00/1100.00/600.00", "500.00/100.00"},
        // October with a flag other than 'N': neither amount is capped.
        {' ', 'S', 10, "L233", "L234", "600.00/0.00/1200.00/600.00", "600.00/0.00"},
    };
    // With a cap, 1,100.00 - 600.00 leaves 500.00 for the second code, which keeps 100.00 unused;
    // the cumulative figure covers both codes, 600.00 + 500.00 = 1,100.00. Without a cap it is
    // 600.00 + 600.00 = 1,200.00, above the base.
    for (const CasoCoppia& c : casi) {
        SCOPED_TRACE(std::string(1, c.tipo) + c.flag + std::to_string(c.mese));
        ricomincia();
        // Set after ricomincia, which does not touch these members, and before posizione, which
        // copies them into the second record. The kind chooses the codes: blank gives L233 and
        // L234, '2' gives L235 and L236.
        tipoCoppia = c.tipo;
        flagCoppia = c.flag;
        primoCoppia = "600";
        secondoCoppia = "600";
        posizione(nullptr, nullptr);
        dipendente(2022);
        mese(2022, c.mese);
        calcola(2022, c.mese, [](char* p, const char* a, const char* k) {
            return fnCalcolaCodiciL233_L236(p, a, k, 0);
        });
        std::string r(2048, '\0');
        // An ASSERT, because the amounts below are read from the buffer this search fills.
        ASSERT_EQ(fnCercaTeleDA_AC(AZIENDA, 2022, c.mese, POSIZIONE, c.primo, r.data()), 1);
        using kal::testing::importo;
        EXPECT_EQ(importo(r.data(), da::TDADETESOUTI) + "/" + importo(r.data(), da::TDADETESORES) +
                      "/" + importo(r.data(), da::TDADETESOUTINO) + "/" +
                      importo(r.data(), da::TDADETESOTEOORI),
                  c.attesoPrimo);
        // The second code's used and remaining amounts lie in fields of their own within the
        // detail found under the first code.
        EXPECT_EQ(importo(r.data(), da::TDADETESOUTI2) + "/" +
                      importo(r.data(), da::TDADETESORES2),
                  c.attesoSecondo);
        // The detail must also be found under the second code. Only the result matters here, so no
        // buffer is passed.
        EXPECT_EQ(fnCercaTeleDA_AC(AZIENDA, 2022, c.mese, POSIZIONE, c.secondo, nullptr), 1);
    }
}

// An item of the worker's reconciliation of a section that stands in for L904 keeps him out of
// the code, unless its DM10 record lets the two go together ('X' at 207).
TEST_F(EsoneriCodiciAziendali, L904VoceIncompatibileEsclude) {
    struct CasoL904 {
        int sezione;
        const char* cumulo;
        const char* atteso;
    };
    // Section 124 alone keeps the worker out, section 124 with the 'X' lets him in, and section 5
    // does not conflict with L904, so there the blank flag makes no difference.
    const CasoL904 casi[] = {
        {124, " ", "-"},
        {124, "X", "80.00/0.00/0.00/80.00 su 1100.00-100.00"},
        {5, " ", "80.00/0.00/0.00/80.00 su 1100.00-100.00"},
    };
    for (const CasoL904& c : casi) {
        SCOPED_TRACE(std::to_string(c.sezione) + c.cumulo);
        ricomincia();
        // ricomincia leaves codm10 as it is, so the case replaces it here; otherwise the Z124
        // record of the previous case, with its other section or flag, would still be present.
        sbCancellaFileArchivio("/usr/pag/base/codm10");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const char* codice : {"L904", "Z124"}) {
            std::string r(static_cast<std::size_t>(pds::codm10::tracciato.lunghezza), ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
            pds::setTesto(r.data(), pds::codm10::CDM_CLASSE, "A");
            const bool voce = std::string(codice) == "Z124";
            // Only Z124 takes the section under test; L904 keeps section 10 as in the fixture.
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, voce ? c.sezione : 10);
            if (voce) pds::setTesto(r.data(), pds::codm10::CDM_ESCLUSIONE, c.cumulo, 2);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        posizione("IN_TEORICO_L904", "80");
        dipendente(2021);
        mese(2021, 6);
        std::string ril(static_cast<std::size_t>(tr::tracciato.lunghezza), '\0');
        for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i) {
            pds::setTesto(ril.data(), tr::RIL_CODICE_DEBITO, "", i);
            pds::setTesto(ril.data(), tr::RIL_CODICE, "", i);
        }
        pds::setTesto(ril.data(), tr::RIL_TIPO, "A");
        pds::setIntero(ril.data(), tr::RIL_ANNO, 2021);
        pds::setIntero(ril.data(), tr::RIL_MESE, 6);
        pds::setIntero(ril.data(), tr::RIL_NUMERO_POSIZIONE, 1);
        pds::setIntero(ril.data(), tr::RIL_DIPENDENTE, DIPENDENTE);
        pds::setTesto(ril.data(), tr::RIL_CODICE, "Z124");
        // The item acts only as a switch: where the two go together, the exemption stays at 80.00
        // and the base at 1,100.00 - 100.00, with no deduction of these 15.00.
        pds::setDec(ril.data(), tr::RIL_IMPORTO, dec("15"));
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", ril), 0);
        calcola(2021, 6, [](char* p, const char* a, const char* k) {
            return fnCalcolaCodiceL904(p, a, k, 0);
        });
        EXPECT_EQ(dettaglio(2021, 6, "L904"), c.atteso);
    }
}

// A wage-supplement event of contribution kind "93" or "94" linked to one of the worker's
// payslips of late 2020 keeps him out of L904; an event of another kind does not.
TEST_F(EsoneriCodiciAziendali, L904EventoCigDiFine2020Esclude) {
    struct CasoEvento {
        const char* tipo;
        const char* atteso;
    };
    const CasoEvento casi[] = {
        {"93", "-"},
        {"94", "-"},
        {"12", "80.00/0.00/0.00/80.00 su 1100.00-100.00"},
    };
    for (const CasoEvento& c : casi) {
        SCOPED_TRACE(c.tipo);
        ricomincia();
        // Neither the constructor nor ricomincia deals with these two archives, so each case makes
        // them afresh; an event left by the "93" case would otherwise still exclude the worker in
        // the "12" case.
        for (const char* a : {"evcig", "evcigbs"}) {
            sbCancellaFileArchivio((std::string("/usr/pag/0001/") + a).c_str());
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        }
        posizione("IN_TEORICO_L904", "80");
        dipendente(2021);
        mese(2021, 6);
        // December 2020's base payslip, linked to the authorised event 3 of that month.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                               testing::CostruttoreRecord("buste")
                                                   .testo("BU_TIPO", "B")
                                                   .intero("BU_ANNO", 2020)
                                                   .intero("BU_DIPENDENTE", DIPENDENTE)
                                                   .intero("BU_MESE", 12)
                                                   .testo("BU_GENERE", "B")
                                                   .intero("BU_NUMERO", 0)
                                                   .intero("BU_POSIZIONE_INPS", 1)
                                                   .dati()),
                  0);
        // The link in the chain: year, month, employee and kind lead back to December's payslip,
        // and event number 3 leads on to the event record.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs",
                                               testing::CostruttoreRecord("evcigbs")
                                                   .testo("EB_TIPO", "A")
                                                   .intero("EB_ANNO", 2020)
                                                   .intero("EB_DIPENDENTE", DIPENDENTE)
                                                   .intero("EB_MESE", 12)
                                                   .testo("EB_GENERE", "B")
                                                   .intero("EB_EVENTO", 3)
                                                   .dati()),
                  0);
        // Holds the contribution kind, the only value that changes between the cases. Year, month,
        // position, employee and event number match the payslip and its link, so the outcome
        // depends on the kind alone.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig",
                                               testing::CostruttoreRecord("evcig")
                                                   .intero("EC_ANNO", 2020)
                                                   .intero("EC_MESE", 12)
                                                   .intero("EC_POSIZIONE", 1)
                                                   .intero("EC_EVENTO", 3)
                                                   .intero("EC_DIPENDENTE", DIPENDENTE)
                                                   .testo("EC_TIPO_CONTRIBUZIONE", c.tipo)
                                                   .dati()),
                  0);
        // The month computed is June 2021, while the event lies in December 2020: the exclusion
        // comes from the worker's past payslips, not from the declaration being computed.
        calcola(2021, 6, [](char* p, const char* a, const char* k) {
            return fnCalcolaCodiceL904(p, a, k, 0);
        });
        EXPECT_EQ(dettaglio(2021, 6, "L904"), c.atteso);
    }
}

}  // namespace
}  // namespace kal::filing
