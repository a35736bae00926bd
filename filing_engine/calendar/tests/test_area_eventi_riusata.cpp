// The day work area kept from one payslip to the next: every time it is taken it reads back as
// cleared rows, whether its last user set only the days' states or wrote whole rows.

#include <gtest/gtest.h>

#include <cstring>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {
namespace {

bool azzerata(const RigaEvento& r) {
    static const char nessuno[LUNGHEZZA_IDENTIFICATIVO] = {};
    return r.stato == GIORNO_LIBERO && r.pagaGiorno.zero() && r.pagaEvento.zero() &&
           r.tipiBassi == 0 && r.tipiAlti == 0 && r.qualificatoriBassi == 0 &&
           r.qualificatoriAlti == 0 && r.oreGiorno.zero() && r.oreEvento.zero() &&
           r.tipoIdentificativo == ' ' &&
           std::memcmp(r.identificativo, nessuno, LUNGHEZZA_IDENTIFICATIVO) == 0 &&
           r.flagIdentificativo == ' ' && r.importoOrario.zero() && r.contatore == 0;
}

int righeNonAzzerate(const RigaEvento* righe) {
    int n = 0;
    for (int k = 0; k < RIGHE_FINESTRA; ++k)
        if (!azzerata(righe[k])) ++n;
    return n;
}

// A whole row written as an event day would be.
void scriviEvento(RigaEvento& r) {
    r.stato = GIORNO_EVENTO;
    r.pagaGiorno = core::Dec::daIntero(100);
    r.pagaEvento = core::Dec::daIntero(40);
    r.tipiBassi = 1u << 14;
    r.tipiAlti = 1u << 3;
    r.qualificatoriBassi = 2;
    r.qualificatoriAlti = 1;
    r.oreGiorno = core::Dec::daIntero(8);
    r.oreEvento = core::Dec::daIntero(8);
    r.tipoIdentificativo = 'C';
    std::memcpy(r.identificativo, "CERT-0001", 9);
    r.flagIdentificativo = 'S';
    r.importoOrario = core::Dec::daIntero(12);
    r.contatore = 3;
}

TEST(AreaEventiRiusata, OgniVoltaRiletteAzzerate) {
    AreaEventiRiusata area;
    struct Uso {
        const char* nome;
        bool righeIntere;
    } usi[] = {{"solo stati", false}, {"righe intere", true}, {"di nuovo solo stati", false},
               {"righe intere due volte", true}, {"righe intere due volte", true}};
    EXPECT_EQ(righeNonAzzerate(area.azzerata()), 0);
    for (const Uso& u : usi) {
        SCOPED_TRACE(u.nome);
        RigaEvento* righe = area.azzerata();
        ASSERT_EQ(righeNonAzzerate(righe), 0);
        // The days out of the relationship at both ends of the window, and a suspended day.
        for (int k = 1; k <= 40; ++k)
            righe[k].stato = GIORNO_NON_IN_FORZA;
        for (int k = GIORNI_FINESTRA - 10; k <= GIORNI_FINESTRA; ++k)
            righe[k].stato = GIORNO_NON_IN_FORZA;
        righe[500].stato = GIORNO_ESTENSIONE;
        if (u.righeIntere) {
            area.segnaScritta();
            for (int k : {0, 1, 700, 701, GIORNI_FINESTRA})
                scriviEvento(righe[k]);
        }
        EXPECT_GT(righeNonAzzerate(area.righe()), 0);
        EXPECT_EQ(righeNonAzzerate(area.azzerata()), 0);
    }
}

}  // namespace
}  // namespace kal::filing
