// The work table kept from one payslip to the next: every time it is made the calendar of a
// relationship it holds, byte for byte, what a freshly cleared area made that calendar holds,
// whatever the payslip before wrote into it (nothing, states, whole rows) and however the two
// relationships' ends differ; and a write held while the table is made again (a step that runs
// another payslip's steps from within its own writing) is still undone by the next making.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {
namespace {

// The rows of a cleared area made the calendar of `limiti`.
std::vector<RigaEvento> calendario(const LimitiCalendarioMese& limiti) {
    std::vector<RigaEvento> righe(RIGHE_FINESTRA);
    sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
    sbRigheCalendarioMese(righe.data(), limiti);
    return righe;
}

// The rows of the table that differ in any byte, padding included, from the calendar's.
int righeDiverse(const TabellaEventi& tabella, const LimitiCalendarioMese& limiti) {
    const std::vector<RigaEvento> atteso = calendario(limiti);
    int n = 0;
    for (int k = 0; k < RIGHE_FINESTRA; ++k)
        if (std::memcmp(&tabella[k], &atteso[static_cast<std::size_t>(k)], sizeof(RigaEvento)) != 0)
            ++n;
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
    r.oreEvento = core::Dec::daIntero(8);
    r.tipoIdentificativo = 'C';
    std::memcpy(r.identificativo, "CERT-0001", 9);
    r.flagIdentificativo = 'S';
    r.contatore = 3;
}

enum class Uso { Nessuno, Stati, RigheIntere, ScritturaTenuta };

TEST(TabellaEventi, OgniCalendarioByteAByteComeSuRigheAzzerate) {
    const LimitiCalendarioMese intero{}, assunto{900, GIORNI_FINESTRA + 1}, cessato{0, 2100},
        rapporto{700, 1500}, dopo{1200, 1300}, senzaGiorni{2000, 10}, oltre{-5, 99999};
    const struct {
        const char* nome;
        LimitiCalendarioMese limiti;
        Uso uso;
    } passi[] = {
        {"prima volta", rapporto, Uso::Nessuno},
        {"stessi limiti, nulla scritto", rapporto, Uso::Nessuno},
        {"assunzione piu' tardi, fine piu' tardi", dopo, Uso::Nessuno},
        {"assunzione e fine piu' presto", rapporto, Uso::Nessuno},
        {"senza fine", assunto, Uso::Nessuno},
        {"senza assunzione", cessato, Uso::Nessuno},
        {"nessun limite", intero, Uso::Nessuno},
        {"fine prima dell'assunzione", senzaGiorni, Uso::Nessuno},
        {"limiti fuori della finestra", oltre, Uso::Nessuno},
        {"dopo stati scritti", rapporto, Uso::Stati},
        {"dopo stati scritti, altri limiti", dopo, Uso::Stati},
        {"dopo righe intere", dopo, Uso::RigheIntere},
        {"dopo righe intere, altri limiti", cessato, Uso::RigheIntere},
        {"scrittura tenuta mentre si rifa'", rapporto, Uso::ScritturaTenuta},
        {"dopo la scrittura tenuta", rapporto, Uso::Nessuno},
        {"di nuovo nulla scritto", assunto, Uso::Nessuno},
    };
    TabellaEventi tabella;
    for (const auto& p : passi) {
        SCOPED_TRACE(p.nome);
        tabella.rendiCalendario(p.limiti);
        EXPECT_EQ(righeDiverse(tabella, p.limiti), 0);
        switch (p.uso) {
            case Uso::Nessuno:
                break;
            case Uso::Stati: {
                const ScritturaRighe s = tabella.scrittura();
                for (int k = 1; k <= 40; ++k)
                    s.righe()[k].stato = GIORNO_NON_IN_FORZA;
                s.righe()[1400].stato = GIORNO_ESTENSIONE;
                s.righe()[GIORNI_FINESTRA].stato = GIORNO_LIBERO;
                break;
            }
            case Uso::RigheIntere: {
                const ScritturaRighe s = tabella.scrittura();
                for (int k : {0, 1, 700, 701, 1499, 1500, GIORNI_FINESTRA})
                    scriviEvento(s.righe()[k]);
                break;
            }
            case Uso::ScritturaTenuta: {
                // The holder writes, another payslip's steps make the table again, and the
                // holder goes on writing after them.
                const ScritturaRighe s = RigheEventi(tabella).scrittura();
                scriviEvento(s.righe()[800]);
                tabella.rendiCalendario(p.limiti);
                EXPECT_EQ(righeDiverse(tabella, p.limiti), 0) << "made within the write";
                scriviEvento(s.righe()[801]);
                s.righe()[5].stato = GIORNO_EVENTO;
                break;
            }
        }
    }
}

}  // namespace
}  // namespace kal::filing
