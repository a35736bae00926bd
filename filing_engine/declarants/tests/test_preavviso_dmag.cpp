// The agricultural worker's notice pay spread over the months of its notice period, and the
// working days it rests on.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/declarants/giorni_lavorativi_dmag.hpp"
#include "filing_engine/declarants/preavviso_dmag.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
using prova_anagrafica::FixturePaghe;
using prova_anagrafica::giorno;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

// The worker and calendar numbers are used both in the stored records and in the direct calls to
// the day-count routine, so the two sides must keep using the same constants.
constexpr int DIPENDENTE = 5;
constexpr int CALENDARIO = 1;
constexpr int PREAVVISO = 501, PREAVVISO_ESCLUSO = 502, ALTRA = 503;

// Builds an exact decimal from whole cents, so d(43000) is 430.00 and no binary fraction enters
// the expected amounts.
Dec d(long long centesimi) {
    return Dec::dividi(Dec::daIntero(centesimi), Dec::daIntero(100));
}

// One notice item for either kind of payslip. The dates are in the integer form that giorno
// returns. The escluso mark is written by bustaCessazione alone; busta ignores it, because an own
// pay item is excluded through its definition in causa.
struct Notice {
    int codice;
    Dec importo;
    int32_t dal, al;
    char escluso = ' ';
};

// Worker 5 of company 1 under calendar 1 (Monday to Friday, national holidays) of 2020 and 2021,
// with the notice items 501 ("PREAV"), 502 ("PREAV" excluded at 93) and 503 (another class).
class PreavvisoDmag : public FixturePaghe {
  protected:
    // Prepares the archives that the notice routines read: company, calendars, pay item
    // definitions, qualification table and two empty payslip archives. Each test then adds its own
    // payslips, and the routines write into preavviso_.
    void SetUp() override {
        FixturePaghe::SetUp();
        creaArchivio("ditte", "/usr/pag/base/ditte");
        azienda_ = CostruttoreRecord("ditte")
                       .testo("DT_TIPO", "A")
                       .intero("DT_DITTA", prova_anagrafica::AZIENDA)
                       .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "N")
                       .dati();
        aggiungiRecord("/usr/pag/base/ditte", azienda_);
        creaArchivio("calenda", "/usr/pag/base/calenda");
        // Both years are needed because one test has a notice period running from November 2020
        // into January 2021, and its working days come from two calendars.
        for (int anno : {2020, 2021}) {
            std::vector<char> c(LUNGHEZZA_CALENDARIO, 0);
            sbCreaCalendarioPredefinito(anno, CALENDARIO, 0, 0, c.data());
            pds::setIntero(c.data(), pds::calenda::CA_CODICE, CALENDARIO);
            // Building the string from the iterator range keeps the zero bytes of the binary
            // record; a C string would end at the first one.
            aggiungiRecord("/usr/pag/base/calenda", std::string(c.begin(), c.end()));
        }
        for (const char* a : {"causa", "tabqu"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Items 501 and 502 share the class and differ in the exclusion mark alone, while 503 has
        // a class that also begins with "PRE". The three together show that both the full class
        // and the mark decide whether an item counts.
        for (const auto& [codice, classe, esclusione] :
             {std::tuple{PREAVVISO, "PREAV", ' '}, std::tuple{PREAVVISO_ESCLUSO, "PREAV", '0'},
              std::tuple{ALTRA, "PREESO", ' '}}) {
            const std::string def = CostruttoreRecord("causa")
                                        .testo("CA_TIPO", " ")
                                        .intero("CA_CODICE", codice)
                                        .testo("CA_CLASSE", classe)
                                        .testo("CA_ASSOGGETTAMENTO", std::string(1, esclusione))
                                        .dati();
            aggiungiRecord("/usr/pag/base/causa", def);
        }
        // Code 3 is the qualification given to the worker below, so a lookup from his record finds
        // a row.
        aggiungiRecord(
            "/usr/pag/base/tabqu",
            CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 3).dati());
        for (const char* a : {"buste", "cbuste"})
            creaArchivio(a, a);
        dipendente_ = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_QUALIFICA", 3)
                          .intero("DIP_CODICE_ORARIO", CALENDARIO)
                          .dati();
        // The result buffer starts as zero bytes, which is what vuoto later takes as "nothing
        // written".
        preavviso_.assign(LUNGHEZZA_PREAVVISO_DMAG, '\0');
    }

    // A payslip of kind 'A' or 'B' with its own pay items.
    std::string busta(int anno, int mese, char genere, const std::vector<Notice>& voci = {},
                      int32_t cessazione = 0, int posizioneAgricola = 0) {
        // Writes the payslip and its pay items as a pair and returns the payslip for the calls
        // under test. The item record is written even when voci is empty.
        std::string b = FixturePaghe::busta(anno, DIPENDENTE, mese, genere).dati();
        pds::setData(b.data(), bu::BU_DATA_CESSAZIONE, cessazione);
        aggiungiRecord("/usr/pag/0001/buste", b);
        // The key is copied field by field from the payslip just built, so the pay items stay tied
        // to it whatever number the base fixture gave it.
        std::string c(cb::tracciato.lunghezza, '\0');
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        pds::setIntero(c.data(), cb::CB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
        pds::setIntero(c.data(), cb::CB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
        pds::setIntero(c.data(), cb::CB_MESE, pds::intero(b.data(), bu::BU_MESE));
        pds::setTesto(c.data(), cb::CB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
        pds::setIntero(c.data(), cb::CB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
        // Fills the item slots from the first one on and leaves the rest zero. The list must fit
        // the number of slots in the record, as no bound is checked here.
        for (std::size_t n = 0; n < voci.size(); ++n) {
            const int i = static_cast<int>(n);
            pds::setIntero(c.data(), cb::CB_CODICE, voci[n].codice, i);
            pds::setDec(c.data(), cb::CB_IMPORTO, voci[n].importo, i);
            pds::setData(c.data(), cb::CB_DATA_INIZIO, voci[n].dal, i);
            pds::setData(c.data(), cb::CB_DATA_FINE, voci[n].al, i);
        }
        // With position 0 the tariff zone stays empty as well, and sbPreavvisoMesiAnno then takes
        // nothing from the payslip. Tests of the yearly pass must therefore give a position.
        if (posizioneAgricola != 0) {
            // The payslip's tariff zone and agricultural position.
            pds::setTesto(c.data(), cb::CB_OPZIONE_CODICE, "A1");
            pds::setIntero(c.data(), cb::CB_OPZIONE_NUMERO, posizioneAgricola);
        }
        aggiungiRecord("/usr/pag/0001/cbuste", c);
        // The buffer grows only after the record has been stored: the archive gets the normal
        // length, while the caller gets the longer, zero-filled buffer of an agricultural payslip.
        b.resize(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
        return b;
    }

    // A termination payslip (kind 'C' or 'L') with its notice slots.
    void bustaCessazione(int anno, int mese, char genere, const std::vector<Notice>& slot) {
        // Here the notice items sit in slots of the payslip record itself, and no cbuste record is
        // written. This is what lets the tests tell notice found on a termination payslip from
        // notice found among the own pay items.
        std::string b = FixturePaghe::busta(anno, DIPENDENTE, mese, genere).dati();
        for (std::size_t k = 0; k < slot.size(); ++k) {
            const int i = static_cast<int>(k);
            pds::setIntero(b.data(), bu::BU_VOCE_CODICE_CIL, slot[k].codice, i);
            pds::setDec(b.data(), bu::BU_VOCE_IMPORTO, slot[k].importo, i);
            pds::setData(b.data(), bu::BU_VOCE_DAL, slot[k].dal, i);
            pds::setData(b.data(), bu::BU_VOCE_AL, slot[k].al, i);
            *pds::posto(b.data(), bu::BU_CARATTERE_VOCE_CIL, i) = slot[k].escluso;
        }
        aggiungiRecord("/usr/pag/0001/buste", b);
    }

    // The buffer holds twelve monthly amounts followed by twelve monthly day counts, 7 bytes each.
    // Month 3 therefore has its amount at byte 14, from (3 - 1) * 7.
    Dec importo(int mese) const { return Dec::carica(preavviso_.data() + (mese - 1) * 7, 7); }
    // The day counts follow the twelve amounts: month 3 is at byte 98, from (11 + 3) * 7.
    Dec giorni(int mese) const { return Dec::carica(preavviso_.data() + (11 + mese) * 7, 7); }
    // Compares the raw bytes of the whole buffer, which covers the twelve months and both halves
    // in one check.
    bool vuoto() const { return preavviso_ == std::string(LUNGHEZZA_PREAVVISO_DMAG, '\0'); }
    // Calls the production day count with this fixture's calendar, worker and company. Expected
    // shares built on it check how an amount is divided, not the count itself, which
    // GiorniLavorativiDelMese pins with fixed numbers. Note that the routine takes the month after
    // the two dates.
    int lavorativi(int anno, int mese, int32_t dal, int32_t al) const {
        return fnGiorniLavorativiMese(anno, dal, al, mese, CALENDARIO, DIPENDENTE, azienda_.data());
    }
    // The amount's share of one month: amount / the period's working days x the month's.
    static Dec quota(Dec importo, int totale, int delMese) {
        // The division comes first, as the comparisons are exact and another order could differ in
        // the last digits. For 600.00 over 43 days with 20 in the month it gives about 279.07.
        return Dec::dividi(importo, Dec::daIntero(totale)) * Dec::daIntero(delMese);
    }

    std::string azienda_, dipendente_, preavviso_;
};

// The count covers the overlap of the period and the asked month, and the year must match too.
// March 2021 has 23 weekdays. December 2020 also has 23, less the holidays on Tuesday the 8th and
// Friday the 25th, which leaves 21.
TEST_F(PreavvisoDmag, GiorniLavorativiDelMese) {
    struct Caso {
        const char* nome;
        int anno, mese;
        int32_t dal, al;
        int atteso;
    } casi[] = {
        {"whole March 2021", 2021, 3, giorno(2021, 2, 1), giorno(2021, 3, 31), 23},
        {"February from the 15th", 2021, 2, giorno(2021, 2, 15), giorno(2021, 3, 31), 10},
        {"March to the 10th", 2021, 3, giorno(2021, 2, 15), giorno(2021, 3, 10), 8},
        {"a weekend only", 2021, 2, giorno(2021, 2, 27), giorno(2021, 3, 10), 0},
        {"month before the period", 2021, 1, giorno(2021, 2, 1), giorno(2021, 3, 31), 0},
        {"month after the period", 2021, 4, giorno(2021, 2, 1), giorno(2021, 3, 31), 0},
        {"same month of another year", 2020, 3, giorno(2021, 2, 1), giorno(2021, 3, 31), 0},
        {"December across the year (8th and 25th holidays)", 2020, 12, giorno(2020, 11, 20),
         giorno(2021, 1, 10), 21},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(lavorativi(c.anno, c.mese, c.dal, c.al), c.atteso) << c.nome;
}

// The routine works in place on a 7-byte decimal: amount x given days / working days of the
// period. February 2021 has 20 working days and March 23, hence the 43.
TEST_F(PreavvisoDmag, ProporzioneSuiGiorniDelPeriodo) {
    char importo[7];
    // 43 working days in February and March 2021: 430.00 over 23 days is 230.00.
    d(43000).salva(importo, 7);
    sbProporzionaGiorniLavorativi(dipendente_.data(), importo, giorno(2021, 2, 1),
                                  giorno(2021, 3, 31), 23, azienda_.data());
    EXPECT_EQ(Dec::carica(importo, 7), d(23000));
    // The whole period's days leave the amount whole; a period without working days too.
    d(43000).salva(importo, 7);
    sbProporzionaGiorniLavorativi(dipendente_.data(), importo, giorno(2021, 2, 1),
                                  giorno(2021, 3, 31), 43, azienda_.data());
    EXPECT_EQ(Dec::carica(importo, 7), d(43000));
    // The buffer still holds 430.00 from the call before. 27 and 28 February 2021 are a weekend,
    // so the divisor would be 0, and the amount must come through unchanged.
    sbProporzionaGiorniLavorativi(dipendente_.data(), importo, giorno(2021, 2, 27),
                                  giorno(2021, 2, 28), 5, azienda_.data());
    EXPECT_EQ(Dec::carica(importo, 7), d(43000));
}

// The search runs from the given month to the end of that year and accepts kinds 'A' and 'B'. The
// 'C' payslip of July and the 'B' one of January 2022 are there to be passed over.
TEST_F(PreavvisoDmag, EsisteBustaDalMese) {
    busta(2021, 3, 'B');
    busta(2021, 5, 'A');
    bustaCessazione(2021, 7, 'C', {});
    busta(2022, 1, 'B');
    EXPECT_EQ(fnEsisteBustaDalMese(1, 2021, 3, DIPENDENTE), 1);
    // April has no payslip of its own; the one of May is enough for the answer 1.
    EXPECT_EQ(fnEsisteBustaDalMese(1, 2021, 4, DIPENDENTE), 1);
    EXPECT_EQ(fnEsisteBustaDalMese(1, 2021, 6, DIPENDENTE), 0) << "kind C and next year";
    EXPECT_EQ(fnEsisteBustaDalMese(1, 2021, 1, DIPENDENTE + 1), 0);
    testing::PromptScriptato prompt;
    // The expected message has to be registered before the call that raises it. Company 2 has no
    // buste archive, and the result -1 keeps this failure apart from 0, "no payslip".
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/pag/0002/buste");
    EXPECT_EQ(fnEsisteBustaDalMese(2, 2021, 1, DIPENDENTE), -1);
}

// Shows two rules for notice among the own pay items: the declared month gets its share by working
// days, and nothing is given unless a payslip exists from the declared month on.
TEST_F(PreavvisoDmag, VociProprieNelMeseDellaDichiarazione) {
    // A May payslip whose notice runs from 15 April to 15 June.
    const int32_t dal = giorno(2021, 4, 15), al = giorno(2021, 6, 15);
    // The period touches three months, so the divisor is the sum of the three counts and not the
    // days of the payslip's month.
    const int totale =
        lavorativi(2021, 4, dal, al) + lavorativi(2021, 5, dal, al) + lavorativi(2021, 6, dal, al);
    // Three items have the same dates and different amounts. Only the last, 1,000.00, is of the
    // right class and not excluded, so any of the other two entering the sum would show at once.
    const std::string maggio = busta(2021, 5, 'B',
                                     {{ALTRA, d(9900), dal, al},
                                      {PREAVVISO_ESCLUSO, d(5000), dal, al},
                                      {PREAVVISO, d(100000), dal, al}});
    for (int mese : {5, 6}) {
        // The buffer is cleared for each month, or May's share would still be there when June is
        // checked.
        preavviso_.assign(LUNGHEZZA_PREAVVISO_DMAG, '\0');
        const std::string p = prova_anagrafica::parametri(2021, mese);
        sbPreavvisoVociBustaDmag(p.data(), dipendente_.data(), maggio.data(), preavviso_.data(),
                                 azienda_.data());
        if (mese == 6) {
            EXPECT_TRUE(vuoto()) << "no payslip from June on";
            // A July payslip is enough to open June. It must be added after the empty result has
            // been checked, and the same call is then repeated on the same buffer.
            busta(2021, 7, 'A');
            sbPreavvisoVociBustaDmag(p.data(), dipendente_.data(), maggio.data(), preavviso_.data(),
                                     azienda_.data());
        }
        const int delMese = lavorativi(2021, mese, dal, al);
        EXPECT_EQ(importo(mese), quota(d(100000), totale, delMese)) << mese;
        EXPECT_EQ(giorni(mese), Dec::daIntero(delMese)) << mese;
        // The shares of the other months touched by the period are not stored: a call fills the
        // declared month alone.
        for (int altro = 1; altro <= 12; ++altro)
            if (altro != mese) {
                EXPECT_TRUE(importo(altro).zero() && giorni(altro).zero()) << altro;
            }
    }
}

// Two items of one payslip fall in the same month. Both periods lie wholly in March, so both
// amounts count in full: 230.00 + 100.00 = 330.00.
TEST_F(PreavvisoDmag, VociProprieSommateGiorniAlMassimo) {
    const std::string b = busta(2021, 3, 'B',
                                {{PREAVVISO, d(23000), giorno(2021, 3, 1), giorno(2021, 3, 31)},
                                 {PREAVVISO, d(10000), giorno(2021, 3, 1), giorno(2021, 3, 10)}});
    const std::string p = prova_anagrafica::parametri(2021, 3);
    sbPreavvisoVociBustaDmag(p.data(), dipendente_.data(), b.data(), preavviso_.data(),
                             azienda_.data());
    EXPECT_EQ(importo(3), d(33000));
    // The items cover 23 and 8 working days; the larger count is kept, not the sum of 31. The
    // termination payslips of the next test behave differently.
    EXPECT_EQ(giorni(3), Dec::daIntero(23));
}

// On termination payslips the amount of the last item with days in the month stands, while the
// days are summed. This is the reverse of what happens with the own pay items.
TEST_F(PreavvisoDmag, CessazioneUltimaQuotaEGiorniSommati) {
    const std::string marzo = busta(2021, 3, 'B', {}, giorno(2021, 3, 31));
    // The second item's share replaces the first's; the days of both add up. Excluded slots,
    // other classes and a weekend-only February give nothing.
    bustaCessazione(2021, 3, 'C',
                    {{PREAVVISO, d(60000), giorno(2021, 2, 1), giorno(2021, 3, 31)},
                     {ALTRA, d(7000), giorno(2021, 3, 1), giorno(2021, 3, 31)},
                     {PREAVVISO, d(99900), giorno(2021, 3, 1), giorno(2021, 3, 31), 'B'}});
    // The 27th and 28th of February are a weekend, so the 8 working days of this period are all in
    // March and the whole 200.00 belongs there.
    bustaCessazione(2021, 4, 'L',
                    {{PREAVVISO, d(20000), giorno(2021, 2, 27), giorno(2021, 3, 10)}});
    const std::string p = prova_anagrafica::parametri(2021, 3);
    sbPreavvisoCessazioneDmag(p.data(), dipendente_.data(), marzo.data(), preavviso_.data(),
                              azienda_.data());
    // The first item gives 600.00 / 43 x 23, about 320.93, and is then replaced by the 200.00 of
    // the second.
    EXPECT_EQ(importo(3), d(20000));
    EXPECT_EQ(giorni(3), Dec::daIntero(23 + 8));

    const std::string febbraio = prova_anagrafica::parametri(2021, 2);
    preavviso_.assign(LUNGHEZZA_PREAVVISO_DMAG, '\0');
    sbPreavvisoCessazioneDmag(febbraio.data(), dipendente_.data(), marzo.data(), preavviso_.data(),
                              azienda_.data());
    // For February the second item has no working days, so it must leave the first one's share in
    // place rather than replace it with zero.
    EXPECT_EQ(importo(2), quota(d(60000), 43, 20));
    EXPECT_EQ(giorni(2), Dec::daIntero(20));
}

// When no usable notice is found on the termination payslips, the routine falls back on the
// payslip's own pay items, here 460.00 for the whole of March.
TEST_F(PreavvisoDmag, CessazioneSenzaPreavvisoUsaLeVociProprie) {
    const int32_t dal = giorno(2021, 3, 1), al = giorno(2021, 3, 31);
    const std::string marzo = busta(2021, 3, 'B', {{PREAVVISO, d(46000), dal, al}}, al);
    // An excluded slot is no notice item found.
    bustaCessazione(2021, 3, 'C', {{PREAVVISO, d(99900), dal, al, 'B'}});
    // The same data is declared for March and for February. In February the fallback gives
    // nothing, so even the March cell, which is read in both rounds, has to be zero.
    for (const auto& [mese, atteso] : {std::pair{3, d(46000)}, std::pair{2, Dec()}}) {
        preavviso_.assign(LUNGHEZZA_PREAVVISO_DMAG, '\0');
        const std::string p = prova_anagrafica::parametri(2021, mese);
        sbPreavvisoCessazioneDmag(p.data(), dipendente_.data(), marzo.data(), preavviso_.data(),
                                  azienda_.data());
        EXPECT_EQ(importo(3), atteso) << mese;
        if (mese == 2) {
            EXPECT_TRUE(vuoto()) << "payslip later than the declared month";
        }
    }
}

// The share of January must rest on the working days of the whole period, including those of the
// previous year.
TEST_F(PreavvisoDmag, PeriodoACavalloDellAnno) {
    // Notice from 20 November 2020 to 10 January 2021 declared for January 2021.
    const int32_t dal = giorno(2020, 11, 20), al = giorno(2021, 1, 10);
    const std::string gennaio = busta(2021, 1, 'B', {}, giorno(2021, 1, 10));
    bustaCessazione(2021, 1, 'C', {{PREAVVISO, d(50000), dal, al}});
    const std::string p = prova_anagrafica::parametri(2021, 1);
    sbPreavvisoCessazioneDmag(p.data(), dipendente_.data(), gennaio.data(), preavviso_.data(),
                              azienda_.data());
    // The total names the year of each month explicitly, because November and December are counted
    // on the 2020 calendar and January on that of 2021.
    const int totale = lavorativi(2020, 11, dal, al) + lavorativi(2020, 12, dal, al) +
                       lavorativi(2021, 1, dal, al);
    const int delMese = lavorativi(2021, 1, dal, al);
    // Guards the checks below: with no working days in January, both sides would be zero and the
    // test would pass without proving anything.
    ASSERT_GT(delMese, 0);
    EXPECT_EQ(importo(1), quota(d(50000), totale, delMese));
    EXPECT_EQ(giorni(1), Dec::daIntero(delMese));
}

// The payslip handed over is valid, but the company record points to number 2, which has no
// archive. The routine reports the failed open and leaves the buffer as it was.
TEST_F(PreavvisoDmag, CessazioneSenzaArchivioBuste) {
    const std::string marzo = busta(2021, 3, 'B', {}, giorno(2021, 3, 31));
    const std::string altraDitta = CostruttoreRecord("ditte").intero("DT_DITTA", 2).dati();
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/pag/0002/buste");
    const std::string p = prova_anagrafica::parametri(2021, 3);
    sbPreavvisoCessazioneDmag(p.data(), dipendente_.data(), marzo.data(), preavviso_.data(),
                              altraDitta.data());
    EXPECT_TRUE(vuoto());
}

// Covers two ways in which the yearly pass ends with nothing: no archive to read, and a payslip
// that is not agricultural.
TEST_F(PreavvisoDmag, MesiAnnoSenzaArchivioNeDatiAgricoli) {
    const std::string p = prova_anagrafica::parametri(2021, 3);
    std::string posizione(pds::posagr::tracciato.lunghezza, '\0');
    pds::setIntero(posizione.data(), pds::posagr::PA_POSIZIONE, 1);
    // The buffer is filled with ones rather than zeros, so that an untouched buffer can be told
    // from one that the routine has cleared.
    preavviso_.assign(LUNGHEZZA_PREAVVISO_DMAG, '\x01');
    const std::string altraDitta = CostruttoreRecord("ditte").intero("DT_DITTA", 2).dati();
    // No buste: the arrays stay as they are, without a message.
    sbPreavvisoMesiAnno(p.data(), dipendente_.data(), posizione.data(), preavviso_.data(),
                        altraDitta.data());
    EXPECT_EQ(preavviso_, std::string(LUNGHEZZA_PREAVVISO_DMAG, '\x01'));
    // A payslip without a tariff zone is no agricultural payslip.
    busta(2021, 3, 'B', {{PREAVVISO, d(23000), giorno(2021, 3, 1), giorno(2021, 3, 31)}});
    // Now zeros are the right start, since this call does read the archive and must find nothing
    // to add.
    preavviso_.assign(LUNGHEZZA_PREAVVISO_DMAG, '\0');
    sbPreavvisoMesiAnno(p.data(), dipendente_.data(), posizione.data(), preavviso_.data(),
                        azienda_.data());
    EXPECT_TRUE(vuoto());
}

// The yearly pass collects items from several payslips, even those issued months before the notice
// period, and stores what falls in the declared month.
TEST_F(PreavvisoDmag, MesiAnnoDalleBusteAgricoleDellAnno) {
    // Notice items of July 2021 on the worker's agricultural payslips of 2021 up to July; the
    // other payslips (another year, position, worker or kind, a month after the declared one)
    // give nothing.
    const int32_t dal = giorno(2021, 7, 1), al = giorno(2021, 7, 31);
    // The amounts are chosen so that each exceeds the sum of the smaller ones. A wrong total
    // therefore tells which payslip was wrongly taken or left out.
    const auto voce = [&](long long centesimi) {
        return std::vector<Notice>{{PREAVVISO, d(centesimi), dal, al}};
    };
    busta(2020, 7, 'B', voce(3200000), 0, 1);
    busta(2021, 1, 'B', voce(10000), 0, 1);
    busta(2021, 3, 'A', voce(20000), 0, 1);
    busta(2021, 3, 'B', voce(40000), 0, 1);
    busta(2021, 3, 'D', voce(1600000), 0, 1);
    busta(2021, 4, 'B', voce(800000), 0, 2);
    busta(2021, 7, 'B', voce(80000), 0, 1);
    busta(2021, 9, 'B', voce(6400000), 0, 1);
    // The other worker's payslip is stored without a pay item record, so it tests the choice by
    // worker while the payslips are being read.
    aggiungiRecord("/usr/pag/0001/buste",
                   FixturePaghe::busta(2021, DIPENDENTE + 1, 3, 'B').dati());
    std::string posizione(pds::posagr::tracciato.lunghezza, '\0');
    pds::setIntero(posizione.data(), pds::posagr::PA_POSIZIONE, 1);
    const std::string p = prova_anagrafica::parametri(2021, 7);
    sbPreavvisoMesiAnno(p.data(), dipendente_.data(), posizione.data(), preavviso_.data(),
                        azienda_.data());
    // The January payslip, both of March and the July one count: 100.00 + 200.00 + 400.00 + 800.00
    // = 1,500.00.
    EXPECT_EQ(importo(7), d(150000));
    // Four items cover the same month, yet the days are those of one July: the larger count is
    // kept across payslips, as it is within one.
    EXPECT_EQ(giorni(7), Dec::daIntero(lavorativi(2021, 7, dal, al)));
    for (int altro = 1; altro <= 12; ++altro)
        if (altro != 7) {
            EXPECT_TRUE(importo(altro).zero() && giorni(altro).zero()) << altro;
        }
}

}  // namespace
}  // namespace kal::filing
