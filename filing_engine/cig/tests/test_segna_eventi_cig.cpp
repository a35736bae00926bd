/*
 * Checks how fund events reach a payslip's calendar days, from the low-level writers up to the
 * pass over the month's events. The tests file payslip, R data, item record and event in a
 * temporary root, run the code, then read back the day rows, the temporary archive or the stored
 * event. The rows and buffers live in the shared fixture, so a payslip must be registered before
 * anything is written from it. SegnaEventiCig drives the same fixture through the archive: the
 * event is looked up there and may come back changed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/cig/segna_eventi_cig.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/altri_periodi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/rbuste.hpp"

namespace kal::filing {
namespace {

namespace ap = pds::altri_periodi;

using namespace prova_eventi_cig;

using EventiFondoSolidarieta = FixtureEventiCig;

// The first write of an event wins. The second call carries another code, CGO, for the same event,
// gets a nonzero result and leaves SLR in place, so callers can't use it to change the code.
TEST_F(EventiFondoSolidarieta, ArchivioTemporaneoTieneUnEventoUnaVolta) {
    const std::string ev = evento().dati();
    EXPECT_EQ(fnScriviEvCigTemporaneo("evcigtmp", ev.data(), "SLR"), 0);
    EXPECT_NE(fnScriviEvCigTemporaneo("evcigtmp", ev.data(), "CGO"), 0);
    EXPECT_EQ(codiceTemporaneo(), "SLR");
    // Reading the archive directly, not through codiceTemporaneo, checks that the event number,
    // the year and the month of the start date were taken from the event record.
    isam::ArchivioAperto a(radice.home() + "/evcigtmp", 'r', 'm');
    std::vector<char> v(static_cast<std::size_t>(et::tracciato.lunghezza), 0);
    ASSERT_EQ(a.leggiPrimo(v), 0);
    EXPECT_EQ(pds::intero(v.data(), et::ET_EVENTO), EVENTO);
    EXPECT_EQ(pds::intero(v.data(), et::ET_ANNO_INIZIO), 2024);
    EXPECT_EQ(pds::intero(v.data(), et::ET_MESE_INIZIO), 6);
    // An archive not built adds nothing.
    EXPECT_EQ(fnScriviEvCigTemporaneo("evcigtm3", ev.data(), "SLR"), 0);
}

// A slot gets dates when two conditions hold: its event code in the R data equals the event's, and
// the event ends on 26 December 2004 or later. The two rows for slot 2 stand on either side of
// that limit, 25 December giving no period and 26 December giving one.
TEST_F(EventiFondoSolidarieta, PeriodiDegliSlotDalCodiceEventoEDal26Dicembre2004) {
    const struct {
        int slot;
        int evento;
        int32_t fine;
        bool periodo;
    } casi[] = {
        {0, EVENTO, giorno(2024, 6, 14), true},
        {3, EVENTO, giorno(2024, 6, 14), true},  // SOLFIG keeps its code apart
        {1, EVENTO + 1, giorno(2024, 6, 14), false},
        {2, EVENTO, giorno(2004, 12, 25), false},
        {2, EVENTO, giorno(2004, 12, 26), true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.slot * 100 + c.evento);
        std::string rb(2048, '\0');
        // The event codes of the first slots are repetitions of one field. A slot number past its
        // repetitions has its code in a separate field, so the test must choose where to write it.
        if (c.slot < pds::rbuste::RB_EVENTO_FONDO.ripetizioni)
            pds::setIntero(rb.data(), pds::rbuste::RB_EVENTO_FONDO, c.evento, c.slot);
        else
            pds::setIntero(rb.data(), pds::rbuste::RB_EVENTO_SOLFIG, c.evento);
        std::string ev = evento().dati();
        pds::setData(ev.data(), ec::EC_PERIODO_FINE, c.fine);
        // The buffer starts full of 0x7f bytes, so a zero date found later was written by the
        // call. Slots without a period must be cleared, not left as they were.
        std::string a(LUNGHEZZA_ALTRI_DATI_PERIODI, '\x7f');
        EXPECT_EQ(sbPeriodiEventiFondoSolidarieta(a.data(), rb.data(), ev.data()), 0);
        for (int k = 0; k < SLOT_FONDO_SOLIDARIETA; ++k) {
            const bool atteso = c.periodo && k == c.slot;
            // The start expected is 10 June 2024 even in the last row, where the end is 26
            // December 2004: the end date decides whether the slot is filled, and the two dates
            // are not compared with each other.
            EXPECT_EQ(pds::data(a.data(), ap::AP_INIZIO_FONDO, k),
                      atteso ? giorno(2024, 6, 10) : 0);
            EXPECT_EQ(pds::data(a.data(), ap::AP_FINE_FONDO, k), atteso ? c.fine : 0);
        }
    }
}

// 10 June 2024 is a Monday and 14 June a Friday. The 16 hours are spread evenly over these five
// days, 16 / 5 = 3.2 a day, and the pay left is 100 x 24 / 40 = 60.
TEST_F(EventiFondoSolidarieta, SettimanaDiSolidarietaDaLunediAVenerdi) {
    registraBusta(b);
    EXPECT_EQ(scrivi(evento().dati()), 1);
    for (int g = 10; g <= 14; ++g) {
        SCOPED_TRACE(g);
        const RigaEvento& r = riga(2024, 6, g);
        EXPECT_EQ(r.stato, GIORNO_EVENTO);
        EXPECT_EQ(r.tipiBassi, TIPO_FIS);
        // Bit 8 stays clear for an event without the March 2017 flag; the SLR test below expects
        // it set.
        EXPECT_EQ(r.qualificatoriBassi & (1u << 8), 0u);
        EXPECT_EQ(r.pagaGiorno, dec("100"));
        // 16 of the week's 40 hours on the fund: the other 24 paid, 60 a day.
        EXPECT_EQ(r.pagaEvento, dec("60"));
        EXPECT_EQ(r.oreEvento, dec("3.2"));
        EXPECT_EQ(r.tipoIdentificativo, 'A');
    }
    // The Sunday before and the Saturday after must stay free, which catches a period that runs
    // one day too far at either end.
    EXPECT_EQ(riga(2024, 6, 9).stato, GIORNO_LIBERO);
    EXPECT_EQ(riga(2024, 6, 15).stato, GIORNO_LIBERO);
    EXPECT_EQ(codiceTemporaneo(), "");  // not an event of the new system
}

// With the flag at X the same week is typed SLR instead of FIS, and the event also lands in the
// temporary archive under that code.
TEST_F(EventiFondoSolidarieta, EventoDelNuovoSistemaSLR) {
    registraBusta(b);
    EXPECT_EQ(scrivi(evento().testo("EC_SISTEMA_MARZO_2017", "X").dati()), 1);
    const RigaEvento& r = riga(2024, 6, 12);
    EXPECT_EQ(r.tipiBassi, TIPO_SLR);
    // The mask looks at two bits together: bit 8 must be set and bit 1 clear. Other qualifier bits
    // are ignored.
    EXPECT_EQ(r.qualificatoriBassi & ((1u << 8) | (1u << 1)), 1u << 8);
    EXPECT_EQ(codiceTemporaneo(), "SLR");
}

// Each row changes one condition of an event that would otherwise be written. The result is 0,
// which means nothing to do, as opposed to the -1 returned when the payslip has no R data.
TEST_F(EventiFondoSolidarieta, NienteDaScrivere) {
    const struct {
        const char* caso;
        int slot;
        int evento;
        int voce;
        const char* ore;
        const char* pagamento;
        int meseProprio;
        int esito;
    } casi[] = {
        {"slot of another event", 0, EVENTO + 1, VOCE_SOLID1, "16", "N", 6, 0},
        {"item of another slot", 0, EVENTO, VOCE_SOLID2, "16", "N", 6, 0},
        {"item without amount", 0, EVENTO, VOCE_SOLID1, "0", "N", 6, 0},
        {"direct payment of May", 0, EVENTO, VOCE_SOLID1, "16", "S", 5, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // The fixture is set up again for each row, so that a payslip registered by an earlier row
        // can't satisfy the conditions of the next one.
        SetUp();
        registraBusta(b, c.slot, c.evento, c.voce, c.ore);
        EXPECT_EQ(scrivi(evento()
                             .testo("EC_PAGAMENTO_DIRETTO", c.pagamento)
                             .intero("EC_MESE", c.meseProprio)
                             .dati()),
                  c.esito);
        EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_LIBERO);
    }
}

// The event covers 1 to 31 December 2004, but the fund's period is cut to start on 26 December.
// Days before it must not become event days, and their share of the hours is dropped, not moved
// onto the remaining days.
TEST_F(EventiFondoSolidarieta, SoloLaQuotaDal26Dicembre2004) {
    // A December 2004 payslip in the January 2005 run; the fund event runs all December.
    par = parametri(2005, 1);
    // Both years' calendars are needed: the run belongs to January 2005 while the days to be
    // marked lie in December 2004.
    aggiungiRecord("/usr/pag/base/calenda", calendario(2004));
    aggiungiRecord("/usr/pag/base/calenda", calendario(2005));
    b = busta(2004, DIPENDENTE, 12, 'B')
            .decimale("BU_PAGA_GIORNALIERA", "100")
            .decimale("BU_ORE_GIORNALIERE", "8")
            .decimale("BU_PAGA_ORARIA", "12.5")
            .data("BU_PERIODO_INIZIO", 2004, 12, 1)
            .data("BU_PERIODO_FINE", 2004, 12, 31)
            .dati();
    std::string bu = b;
    aggiungiRecord("/usr/pag/0001/buste", bu);
    std::string rb(2048, '\0'), cb(2048, '\0');
    // The R data share the payslip's key. The bytes up to the end of the number are copied and the
    // type letter then becomes R; a key that differed elsewhere would not be found for this
    // payslip.
    std::memcpy(rb.data(), bu.data(), static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
    *pds::posto(rb.data(), pds::rbuste::RB_TIPO) = 'R';
    pds::setIntero(rb.data(), pds::rbuste::RB_EVENTO_FONDO, EVENTO);
    aggiungiRecord("/usr/pag/0001/rbuste", rb);
    CostruttoreRecord c("cbuste");
    c.testo("CB_TIPO", "C")
        .intero("CB_ANNO", 2004)
        .intero("CB_DIPENDENTE", DIPENDENTE)
        .intero("CB_MESE", 12)
        .testo("CB_GENERE", "B")
        .intero("CB_CODICE", VOCE_SOLID1, 0)
        .decimale("CB_QUANTITA", "92", 0);  // over the calendar's 25 working days
    aggiungiRecord("/usr/pag/0001/cbuste", c.dati());
    const std::string ev = evento()
                               .intero("EC_ANNO", 2004)
                               .intero("EC_MESE", 12)
                               .data("EC_PERIODO_INIZIO", 2004, 12, 1)
                               .data("EC_PERIODO_FINE", 2004, 12, 31)
                               .dati();
    // The periods must be worked out first, because the next call receives them through altri.
    // This is also where the start moves from 1 to 26 December.
    sbPeriodiEventiFondoSolidarieta(altri.data(), rb.data(), ev.data());
    EXPECT_EQ(fnEventiFondoSolidarietaBusta(righe.data(), azienda.data(), par.data(), dip.data(),
                                            b.data(), altri.data(), ev.data(), 2005, 1, &flagClassi,
                                            classi.data()),
              1);
    EXPECT_EQ(pds::data(altri.data(), ap::AP_INIZIO_FONDO), giorno(2004, 12, 26));
    EXPECT_NE(riga(2004, 12, 22).stato, GIORNO_EVENTO);
    // 26 December 2004 is a Sunday, so the five working days are 27 to 31. The hours kept are 92 x
    // 5 / 25 = 18.4, and 18.4 / 5 gives 3.68 for this Tuesday.
    const RigaEvento& r = riga(2004, 12, 28);
    EXPECT_EQ(r.stato, GIORNO_EVENTO);
    EXPECT_EQ(r.tipiBassi, TIPO_FIS);
    // The 5 working days from 26 December keep 5/25 of the 92 hours: 3.68 a day.
    EXPECT_EQ(r.oreEvento, dec("3.68"));
}

// No payslip is registered here, so the R data can't be read and the result is -1, distinct from
// the 0 of an event that doesn't apply.
TEST_F(EventiFondoSolidarieta, SenzaDatiRDellaBusta) {
    EXPECT_EQ(scrivi(evento().dati()), -1);
}

// The marking of the month's events.
class SegnaEventiCig : public EventiFondoSolidarieta {
  protected:
    // Runs the marking for June 2024 on the fixture's current buffers and returns its result,
    // which the tests compare with the number of events covered. Whatever b holds at the call is
    // the payslip used.
    int segna(int modo = 0) {
        return fnSegnaEventiCigBuste(righe.data(), par.data(), b.data(), azienda.data(), dip.data(),
                                     2024, 6, modo);
    }
};

// A covered event has two effects, both checked: the stored record is marked S as declared, and
// the payslip's days get the fund type.
TEST_F(SegnaEventiCig, EventoCopertoDallaBustaSegnatoNelMese) {
    registraBusta(b);
    aggiungiRecord("/usr/pag/0001/evcig", evento().dati());
    EXPECT_EQ(segna(), 1);
    EXPECT_EQ(pds::lettera(eventoArchiviato(), ec::EC_DICHIARATO), 'S');
    EXPECT_EQ(riga(2024, 6, 12).tipiBassi, TIPO_FIS);
}

TEST_F(SegnaEventiCig, SecondoPassoSuEventiPagatiDelMese) {
    registraBusta(b);
    // Paid directly ('S' at 257) and filed under July: only the pass by the own period sees it.
    aggiungiRecord("/usr/pag/0001/evcig",
                   evento().testo("EC_PAGAMENTO_DIRETTO", "S").intero("EC_MESE_2", 7).dati());
    // The result counts the event as covered even though its declared mark is not set, so the
    // count can't be read as the number of events marked.
    EXPECT_EQ(segna(), 1);
    // Filed under another month: covered but not marked as declared now.
    EXPECT_NE(pds::lettera(eventoArchiviato(), ec::EC_DICHIARATO), 'S');
    EXPECT_EQ(riga(2024, 6, 12).tipiBassi, TIPO_FIS);
}

// Each row gives the event one trait that keeps it out. It is then not counted, and the day stays
// free, so a rejected event leaves no trace in the rows.
TEST_F(SegnaEventiCig, EventiNonVerificati) {
    const struct {
        const char* caso;
        int tipo;
        const char* riferimento;
        int posizione;
    } casi[] = {
        {"kind outside the fund", 1, "AUT0001", 1},
        {"kind 11 without authorisation", 11, "", 1},
        {"another INPS position", 11, "AUT0001", 2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        SetUp();
        registraBusta(b);
        aggiungiRecord("/usr/pag/0001/evcig", evento(c.tipo)
                                                  .testo("EC_DESCRIZIONE", c.riferimento)
                                                  .intero("EC_POSIZIONE", c.posizione)
                                                  .dati());
        EXPECT_EQ(segna(), 0);
        EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_LIBERO);
    }
}

// The payslip runs from 3 to 21 June and the event from 10 to 14. After the marking the stored
// event has the payslip's wider dates at both ends.
TEST_F(SegnaEventiCig, BustaSuccessivaAllargaLeDateDellEvento) {
    std::string seconda = bustaGiugno(1);
    pds::setData(seconda.data(), pds::buste::BU_PERIODO_INIZIO, giorno(2024, 6, 3));
    pds::setData(seconda.data(), pds::buste::BU_PERIODO_FINE, giorno(2024, 6, 21));
    // segna passes b, so the fixture's payslip must be replaced as well as registered. Otherwise
    // the marking would run on the June payslip built by the fixture.
    b = seconda;
    registraBusta(seconda);
    aggiungiRecord("/usr/pag/0001/evcig", evento().dati());
    EXPECT_EQ(segna(), 1);
    const std::string ev = eventoArchiviato();
    EXPECT_EQ(pds::data(ev.data(), ec::EC_PERIODO_INIZIO), giorno(2024, 6, 3));
    EXPECT_EQ(pds::data(ev.data(), ec::EC_PERIODO_FINE), giorno(2024, 6, 21));
}

}  // namespace
}  // namespace kal::filing
