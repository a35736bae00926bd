/*
 * Checks the days and the part-time figure that fnGiorniPercentualePartTime works out from a
 * month's payslips, and the answer of fnEsclusioneCausaleSettimane for a month with or without a
 * resumed timetable. The fixture builds the archives and the in-memory records first; a test then
 * adds payslips, adjusts those records and makes the call, which takes the records by pointer and
 * finds the worker's other payslips in the archives. The figure is hours over the contract's
 * weekly hours, times 100, so 80 hours on 40 give 200. Days and figure come back through two small
 * buffers of the fixture.
 */
#include <string>

#include "filing_engine/calendar/esclusione_settimane.hpp"
#include "filing_engine/calendar/giorni_part_time.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;

using testing::decimaleSalvato;

// A person with two employee records of the same tax code (5 and 6, year 2024, contract "01"
// level 'A' of 40 weekly hours) and their payslips of March 2024 in position 1.
class GiorniPartTime : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"buste", "abuste", "dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"inps", "tabco", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Two positions are registered so that a payslip can belong to one or the other. The
        // worker record built below names the first, "1111111111", which makes position 2 the
        // foreign one.
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1111111111"));
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(2, "2222222222"));
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati());
        kal::testing::aggiungiRecord("/usr/pag/base/tabco",
                                     testing::CostruttoreRecord("tabco")
                                         .testo("TC_TIPO", "1")
                                         .testo("TC_CONTRATTO", "01")
                                         .testo("TC_LIVELLO", "A")
                                         .decimale("TC_ORE_SETTIMANALI", "40")
                                         .dati());
        // Both numbers carry the same tax code, which is what lets a computation on employee 5
        // take in the payslips of employee 6. The loop leaves number 6 in `dipendente`; the
        // replace after it writes 5 into bytes 2 and 3, high byte first. The explicit length 2 is
        // needed there, because a plain literal would end at its leading zero byte.
        for (int numero : {5, 6}) {
            dipendente = testing::CostruttoreRecord("dip")
                             .testo("DIP_TIPO", "A")
                             .intero("DIP_NUMERO", numero)
                             .intero("DIP_ANNO", 2024)
                             .testo("DIP_CODICE_LAVORATORE", "TSTRSS80A01H501D")
                             .testo("DIP_CONTRATTO", "01")
                             .testo("DIP_LIVELLO", "A")
                             .testo("DIP_TIPO_PART_TIME", "R")
                             .dati();
            kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente);
            kal::testing::aggiungiRecord("/usr/pag/0001/dipa", testing::CostruttoreRecord("dipa")
                                                                   .testo("DA_TIPO", "A")
                                                                   .intero("DA_NUMERO", numero)
                                                                   .intero("DA_ANNO", 2024)
                                                                   .dati());
        }
        // The computation runs on the first record.
        dipendente.replace(2, 2, std::string("\0\5", 2));
        lavoratore = testing::CostruttoreRecord("mtele")
                         .testo("MT_TIPO", "DC")
                         .testo("MT_POSIZIONE", "1111111111")
                         .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                         .testo("MT_PART_TIME", "P")
                         .testo("MT_TEMPO_DETERMINATO", " ")
                         .dati();
        ditta = testing::CostruttoreRecord("ditte").dati();
        p = parametri(2024, 3);
    }
    // A base payslip of March with its other data (hours at 1819, contribution type of the new
    // adjustment data at 228) and returns it.
    std::string aggiungiBusta(int dipendenteBusta, const char* partTime, const char* giorni,
                              int numeroPosizione = 1, const char* oreAltri = "0",
                              const char* tipoContribuzione = "  ") {
        // The payslip's own number is the position less one, so two payslips of the same employee
        // and month, one per position, keep different keys.
        const std::string b =
            busta(2024, dipendenteBusta, 3, 'B', numeroPosizione - 1, numeroPosizione)
                .intero("BU_QUALIFICA", 1)
                .testo("BU_PART_TIME", partTime)
                .decimale("BU_GG_ORE_RETRIBUITE", giorni)
                .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        std::string altri(2048, ' '), nc(2048, ' ');
        pds::setTesto(altri.data(), pds::abuste::AB_TIPO, "D");
        pds::setTesto(nc.data(), pds::abuste::AB_TIPO, "E");
        // The nine bytes after the type letter are copied from the payslip, which ties both extra
        // records to it; the type letters D and E keep the two apart.
        altri.replace(1, 9, b.substr(1, 9));
        nc.replace(1, 9, b.substr(1, 9));
        pds::setDec(altri.data(), pds::abuste::AB_ORE_MESE, kal::testing::dec(oreAltri));
        pds::setTesto(nc.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, tipoContribuzione);
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri);
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", nc);
        return b;
    }
    // Runs on the fixture's current records, so a change to `dipendente` or `ditta` must come
    // before the call. A null `ulteriori` means no further days.
    int calcola(const std::string& b, const char* ulteriori = nullptr) {
        return fnGiorniPercentualePartTime(p.data(), ditta.data(), lavoratore.data(), b.data(),
                                           dipendente.data(), nullptr, giorni, figura, 0, 0,
                                           ulteriori);
    }
    int giorniCalcolati() const { return core::caricaInt16(giorni); }
    int figuraCalcolata() const { return core::caricaInt16(figura); }

    std::string dipendente, lavoratore, ditta, p;
    // Output buffers of the computation. The results are 16-bit integers in the leading bytes,
    // hence the reading through caricaInt16.
    char giorni[7] = {}, figura[7] = {};
};

TEST_F(GiorniPartTime, TempoPienoGiorniDellaBustaEFiguraSoloSeDovuta) {
    // With 80 hours on a 40-hour contract the figure, when due, is 80 / 40 * 100 = 200. A
    // full-time worker gets it here through the flag 'S' or the contribution type G1, while G2
    // leaves it at 0. The days 21.6 become 22, which truncation would not give; with 2 further
    // days the result is 24 whether the rounding comes before or after the sum.
    struct Caso {
        const char* nome;
        char flag530;
        const char* tipoContribuzione;
        const char* ulteriori;
        int giorni, figura;
    } casi[] = {
        {"giorni arrotondati, nessuna figura", ' ', "  ", nullptr, 22, 0},
        {"giorni ulteriori", ' ', "  ", "2", 24, 0},
        {"lavoratore 530", 'S', "  ", nullptr, 22, 200},
        {"contribuzione G1", ' ', "G1", nullptr, 22, 200},
        {"contribuzione G2", ' ', "G2", nullptr, 22, 0},
    };
    // The archives are not emptied between cases, so each case takes a new employee number to keep
    // its payslip from meeting the earlier ones.
    int numero = 10;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string b = aggiungiBusta(numero++, "F", "21.6", 1, "80", c.tipoContribuzione);
        *pds::posto(dipendente.data(), pds::dip::DIP_ORE_DICHIARATE) = c.flag530;
        // The stored decimal lives in a named string because the call receives a bare pointer into
        // it.
        std::string extra = c.ulteriori != nullptr ? decimaleSalvato(c.ulteriori) : std::string();
        ASSERT_EQ(calcola(b, c.ulteriori != nullptr ? extra.data() : nullptr), 0);
        EXPECT_EQ(giorniCalcolati(), c.giorni);
        EXPECT_EQ(figuraCalcolata(), c.figura);
    }
}

TEST_F(GiorniPartTime, PartTimeSommaIRapportiDellaStessaDenuncia) {
    // The payslips of 5 and 6 in position 1 add up to 40 + 30 = 70 hours, and 70 / 40 gives 1.75,
    // that is 175. Taking in the 500 hours of position 2 would push the figure far above that.
    const std::string b = aggiungiBusta(5, "P", "40");
    aggiungiBusta(6, "P", "30");
    aggiungiBusta(6, "P", "500", 2);  // another position: another declaration record
    ASSERT_EQ(calcola(b), 0);
    EXPECT_EQ(figuraCalcolata(), 175);  // 70 hours of 40
}

TEST_F(GiorniPartTime, FiguraLimitataA460) {
    const std::string b = aggiungiBusta(5, "P", "150");
    aggiungiBusta(6, "P", "50");
    ASSERT_EQ(calcola(b), 0);
    EXPECT_EQ(figuraCalcolata(), FIGURA_PART_TIME_MASSIMA);  // 500 without the limit
}

TEST_F(GiorniPartTime, SenzaContrattoNienteCalcoloEUsciteAzzerate) {
    const std::string b = aggiungiBusta(5, "F", "20");
    // The buffer is given a value beforehand, so the zero expected below shows that the failing
    // call clears it and does not just leave it alone.
    core::salvaInt16(giorni, 9);
    // Contract "02" has no record in tabco. The change touches the in-memory master alone, the
    // archive still says "01", so the contract comes from the record passed in.
    pds::setTesto(dipendente.data(), pds::dip::DIP_CONTRATTO, "02");
    EXPECT_EQ(calcola(b), 1);
    EXPECT_EQ(giorniCalcolati(), 0);
    EXPECT_EQ(figuraCalcolata(), 0);
}

// A vertical part-time month counts 26 days less the full-time days, or the payslips' day counts
// when they have them; the hours are those of the part-time payslips, or the day counts times
// the daily hours when asked.
TEST_F(GiorniPartTime, PartTimeVerticaleGiorniDalleBuste) {
    pds::setTesto(dipendente.data(), pds::dip::DIP_TIPO_PART_TIME, "I");
    pds::setTesto(dipendente.data(), pds::dip::DIP_CLASSE_ORARIO, "3");
    // Both payslips have 40 hours, so the figure is 80 / 40 * 100 = 200 as long as the hours are
    // taken from them. The count 12000 stands for 12 days; with hours from the day counts, 12 days
    // of 4 hours make 48, and 48 / 40 gives 120.
    struct Caso {
        const char* nome;
        int conteggio;  // day count of the second payslip, three decimals
        int oreDaGiorni, giorni, figura;
    } casi[] = {
        {"26 days", 0, 0, 26, 200},
        {"days of the day counts", 12000, 0, 12, 200},
        {"hours from the day counts", 12000, 1, 12, 120},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases write payslips with the same keys, so both archives are created anew before
        // each of them.
        for (const char* a : {"buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::string b = aggiungiBusta(5, "P", "40");
        // Built by hand because aggiungiBusta sets neither the daily hours nor the day count that
        // this payslip needs.
        std::string seconda = busta(2024, 6, 3, 'B', 0, 1)
                                  .intero("BU_QUALIFICA", 1)
                                  .testo("BU_PART_TIME", "P")
                                  .decimale("BU_GG_ORE_RETRIBUITE", "40")
                                  .decimale("BU_ORE_GIORNALIERE", "4")
                                  .dati();
        pds::setIntero(seconda.data(), pds::buste::BU_GIORNI_PART_TIME, c.conteggio);
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", seconda);
        std::string nc(2048, ' ');
        nc[0] = 'E';
        nc.replace(1, 9, seconda.substr(1, 9));
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", nc);
        // The daily hours go into the copy passed to the call, after the record was stored without
        // them.
        pds::setDec(b.data(), pds::buste::BU_ORE_GIORNALIERE, *Dec::daTesto("4"));
        ASSERT_EQ(fnGiorniPercentualePartTime(p.data(), ditta.data(), lavoratore.data(), b.data(),
                                              dipendente.data(), nullptr, giorni, figura, 0,
                                              c.oreDaGiorni, nullptr),
                  0);
        EXPECT_EQ(giorniCalcolati(), c.giorni);
        EXPECT_EQ(figuraCalcolata(), c.figura);
    }
}

// A month whose timetable was resumed from a date declares its days through the attendance, when
// the company keeps it.
TEST_F(GiorniPartTime, EsclusioneDelMeseConRipresaOrario) {
    kal::testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
    // March gets a resumption with a date and April one without, both for employee 5, so the two
    // months differ in the date alone.
    for (auto [mese, conData] : {std::pair{3, true}, std::pair{4, false}}) {
        testing::CostruttoreRecord r("ripres");
        r.testo("RP_TIPO", "R")
            .intero("RP_ANNO", 2024)
            .intero("RP_MESE", mese)
            .intero("RP_DIPENDENTE", 5)
            .intero("RP_CODICE_ORARIO", 2);
        if (conData) r.data("RP_DATA_358", 2024, 3, 11);
        kal::testing::aggiungiRecord("/usr/pag/0001/ripres", r.dati());
    }
    // The last case repeats March, where the dated resumption exists, with the company's flag
    // blank: the answer drops from 1 to 0 through that flag. May has no resumption record at all.
    struct Caso {
        const char* nome;
        char presenze;
        int mese, atteso;
    } casi[] = {
        {"resumed with a date", 'S', 3, 1},
        {"resumed without a date", 'S', 4, 0},
        {"no resumption", 'S', 5, 0},
        {"company without attendance", ' ', 3, 0},
    };
    for (const Caso& c : casi) {
        *pds::posto(ditta.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) = c.presenze;
        EXPECT_EQ(fnEsclusioneCausaleSettimane(ditta.data(), 5, 2024, c.mese), c.atteso) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
