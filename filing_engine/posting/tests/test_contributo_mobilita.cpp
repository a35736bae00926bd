// The mobility contribution of an INPS position: the instalments taken by the declaration month,
// the code chosen and the spread of the total over the position's workers in mobility.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/voci_singole.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/inpsmob.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

// Company number shared by the position, the instalments and the company record. The folders are
// spelled out as 0001 in the paths, so changing this number alone would separate the records from
// their archives.
constexpr int AZIENDA = 1;
constexpr int POSIZIONE = 2;

// The worker reconciliation of the postings, as "employee(work integers) code amount;" in key
// order: the share of each worker is recorded under his employee number.
std::string postazioni() {
    namespace rl = pds::tele_ril;
    // Two work integers are printed in brackets when the first is not zero. Worker 13, whose
    // employee record holds 4 and 5, gives "13(4,5) M100 33.33;", while worker 11, who has no
    // employee record, gives "11 M100 33.33;".
    std::string esito;
    const int fd = isam::isamoo("/usr/lav/0001/tele_ril", 'r', 'm');
    // An archive that cannot be opened gives the same empty string as an archive without records.
    if (fd < 0) return esito;
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    // The loop stops at the first non-zero return code, so the end of the archive and a read error
    // both end the list.
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
        esito += std::to_string(pds::intero(r.data(), rl::RIL_DIPENDENTE)) +
                 (pds::intero(r.data(), rl::RIL_PARAMETRO_1) != 0
                      ? "(" + std::to_string(pds::intero(r.data(), rl::RIL_PARAMETRO_1)) + "," +
                            std::to_string(pds::intero(r.data(), rl::RIL_PARAMETRO_2)) + ")"
                      : "") +
                 " " + std::string(pds::testo(r.data(), rl::RIL_CODICE_DEBITO)) + " " +
                 pds::dec(r.data(), rl::RIL_IMPORTO_DEBITO).testo(2) + ";";
    isam::isamcl(fd);
    return esito;
}

// One instalment row as the tests write it. The first three numbers place it in the declaration
// calendar. The reference year and month say which period it belongs to, and they decide the
// expected code when they differ from the declaration month.
struct Rata {
    int anno, mese, progressivo;
    int annoRiferimento, meseRiferimento;
    const char* importo;
    // A non-zero year is what makes rate() write the "S" flag. A Rata with the default zeros is
    // stored with a blank flag and a zero month of use.
    int annoUso = 0, meseUso = 0;  // 0: not yet taken
};

// Fixture for one company, one position and March 2024. A test first writes the instalments with
// rate(), may replace the position with posizione(), then runs contributo() and reads the result
// back through postazioni() and rateUsate(). The instalment archive must exist before contributo()
// unless the test wants the failure.
class ContributoMobilita : public ::testing::Test {
  protected:
    // Builds everything but the instalment archive, inpsmob. ArchivioRateMancante depends on that
    // gap, so creating the archive here would break it.
    ContributoMobilita() {
        // The folders come first because the archives below are created inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"codm10", "inps", "tabe"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("inpsmobd", "/usr/pag/0001/inpsmobd");
        // The employee record of worker 13 gives the reconciliation key of his share.
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        // Workers 11 and 15 have no record here, so their shares are recorded with zero work
        // integers. Worker 13 shows the other path, where the integers come from the employee
        // record.
        std::string dip = testing::CostruttoreRecord("dip")
                              .testo("DIP_TIPO", "A")
                              .intero("DIP_NUMERO", 13)
                              .intero("DIP_ANNO", 2024)
                              .intero("DIP_POSIZIONE_INPS", POSIZIONE)
                              .dati();
        // These two values come back as "(4,5)" in the expected strings. They also put worker 13
        // after worker 15 in key order.
        pds::setIntero(dip.data(), pds::dip::DIP_CENTRO_COSTO, 4);
        pds::setIntero(dip.data(), pds::dip::DIP_SEDE_LAVORO, 5);
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", dip);
        // The three codes a case can end with need a row in the code table. M100 and M101 are also
        // named in the tabe record below, while G800 is not and is expected when the position has
        // no amount.
        for (const char* codice : {"M100", "M101", "G800"}) {
            std::string r(512, ' ');
            namespace cd = pds::codm10;
            pds::setTesto(r.data(), cd::CDM_CODICE, codice);
            pds::setTesto(r.data(), cd::CDM_TIPO, "D");
            for (const pds::Campo* c : {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_UNITA,
                                        &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *c, "X");
            pds::setIntero(r.data(), cd::CDM_SEZIONE, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        // The tabe record names the two mobility codes: M101 for a total that includes another
        // month's instalment, M100 when the instalments belong to the declaration month.
        std::string tabe(pds::tabe::tracciato.lunghezza, ' ');
        pds::setTesto(tabe.data(), pds::tabe::TE_TIPO, "1");
        pds::setIntero(tabe.data(), pds::tabe::TE_NUMERO, 1);
        pds::setTesto(tabe.data(), pds::tabe::TE_CODICE_MOBILITA_ARRETRATI, "M101");
        pds::setTesto(tabe.data(), pds::tabe::TE_CODICE_MOBILITA, "M100");
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
        // A non-zero amount is the starting state, so the tests get M100 or M101 unless they store
        // the position again with "0".
        posizione("150");
        // Three workers of the position with an amount, one without, one of another position.
        lavoratore(POSIZIONE, 11, "AAA1", "1");
        // Worker 12 has an amount of zero and worker 14 belongs to position 3. Neither appears in
        // the expected strings, so a total is divided by three and not by four or five.
        lavoratore(POSIZIONE, 12, "BBB2", "0");
        lavoratore(POSIZIONE, 13, "CCC3", "1");
        lavoratore(POSIZIONE + 1, 14, "DDD4", "1");
        lavoratore(POSIZIONE, 15, "EEE5", "1");

        parametri = prova::parametri(2024, 3);
        namespace par = pds::parametri;
        // The position number travels in this work parameter. The first test checks that it still
        // holds 2 after the call.
        pds::setIntero(parametri.data(), par::PAR_LAVORO_3, POSIZIONE);
        // No worker of the fixture has number 99, so an employee number left behind by the loop
        // over the workers would show up in the test.
        pds::setIntero(parametri.data(), par::PAR_DIPENDENTE, 99);
        pds::setIntero(parametri.data(), par::PAR_LAVORO_1, 0);
        pds::setIntero(parametri.data(), par::PAR_LAVORO_2, 0);
        // The company record carries just its number. The remaining bytes stay blank.
        ditta.assign(pds::ditte::tracciato.lunghezza, ' ');
        pds::setIntero(ditta.data(), pds::ditte::DT_DITTA, AZIENDA);
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .intero("MT_MESE", 3)
                    .intero("MT_ANNO", 2024)
                    .testo("MT_POSIZIONE", "1234567890")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
    }

    // Creates the archive again before adding the record, so a second call replaces the position
    // instead of adding a duplicate. The table test relies on this to change the amount between
    // cases.
    static void posizione(const char* importo66) {
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        std::string r = testing::CostruttoreRecord("inps")
                            .testo("IN_TIPO", "A")
                            .intero("IN_DITTA", AZIENDA)
                            .intero("IN_NUMERO", POSIZIONE)
                            .dati();
        pds::setDec(r.data(), pds::inps::IN_IMPORTO_MOBILITA, kal::testing::dec(importo66));
        kal::testing::aggiungiRecord("/usr/pag/base/inps", r);
    }
    // Appends without clearing, unlike posizione() and rate(), so the workers added by the
    // constructor stay the same through all the cases of a test.
    static void lavoratore(int pos, int dipendente, const char* codice, const char* importo) {
        kal::testing::aggiungiRecord("/usr/pag/0001/inpsmobd",
                                     testing::CostruttoreRecord("inpsmobd")
                                         .testo("IMD_TIPO", "S")
                                         .intero("IMD_POSIZIONE", pos)
                                         .intero("IMD_DIPENDENTE", dipendente)
                                         .testo("IMD_LAVORATORE", codice)
                                         .decimale("IMD_IMPORTO", importo)
                                         .dati());
    }
    // Starts from an empty archive on each call, which removes the instalments and the marks of
    // the previous case. All rows go to the fixture's company and position.
    static void rate(const std::vector<Rata>& rate) {
        kal::testing::creaArchivio("inpsmob", "/usr/pag/base/inpsmob");
        for (const Rata& r : rate)
            kal::testing::aggiungiRecord("/usr/pag/base/inpsmob",
                                         testing::CostruttoreRecord("inpsmob")
                                             .testo("IM_TIPO", "A")
                                             .intero("IM_DITTA", AZIENDA)
                                             .intero("IM_POSIZIONE", POSIZIONE)
                                             .intero("IM_ANNO", r.anno)
                                             .intero("IM_MESE", r.mese)
                                             .intero("IM_PROGRESSIVO", r.progressivo)
                                             .intero("IM_ANNO_RIFERIMENTO", r.annoRiferimento)
                                             .intero("IM_MESE_RIFERIMENTO", r.meseRiferimento)
                                             .decimale("IM_IMPORTO", r.importo)
                                             .testo("IM_USATO", r.annoUso ? "S" : " ")
                                             .intero("IM_ANNO_USO", r.annoUso)
                                             .intero("IM_MESE_USO", r.meseUso)
                                             .dati());
    }
    // The instalments marked as taken by the March 2024 declaration, as "month/progressive;".
    static std::string rateUsate() {
        namespace im = pds::inpsmob;
        std::string esito;
        const int fd = isam::isamoo("/usr/pag/base/inpsmob", 'r', 'm');
        std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
        // A row is listed when the flag, the year and the month of use all agree. An instalment
        // flagged "S" but used in January 2024 is therefore left out, which separates rows taken
        // by this run from rows taken by an earlier one.
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
            if (pds::inizia(r.data(), im::IM_USATO, "S") &&
                pds::intero(r.data(), im::IM_ANNO_USO) == 2024 &&
                pds::intero(r.data(), im::IM_MESE_USO) == 3)
                esito += std::to_string(pds::intero(r.data(), im::IM_MESE)) + "/" +
                         std::to_string(pds::intero(r.data(), im::IM_PROGRESSIVO)) + ";";
        isam::isamcl(fd);
        return esito;
    }
    // Empties the two output archives first, so that postazioni() shows the shares of this call
    // alone. The instalments are left as they are, since their marks are part of the result. The
    // return value is that of the posting function: 3 for three shares, -1 when the instalment
    // archive is missing.
    int contributo() {
        for (const char* a : {"tele_da", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        return fnContributoMobilita(parametri.data(), mtele.data(), ditta.data());
    }

    // Members are built before the constructor body, which needs this root for its folders. Being
    // declared first, it is also destroyed last.
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    // The call receives these buffers as writable memory, and the first test reads the parameters
    // afterwards to see that the work fields were put back.
    std::string parametri, ditta, mtele;
};

TEST_F(ContributoMobilita, TotaleRipartitoSuiLavoratoriInMobilita) {
    // The reference month equals the declaration month, so the current code M100 is expected.
    rate({{2024, 3, 1, 2024, 3, "100"}});
    EXPECT_EQ(contributo(), 3);
    // 100 divided by three is 33.33, and three such shares make 99.99. The missing cent goes to
    // worker 15, the last of the three, so the shares add up to exactly 100. Worker 13 is printed
    // last because of his work integers, not because he is served last.
    EXPECT_EQ(postazioni(), "11 M100 33.33;15 M100 33.34;13(4,5) M100 33.33;");
    EXPECT_EQ(rateUsate(), "3/1;");
    EXPECT_EQ(pds::intero(parametri.data(), pds::parametri::PAR_DIPENDENTE), 99)
        << "employee restored";
    // Zero before the call and zero again after it, although worker 13's share was recorded with 4
    // and 5.
    EXPECT_EQ(pds::intero(parametri.data(), pds::parametri::PAR_LAVORO_1), 0);
    EXPECT_EQ(pds::intero(parametri.data(), pds::parametri::PAR_LAVORO_3), POSIZIONE);
}

TEST_F(ContributoMobilita, RateDelMeseECodice) {
    struct Caso {
        const char* nome;
        std::vector<Rata> rate;
        const char* importoPosizione;
        const char* atteso;
        // The instalments that must carry the March 2024 mark after the call, in the format of
        // rateUsate(). An empty string means that none was taken.
        const char* usate;
    };
    // The amounts taken total 30 or -30 wherever something is taken, so the share stays 10.00 and
    // the cases differ in code and marks. One instalment from another reference month is enough to
    // turn the whole total to M101, as with 6 from January plus 24 from March. A negative total
    // still gives 10.00 without a sign in the amount column read here.
    const Caso casi[] = {
        {"rata di un altro mese di riferimento",
         {{2024, 3, 1, 2023, 12, "30"}},
         "150",
         "11 M101 10.00;15 M101 10.00;13(4,5) M101 10.00;",
         "3/1;"},
        {"posizione senza importo",
         {{2024, 3, 1, 2024, 3, "30"}},
         "0",
         "11 G800 10.00;15 G800 10.00;13(4,5) G800 10.00;",
         "3/1;"},
        {"rata arretrata non ancora presa, poi quella del mese",
         {{2024, 1, 1, 2024, 1, "6"}, {2024, 3, 1, 2024, 3, "24"}},
         "150",
         "11 M101 10.00;15 M101 10.00;13(4,5) M101 10.00;",
         "1/1;3/1;"},
        {"rata arretrata gia' presa da un'altra denuncia",
         {{2024, 1, 1, 2024, 1, "6", 2024, 1}, {2024, 3, 1, 2024, 3, "30"}},
         "150",
         "11 M100 10.00;15 M100 10.00;13(4,5) M100 10.00;",
         "3/1;"},
        {"il mese ricalcolato riprende le proprie rate",
         {{2024, 1, 1, 2024, 1, "6", 2024, 3}, {2024, 3, 1, 2024, 3, "24", 2024, 3}},
         "150",
         "11 M101 10.00;15 M101 10.00;13(4,5) M101 10.00;",
         "1/1;3/1;"},
        {"le rate dei mesi seguenti restano", {{2024, 4, 1, 2024, 4, "30"}}, "150", "", ""},
        {"totale negativo",
         {{2024, 3, 1, 2024, 3, "-30"}},
         "150",
         "11 M100 10.00;15 M100 10.00;13(4,5) M100 10.00;",
         "3/1;"},
    };
    // The cases share one fixture, so the instalments and the position are written again before
    // each run.
    for (const Caso& c : casi) {
        rate(c.rate);
        posizione(c.importoPosizione);
        contributo();
        EXPECT_EQ(postazioni(), c.atteso) << c.nome;
        EXPECT_EQ(rateUsate(), c.usate) << c.nome;
    }
}

// The expected error is registered with the scripted prompt before the call, because the message
// is raised during it.
TEST_F(ContributoMobilita, ArchivioRateMancante) {
    // No instalment archive in the base folder.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/inpsmob");
    EXPECT_EQ(contributo(), -1);
    // contributo() has just created the reconciliation archive empty, so the empty string shows
    // that nothing was posted before the failure.
    EXPECT_EQ(postazioni(), "");
}

}  // namespace
}  // namespace kal::filing
