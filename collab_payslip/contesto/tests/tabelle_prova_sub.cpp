/*
 * Fills year tables, pay items and dependants field by field in memory and appends their images to
 * the test archives. The functions whose names begin with crea make the archive before adding to
 * it; the others that write need it to exist, so Bolzano's surtax goes in after Lazio's has made
 * "/usr/base/addreg". Amounts are given as decimal text for dec, so a cent at a bracket edge stays
 * visible. The appends are checked with ASSERT_EQ, which on failure leaves only the helper: the
 * calling test runs on unless it looks for a fatal failure itself.
 */
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"

#include <string>

#include <gtest/gtest.h>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/addreg.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab::prova {

using core::Dec;
using testing::dec;

// The income brackets are stored as widths, the work and family deductions as limits. Moving the
// 28,000 edge therefore changes two widths here, the first and the second, while a deduction limit
// is changed on its own.
void aggiungiDetrazioni2024() {
    namespace dz = pds::detraz;
    pds::Record i(dz::tracciato);
    i.setTesto(dz::DZ_TIPO, "I");
    i.setIntero(dz::DZ_ANNO, 2024);
    // The month's widths come from the year's limits divided by twelve: 28,000 gives 2,333.33,
    // 50,000 gives 4,166.67, and the difference is 1,833.34, a cent more than 22,000 / 12. The
    // last width leaves the top bracket open.
    const char* mese[] = {"2333.33", "1833.34", "999999999"};
    const char* anno[] = {"28000", "22000", "999999999"};
    const char* aliquote[] = {"23", "35", "43"};
    for (int k = 0; k < 3; ++k) {
        i.setDec(dz::DZ_AMPIEZZA, dec(mese[k]), k);
        i.setDec(dz::DZ_AMPIEZZA_ANNUA, dec(anno[k]), k);
        i.setDec(dz::DZ_ALIQUOTA, dec(aliquote[k]), k);
    }
    i.setDec(dz::DZ_LAVORO_BASE, dec("1910"));
    i.setDec(dz::DZ_LAVORO_AGGIUNTIVA, dec("1190"));
    i.setDec(dz::DZ_LAVORO_LIMITE, dec("15000"), 0);
    i.setDec(dz::DZ_LAVORO_LIMITE, dec("28000"), 1);
    i.setDec(dz::DZ_LAVORO_LIMITE, dec("50000"), 2);
    i.setDec(dz::DZ_LAVORO_MINIMA, dec("1955"));
    i.setDec(dz::DZ_ULTERIORE_DA, dec("25000.01"));
    i.setDec(dz::DZ_ULTERIORE_A, dec("35000"));
    i.setDec(dz::DZ_ULTERIORE_DETRAZIONE, dec("65"));
    i.setDec(dz::DZ_CREDITO_DL32020, dec("1200"));
    i.setDec(dz::DZ_CREDITO_LIMITE, dec("15000"));
    i.setDec(dz::DZ_CREDITO_LIMITE_SUPERIORE, dec("28000"));
    // The family deductions of art. 12 TUIR: the spouse 800 - 110 x income / 15,000 up to
    // 15,000, 690 (with 10 to 30 more from 29,000.01 to 35,200) up to 40,000, 690 x (80,000 -
    // income) / 40,000 up to 80,000; a child of 21 or more 950 x (95,000 - income) / 95,000, the
    // limit 15,000 higher for each further child; another dependant 750 x (80,000 - income) /
    // 80,000.
    i.setDec(dz::DZ_CONIUGE_BASE, dec("690"));
    i.setDec(dz::DZ_CONIUGE_AGGIUNTIVA, dec("110"));
    const char* limitiConiuge[] = {"15000", "40000", "80000"};
    for (int k = 0; k < 3; ++k) i.setDec(dz::DZ_CONIUGE_LIMITE, dec(limitiConiuge[k]), k);
    // The three arrays are read in parallel. Each band opens one cent after the previous one
    // closes, so that at two decimals there is neither gap nor overlap: 29,200.00 belongs to the
    // 10 band, 29,200.01 to the 20 band.
    const char* correttivoDa[] = {"29000.01", "29200.01", "34700.01", "35000.01", "35100.01"};
    const char* correttivoA[] = {"29200", "34700", "35000", "35100", "35200"};
    const char* correttivo[] = {"10", "20", "30", "20", "10"};
    for (int k = 0; k < 5; ++k) {
        i.setDec(dz::DZ_CONIUGE_FASCIA_DA, dec(correttivoDa[k]), k);
        i.setDec(dz::DZ_CONIUGE_FASCIA_A, dec(correttivoA[k]), k);
        i.setDec(dz::DZ_CONIUGE_CORRETTIVO, dec(correttivo[k]), k);
    }
    i.setDec(dz::DZ_FIGLI_BASE, dec("950"));
    i.setDec(dz::DZ_FIGLI_LIMITE, dec("95000"));
    i.setDec(dz::DZ_FIGLI_AUMENTO_LIMITE, dec("15000"));
    i.setDec(dz::DZ_ALTRI_BASE, dec("750"));
    i.setDec(dz::DZ_ALTRI_LIMITE, dec("80000"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", i.immagine()), 0);
}

// The company folder is fixed at 0001, and so are the record's type 'A' and state 'S'. Several
// dependants of one collaborator are told apart by `progressivo`.
void aggiungiFamiliare(int collaboratore, int anno, int progressivo, const char* parentela,
                       const char* cf, int32_t nascita, const char* quota, int dal, int al,
                       char condizione) {
    namespace df = pds::detrfam;
    pds::Record r(df::tracciato);
    r.setTesto(df::DF_TIPO, "A");
    r.setIntero(df::DF_ANNO, anno);
    r.setIntero(df::DF_DIPENDENTE, collaboratore);
    r.setIntero(df::DF_PROGRESSIVO, progressivo);
    r.setTesto(df::DF_PARENTELA, parentela);
    r.setTesto(df::DF_CODICE_FISCALE, cf);
    r.setData(df::DF_DATA_NASCITA, nascita);
    r.setTesto(df::DF_STATO, "S");
    r.setDec(df::DF_PERCENTUALE, dec(quota));
    r.setTesto(df::DF_FLAG_148, std::string(1, condizione));
    // The field counts months from 0 while `dal` and `al` count from 1: with 3 and 5, positions 2
    // to 4 get 'S' and the other nine 'N'. A `dal` after `al` marks the whole year 'N'.
    for (int m = 0; m < 12; ++m)
        r.setTesto(df::DF_MESI, m + 1 >= dal && m + 1 <= al ? "S" : "N", m);
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/detrfam", r.immagine()), 0);
}

// The limits must come in ascending order, since each width is the limit less the one before; a
// lower limit after a higher one would store a negative width.
void fasceAddizionaleRegionale(pds::Record& r, std::initializer_list<FasciaRegionale> fasce) {
    namespace ar = pds::addreg;
    Dec da;
    int i = 0;
    for (const FasciaRegionale& f : fasce) {
        // For Lazio the second pass stores from 15,000 to 28,000, width 13,000, at 3.33; the limit
        // then becomes the start of the third bracket.
        r.setDec(ar::AR_FASCIA_DA, da, i);
        r.setDec(ar::AR_FASCIA_A, dec(f.limite), i);
        r.setDec(ar::AR_AMPIEZZA, dec(f.limite) - da, i);
        r.setDec(ar::AR_ALIQUOTA, dec(f.aliquota), i);
        da = dec(f.limite);
        ++i;
    }
}

void creaAddizionaleLazio2024() {
    namespace ar = pds::addreg;
    pds::Record r(ar::tracciato);
    r.setTesto(ar::AR_VALUTA, "E");
    r.setIntero(ar::AR_REGIONE, LAZIO);
    r.setIntero(ar::AR_ANNO, 2024);
    r.setIntero(ar::AR_TIPO, 1);
    // The last three brackets share one rate, so their edges do not change the tax; they only give
    // the table four rows.
    fasceAddizionaleRegionale(
        r, {{"15000", "1.73"}, {"28000", "3.33"}, {"50000", "3.33"}, {"999999999", "3.33"}});
    // The reduced rate replaces the brackets up to its limit: 20,000 of income pays 346.00 at 1.73
    // %, where the brackets would give 259.50 + 166.50 = 426.00.
    r.setDec(ar::AR_ALIQUOTA_RIDOTTA, dec("1.73"));
    r.setDec(ar::AR_LIMITE_ALIQUOTA_RIDOTTA, dec("28000"));
    r.setDec(ar::AR_RIDUZIONE_DA, dec("28000"));
    r.setDec(ar::AR_RIDUZIONE_A, dec("35000"));
    r.setDec(ar::AR_RIDUZIONE, dec("60"));
    testing::creaArchivio("addreg", "/usr/base/addreg");
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/addreg", r.immagine()), 0);
}

void aggiungiAddizionaleBolzano2024() {
    namespace ar = pds::addreg;
    pds::Record r(ar::tracciato);
    r.setTesto(ar::AR_VALUTA, "E");
    r.setIntero(ar::AR_REGIONE, BOLZANO);
    r.setIntero(ar::AR_ANNO, 2024);
    r.setIntero(ar::AR_TIPO, 1);
    // The two brackets are written by hand, without fasceAddizionaleRegionale, so limit, start and
    // width must be kept in agreement here: 999,999,999 - 50,000 = 999,949,999.
    r.setDec(ar::AR_FASCIA_A, dec("50000"), 0);
    r.setDec(ar::AR_AMPIEZZA, dec("50000"), 0);
    r.setDec(ar::AR_ALIQUOTA, dec("1.23"), 0);
    r.setDec(ar::AR_FASCIA_DA, dec("50000"), 1);
    r.setDec(ar::AR_FASCIA_A, dec("999999999"), 1);
    r.setDec(ar::AR_AMPIEZZA, dec("999949999"), 1);
    r.setDec(ar::AR_ALIQUOTA, dec("1.73"), 1);
    // The reduction per child, from the first child, whatever the number of members.
    r.setDec(ar::AR_DETRAZIONE_FIGLI, dec("252"));
    r.setDec(ar::AR_LIMITE_DETRAZIONE_FIGLI, dec("70000"));
    r.setIntero(ar::AR_SOGLIA_FAMILIARI, 1);
    r.setIntero(ar::AR_LIMITE_FAMILIARI, 999);
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/addreg", r.immagine()), 0);
}

void creaAddizionaleRoma2024() {
    namespace ta = pds::taddcom;
    pds::Record c(ta::tracciato);
    c.setTesto(ta::TA_COMUNE, "H501");
    c.setIntero(ta::TA_ANNO, 2024);
    c.setTesto(ta::TA_TIPO, "1");
    c.setTesto(ta::TA_DESCRIZIONE, "ROMA");
    c.setDec(ta::TA_ALIQUOTA, dec("0.9"));
    c.setDec(ta::TA_SOGLIA_ESENZIONE, dec("12000"));
    testing::creaArchivio("taddcom", "/usr/base/taddcom");
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/taddcom", c.immagine()), 0);
}

// `personalizzazione` is stored in CA_CLASSE and `previdenziale` in CA_ASSOGGETTAMENTO. The type
// is blank and the valuation and calculation types are the same for every item defined here, so a
// test needing others must write its own record.
void definizioneVoce(int codice, const char* descrizione, const char* personalizzazione,
                     const char* segno, const char* categoria, const char* fiscale,
                     const char* previdenziale) {
    namespace ca = pds::causa;
    pds::Record d(ca::tracciato);
    d.setTesto(ca::CA_TIPO, " ");
    d.setIntero(ca::CA_CODICE, codice);
    d.setTesto(ca::CA_DESCRIZIONE, descrizione);
    d.setTesto(ca::CA_SEGNO, segno);
    d.setTesto(ca::CA_CODICE_FISCALE, fiscale);
    d.setTesto(ca::CA_ASSOGGETTAMENTO, previdenziale);
    d.setTesto(ca::CA_CATEGORIA, categoria);
    d.setTesto(ca::CA_TIPO_VALORIZZAZIONE, "0");
    d.setTesto(ca::CA_TIPO_CALCOLO, "S");
    d.setTesto(ca::CA_CLASSE, personalizzazione);
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/causa", d.immagine()), 0);
}

void definizioneVoceNetto(int codice, const char* descrizione, const char* personalizzazione,
                          const char* segno) {
    // Category '1' keeps the item out of the gross, and the two '0' codes keep it out of the tax
    // and contribution bases.
    definizioneVoce(codice, descrizione, personalizzazione, segno, "1", "0", "0");
}

void aggiungiDetrazioni2015_2021(int anno) {
    namespace dz = pds::detraz;
    pds::Record i(dz::tracciato);
    i.setTesto(dz::DZ_TIPO, "I");
    i.setIntero(dz::DZ_ANNO, anno);
    // Widths again, adding up to the limits 15,000, 28,000, 55,000 and 75,000. Here each month's
    // width is the year's divided by twelve and rounded by itself; the first four still add up to
    // 6,250.00, a twelfth of 75,000.
    const char* annue[] = {"15000", "13000", "27000", "20000", "999999999"};
    const char* mensili[] = {"1250", "1083.33", "2250", "1666.67", "999999999"};
    const char* aliquote[] = {"23", "27", "38", "41", "43"};
    for (int k = 0; k < 5; ++k) {
        i.setDec(dz::DZ_AMPIEZZA_ANNUA, dec(annue[k]), k);
        i.setDec(dz::DZ_AMPIEZZA, dec(mensili[k]), k);
        i.setDec(dz::DZ_ALIQUOTA, dec(aliquote[k]), k);
    }
    // With these figures an income of 18,000 gets 978 + 902 x 10,000 / 20,000 = 1,429.00; at 8,000
    // the two amounts add up to the full 1,880.
    i.setDec(dz::DZ_LAVORO_BASE, dec("978"));
    i.setDec(dz::DZ_LAVORO_AGGIUNTIVA, dec("902"));
    i.setDec(dz::DZ_LAVORO_LIMITE, dec("8000"), 0);
    i.setDec(dz::DZ_LAVORO_LIMITE, dec("28000"), 1);
    i.setDec(dz::DZ_LAVORO_LIMITE, dec("55000"), 2);
    i.setDec(dz::DZ_BONUS_ANNUALE, dec("960"));
    // Only 2020 gets these amounts; a record of another year is written without them.
    if (anno == 2020) {
        i.setDec(dz::DZ_CREDITO_DL32020, dec("600"));
        i.setDec(dz::DZ_CREDITO_LIMITE, dec("28000"));
        i.setDec(dz::DZ_ULTERIORE_BASE, dec("600"));
        i.setDec(dz::DZ_ULTERIORE_AGGIUNTIVA, dec("120"));
        i.setDec(dz::DZ_ULTERIORE_PRIMO_LIMITE, dec("28000"));
        i.setDec(dz::DZ_ULTERIORE_SECONDO_LIMITE, dec("35000"));
        i.setDec(dz::DZ_ULTERIORE_TERZO_LIMITE, dec("40000"));
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", i.immagine()), 0);
    // The 'O' record carries nothing but its type and year. It is written second, so a failed
    // append of 'I' leaves the year without both.
    pds::Record o(dz::tracciato);
    o.setTesto(dz::DZ_TIPO, "O");
    o.setIntero(dz::DZ_ANNO, anno);
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", o.immagine()), 0);
}

}  // namespace kal::collab::prova
